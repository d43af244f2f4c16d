#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"
namespace zuvenika {
// Tipper loads invoiced on their net weighbridge tonnes, the royalty cess beside the aggregate.
extern const industry::DialogSpec<QuarryAggregateDispatchTicket>& kQuarryDispatchRegister;
} // namespace zuvenika
