/*
 * Shows help pages from the program folder in a text browser with Contents, Back and Close
 * buttons. Loading opens the contents page, and links stay inside the browser. Close unloads the
 * window through the registry, so the next load builds it afresh.
 */
#include "app/HelpViewer.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setWindowTitle(QStringLiteral("Nutrova Help"));
    resize(760, 620);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(QStringLiteral("Help page"));
    // Links load inside the browser rather than being passed to the desktop's handler.
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    contents->setObjectName(QStringLiteral("cmdContents"));
    contents->setAccessibleName(QStringLiteral("Contents"));
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("cmdBack"));
    back->setAccessibleName(QStringLiteral("Back"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAccessibleName(QStringLiteral("Close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);

    connect(contents, &QPushButton::clicked, this, [this] { showContents(); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    // Back starts disabled; backwardAvailable enables it once there is history to return to.
    back->setEnabled(false);
    // Close goes through the registry, so the window is deleted and its entry removed rather than
    // only hidden.
    connect(close, &QPushButton::clicked, this, [this] { m_context.forms().unload(windowName()); });
}

QString HelpViewer::missingPageText(const QString& path)
{
    // Native separators make the path read as the platform writes it, for example with backslashes
    // on Windows.
    return QStringLiteral("The help page is missing: %1").arg(QDir::toNativeSeparators(path));
}

void HelpViewer::formLoad()
{
    showContents();
}

void HelpViewer::showContents()
{
    const QString path = programfolder::helpContentsPage(m_context.programFolder());
    if (!QFileInfo::exists(path)) {
        // Clearing the source makes currentPage return empty while the missing-page text is shown.
        m_browser->setSource(QUrl());
        m_browser->setPlainText(missingPageText(path));
        return;
    }
    m_browser->setSource(QUrl::fromLocalFile(path));
}

QString HelpViewer::currentPage() const
{
    const QUrl source = m_browser->source();
    // Empty for an empty or non-local source.
    return source.isLocalFile() ? source.toLocalFile() : QString();
}
