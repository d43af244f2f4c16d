#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/PropertyLeaseUnitRecord.h"
#include "store/families/industry/TenderBondGuaranteeRecord.h"
namespace zuvenika {
// Bid bonds and bank guarantees registered against their tenders and released row by row.
extern const industry::DialogSpec<TenderBondGuaranteeRecord>& kTenderBondDesk;
// Lease units enrolled, the whole building billed for the month in one run, rents escalated per unit.
extern const industry::DialogSpec<PropertyLeaseUnitRecord>& kRentRollDesk;
} // namespace zuvenika
