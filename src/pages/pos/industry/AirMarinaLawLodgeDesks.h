#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/InvoicedContractsAndLeases.h"
#include "store/families/industry/ReceiptedCounterJobs.h"
namespace zuvenika {
// Air waybills billed on the chargeable weight (the actual or L x 50 x 40 / 5000, whichever is
// more) with the fuel surcharge and the screening fee, the X-ray clearance attested by the press.
extern const RecordRegister<AirFreightAwbShipment> kAirFreightAwbDesk;
// Yacht berth stays receipted at departure (mooring per foot and night, shore power, haul-out)
// against the harbour master's clearance typed at the desk.
extern const RecordRegister<MarinaYachtBerthStay> kMarinaYachtBerthsDesk;
// Client matters opened with the trust money held and the advocate's fee note invoiced under the
// practising certificate typed at the desk; what remains in trust is shown, never below nothing.
extern const RecordRegister<AdvocateClientTrustMatter> kAdvocateTrustMattersDesk;
// Lodge folios settled at check-out: sharing rates per adult and child and night, the park levy
// per guest and night, and the game drives.
extern const RecordRegister<SafariLodgeGuestFolio> kSafariLodgeFoliosDesk;
} // namespace zuvenika
