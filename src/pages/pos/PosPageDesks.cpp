// The counter desks, defined from their rows in PosDeskList.h: a desk opens over the page once its
// content is built and its store is open (a desk that asks only for a store: once there is one),
// under its row's title.
#include "pages/pos/PosPage.h"

#include "pages/pos/desks/PosAppointmentsDesk.h"
#include "pages/pos/desks/PosContainersDesk.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/desks/PosDispatchDesk.h"
#include "pages/pos/desks/PosDrawerDesk.h"
#include "pages/pos/desks/PosJobCardsDesk.h"
#include "pages/pos/desks/PosLayawayDesk.h"
#include "pages/pos/desks/PosPromoStudioDesk.h"
#include "pages/pos/desks/PosRecallDesk.h"
#include "pages/pos/desks/PosReturnWizardDesk.h"
#include "pages/pos/desks/PosTablesDesk.h"
#include "store/VaultCore.h"

namespace zuvenika {

bool PosPage::deskMayOpen()
{
    ensureBuilt();
    return db && core->isOpen();
}

// clang-format off
#define ZUVENIKA_POS_RUN(opener, desk, key, sector, code, title) ZUVENIKA_DESK_RUN_DECLARE(desk);
#define ZUVENIKA_POS_SKIP(...)
ZUVENIKA_POS_DESKS(ZUVENIKA_POS_RUN, ZUVENIKA_POS_SKIP)
#undef ZUVENIKA_POS_RUN
#undef ZUVENIKA_POS_SKIP
// clang-format on

// The runners of the sale screen's own desks (pages/pos/desks/); a member desk's is beside its
// description.
ZUVENIKA_DESK_RUN(kPosAppointmentsDesk);
ZUVENIKA_DESK_RUN(kPosContainersDesk);
ZUVENIKA_DESK_RUN(kPosDispatchDesk);
ZUVENIKA_DESK_RUN(kPosDrawerDesk);
ZUVENIKA_DESK_RUN(kPosPromoStudioDesk);

// clang-format off
#define ZUVENIKA_POS_DESK(opener, desk, key, sector, code, title) \
    void PosPage::opener() { \
        desks::desk(*this, title, [this](bool overAnyStore) { \
            return overAnyStore ? (ensureBuilt(), db != nullptr) : deskMayOpen(); }); }
#define ZUVENIKA_POS_OWN_DESK(opener, Desk, key, sector, code, title) \
    void PosPage::opener() { if (deskMayOpen()) Desk::open(*this); }
ZUVENIKA_POS_DESKS(ZUVENIKA_POS_DESK, ZUVENIKA_POS_OWN_DESK)
#undef ZUVENIKA_POS_DESK
#undef ZUVENIKA_POS_OWN_DESK
// clang-format on

} // namespace zuvenika
