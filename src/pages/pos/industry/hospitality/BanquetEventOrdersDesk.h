#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
namespace zuvenika {
// Banquets booked on their headcount, plate rate and add-ons against a deposit and an invoice, the
// balance settled after the event.
extern const RecordRegister<BanquetEventOrderRecord> kBanquetEventOrdersDesk;
} // namespace zuvenika
