#pragma once

#include "store/families/ledgerops/DeferredRevenueSchedule.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The deferred revenue register: a retainer paid upfront held as unearned (2400) with its paid
// receipt, then earned into service income (4100) one month's slice at a press.
extern const RecordRegister<DeferredRevenueSchedule> kDeferredRevenueRegister;

} // namespace zuvenika
