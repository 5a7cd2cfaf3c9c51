#pragma once

#include "reports/ReportKind.h"

#include <QDate>
#include <QString>

class AppContext;

namespace reports {

// Reads the user's rows from the first day to the last, both included, builds
// the report and shows it in the preview window. A failure on the way shows a
// critical message titled "Error" with the failure's own text; false then.
bool RunReport(AppContext& context, ReportKind kind, const QDate& first, const QDate& last,
               const QString& user);

// The name the saved files start with: "food-report-2006-01-03-to-2006-01-10".
QString fileStem(ReportKind kind, const QDate& first, const QDate& last);

} // namespace reports
