/*
 * Registers the fitness section's windows with the form registry under the names they are later
 * found and shown by.
 */
#include "fitness/FitnessWindows.h"

#include "app/Forms.h"
#include "fitness/TimeDialog.h"
#include "fitness/WorkoutForm.h"
#include "fitness/frmWorkout.h"
#include "fitness/frmYoga.h"
#include "fitness/introyoga.h"

void registerFitnessWindows(Forms& forms)
{
    using Placement = Forms::Placement;
    forms.registerWindow(QStringLiteral("introyoga"), Forms::factory<introyoga>(),
                         Placement::Child);
    forms.registerWindow(QStringLiteral("WorkoutForm"), Forms::factory<WorkoutForm>(),
                         Placement::Child);
    forms.registerWindow(QStringLiteral("frmWorkout"), Forms::factory<frmWorkout>(),
                         Placement::Child);
    forms.registerWindow(QStringLiteral("frmYoga"), Forms::factory<frmYoga>(), Placement::Child);
    // Only the time picker is top-level; its formLoad then places it over the main window.
    forms.registerWindow(QStringLiteral("TimeDialog"), Forms::factory<TimeDialog>(),
                         Placement::TopLevel);
}
