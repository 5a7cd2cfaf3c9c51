/*
 * Runs a food import from a dialog while the window stays responsive. prepare() stores what
 * FoodImporter::inspect found and enables Import only when foods were found. cmdImport_Click
 * starts a worker thread that opens its own Database on the same folder, may take a backup, and
 * calls FoodImporter::run. The worker and the window share only two atomics: progress, which a 100
 * ms timer copies onto the bar, and cancel, which the window sets. When the thread finishes,
 * importDone runs on the window's thread, reports the outcome, refreshes the food editor and
 * unloads the form.
 */
#include "foodimport/frmFoodImport.h"

#include "ui_frmFoodImport.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "app/Forms.h"
#include "backup/AutomaticBackups.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "data/Database.h"
#include "planner/FoodEditorTab.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

frmFoodImport::frmFoodImport(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_ui(std::make_unique<Ui::frmFoodImport>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::Dialog);
    // Progress stays hidden and Import stays disabled until prepare() and a click show that there
    // is something to import.
    m_ui->progressImport->hide();
    m_ui->cmdImport->setEnabled(false);
    connect(m_ui->cmdImport, &QPushButton::clicked, this, &frmFoodImport::cmdImport_Click);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmFoodImport::cmdCancel_Click);
    for (QPushButton* button : {m_ui->cmdImport, m_ui->cmdCancel})
        ActivationFilter::clickOnEnter(button);
    // The worker never touches widgets; it only stores a per-mille value, which this timer copies
    // onto the bar on the window's thread.
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, &frmFoodImport::showProgress);
}

frmFoodImport::~frmFoodImport()
{
    // The thread's lambda captures this, so it must have ended before any member it writes is
    // destroyed.
    stopAndWait();
}

void frmFoodImport::prepare(const ImportInspection& what)
{
    m_what = what;
    m_ui->lblSource->setText(QFileInfo(what.path).fileName());
    m_ui->lblFound->setText(what.description());
    m_ui->cmdImport->setEnabled(what.foods() > 0);
}

void frmFoodImport::cmdImport_Click()
{
    // Ignores the click when nothing was prepared or an import is already running, so a second
    // click cannot start a second thread.
    if (!m_what || m_thread)
        return;
    ImportOptions options;
    options.replaceExisting = m_ui->chkReplace->isChecked();
    m_ui->chkReplace->setEnabled(false);
    m_ui->cmdImport->setEnabled(false);
    m_ui->progressImport->setValue(0);
    m_ui->progressImport->show();
    m_ui->lblStatus->setText(QStringLiteral("Importing…"));
    // Shared state is reset before the thread exists; clearing m_outcome keeps an earlier result
    // from being reported.
    m_cancel = false;
    m_progress = 0;
    m_outcome.reset();

    // Qt's connections belong to one thread: the import opens its own on the
    // same file, and writes there in one transaction.
    const QString folder = QFileInfo(m_context.database().filePath()).absolutePath();
    // The inspection, options and today's date are copied into the lambda, so the worker reads no
    // member the window may change.
    const ImportInspection what = *m_what;
    const QDate today = m_context.clock().today();
    m_backupProblem.clear();
    // The worker writes m_outcome, m_elapsed, m_backupProblem and m_progress; the window reads the
    // first three only in importDone, after the thread has finished.
    m_thread = QThread::create([this, folder, what, options, today] {
        QElapsedTimer timer;
        timer.start();
        auto database = Database::open(folder);
        if (!database) {
            m_outcome = Result<ImportSummary>(Error{database.error()});
        } else {
            // Thousands of foods in one step: where the person keeps automatic
            // backups, one holds the dictionary as it was just before.
            const AutomaticBackups backups(database.value()->filePath());
            // A failed backup does not stop the import; its reason is kept and appended to the
            // final summary.
            if (backups.exist()) {
                if (auto s = backups.makeBeforeChange(*database.value(), today,
                                                      QStringLiteral("before a food import"));
                    !s)
                    m_backupProblem = s.error();
            }
            ImportControl control;
            // Runs on the worker thread, so it only stores into the atomic and never calls a
            // widget.
            control.progress = [this](int permille) {
                m_progress.store(permille);
            };
            control.cancel = &m_cancel;
            m_outcome = FoodImporter::run(*database.value(), what, options, control);
        }
        // The elapsed time includes opening the database and taking the backup.
        m_elapsed = timer.elapsed();
    });
    // finished is emitted from the worker thread, so importDone is queued to this window's thread.
    connect(m_thread, &QThread::finished, this, &frmFoodImport::importDone);
    m_thread->start();
    m_progressTimer.start();
}

void frmFoodImport::cmdCancel_Click()
{
    // While running, Cancel only raises the flag; the window stays open until importDone reports
    // the rollback.
    if (m_thread) {
        // The transaction is rolled back; importDone says so and closes.
        m_cancel = true;
        m_ui->cmdCancel->setEnabled(false);
        m_ui->lblStatus->setText(QStringLiteral("Cancelling…"));
        return;
    }
    m_context.forms().unload(QStringLiteral("frmFoodImport"));
}

void frmFoodImport::showProgress()
{
    m_ui->progressImport->setValue(m_progress.load());
}

void frmFoodImport::stopAndWait()
{
    if (!m_thread)
        return;
    m_cancel = true;
    // Disconnecting first keeps a queued importDone from running on an object being destroyed; the
    // raised flag makes run return soon.
    disconnect(m_thread, nullptr, this, nullptr);
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void frmFoodImport::importDone()
{
    // A finished signal that arrives after the thread was already handled does nothing.
    if (!m_thread)
        return;
    m_thread->wait();
    // deleteLater, since this runs in answer to a signal of that same object.
    m_thread->deleteLater();
    m_thread = nullptr;
    m_progressTimer.stop();
    // One last copy, so the bar shows the final value rather than the last one the timer caught.
    showProgress();

    Messages& messages = m_context.messages();
    const QString title = QStringLiteral("Import Foods");
    // No stored outcome at all is reported with a generic failure text.
    if (!m_outcome || !*m_outcome) {
        messages.inform(m_outcome ? m_outcome->error() : QStringLiteral("The import failed."),
                        MessageIcon::Critical, title);
    } else if (m_outcome->value().cancelled) {
        messages.inform(QStringLiteral("The import was cancelled. The food dictionary has been "
                                       "left as it was."),
                        MessageIcon::Information, title);
    } else {
        // Both food lists show the new foods.
        if (QWidget* planner = m_context.forms().find(QStringLiteral("frmAllShed"))) {
            if (auto* editor = planner->findChild<FoodEditorTab*>())
                emit editor->dictionaryChanged();
        }
        // The foods are in; the person learns that no copy holds the dictionary
        // as it was (a cancel or a failure changed nothing, so needs no word).
        QString summary = FoodImporter::summaryText(m_outcome->value(), m_elapsed);
        if (!m_backupProblem.isEmpty())
            summary +=
                QStringLiteral("\n\nNo backup was made just before the import. ") + m_backupProblem;
        messages.inform(summary, MessageIcon::Information, title);
    }
    // importEnded is emitted only after the message has been shown, then the form unloads itself.
    emit importEnded();
    m_context.forms().unload(QStringLiteral("frmFoodImport"));
}
