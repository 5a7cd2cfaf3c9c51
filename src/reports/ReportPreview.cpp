/*
 * Shows a report in its own window, with commands above a page view and a status line below.
 * setReport lays the sheet out once as ReportPages on the default page size and gives those pages
 * to the view. Printing and saving as PDF use the same pages, so they match the preview; the CSV
 * text comes from a callback only when it is saved. Each command reports its result in the status
 * line, or shows a message when it fails. The window takes its natural size bounded by the screen,
 * when the form loads and again when it is first shown.
 */
#include "reports/ReportPreview.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/SystemDialogs.h"
#include "core/Messages.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPageView.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The size the window asks for; placeInside shrinks it to fit the screen but never grows it.
const QSize naturalSize(820, 900);
// A frame the window system has not drawn yet: a usual title bar and borders.
const QMargins usualFrame(4, 32, 4, 4);

} // namespace

ReportPreview::ReportPreview(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context)
{
    setObjectName(windowName());
    setWindowTitle(reportkind::title(m_kind));
    resize(naturalSize);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The commands stand at the top, where they stay whatever the window's height.
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("previewToolbar"));
    m_toolbar->setAccessibleName(QStringLiteral("Report Commands"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    layout->addWidget(m_toolbar);
    auto addButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, m_toolbar);
        button->setObjectName(QLatin1String(name));
        button->setFocusPolicy(Qt::StrongFocus);
        ActivationFilter::clickOnEnter(button);
        m_toolbar->addWidget(button);
        return button;
    };
    QPushButton* print = addButton("cmdPrint", QStringLiteral("Print…"));
    QPushButton* pdf = addButton("cmdSavePdf", QStringLiteral("Save as PDF…"));
    QPushButton* csv = addButton("cmdSaveCsv", QStringLiteral("Save as CSV…"));
    // The stretching spacer pushes Close to the toolbar's far end.
    auto* spacer = new QWidget(m_toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    QPushButton* close = addButton("cmdClose", QStringLiteral("Close"));

    m_view = new ReportPageView(this);
    m_view->setObjectName(QStringLiteral("previewPages"));
    m_view->setAccessibleName(QStringLiteral("Report Pages"));
    layout->addWidget(m_view, 1);

    auto* statusLine = new QStatusBar(this);
    statusLine->setObjectName(QStringLiteral("previewStatus"));
    statusLine->setSizeGripEnabled(false);
    m_status = new QLabel(statusLine);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLine->addWidget(m_status, 1);
    layout->addWidget(statusLine);

    setTabOrder(print, pdf);
    setTabOrder(pdf, csv);
    setTabOrder(csv, close);
    setTabOrder(close, m_view);

    connect(print, &QPushButton::clicked, this, &ReportPreview::cmdPrint_Click);
    connect(pdf, &QPushButton::clicked, this, &ReportPreview::cmdSavePdf_Click);
    connect(csv, &QPushButton::clicked, this, &ReportPreview::cmdSaveCsv_Click);
    // Close goes through m_context.forms() under the window's name, rather than closing the widget
    // directly.
    connect(close, &QPushButton::clicked, this, [this] { m_context.forms().unload(windowName()); });
}

// Children are otherwise deleted by QWidget's destructor, which runs after m_pages is destroyed,
// leaving the view pointing at pages that no longer exist.
ReportPreview::~ReportPreview()
{
    // The view goes before the pages it draws.
    delete m_view;
}

void ReportPreview::formLoad()
{
    // A window of its own, not kept above the main window: the reports window
    // comes in front of it when the user goes back for another report.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    fitIntoScreen();
}

// Returns the client rectangle for a window with the given frame: the natural size shrunk to the
// area less the frame, never below 1 by 1, and centred with its frame. When that is still too
// large, left and top are pinned to the area's edges. For example, 1024 by 700 with the usual
// frame leaves room for 1016 by 664, so the window gets 820 by 664.
QRect ReportPreview::placeInside(const QRect& area, const QMargins& frame)
{
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    const QSize size = naturalSize.boundedTo(room).expandedTo(QSize(1, 1));
    // In the middle of the area, the frame inside it.
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    outer.moveCenter(area.center());
    outer.moveLeft(std::max(area.left(), outer.left()));
    outer.moveTop(std::max(area.top(), outer.top()));
    return outer.marginsRemoved(frame);
}

