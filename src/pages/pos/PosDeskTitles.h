#pragma once
// Each desk row's title (PosDeskList.h) under its opener's name, for a desk that builds its own
// frame: `pos_row_titles::openJobCardsDialog` is the title the hub and the sidebar show for it, so
// the desk opens under it without spelling it again.
#include "pages/industry/RowTitles.h"
#include "pages/pos/PosDeskList.h"

namespace zuvenika::pos_row_titles {

ZUVENIKA_POS_DESKS(ZUVENIKA_ROW_TITLE, ZUVENIKA_ROW_TITLE)

} // namespace zuvenika::pos_row_titles
