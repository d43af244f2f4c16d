#pragma once
// The number of members the hub shows, counted from the page lists' rows (those with a sector), so
// that a test naming the count follows the lists instead of spelling the number again.
#include "pages/hub/IndustryMemberRows.h"

namespace zuvenika::test {

// clang-format off
#define ZUVENIKA_MEMBER_ROW(page, opener, key, sector, code, title) +((sector) != 0 ? 1 : 0)
inline constexpr int kHubMemberCount = 0 ZUVENIKA_MEMBER_ROWS;
#undef ZUVENIKA_MEMBER_ROW
// clang-format on

} // namespace zuvenika::test
