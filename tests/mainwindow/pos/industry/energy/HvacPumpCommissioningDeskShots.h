/*
 * Stores three commissioning jobs through the energy vault and lists three shots of the desk over
 * them: as opened, after a refusal and after a success. Each entry pairs the shared fill with the
 * action to run on the open dialog and the row count that should result.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"

namespace zuvenika::test::shots {

// Commissionings: two handed over, one kept from before the check with its load test not passed.
inline void commissionThreeHvacJobs(VaultDatabase& db)
{
    // Parallel to labour and read by the same index, so a fourth job needs an entry in both arrays
    // and a higher loop bound.
    const char* sites[] = {"Garden City Mall \u00B7 Plant Room B", "Kenyatta University Hostels", "Two Rivers Office Park"};
    const double labour[] = {42000, 68500, 15000};
    for (int i = 0; i < 3; ++i) {
        HvacPumpCommissioningJob j;
        j.site_client_name = QString::fromUtf8(sites[i]);
        j.commissioning_labor_fee = labour[i];
        j.commissioning_engineer_ref = QStringLiteral("Eng. P. Otieno \u00B7 EBK-A2290");
        // The third job is false here and again in the call's bool argument, yet QVERIFY still
        // expects the vault to store it; that is how a row with a failed test gets into the
        // register.
        j.load_test_amp_pressure_passed = i != 2;
        QVERIFY(faceOf<EnergyVault>(db).verifyLoadTestAndBillCommissioning(WindowFixture::kTenantId, j, i != 2, QStringLiteral("M-Pesa"),
                                                      nullptr, nullptr));
    }
}

// A refusal stores nothing, so the blocked entry stays at 3 rows, while the handed-over one grows
// to 4.
inline const Shot kHvacPumpCommissioningDeskShots[] = {
    {.name = "industry-hvac-commissioning", .page = "pos", .open = onPos<&PosPage::openHvacPumpCommissioningDialog>,
     .fill = commissionThreeHvacJobs, .rows = 3,
     .launchTitle = "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)",
     .module = "HVC-CMS"},
    {.name = "industry-hvac-commissioning-blocked", .page = "pos",
     .open = onPos<&PosPage::openHvacPumpCommissioningDialog>, .fill = commissionThreeHvacJobs, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "HVC-CMS"); }},
    {.name = "industry-hvac-commissioning-handed-over", .page = "pos",
     .open = onPos<&PosPage::openHvacPumpCommissioningDialog>, .fill = commissionThreeHvacJobs, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "HVC-CMS"); }},
};

} // namespace zuvenika::test::shots
