#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"
namespace zuvenika {
// Rack months invoiced for space and metered power, less the credit an uptime short of the SLA earns.
extern const industry::DialogSpec<ColocationDataCenterLease>& kColocationLeaseRegister;
} // namespace zuvenika
