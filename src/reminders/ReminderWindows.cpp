/*
 * Registers the reminder pop-up with the form registry as a top-level window built by its factory.
 */
#include "reminders/ReminderWindows.h"

#include "app/Forms.h"
#include "reminders/popupMsg.h"

void registerReminderWindows(Forms& forms)
{
    forms.registerWindow(QStringLiteral("popupMsg"), Forms::factory<popupMsg>(),
                         Forms::Placement::TopLevel);
}
