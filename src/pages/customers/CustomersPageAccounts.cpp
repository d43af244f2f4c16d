// The customer registers of money held or owed: prepayment wallets, membership passes, credit
// notes and academy term fees. Each runs on the shared register frame and refreshes the page after
// what it stores; the academy register opens from the wallets and memberships registers as well.
#include "pages/customers/CustomersPage.h"

#include "pages/customers/registers/AcademyFeesDialog.h"
#include "pages/customers/registers/CreditNotesDialog.h"
#include "pages/customers/registers/CustomerWalletsDialog.h"
#include "pages/customers/registers/MembershipsDialog.h"

namespace zuvenika {

namespace {

template <typename R>
void runCustomerRegister(const RecordRegister<R>& reg, VaultDatabase* db, CustomersPage* page)
{
    if (db)
        runRecordRegister(reg, db, page, [page] { page->refresh(); });
}

} // namespace

void CustomersPage::openCustomerWalletDialog()
{
    runCustomerRegister(kCustomerWalletsRegister, db, this);
}

void CustomersPage::openMembershipsDialog()
{
    runCustomerRegister(kMembershipsRegister, db, this);
}

void CustomersPage::openCustomerCreditNotesDialog()
{
    runCustomerRegister(kCreditNotesRegister, db, this);
}

void CustomersPage::openAcademyFeeEnrollmentsDialog()
{
    runCustomerRegister(kAcademyFeesRegister, db, this);
}

} // namespace zuvenika
