/*
 * A window that lists the automatic backups found beside the live database file and lets the user
 * restore one of them, or choose any other file through the open-file dialog. The constructor
 * builds the widgets and wires them. formLoad fills the list, keeping each backup's path in its
 * row. The Restore button, activating a row and Choose a File all end in restoreFile, which passes
 * the path to DataCommands::restoreFrom. Cancel unloads the window by windowName through the forms
 * registry rather than closing it directly.
 */
#include "backup/RestoreBackup.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/SystemDialogs.h"
#include "backup/AutomaticBackups.h"
#include "backup/DataCommands.h"
#include "data/Database.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Creates a button owned by parent with its object name set; the caller still places it in a
// layout.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// Qt::Dialog makes this plain QWidget a top-level dialog window; m_context is held by reference,
// so the AppContext must outlive the window.
RestoreBackup::RestoreBackup(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_context(context)
{
    setWindowTitle(QStringLiteral("Restore a Backup"));
    resize(560, 340);

    m_intro = new QLabel(this);
    m_intro->setObjectName(QStringLiteral("lblIntro"));
    m_intro->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstBackups"));
    m_list->setAccessibleName(QStringLiteral("Automatic backups"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Size"), QStringLiteral("Accounts")});
    m_list->header()->setStretchLastSection(true);
    // Screen readers hear the three column names as one label for the header.
    m_list->header()->setAccessibleName(QStringLiteral("Date, Size, Accounts"));

    auto* choose = button(this, QStringLiteral("cmdChooseFile"), QStringLiteral("&Choose a File…"));
    m_restore = button(this, QStringLiteral("cmdRestore"), QStringLiteral("&Restore"));
    auto* cancel = button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    connect(choose, &QPushButton::clicked, this, &RestoreBackup::cmdChooseFile_Click);
    connect(m_restore, &QPushButton::clicked, this, &RestoreBackup::cmdRestore_Click);
    // Cancel goes through the forms registry under windowName(), so the registry, not this widget,
    // ends the window's life.
    connect(cancel, &QPushButton::clicked, this,
            [this] { m_context.forms().unload(windowName()); });
    // Activating a row (double-click or Enter) restores that row, the same as pressing Restore.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { cmdRestore_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(choose);
    buttons->addStretch(1);
    buttons->addWidget(m_restore);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    // Focus runs list, Choose a File, Restore, Cancel; the intro label takes no focus.
    setTabOrder(m_list, choose);
    setTabOrder(choose, m_restore);
    setTabOrder(m_restore, cancel);
}

RestoreBackup::~RestoreBackup() = default;

void RestoreBackup::formLoad()
{
    // Backups are looked up from the live database's own file path.
    const AutomaticBackups backups(m_context.database().filePath());
    const QList<AutomaticBackup> found = backups.list(true);
    const QLocale locale;
    for (const AutomaticBackup& backup : found) {
        // Columns are the day in the locale's long date format, the size in the locale's data-size
        // wording, and the accounts joined by ", ".
        auto* row = new QTreeWidgetItem(m_list, {locale.toString(backup.day, QLocale::LongFormat),
                                                 locale.formattedDataSize(backup.size),
                                                 backup.accounts.join(QStringLiteral(", "))});
        // The path rides in column 0 under Qt::UserRole; cmdRestore_Click reads it back from the
        // same column and role, so the two must stay in step.
        row->setData(0, Qt::UserRole, backup.path);
    }
    // Only the date column is sized to its text; the last column stretches over the rest.
    m_list->resizeColumnToContents(0);
    m_intro->setText(
        found.isEmpty()
            ? QStringLiteral("Nutrova has made no automatic backup yet. Choose a backup file.")
            : QStringLiteral("Choose the backup to put in the place of Nutrova's data: one of "
                             "the automatic backups below, or a file you saved."));
    // The first row is selected and focused, so Enter restores it at once.
    if (!found.isEmpty()) {
        m_list->setCurrentItem(m_list->topLevelItem(0));
        m_list->setFocus();
    }
    // With no automatic backups Restore stays disabled, while Choose a File still works.
    m_restore->setEnabled(!found.isEmpty());
}

void RestoreBackup::cmdRestore_Click()
{
    const QTreeWidgetItem* row = m_list->currentItem();
    // Nothing is selected, so there is nothing to restore.
    if (!row)
        return;
    restoreFile(row->data(0, Qt::UserRole).toString());
}

void RestoreBackup::cmdChooseFile_Click()
{
    // The second filter pattern also matches names with a suffix after ".mdb", such as files kept
    // before a restore. An empty name, meaning nothing was chosen, does nothing.
    const QString file = m_context.dialogs().openFileName(
        this, {QStringLiteral("Choose a Backup"), QString(),
               QStringLiteral("Nutrova backups (*.mdb *.mdb.*);;All files (*)")});
    if (!file.isEmpty())
        restoreFile(file);
}

void RestoreBackup::restoreFile(const QString& file)
{
    // A refused file or a No leaves this window open for another choice; a
    // restore closes every window, this one too.
    DataCommands::restoreFrom(m_context, this, file);
}
