#pragma once

#include "store/families/finance/RecurringInvoiceSchedule.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The register of recurring invoice schedules (rent, retainers, subscriptions): lists them, adds
// one through its form, removes one at once and issues every invoice that has fallen due. It opens
// whatever the role's rights, view-only below full access.
extern const RecordRegister<RecurringInvoiceSchedule> kRecurringInvoicesRegister;

} // namespace zuvenika
