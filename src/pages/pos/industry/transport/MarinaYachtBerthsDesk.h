#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
namespace zuvenika {
// Yacht berth stays receipted at departure (mooring per foot and night, shore power, haul-out)
// against the harbour master's clearance typed at the desk.
extern const RecordRegister<MarinaYachtBerthStay> kMarinaYachtBerthsDesk;
} // namespace zuvenika
