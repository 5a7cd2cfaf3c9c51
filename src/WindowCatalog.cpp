/*
 * Fills one Forms registry with the windows of each area by calling that area's register function
 * in a fixed order: app first, then accounts, planner, fitness, reminders, calculators, reports,
 * backup and food import.
 */
#include "WindowCatalog.h"

#include "accounts/AccountWindows.h"
#include "app/AppWindows.h"
#include "backup/BackupWindows.h"
#include "calculators/CalculatorWindows.h"
#include "fitness/FitnessWindows.h"
#include "foodimport/FoodImportWindows.h"
#include "planner/PlannerWindows.h"
#include "reminders/ReminderWindows.h"
#include "reports/ReportWindows.h"

void registerAllWindows(Forms& forms)
{
    registerAppWindows(forms);
    registerAccountWindows(forms);
    registerPlannerWindows(forms);
    registerFitnessWindows(forms);
    registerReminderWindows(forms);
    registerCalculatorWindows(forms);
    registerReportWindows(forms);
    registerBackupWindows(forms);
    registerFoodImportWindows(forms);
}
