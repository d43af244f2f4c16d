#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"

namespace zuvenika::test::shots {

// Gifts: toward a restricted pledge, a general tithe with no pledge, a pledge paid in full (the
// first `gifts` of them: at its own height the card shows three rows).
template <int gifts = 3>
void recordDonorShotGifts(VaultDatabase& db)
{
    const char* donors[] = {"Mzee Juma Hamisi", "St. Paul's Parish Women's Guild (Nairobi West)", "Amani Foundation"};
    const char* funds[] = {"Building Fund Pledge", "Monthly Tithe", "Borehole Project"};
    const double pledged[] = {100000, 0, 250000};
    const double given[] = {40000, 5000, 250000};
    const char* methods[] = {"M-Pesa", "Cash", "Cheque"};
    for (int i = 0; i < gifts; ++i) {
        ChurchNgoDonorLedgerEntry e;
        e.donor_or_member_name = QString::fromUtf8(donors[i]);
        e.fund_category = QString::fromUtf8(funds[i]);
        e.restricted_fund = i != 1;
        e.pledged_amount = pledged[i];
        e.amount_given_to_date = given[i];
        QVERIFY(faceOf<ConstructionVault>(db).recordDonorContributionOrPledge(WindowFixture::kTenantId, e, QString::fromUtf8(methods[i]), nullptr,
                                                   nullptr));
    }
}

inline const Shot kChurchNgoDonorLedgerDeskShots[] = {
    // Launched by its shortcut's short title, the desk shows its own long one.
    {.name = "industry-donor-ledger-by-shortcut", .page = "pos", .open = onPos<&PosPage::openChurchNgoDonorLedgerDialog>,
     .fill = [](VaultDatabase&) {}, .launchTitle = "Tithes, Pledges & Donors",
     .shownTitle = "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)",
     .module = "church_donor"},
    {.name = "industry-donor-ledger", .page = "pos", .open = onPos<&PosPage::openChurchNgoDonorLedgerDialog>,
     .fill = recordDonorShotGifts<3>, .rows = 3,
     .launchTitle = "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)",
     .module = "CHR-DNR"},
    {.name = "industry-donor-ledger-recorded", .page = "pos", .open = onPos<&PosPage::openChurchNgoDonorLedgerDialog>,
     .fill = recordDonorShotGifts<2>, .rows = 3, .act = [](QDialog* d) { afterSuccessOf(d, "CHR-DNR"); }},
};

} // namespace zuvenika::test::shots
