#pragma once

class QComboBox;

// Editable drop-downs whose text a check reads.
namespace TypedComboBox {

// The box keeps exactly what was typed: no completion that rewrites it ("Gr"
// does not become "Grain Products", "drinks" does not become "Drinks"), and
// Enter adds nothing to the list.
void keepWhatIsTyped(QComboBox* box);

} // namespace TypedComboBox
