#pragma once

#include <QAbstractScrollArea>
#include <QSet>

class ReportPages;

// The pages of a report one below the other, as wide as the view, on a grey
// ground. Only the pages that come into view are drawn, so a report of many
// pages shows at once. Scrolls with the wheel, the scroll bar and the keys
// (arrows, Page Up and Page Down, Home and End).
class ReportPageView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ReportPageView(QWidget* parent = nullptr);

    // The pages to show; they stay owned by the caller and must outlive the view
    // or be replaced first. Nullptr shows none.
    void setPages(const ReportPages* pages);

    // The page at the top of the view, numbered from 1; 0 without pages.
    int currentPage() const;
    // How many of the pages have been drawn since they were set: only those
    // that came into view.
    int pagesDrawn() const { return static_cast<int>(m_drawn.size()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    qreal zoom() const;
    int pageHeight() const;
    QRect pageRect(int index) const; // in the viewport, scrolled
    void updateScrollBar();
    void describe();

    const ReportPages* m_pages = nullptr;
    QSet<int> m_drawn;
};
