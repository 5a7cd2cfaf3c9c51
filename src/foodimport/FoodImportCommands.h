#pragma once

class AppContext;
class QWidget;

// The commands of the "&Data" menu and of the food editor's import button.
namespace FoodImportCommands {

// Asks for a FoodData Central download (its ZIP archive, or its food.csv for an
// unpacked folder) or an exported dictionary, says what it holds and opens
// "Import Foods" over the window; a file that cannot be imported gets its reason.
void importFoods(AppContext& context, QWidget* parent);

// Writes every row of the food dictionary into a CSV file the user names.
void exportDictionary(AppContext& context, QWidget* parent);

} // namespace FoodImportCommands
