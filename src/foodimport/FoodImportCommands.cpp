/*
 * Runs the two food-dictionary commands: importing from a file the user picks, and exporting the
 * dictionary to CSV. Import asks for a path and has FoodImporter::inspect examine it. Only when
 * that succeeds does it load the frmFoodImport window through the Forms registry, hand it the
 * inspection through prepare, and show it. Export reads every dictionary row through
 * FoodImportStore, turns the rows into CSV with DictionaryCsv::write and saves them through
 * QSaveFile. Both commands report failure or success through the app's message service, titled
 * with the command's name.
 */
#include "foodimport/FoodImportCommands.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/SystemDialogs.h"
#include "core/Messages.h"
#include "data/FoodImportStore.h"
#include "foodimport/DictionaryCsv.h"
#include "foodimport/FoodImporter.h"
#include "foodimport/frmFoodImport.h"

#include <QStandardPaths>
#include <QDir>
#include <QLocale>
#include <QSaveFile>

namespace FoodImportCommands {

void importFoods(AppContext& context, QWidget* parent)
{
    Forms& forms = context.forms();
    // One import at a time.
    if (forms.isLoaded(QStringLiteral("frmFoodImport"))) {
        // The loaded window is brought forward as it is, and no new file is asked for.
        forms.show(QStringLiteral("frmFoodImport"), true);
        return;
    }
    // The dialog opens in the user's downloads folder, where a fresh download is most likely to
    // be.
    const QString path = context.dialogs().openFileName(
        parent, {QStringLiteral("Import Foods"),
                 QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                 QStringLiteral("FoodData Central download or food dictionary (*.zip *.csv);;"
                                "All files (*)")});
    // A cancelled dialog gives an empty path, which ends the command with no message.
    if (path.isEmpty())
        return;
    // The file is inspected before any window exists, so a file that cannot be imported gets only
    // a message and never an empty import window.
    const auto what = FoodImporter::inspect(path);
    if (!what) {
        context.messages().inform(what.error(), MessageIcon::Exclamation,
                                  QStringLiteral("Import Foods"));
        return;
    }
    // If the registry gives back no frmFoodImport, the command ends without a message.
    auto* window = dynamic_cast<frmFoodImport*>(forms.load(QStringLiteral("frmFoodImport")));
    if (!window)
        return;
    window->prepare(what.value());
    forms.show(QStringLiteral("frmFoodImport"), true);
}

void exportDictionary(AppContext& context, QWidget* parent)
{
    const QString title = QStringLiteral("Export Food Dictionary");
    const QString path = context.dialogs().saveFileName(
        parent, {title, QStringLiteral("food-dictionary.csv"), QStringLiteral("CSV files (*.csv)"),
                 QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    // The rows are read before the file is opened, so a database error leaves any existing file
    // untouched.
    const auto rows = FoodImportStore(context.database()).rows();
    if (!rows) {
        context.messages().inform(rows.error(), MessageIcon::Critical, title);
        return;
    }
    // A failed save leaves an older file of the name whole.
    QSaveFile file(path);
    // A failure in open, in write (which returns -1) or in commit ends in one message, with the
    // file's errorString giving the reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(DictionaryCsv::write(rows.value())) < 0 ||
        !file.commit()) {
        context.messages().inform(QStringLiteral("The food dictionary could not be written to "
                                                 "\"%1\": %2")
                                      .arg(QDir::toNativeSeparators(path), file.errorString()),
                                  MessageIcon::Critical, title);
        return;
    }
    // The count uses English digit grouping, so 12345 foods shows as "12,345".
    context.messages().inform(QStringLiteral("%1 foods were written to \"%2\".")
                                  .arg(QLocale(QLocale::English).toString(rows.value().size()),
                                       QDir::toNativeSeparators(path)),
                              MessageIcon::Information, title);
}

} // namespace FoodImportCommands
