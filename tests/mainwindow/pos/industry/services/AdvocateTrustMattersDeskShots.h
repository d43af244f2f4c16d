#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"

namespace zuvenika::test::shots {

// Matters: a conveyancing with trust to spare, a litigation whose fee note takes all the escrow.
inline void billThreeAdvocateMatters(VaultDatabase& db)
{
    const char* titles[] = {"Estate Purchase Conveyancing \u00B7 LR 209/11827 Karen",
                            "Commercial Lease Dispute \u00B7 ELC 114 of 2026",
                            "Succession Cause \u00B7 Late Mzee Kariuki Estate"};
    const double escrow[] = {500000, 100000, 2500000};
    for (int i = 0; i < 3; ++i) {
        AdvocateClientTrustMatter m;
        m.client_and_matter_title = QString::fromUtf8(titles[i]);
        m.advocate_name_and_lsk_pc_ref = QStringLiteral("Adv. J. Mwende \u00B7 LSK/2026/1187%1").arg(i);
        m.client_trust_escrow_held = escrow[i];
        QVERIFY(faceOf<ServicesVault>(db).openMatterAndBillAdvocateFeeNote(WindowFixture::kTenantId, m, true, nullptr, nullptr));
    }
}

inline const Shot kAdvocateTrustMattersDeskShots[] = {
    {.name = "industry-advocate-trust", .page = "pos", .open = onPos<&PosPage::openAdvocateTrustMattersDialog>,
     .fill = billThreeAdvocateMatters, .rows = 3,
     .launchTitle = "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)",
     .module = "LAW-TRN"},
    {.name = "industry-advocate-trust-billed", .page = "pos", .open = onPos<&PosPage::openAdvocateTrustMattersDialog>,
     .fill = billThreeAdvocateMatters, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "LAW-TRN"); }},
};

} // namespace zuvenika::test::shots
