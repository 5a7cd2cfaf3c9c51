/*
 * Adds the restore-backup window to the forms registry under its own name.
 */
#include "backup/BackupWindows.h"

#include "app/Forms.h"
#include "backup/RestoreBackup.h"

void registerBackupWindows(Forms& forms)
{
    forms.registerWindow(RestoreBackup::windowName(), Forms::factory<RestoreBackup>());
}
