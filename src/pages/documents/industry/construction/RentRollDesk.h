#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
namespace zuvenika {
// Lease units enrolled, the whole building billed for the month in one run, rents escalated per unit.
extern const industry::DialogSpec<PropertyLeaseUnitRecord>& kRentRollDesk;
} // namespace zuvenika
