#pragma once

class Forms;

// Registers the food import's window with the registry.
void registerFoodImportWindows(Forms& forms);
