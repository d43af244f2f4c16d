#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"
namespace zuvenika {
// Milling runs of a posho or oil mill: a walk-in customer's grain milled for a receipted fee, or
// the mill's own grain milled into flour and bran that go into stock, the yield shown as typed.
extern const RecordRegister<GrainMillingTollAndBranRun> kGrainMillingTollDesk;
} // namespace zuvenika
