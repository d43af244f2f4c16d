#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
namespace zuvenika {
// A child's therapy plan enrolled with its price split into the family's co-pay receipt and the
// insurer's claim, each session then logged from its row with the milestone note typed at the desk.
extern const RecordRegister<PediatricTherapyIepPlan> kPediatricTherapyIepDesk;
// The plan's split as the register shows it: the whole price, the insurer's share (the cover held
// to 0..100) and the co-pay, never below nothing.
double iepPlanPrice(const PediatricTherapyIepPlan& plan);
double iepInsurerShare(const PediatricTherapyIepPlan& plan);
double iepCopay(const PediatricTherapyIepPlan& plan);
} // namespace zuvenika
