/*
 * Reads the rows for a food or an exercise report and builds the report. From it come the sheet
 * the preview shows and a function that writes the CSV only when asked. Any preview on screen is
 * then replaced by a new one given the sheet, the function and a file stem. fileStem names the
 * saved files from the kind and the two dates.
 */
#include "reports/RunReport.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "core/DayText.h"
#include "core/Messages.h"
#include "data/ReportStore.h"
#include "reports/ExerciseReport.h"
#include "reports/FoodReport.h"
#include "reports/ReportCsv.h"
#include "reports/ReportPreview.h"
#include "reports/ReportSheet.h"

#include <functional>
#include <memory>

namespace reports {

bool RunReport(AppContext& context, ReportKind kind, const QDate& first, const QDate& last,
               const QString& user)
{
    // Reads through the database the application context holds.
    const ReportStore store(context.database());
    ReportSheet sheet;
    // The CSV text is made when it is saved: most previews are only looked at.
    std::function<QString()> csv;
    if (kind == ReportKind::Food) {
        auto rows = store.foods(user, first, last);
        // A failed read shows the error and returns before any window is touched, so a preview
        // already on screen stays as it was.
        if (!rows) {
            context.messages().inform(rows.error(), MessageIcon::Critical, QStringLiteral("Error"));
            return false;
        }
        // Held by a shared pointer so the CSV lambda keeps the report alive after this function
        // returns; the sheet is built now, from the same report.
        auto report =
            std::make_shared<const FoodReport>(FoodReport::build(user, first, last, rows.value()));
        sheet = reportsheet::food(*report);
        csv = [report] {
            return reportcsv::food(*report);
        };
    } else {
        auto rows = store.exercises(user, first, last);
        if (!rows) {
            context.messages().inform(rows.error(), MessageIcon::Critical, QStringLiteral("Error"));
            return false;
        }
        auto report = std::make_shared<const ExerciseReport>(
            ExerciseReport::build(user, first, last, rows.value()));
        sheet = reportsheet::exercise(*report);
        csv = [report] {
            return reportcsv::exercise(*report);
        };
    }

    // One preview at a time: a new report replaces the one shown.
    Forms& forms = context.forms();
    // Unloading first drops any preview already shown before the load below.
    forms.unload(ReportPreview::windowName());
    auto* preview = dynamic_cast<ReportPreview*>(forms.load(ReportPreview::windowName()));
    // If the load fails or gives back another type, false is returned without a message.
    if (!preview)
        return false;
    // The sheet and the CSV function move into the preview; both locals are left empty.
    preview->setReport(kind, std::move(sheet), std::move(csv), fileStem(kind, first, last));
    forms.show(ReportPreview::windowName());
    return true;
}

QString fileStem(ReportKind kind, const QDate& first, const QDate& last)
{
    return QStringLiteral("%1-report-%2-to-%3")
        .arg(reportkind::name(kind), daytext::dateValue(first), daytext::dateValue(last));
}

} // namespace reports
