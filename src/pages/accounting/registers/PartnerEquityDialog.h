#pragma once

#include "store/families/industry/PartnerEquityDistribution.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The partner equity register: a partner's share of a capital call booked into the owner's capital,
// or of a dividend pool paid out of the drawings less withholding tax, each posted at once.
extern const RecordRegister<PartnerEquityDistribution> kPartnerEquityRegister;

} // namespace zuvenika
