#pragma once

#include "app/FormWindow.h"
#include "core/Result.h"
#include "foodimport/FoodImporter.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class AppContext;
class QThread;

namespace Ui {
class frmFoodImport;
}

// "Import Foods": shows what the chosen download or file holds before anything
// is written, runs the import on a thread of its own with its own connection
// (the window stays responsive and "Cancel" is heard), then says what was done.
class frmFoodImport final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    explicit frmFoodImport(AppContext& context, QWidget* parent = nullptr);
    ~frmFoodImport() override;

    // What the import is to read, as found by FoodImporter::inspect.
    void prepare(const ImportInspection& what);
    bool isRunning() const { return m_thread != nullptr; }

    void cmdImport_Click();
    void cmdCancel_Click();

signals:
    // The import has ended (done, cancelled or failed) and its message was shown.
    void importEnded();

protected:
    bool unloadsOnClose() const override { return true; }

private:
    void importDone();
    void showProgress();
    // Stops a running import and waits until its transaction is rolled back.
    void stopAndWait();

    AppContext& m_context;
    std::unique_ptr<Ui::frmFoodImport> m_ui;
    std::optional<ImportInspection> m_what;
    QThread* m_thread = nullptr;
    QTimer m_progressTimer;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_progress{0};
    // Written by the import's thread, read once it has finished.
    std::optional<Result<ImportSummary>> m_outcome;
    qint64 m_elapsed = 0;
    // Why no backup could be taken just before the import; empty when one was.
    QString m_backupProblem;
};
