#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"

namespace zuvenika::test::shots {

// Three IVF cycles: one witnessed, a panel of two cycles witnessed, and one stored with its gate off
// and no witness log.
inline void settleThreeIvfCycles(VaultDatabase& db)
{
    const char* couples[] = {"Wanjiru & Kamau Njoroge", "Aga Khan Fertility Panel Cohort B (Referral)", "Achieng & Otieno"};
    for (int i = 0; i < 3; ++i) {
        IvfFertilityCycleCase r;
        r.patient_couple_or_panel = QString::fromUtf8(couples[i]);
        r.cycles_billed = i == 1 ? 2 : 1;
        r.double_witness_and_consent_signed = i < 2;
        r.kmpdc_witness_log_ref = i < 2 ? QStringLiteral("KMPDC-IVF-WIT-2026-2%1").arg(8 + i) : QString();
        QVERIFY(faceOf<HealthVault>(db).verifyWitnessAndBillIvfCycle(WindowFixture::kTenantId, r, i < 2, QStringLiteral("M-Pesa"), nullptr,
                                                nullptr));
    }
}

inline const Shot kIvfFertilityLabDeskShots[] = {
    {.name = "industry-ivf-cycles", .page = "pos", .open = onPos<&PosPage::openIvfFertilityLabDialog>,
     .fill = settleThreeIvfCycles, .rows = 3,
     .launchTitle = "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)", .module = "IVF-CLN"},
    {.name = "industry-ivf-cycles-settled", .page = "pos", .open = onPos<&PosPage::openIvfFertilityLabDialog>,
     .fill = settleThreeIvfCycles, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "IVF-CLN"); }},
    {.name = "industry-ivf-cycles-refused", .page = "pos", .open = onPos<&PosPage::openIvfFertilityLabDialog>,
     .fill = settleThreeIvfCycles, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "IVF-CLN"); }},
};

} // namespace zuvenika::test::shots
