#pragma once

#include "app/FormWindow.h"
#include "reports/ReportKind.h"
#include "reports/ReportPages.h"
#include "reports/ReportSheet.h"

#include <QWidget>

#include <functional>

class AppContext;
class QLabel;
class QToolBar;
class ReportPageView;

// The preview of a report, titled "FOOD Report" or "EXERCISE Report": the pages
// as they print, under a toolbar with the commands to print them, save them as
// PDF or the rows as CSV, and close. A window of its own: it fits the screen,
// comes to the front when shown and lets the other windows come in front of it;
// it never blocks them. Its status line says where a report went.
class ReportPreview final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    static QString windowName() { return QStringLiteral("ReportPreview"); }

    explicit ReportPreview(AppContext& context, QWidget* parent = nullptr);
    ~ReportPreview() override;

    void formLoad() override;
    bool unloadsOnClose() const override { return true; }

    // The report to show; csv makes the text "Save as CSV…" writes; fileStem names
    // the saved files ("food-report-2006-01-03-to-…").
    void setReport(ReportKind kind, ReportSheet sheet, std::function<QString()> csv,
                   const QString& fileStem);

    const ReportSheet& sheet() const { return m_sheet; }
    // The report laid out on its pages, as shown, printed and saved.
    const ReportPages& pages() const { return m_pages; }

    // The size the preview takes inside a screen's available area, frame
    // included: its natural 820 x 900, smaller where the area is smaller.
    static QRect placeInside(const QRect& area, const QMargins& frame);

    // Where a save dialog starts: the documents folder when it exists, else the
    // home folder; never the program folder.
    static QString startFolder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void cmdSaveCsv_Click();
    void fitIntoScreen();
    void showFailure(const QString& text);
    void setStatus(const QString& text);

    AppContext& m_context;
    ReportKind m_kind = ReportKind::Food;
    ReportSheet m_sheet;
    ReportPages m_pages;
    bool m_hasReport = false;
    bool m_placed = false;
    std::function<QString()> m_csv;
    QString m_fileStem;
    QToolBar* m_toolbar = nullptr;
    ReportPageView* m_view = nullptr;
    QLabel* m_status = nullptr;
};
