#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"
namespace zuvenika {
// Transit mixers dispatched and invoiced once the slump measured at the plant is within 50 to 150 mm.
extern const industry::DialogSpec<ReadyMixConcreteBatchTicket>& kReadyMixConcreteRegister;
} // namespace zuvenika
