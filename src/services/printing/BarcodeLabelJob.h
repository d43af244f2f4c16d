#pragma once

#include "store/items/InventoryItem.h"

namespace zuvenika {

// One entry of a label print job: the item as it is to be printed and how many labels of it.
struct BarcodeLabelJob
{
    InventoryItem item;
    int copies = 1;
};

} // namespace zuvenika
