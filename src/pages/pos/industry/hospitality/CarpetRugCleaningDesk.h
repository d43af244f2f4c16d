#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
namespace zuvenika {
// Rugs taken in for washing by the square foot, receipted only once the pre-wash inspection is
// signed.
extern const RecordRegister<CarpetRugCleaningTicket> kCarpetRugCleaningDesk;
} // namespace zuvenika
