/*
 * Refills a category drop-down with nothing chosen; blocked signals keep the clearing and the
 * reset from reaching handlers.
 */
#include "fitness/CategoryBox.h"

#include <QComboBox>
#include <QSignalBlocker>

void fillCategoryBox(QComboBox* box, const QList<ExerciseCategory>& categories)
{
    const QSignalBlocker blocker(box);
    box->clear();
    for (const ExerciseCategory& category : categories)
        box->addItem(category.name);
    box->setCurrentIndex(-1);
}
