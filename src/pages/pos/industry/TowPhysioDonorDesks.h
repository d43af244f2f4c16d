#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/ReceiptedCounterJobs.h"
#include "store/families/industry/SplitBilledPlans.h"
namespace zuvenika {
// Flatbed recoveries dispatched and billed at once: hook-up, winch and loaded kilometres, invoiced
// to the rescue insurer or receipted to the owner.
extern const RecordRegister<RoadsideTowRecoveryDispatch> kRoadsideTowRecoveryDesk;
// Rehabilitation plans enrolled with the bill split into the patient's co-pay and the insurer's
// claim; each session signed off from the plan's row against a range-of-motion note.
extern const RecordRegister<PhysioRehabCarePlan> kPhysioRehabCarePlansDesk;
// Gifts and pledges to a restricted or general fund, the gift receipted tax-exempt, with the
// pledge balance still open shown as it is typed.
extern const RecordRegister<ChurchNgoDonorLedgerEntry> kChurchNgoDonorLedgerDesk;
} // namespace zuvenika
