#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
namespace zuvenika {
// Garments tagged at drop-off with their rack slot and deposit, hung ready, and collected with the
// balance receipted in the way the customer pays.
extern const RecordRegister<LaundryGarmentTicket> kLaundryGarmentTicketsDesk;
} // namespace zuvenika
