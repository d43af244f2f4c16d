#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
namespace zuvenika {
// Air waybills billed on the chargeable weight (the actual or L x 50 x 40 / 5000, whichever is
// more) with the fuel surcharge and the screening fee, the X-ray clearance attested by the press.
extern const RecordRegister<AirFreightAwbShipment> kAirFreightAwbDesk;
} // namespace zuvenika
