#pragma once

#include "app/FormWindow.h"

#include <QWidget>

class AppContext;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Restore a Backup": the automatic backups with their day, size and accounts,
// and a way to choose any other backup file. Restoring goes through
// DataCommands::restoreFrom (checks, confirmation, swap, login window).
class RestoreBackup final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    static QString windowName() { return QStringLiteral("RestoreBackup"); }

    explicit RestoreBackup(AppContext& context, QWidget* parent = nullptr);
    ~RestoreBackup() override;

    void formLoad() override;
    bool unloadsOnClose() const override { return true; }

    void cmdRestore_Click();
    void cmdChooseFile_Click();

private:
    void restoreFile(const QString& file);

    AppContext& m_context;
    QLabel* m_intro = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_restore = nullptr;
};
