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

namespace reports {

bool RunReport(AppContext& context, ReportKind kind, const QDate& first, const QDate& last,
               const QString& user)
{
    const ReportStore store(context.database());
    ReportSheet sheet;
    QString csv;
    if (kind == ReportKind::Food) {
        auto rows = store.foods(user, first, last);
        if (!rows) {
            context.messages().inform(rows.error(), MessageIcon::Critical, QStringLiteral("Error"));
            return false;
        }
        const FoodReport report = FoodReport::build(user, first, last, rows.value());
        sheet = reportsheet::food(report);
        csv = reportcsv::food(report);
    } else {
        auto rows = store.exercises(user, first, last);
        if (!rows) {
            context.messages().inform(rows.error(), MessageIcon::Critical, QStringLiteral("Error"));
            return false;
        }
        const ExerciseReport report = ExerciseReport::build(user, first, last, rows.value());
        sheet = reportsheet::exercise(report);
        csv = reportcsv::exercise(report);
    }

    // One preview at a time: a new report replaces the one shown.
    Forms& forms = context.forms();
    forms.unload(ReportPreview::windowName());
    auto* preview = dynamic_cast<ReportPreview*>(forms.load(ReportPreview::windowName()));
    if (!preview)
        return false;
    preview->setReport(kind, std::move(sheet), csv, fileStem(kind, first, last));
    forms.show(ReportPreview::windowName());
    return true;
}

QString fileStem(ReportKind kind, const QDate& first, const QDate& last)
{
    return QStringLiteral("%1-report-%2-to-%3")
        .arg(reportkind::name(kind), daytext::dateValue(first), daytext::dateValue(last));
}

} // namespace reports
