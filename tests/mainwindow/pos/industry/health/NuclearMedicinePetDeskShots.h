#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"

namespace zuvenika::test::shots {

// Three isotope orders: cleared, billed before the assay was signed, and signed without the
// physicist's reference.
inline void ntcDispenseThreeIsotopeOrders(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        NuclearMedicineDoseOrder r;
        r.oncology_hospital_or_patient_name = QString::fromUtf8(
            i == 0 ? "Kenyatta National Hospital" : i == 1 ? "Aga Khan Oncology Centre" : "Mary Wanjiku");
        r.knra_assay_and_physicist_signed = i != 1;
        r.knra_radiation_physicist_ref = i == 2 ? QString() : QStringLiteral("KNRA-RAD-PET-2026-119");
        r.isotope_doses_dispensed = 2 + i;
        FinancialDocument doc;
        QVERIFY(faceOf<HealthVault>(db).verifyKnraAssayAndBillIsotope(WindowFixture::kTenantId, r, i == 0, QString(), &doc, nullptr));
    }
}

inline const Shot kNuclearMedicinePetDeskShots[] = {
    {.name = "industry-isotope-orders", .page = "pos", .open = onPos<&PosPage::openNuclearMedicinePetDialog>,
     .fill = ntcDispenseThreeIsotopeOrders, .rows = 3,
     .launchTitle = "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)", .module = "NUC-MED"},
    {.name = "industry-isotope-orders-cleared", .page = "pos", .open = onPos<&PosPage::openNuclearMedicinePetDialog>,
     .fill = ntcDispenseThreeIsotopeOrders, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "NUC-MED"); }},
    {.name = "industry-isotope-orders-refused", .page = "pos", .open = onPos<&PosPage::openNuclearMedicinePetDialog>,
     .fill = ntcDispenseThreeIsotopeOrders, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "NUC-MED"); }},
};

} // namespace zuvenika::test::shots
