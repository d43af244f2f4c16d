// The HR registers the page opens: each is its own dialog on the register frame, given the
// page's store.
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
    StaffAdvancesDialog::run(db, this);
}

void StaffPage::openChamaWelfareLedgerDialog()
{
    ensureBuilt();
    ChamaWelfareDialog::run(db, this);
}

void StaffPage::openSalesQuotasDialog()
{
    ensureBuilt();
    SalesQuotasDialog::run(db, this);
}

void StaffPage::openStaffExpenseClaimsDialog()
{
    ensureBuilt();
    StaffExpenseClaimsDialog::run(db, this);
}

void StaffPage::openShiftCashCountDialog()
{
    ensureBuilt();
    ShiftCashCountDialog::run(db, this);
}

} // namespace zuvenika
