// The HR registers the page opens: each is a register of its own on the register frame, given
// the page's store; what they store that the page shows (advances, reimbursed claims) refreshes it.
#include "pages/staff/StaffPage.h"

#include "pages/staff/registers/ChamaWelfareDialog.h"
#include "pages/staff/registers/SalesQuotasDialog.h"
#include "pages/staff/registers/ShiftCashCountDialog.h"
#include "pages/staff/registers/StaffAdvancesDialog.h"
#include "pages/staff/registers/StaffExpenseClaimsDialog.h"

namespace zuvenika {

void StaffPage::openStaffAdvancesDialog()
{
    ensureBuilt();
    runRecordRegister(kStaffAdvancesRegister, db, this, [this] { refresh(); });
}

void StaffPage::openChamaWelfareLedgerDialog()
{
    ensureBuilt();
    runRecordRegister(kChamaWelfareRegister, db, this);
}

void StaffPage::openSalesQuotasDialog()
{
    ensureBuilt();
    runRecordRegister(kSalesQuotasRegister, db, this);
}

void StaffPage::openStaffExpenseClaimsDialog()
{
    ensureBuilt();
    runRecordRegister(kStaffExpenseClaimsRegister, db, this, [this] { refresh(); });
}

void StaffPage::openShiftCashCountDialog()
{
    ensureBuilt();
    runRecordRegister(kShiftCashCountRegister, db, this);
}

} // namespace zuvenika
