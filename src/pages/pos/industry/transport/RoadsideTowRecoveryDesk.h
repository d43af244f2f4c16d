#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
namespace zuvenika {
// Flatbed recoveries dispatched and billed at once: hook-up, winch and loaded kilometres, invoiced
// to the rescue insurer or receipted to the owner.
extern const RecordRegister<RoadsideTowRecoveryDispatch> kRoadsideTowRecoveryDesk;
} // namespace zuvenika
