#pragma once

#include "data/FoodStore.h"

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

// A food read from a download or an exported dictionary, as it would be stored.
struct ImportedFood {
    FoodEntry entry;
    // The FoodData Central number; 0 for a food of an exported dictionary.
    qint64 fdcId = 0;
    // The full description the name was made from, and whether it was shortened.
    QString fullName;
    bool shortened = false;
};

// What reading gave: the foods, and the ones left out while reading.
struct ReadFoods {
    std::vector<ImportedFood> foods;
    int noEnergy = 0;
    int badValue = 0;
    bool cancelled = false;
};

// How a long import reports how far it is, and learns that it is to stop.
struct ImportControl {
    std::function<void(int permille)> progress;
    const std::atomic<bool>* cancel = nullptr;

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
    void report(int permille) const
    {
        if (progress)
            progress(permille);
    }
};
