#pragma once

#include "app/FormWindow.h"
#include "reports/ReportKind.h"
#include "reports/ReportSheet.h"

#include <QWidget>

#include <memory>

class AppContext;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The preview of a report, titled "FOOD Report" or "EXERCISE Report": the pages
// as they print, and the buttons to print them, save them as PDF or the rows as
// CSV. It never blocks the other windows and stays above the main window.
class ReportPreview final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    static QString windowName() { return QStringLiteral("ReportPreview"); }

    explicit ReportPreview(AppContext& context, QWidget* parent = nullptr);
    ~ReportPreview() override;

    void formLoad() override;
    bool unloadsOnClose() const override { return true; }

    // The report to show; fileStem names the saved files ("food-report-2006-01-03-to-…").
    void setReport(ReportKind kind, ReportSheet sheet, const QString& csv, const QString& fileStem);

    const ReportSheet& sheet() const { return m_sheet; }

private:
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void cmdSaveCsv_Click();
    void paintPages(QPrinter* printer);
    void showFailure(const QString& text);

    AppContext& m_context;
    ReportKind m_kind = ReportKind::Food;
    ReportSheet m_sheet;
    bool m_hasReport = false;
    QString m_csv;
    QString m_fileStem;
    std::unique_ptr<QPrinter> m_previewPrinter; // the pages the preview shows
    QPrintPreviewWidget* m_preview = nullptr;
};
