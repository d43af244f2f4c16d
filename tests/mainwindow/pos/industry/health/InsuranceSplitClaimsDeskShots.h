#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"

namespace zuvenika::test::shots {

// Three claims: one open on its insurer, one settled on a remittance, one the co-pay covered.
inline void billThreeClaims(VaultDatabase& db)
{
    const char* members[] = {"Wanjiru Kamau", "Otieno Baraka (Dependant of Akinyi Otieno)", "Mwangi Auto Body Ltd"};
    for (int i = 0; i < 3; ++i) {
        InsuranceSplitClaimRecord c;
        c.patient_or_client_name = QString::fromUtf8(members[i]);
        c.insurer_panel_name = i == 2 ? QStringLiteral("Corporate Medical Scheme") : QStringLiteral("SHA (Social Health Authority)");
        c.member_policy_number = i == 1 ? QString() : QStringLiteral("SHA-7712%1").arg(i);
        c.service_summary = QStringLiteral("Outpatient consultation");
        c.gross_bill_amount = 8500 + 4000 * i;
        c.client_copay_amount = i == 2 ? c.gross_bill_amount : 1700;
        FinancialDocument receipt, invoice;
        QVERIFY(db.recordInsuranceSplitClaim(WindowFixture::kTenantId, c, &receipt, &invoice));
        if (i == 1)
            QVERIFY(db.settleInsurancePanelClaim(WindowFixture::kTenantId, c.id, QString(),
                                                 QStringLiteral("EFT-SHA-20261229")));
    }
}

// The split claim refused: its co-pay above the bill.
inline void afterClaimRefusal(QDialog* d)
{
    typeClient(d);
    builtDialogOf("CLM-INS").refusing(d);
    press(d);
}

inline const Shot kInsuranceSplitClaimsDeskShots[] = {
    // The multi-step desks of the sale screen.
    {.name = "industry-split-claims", .page = "pos", .open = onPos<&PosPage::openInsuranceSplitClaimsDialog>,
     .fill = billThreeClaims, .rows = 3,
     .launchTitle = "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)", .module = "CLM-INS"},
    {.name = "industry-split-claims-billed", .page = "pos", .open = onPos<&PosPage::openInsuranceSplitClaimsDialog>,
     .fill = billThreeClaims, .rows = 4, .act = afterSuccess<"CLM-INS">},
    {.name = "industry-split-claims-refused", .page = "pos", .open = onPos<&PosPage::openInsuranceSplitClaimsDialog>,
     .fill = billThreeClaims, .rows = 3, .act = afterClaimRefusal},
    {.name = "industry-split-claims-view-only", .page = "pos",
     .open = onPos<&PosPage::openInsuranceSplitClaimsDialog>, .fill = billThreeClaims, .rows = 3,
     .launchTitle = "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)", .module = "CLM-INS",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
