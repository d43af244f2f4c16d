#pragma once

#include "store/families/ledgerops/StaffExpenseClaim.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The register of staff expense claims: a manager logs what a team member spent for the business,
// and each pending claim's row pays it back by the method chosen in the form, posting a paid
// operating expense (and, for cash, a payout from the drawer).
extern const RecordRegister<StaffExpenseClaim> kStaffExpenseClaimsRegister;

// The "Category & Receipt Ref" cell.
QString staffExpenseClaimCategoryText(const StaffExpenseClaim& claim);

} // namespace zuvenika
