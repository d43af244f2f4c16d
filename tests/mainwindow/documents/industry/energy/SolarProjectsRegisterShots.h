#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"

namespace zuvenika::test::shots {

// Three projects: one signed off and billed in full, two still installing.
inline void openThreeSolarShotProjects(VaultDatabase& db)
{
    const char* sites[] = {"Karen Heights Mall Roof", "Thika Road Cold Store", "Ruiru Flower Farm Pack-House"};
    for (int i = 0; i < 3; ++i) {
        SolarEpcCocProject p;
        p.client_premises_name = QString::fromUtf8(sites[i]);
        p.system_capacity_kwp = 10 + 40 * i;
        p.total_turnkey_contract_amount = 1450000 + 2900000 * i;
        p.deposit_billed_amount = p.total_turnkey_contract_amount * 0.5;
        QVERIFY(faceOf<EnergyVault>(db).openSolarEpcProjectAndBillDeposit(WindowFixture::kTenantId, p));
        if (i == 0)
            QVERIFY(faceOf<EnergyVault>(db).certifySolarCocAndBillCommissioning(WindowFixture::kTenantId, p.id, QStringLiteral("COC-0042"),
                                                           QStringLiteral("Eng. P. Wanjiru")));
    }
}

inline const Shot kSolarProjectsRegisterShots[] = {
    {.name = "industry-solar-projects", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSolarEpcCocProjectsDialog>, .fill = openThreeSolarShotProjects, .rows = 3,
     .launchTitle = "Solar EPC & Electrical Contractor CoC Sign-Off & Milestone Billing (EPC-SOL)", .module = "EPC-SOL"},
};

} // namespace zuvenika::test::shots
