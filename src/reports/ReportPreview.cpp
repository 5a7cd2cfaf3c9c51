#include "reports/ReportPreview.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/MainModule.h"
#include "app/SystemDialogs.h"
#include "core/Messages.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPainter.h"

#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

ReportPreview::ReportPreview(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_previewPrinter(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    setObjectName(windowName());
    setWindowTitle(reportkind::title(m_kind));
    resize(820, 900);

    auto* layout = new QVBoxLayout(this);
    m_previewPrinter->setPageSize(reportdocument::defaultPageSize());
    m_preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    m_preview->setObjectName(QStringLiteral("previewPages"));
    m_preview->setAccessibleName(QStringLiteral("Report Pages"));
    m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    m_preview->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_preview, 1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto addButton = [this, buttons](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        ActivationFilter::clickOnEnter(button);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* print = addButton("cmdPrint", QStringLiteral("Print…"));
    QPushButton* pdf = addButton("cmdSavePdf", QStringLiteral("Save as PDF…"));
    QPushButton* csv = addButton("cmdSaveCsv", QStringLiteral("Save as CSV…"));
    buttons->addStretch(1);
    QPushButton* close = addButton("cmdClose", QStringLiteral("Close"));
    setTabOrder(m_preview, print);
    setTabOrder(print, pdf);
    setTabOrder(pdf, csv);
    setTabOrder(csv, close);

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
    connect(print, &QPushButton::clicked, this, &ReportPreview::cmdPrint_Click);
    connect(pdf, &QPushButton::clicked, this, &ReportPreview::cmdSavePdf_Click);
    connect(csv, &QPushButton::clicked, this, &ReportPreview::cmdSaveCsv_Click);
    connect(close, &QPushButton::clicked, this, [this] { m_context.forms().unload(windowName()); });
}

ReportPreview::~ReportPreview()
{
    // The preview goes before the printer it draws on.
    delete m_preview;
}

void ReportPreview::formLoad()
{
    // A window of the main window: above it, never behind it, and closed with it.
    if (QWidget* main = m_context.forms().find(QStringLiteral("MainProgram"))) {
        mainmodule::keepAbove(this, main);
        // Pages read better large: the preview keeps the buttons to grow.
        setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }
}

void ReportPreview::setReport(ReportKind kind, ReportSheet sheet, const QString& csv,
                              const QString& fileStem)
{
    m_kind = kind;
    m_sheet = std::move(sheet);
    m_hasReport = true;
    m_csv = csv;
    m_fileStem = fileStem;
    setWindowTitle(reportkind::title(kind));
    m_preview->updatePreview();
}

void ReportPreview::paintPages(QPrinter* printer)
{
    if (!m_hasReport)
        return;
    printer->setDocName(windowTitle());
    ReportPainter(m_sheet).paint(*printer);
}

void ReportPreview::cmdPrint_Click()
{
    if (!m_hasReport)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(reportdocument::defaultPageSize());
    printer.setDocName(windowTitle());
    if (!m_context.dialogs().choosePrinter(this, printer))
        return;
    if (auto printed = reportdocument::print(m_sheet, printer); !printed)
        showFailure(printed.error());
}

void ReportPreview::cmdSavePdf_Click()
{
    if (!m_hasReport)
        return;
    const QString file = m_context.dialogs().saveFileName(
        this, SaveFileRequest{QStringLiteral("Save as PDF"), m_fileStem + QStringLiteral(".pdf"),
                              QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")});
    if (file.isEmpty())
        return;
    if (auto written = reportdocument::writePdf(m_sheet, windowTitle(), file); !written)
        showFailure(written.error());
}

void ReportPreview::cmdSaveCsv_Click()
{
    const QString file = m_context.dialogs().saveFileName(
        this, SaveFileRequest{QStringLiteral("Save as CSV"), m_fileStem + QStringLiteral(".csv"),
                              QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")});
    if (file.isEmpty())
        return;
    if (auto written = reportdocument::writeText(m_csv, file); !written)
        showFailure(written.error());
}

void ReportPreview::showFailure(const QString& text)
{
    // The preview stays open, so the user can try another place or printer.
    m_context.messages().inform(text, MessageIcon::Critical);
}
