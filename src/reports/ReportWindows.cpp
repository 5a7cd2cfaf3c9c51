/*
 * Registers both report windows with the form registry: the report list as a child window, and the
 * preview under its own name without a placement.
 */
#include "reports/ReportWindows.h"

#include "app/Forms.h"
#include "reports/Nut_Reports.h"
#include "reports/ReportPreview.h"

void registerReportWindows(Forms& forms)
{
    forms.registerWindow(QStringLiteral("Nut_Reports"), Forms::factory<Nut_Reports>(),
                         Forms::Placement::Child);
    forms.registerWindow(ReportPreview::windowName(), Forms::factory<ReportPreview>());
}
