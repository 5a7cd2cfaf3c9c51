#pragma once

#include "app/FormWindow.h"

#include <QList>
#include <QWidget>

class AppContext;
class QTextBrowser;
class SvgPicture;

// The yoga pages: five picture buttons beside the yoga menu picture; each shows
// one page of the program folder's flash/ folder in place of the menu.
class frmYoga final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    explicit frmYoga(AppContext& context, QWidget* parent = nullptr);
    ~frmYoga() override;

    void formLoad() override;

    // Shows the page of the button (1 to 5) in web1.
    void showPage(int page);
    // The file name of a page in the flash folder: WhatisYoga.htm, ...2.htm to 5.
    static QString pageFile(int page);
    static QString missingPageText(const QString& path);
    // The page shown in web1, 0 while the menu is shown.
    int currentPage() const { return m_currentPage; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Marks the picture of the page shown (none for 0).
    void markCurrentPage(int page);

    AppContext& m_context;
    QList<SvgPicture*> m_pages;
    int m_currentPage = 0;
    SvgPicture* m_menu = nullptr;
    QTextBrowser* m_browser = nullptr;
    int m_music = 0;
};
