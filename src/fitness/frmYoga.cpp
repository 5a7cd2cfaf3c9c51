/*
 * Builds the yoga form: a column of five picture buttons and, beside it, a viewer that shows
 * either a still menu picture or a text browser, all laid over a background picture. Clicking
 * picture i calls showPage(i + 1), which hides the menu, marks that picture's frame and loads the
 * page's .htm file from the folder programfolder::flashFolder gives for the program folder, or a
 * plain-text notice when the file is absent. The frame is marked through a dynamic "current"
 * property that the form's style sheet turns into a coloured border. formLoad returns to the menu
 * with no page marked, and resizeEvent keeps both viewer widgets at the same height.
 */
#include "fitness/frmYoga.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/MainProgram.h"
#include "app/SvgPicture.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Object name, plus the caption used as both accessible name and tool tip, for one page picture.
struct PageButton {
    const char* name;
    const char* caption;
};

// The five buttons in page order.
constexpr PageButton pageButtons[] = {
    {"Picture1", "What is Yoga?"},
    {"btnMeaning", "The Meaning of Yoga"},
    {"btnHelpyou", "How Yoga Helps You"},
    {"btnAgeing", "Yoga and Ageing"},
    {"Picture5", "Breathing and a First Routine"},
};

} // namespace

frmYoga::frmYoga(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmYoga"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* background = new SvgPicture(QStringLiteral(":/images/yoga_bg.svg"), this);
    background->setObjectName(QStringLiteral("yogapic"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The background and the front layout share grid cell (0, 0); the background is created first,
    // so the widgets created after it are stacked above it.
    outer->addWidget(background, 0, 0);

    auto* front = new QHBoxLayout;
    front->setContentsMargins(20, 20, 20, 20);
    front->setSpacing(33);
    outer->addLayout(front, 0, 0);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    // The stretches before and after the five frames keep the column vertically centred.
    buttons->addStretch(1);
    QWidget* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        // Each picture carries its page number; a frame round it marks the page shown.
        auto* mark = new QFrame(this);
        mark->setObjectName(QStringLiteral("pageMark%1").arg(i + 1));
        // This dynamic property is what the style sheet's QFrame[pageMark="true"] selector
        // matches.
        mark->setProperty("pageMark", true);
        auto* inMark = new QVBoxLayout(mark);
        inMark->setContentsMargins(4, 4, 4, 4);
        auto* picture = new SvgPicture(QStringLiteral(":/images/yoga_page%1.svg").arg(i + 1), mark);
        picture->setObjectName(QLatin1String(pageButtons[i].name));
        picture->setAccessibleName(QLatin1String(pageButtons[i].caption));
        picture->setToolTip(QLatin1String(pageButtons[i].caption));
        picture->setFixedSize(96, 96);
        // i is captured by value, so the first picture shows page 1 and the fifth page 5.
        picture->setAction([this, i] { showPage(i + 1); });
        inMark->addWidget(picture);
        buttons->addWidget(mark);
        // m_pages is in page order: markCurrentPage takes index i as page i + 1 and relies on each
        // picture's parent being its frame.
        m_pages << picture;
        if (previous)
            setTabOrder(previous, picture);
        previous = picture;
    }
    buttons->addStretch(1);
    front->addLayout(buttons);

    // In place of the animated menu: a still picture of the five topics.
    m_menu = new SvgPicture(QStringLiteral(":/images/yoga_menu.svg"), this);
    m_menu->setObjectName(QStringLiteral("sw1"));
    m_menu->setAccessibleName(QStringLiteral("Yoga Menu"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("web1"));
    m_browser->setAccessibleName(QStringLiteral("Yoga Page"));
    // Links inside a page are followed in the browser itself; external links are not opened.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->hide();
    auto* viewer = new QVBoxLayout;
    viewer->addWidget(m_menu, 1);
    viewer->addWidget(m_browser, 1);
    viewer->addStretch(0);
    front->addLayout(viewer, 1);
    // previous is the fifth picture here, so tabbing runs down the pictures and then into the
    // browser.
    setTabOrder(previous, m_browser);
    setStyleSheet(QStringLiteral(
        "QFrame[pageMark=\"true\"] { border: 3px solid transparent; border-radius: 12px; }"
        "QFrame[pageMark=\"true\"][current=\"true\"] { border-color: #E76F51;"
        " background-color: rgba(255, 255, 255, 190); }"));
    // No page is marked at first, since page 0 matches no picture.
    markCurrentPage(0);
}

void frmYoga::markCurrentPage(int page)
{
    m_currentPage = page;
    for (int i = 0; i < m_pages.size(); ++i) {
        SvgPicture* picture = m_pages[i];
        const bool current = i + 1 == page;
        picture->setAccessibleDescription(current ? QStringLiteral("Page %1, shown now").arg(i + 1)
                                                  : QStringLiteral("Page %1").arg(i + 1));
        QWidget* mark = picture->parentWidget();
        mark->setProperty("current", current);
        // A changed dynamic property does not restyle a widget by itself; unpolish and polish make
        // the style sheet's [current="true"] rule apply or stop applying.
        mark->style()->unpolish(mark);
        mark->style()->polish(mark);
        mark->update();
    }
}

void frmYoga::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The menu and the pages take 73 % of the window's height.
    const int viewerHeight = height() * 73 / 100;
    m_menu->setFixedHeight(viewerHeight);
    m_browser->setFixedHeight(viewerHeight);
}

frmYoga::~frmYoga()
{
    // The controls go after this object's own part: none of their signals may reach it then.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void frmYoga::formLoad()
{
    m_menu->show();
    m_browser->hide();
    markCurrentPage(0);
    // The music switch is read; the pages play no music.
    if (auto* main = m_context.forms().find<MainProgram>(QStringLiteral("MainProgram")))
        m_music = main->chkMusic();
}

QString frmYoga::pageFile(int page)
{
    // Page 1 is WhatisYoga.htm; page 3, for example, is WhatisYoga3.htm.
    return page == 1 ? QStringLiteral("WhatisYoga.htm")
                     : QStringLiteral("WhatisYoga%1.htm").arg(page);
}

QString frmYoga::missingPageText(const QString& path)
{
    return QStringLiteral("The page is missing: %1").arg(QDir::toNativeSeparators(path));
}

void frmYoga::showPage(int page)
{
    m_menu->hide();
    m_browser->show();
    // The picture is marked before the file is looked for, so a missing page still shows as the
    // current one.
    markCurrentPage(page);
    // An installed copy keeps its pages under share/, beside its program folder.
    const QString path =
        QDir(programfolder::flashFolder(m_context.programFolder())).filePath(pageFile(page));
    if (!QFileInfo::exists(path)) {
        // The previous page's source is dropped before the notice replaces the text.
        m_browser->setSource(QUrl());
        m_browser->setPlainText(missingPageText(path));
        return;
    }
    m_browser->setSource(QUrl::fromLocalFile(path));
}
