#pragma once
// Each register row's title (InventoryRegisterList.h) under its opener's name, for a dialog of its
// own class or opener: `inventory_row_titles::openStockTakeDialog` is the title the hub shows for
// it, so the dialog opens under it without spelling it again.
#include "pages/industry/RowTitles.h"
#include "pages/inventory/InventoryRegisterList.h"

namespace zuvenika::inventory_row_titles {

ZUVENIKA_INVENTORY_REGISTERS(ZUVENIKA_ROW_TITLE, ZUVENIKA_ROW_TITLE, ZUVENIKA_OWN_ROW_TITLE)

} // namespace zuvenika::inventory_row_titles
