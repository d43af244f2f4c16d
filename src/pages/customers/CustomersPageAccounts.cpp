// The customer registers of money held or owed: prepayment wallets, membership passes, credit
// notes and academy term fees. Each runs on the shared register frame; the academy register
// opens from the wallets and memberships registers as well.
#include "pages/customers/CustomersPage.h"

#include "pages/customers/registers/AcademyFeesDialog.h"
#include "pages/customers/registers/CreditNotesDialog.h"
#include "pages/customers/registers/CustomerWalletsDialog.h"
#include "pages/customers/registers/MembershipsDialog.h"

namespace zuvenika {

void CustomersPage::openCustomerWalletDialog()
{
    if (db)
        CustomerWalletsDialog::run(
            *db, this, [this] { refresh(); }, [this] { openAcademyFeeEnrollmentsDialog(); });
}

void CustomersPage::openMembershipsDialog()
{
    if (db)
        MembershipsDialog::run(
            *db, this, [this] { refresh(); }, [this] { openAcademyFeeEnrollmentsDialog(); });
}

void CustomersPage::openCustomerCreditNotesDialog()
{
    if (db)
        CreditNotesDialog::run(*db, this, [this] { refresh(); });
}

void CustomersPage::openAcademyFeeEnrollmentsDialog()
{
    if (db)
        AcademyFeesDialog::run(*db, this, [this] { refresh(); });
}

} // namespace zuvenika
