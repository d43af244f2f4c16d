#pragma once
// The industry desks of the sale screen still to come, a row each: the page's opener, what it
// checks before it opens (Store: a store; Open: a store that is open), the key of the
// business-module shortcut that launches it (nullptr: none) and the title of its dialog. Each is a
// stand-in that records its call and opens a dialog naming the desk, changing nothing. The rows
// are the STAND_IN rows of PosDeskList.h; a desk that is built leaves this list for a row of its
// own there.

// clang-format off
#define ZUVENIKA_POS_INDUSTRY_DESKS(STAND_IN)
// clang-format on
