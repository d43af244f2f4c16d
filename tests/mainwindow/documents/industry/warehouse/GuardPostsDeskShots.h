#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"

namespace zuvenika::test::shots {

// Three guard posts: two billed for this month, one enrolled after the run.
inline void enrolThreeGuardPosts(VaultDatabase& db)
{
    const QString sites[] = {QStringLiteral("Westlands Business Park, Block C"), QStringLiteral("Sarit Centre Gate B"),
                             QStringLiteral("Mombasa Road Logistics Yard — Bay 4")};
    for (int i = 0; i < 3; ++i) {
        SecurityGuardPostContract p;
        p.client_site_name = sites[i];
        p.day_guards_assigned = 2 + i;
        p.night_guards_assigned = 2;
        QVERIFY(faceOf<WarehouseVault>(db).enrollSecurityGuardPostContract(WindowFixture::kTenantId, p));
        if (i == 1)
            QVERIFY(faceOf<WarehouseVault>(db).billSecurityGuardPostsMonth(WindowFixture::kTenantId, QString()));
    }
}

inline const Shot kGuardPostsDeskShots[] = {
    {.name = "industry-guard-posts", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSecurityGuardPostsDialog>, .fill = enrolThreeGuardPosts, .rows = 3,
     .launchTitle = "Security Guarding, Manned Post Deployment & Monthly Billing (SEC-PST)", .module = "SEC-PST"},
    {.name = "industry-guard-posts-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSecurityGuardPostsDialog>, .fill = enrolThreeGuardPosts, .rows = 3,
     .act = [](QDialog* d) { press(d); }},
};

} // namespace zuvenika::test::shots
