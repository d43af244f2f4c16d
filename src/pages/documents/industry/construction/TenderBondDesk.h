#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
namespace zuvenika {
// Bid bonds and bank guarantees registered against their tenders and released row by row.
extern const industry::DialogSpec<TenderBondGuaranteeRecord>& kTenderBondDesk;
} // namespace zuvenika
