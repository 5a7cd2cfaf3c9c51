/*
 * Registers frmFoodImport as a top-level window under the name that the import command loads and
 * shows.
 */
#include "foodimport/FoodImportWindows.h"

#include "app/Forms.h"
#include "foodimport/frmFoodImport.h"

void registerFoodImportWindows(Forms& forms)
{
    forms.registerWindow(QStringLiteral("frmFoodImport"), Forms::factory<frmFoodImport>(),
                         Forms::Placement::TopLevel);
}
