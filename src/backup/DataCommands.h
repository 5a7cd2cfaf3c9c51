#pragma once

#include <QObject>
#include <QString>

class AppContext;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The backup commands of the main window's "&Data" menu: "&Back Up Now…",
// "&Restore…" and "&Export My Data…", and the day's automatic backup at start.
// The main window greys the whole menu while nobody is logged on, as it does the
// program's other commands that reach the records; Restore and Export also check
// for a logged-in user themselves, as they are reached by other roads too.
class DataCommands final : public QObject {
    Q_OBJECT

public:
    // Adds the items to the menu bar's "&Data" menu (objectName mnuData), made
    // at the end of the bar when no other command has made it yet.
    DataCommands(AppContext& context, QMenuBar* bar, QWidget* window);

    // At the first start of a calendar day, before any window writes: a copy
    // into the backups folder. A failure is logged and told once in the main
    // window's status line; it never stops the program.
    static void makeDailyBackup(AppContext& context);

    // Checks the file, asks, puts it in place and opens the login window on it.
    // False when it was refused or the user said No (nothing changed then).
    static bool restoreFrom(AppContext& context, QWidget* parent, const QString& file);

    void backUpNow();
    void restore();
    void exportMyData();

private:
    void updateItems();

    AppContext& m_context;
    QWidget* m_window;
    QAction* m_backUpNow = nullptr;
    QAction* m_restore = nullptr;
    QAction* m_export = nullptr;
};
