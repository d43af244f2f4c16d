#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"

namespace zuvenika::test::shots {

// Three franchisees: two billed this month at different rates, one enrolled since and pending.
inline void enrolThreeFranchisees(VaultDatabase& db)
{
    const char* branches[] = {"Savanna Bites Westlands", "Savanna Bites Thika Road Mall", "Savanna Bites Nyali Centre"};
    for (int i = 0; i < 3; ++i) {
        FranchiseRoyaltyContract c;
        c.franchisee_branch_name = QString::fromUtf8(branches[i]);
        c.reported_monthly_gross_sales = 1500000 + 850000 * i;
        c.royalty_percent = 5 + i;
        QVERIFY(faceOf<ServicesVault>(db).enrollOrUpdateFranchiseRoyaltyContract(WindowFixture::kTenantId, c));
        if (i == 1)
            QVERIFY(faceOf<ServicesVault>(db).billFranchiseRoyaltiesMonth(WindowFixture::kTenantId, QString()));
    }
}

inline const Shot kFranchiseRoyaltyDeskShots[] = {
    {.name = "industry-franchise-royalties", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFranchiseRoyaltyDeskDialog>, .fill = enrolThreeFranchisees, .rows = 3,
     .launchTitle = "Multi-Branch Franchise Royalty % & Brand Marketing Levy Desk (FRN-ROY)", .module = "FRN-ROY"},
};

} // namespace zuvenika::test::shots
