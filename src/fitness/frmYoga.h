#pragma once

#include "app/FormWindow.h"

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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AppContext& m_context;
    SvgPicture* m_menu = nullptr;
    QTextBrowser* m_browser = nullptr;
    int m_music = 0;
};
