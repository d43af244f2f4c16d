#pragma once
// The number of members the hub shows, counted from the page lists' rows (those with a sector), so
// that a test naming the count follows the lists instead of spelling the number again.
#include "pages/hub/IndustryMemberRows.h"

#include <string_view>

namespace zuvenika::test {

// clang-format off
#define ZUVENIKA_MEMBER_ROW(page, opener, key, sector, code, title) +((sector) != 0 ? 1 : 0)
inline constexpr int kHubMemberCount = 0 ZUVENIKA_MEMBER_ROWS;
#undef ZUVENIKA_MEMBER_ROW

// Of those, the members a page hosts ("pos", "inventory", "documents"; the hub lists them in that
// order of pages), in one sector (its place in kIndustrySectors, 1 to 8) or, 0, in any.
constexpr int hubMembersOn(std::string_view host, int inSector = 0)
{
#define ZUVENIKA_MEMBER_ROW(page, opener, key, sector, code, title) \
    +((sector) != 0 && host == #page && (inSector == 0 || (sector) == inSector) ? 1 : 0)
    return 0 ZUVENIKA_MEMBER_ROWS;
#undef ZUVENIKA_MEMBER_ROW
}
// clang-format on

} // namespace zuvenika::test
