#pragma once

#include "data/ExerciseStore.h"

#include <QList>

class QComboBox;

// Fills a drop-down with the catalogue's categories in their order, with none
// chosen yet, without announcing the change.
void fillCategoryBox(QComboBox* box, const QList<ExerciseCategory>& categories);
