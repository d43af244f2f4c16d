#pragma once
// A counter desk's runner, defined beside its description: the sale screen's openers run each desk
// row through it, so the openers file reads neither the desk's type nor its record's (and is not
// rebuilt when a member's record changes).
//
//     ZUVENIKA_DESK_RUN(kDialysisInfusionSessionDesk);  // after the description, in zuvenika
//
// declares and defines desks::kDialysisInfusionSessionDesk(page, title, mayOpen): the desk runs under the title
// once mayOpen, handed whether it asks only for a store (not an open one), says it may. The openers
// file declares the runners of its list's rows with ZUVENIKA_DESK_RUN_DECLARE.
#include "pages/industry/IndustryDialog.h"
#include "pages/industry/TitledDescription.h"
#include "pages/pos/desks/PosDesk.h"
#include "pages/pos/industry/VerifyBillDesk.h"

#include <functional>

namespace zuvenika {

class PosPage;

// A desk that asks only for a store (not an open one) opens over whatever store the page has.
template <typename Desk>
bool opensOverAnyStore(const Desk&)
{
    return false;
}
template <typename R>
bool opensOverAnyStore(const RecordRegister<R>& desk)
{
    return desk.opens == &industry::storePresent;
}

} // namespace zuvenika

#define ZUVENIKA_DESK_RUN_DECLARE(desk)                                                                                \
    namespace desks {                                                                                                  \
    void desk(PosPage& page, const char* title, const std::function<bool(bool)>& mayOpen);                             \
    }                                                                                                                  \
    static_assert(true, "")

#define ZUVENIKA_DESK_RUN(desk)                                                                                        \
    ZUVENIKA_DESK_RUN_DECLARE(desk);                                                                                   \
    void desks::desk(PosPage& page, const char* title, const std::function<bool(bool)>& mayOpen)                       \
    {                                                                                                                  \
        if (mayOpen(opensOverAnyStore(::zuvenika::desk)))                                                              \
            runDesk(titledAs(::zuvenika::desk, title), page);                                                          \
    }                                                                                                                  \
    static_assert(true, "")
