/*
 * Sets the three combo box options that keep typed text unchanged and the list fixed.
 */
#include "app/TypedComboBox.h"

#include <QComboBox>

namespace TypedComboBox {

void keepWhatIsTyped(QComboBox* box)
{
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
}

} // namespace TypedComboBox