QString ReportPreview::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The frame is what frameGeometry adds around geometry. Before the window system draws it, the two
// are equal, so the usual frame is assumed. move places the frame's corner, hence the offset.
void ReportPreview::fitIntoScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    QMargins frame(geometry().left() - frameGeometry().left(),
                   geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
    if (frame.isNull())
        frame = usualFrame;
    const QRect placed = placeInside(screen->availableGeometry(), frame);
    resize(placed.size());
    move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

void ReportPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once shown the window system knows the real frame: fit again with it.
    if (!m_placed && isWindow()) {
        // Happens on the first show only, so a size the user sets later is kept.
        m_placed = true;
        fitIntoScreen();
    }
}

void ReportPreview::setReport(ReportKind kind, ReportSheet sheet, std::function<QString()> csv,
                              const QString& fileStem)
{
    m_kind = kind;
    m_sheet = std::move(sheet);
    m_hasReport = true;
    m_csv = std::move(csv);
    m_fileStem = fileStem;
    setWindowTitle(reportkind::title(kind));
    // The view holds no pages while m_pages is overwritten, so it never draws from pages being
    // replaced.
    m_view->setPages(nullptr);
    m_pages = ReportPages(m_sheet, reportdocument::defaultPageSize());
    m_view->setPages(&m_pages);
    setStatus(m_pages.pageCount() == 1 ? QStringLiteral("1 page")
                                       : QStringLiteral("%1 pages").arg(m_pages.pageCount()));
}

void ReportPreview::cmdPrint_Click()
{
    if (!m_hasReport)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The printer starts from the pages' own layout, so the paper and margins match where the
    // pages were broken.
    printer.setPageLayout(m_pages.pageLayout());
    printer.setDocName(windowTitle());
    if (!m_context.dialogs().choosePrinter(this, printer))
        return;
    const auto printed = reportdocument::print(m_pages, printer);
    if (!printed) {
        showFailure(printed.error());
        return;
    }
    const QString pages = printed.value() == 1 ? QStringLiteral("1 page")
                                               : QStringLiteral("%1 pages").arg(printed.value());
    // Output sent into a PDF file is reported with that file's name; otherwise with the printer's
    // name.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        setStatus(QStringLiteral("Printed %1 into %2")
                      .arg(pages, QDir::toNativeSeparators(printer.outputFileName())));
    else
        setStatus(QStringLiteral("Printed %1 on %2").arg(pages, printer.printerName()));
}

void ReportPreview::cmdSavePdf_Click()
{
    if (!m_hasReport)
        return;
    const QString file = m_context.dialogs().saveFileName(
        this, SaveFileRequest{QStringLiteral("Save as PDF"),
                              QDir(startFolder()).filePath(m_fileStem + QStringLiteral(".pdf")),
                              QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")});
    // An empty name stops with nothing written.
    if (file.isEmpty())
        return;
    if (auto written = reportdocument::writePdf(m_pages, windowTitle(), file); !written) {
        showFailure(written.error());
        return;
    }
    setStatus(QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(file)));
}

void ReportPreview::cmdSaveCsv_Click()
{
    if (!m_hasReport)
        return;
    const QString file = m_context.dialogs().saveFileName(
        this, SaveFileRequest{QStringLiteral("Save as CSV"),
                              QDir(startFolder()).filePath(m_fileStem + QStringLiteral(".csv")),
                              QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")});
    if (file.isEmpty())
        return;
    // With no CSV callback, an empty text is written.
    if (auto written = reportdocument::writeText(m_csv ? m_csv() : QString(), file); !written) {
        showFailure(written.error());
        return;
    }
    setStatus(QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(file)));
}

// Clears the status line so an earlier success does not stay next to the failure, then shows the
// text as a critical message.
void ReportPreview::showFailure(const QString& text)
{
    // The preview stays open, so the user can try another place or printer.
    setStatus(QString());
    m_context.messages().inform(text, MessageIcon::Critical);
}

void ReportPreview::setStatus(const QString& text)
{
    m_status->setText(text);
}
