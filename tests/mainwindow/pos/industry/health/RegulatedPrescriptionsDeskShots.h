/*
 * Registers prescriptions of three categories and lists the shots taken of them. The fill stores
 * each record first and then gives one of them a further dispense through its id. The shots open
 * the desk on these records as they are, after a successful entry that makes a fourth row, or
 * after a refused one that leaves three.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"

namespace zuvenika::test::shots {

// Three prescriptions: refills left, one used up, a lens order with its first fill.
inline void dispenseThreePrescriptions(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        RegulatedPrescriptionRecord r;
        r.patient_or_buyer_name = i == 1 ? QStringLiteral("Kiprono Farm Supplies") : QStringLiteral("Achieng Odhiambo");
        // In these chained choices the second test is reached only when i is not 1, so a plain i
        // there means 2. Record 0 is the pharmacy one, 1 the permit and 2 the optical one. The
        // category, reference and summary are picked by the same index and must be changed
        // together.
        r.category_type = i == 1 ? QStringLiteral("agrochem_permit") : i ? QStringLiteral("optical_diopter")
                                                                          : QStringLiteral("pharmacy_rx");
        r.prescriber_or_permit_ref = i == 1 ? QStringLiteral("PCPB-PERMIT-2026-118") : QStringLiteral("Dr. KMPDC-4421");
        r.medication_or_spec_summary = i == 1 ? QStringLiteral("Restricted organophosphate 1 L")
                                              : i ? QStringLiteral("SPH -1.25 / CYL -0.50 \u00D7 180, PD 62")
                                                  : QStringLiteral("Amoxicillin 500mg TDS \u00D7 5 days");
        // The permit is authorised for 1 and the other two for 3.
        r.authorized_refills = i == 1 ? 1 : 3;
        QVERIFY(faceOf<HealthVault>(db).registerPrescriptionDispense(WindowFixture::kTenantId, r));
        // Only the optical record gets this call, which needs the id of a record already
        // registered.
        if (i == 2)
            QVERIFY(faceOf<HealthVault>(db).dispensePrescriptionRefill(WindowFixture::kTenantId, r.id));
    }
}

inline const Shot kRegulatedPrescriptionsDeskShots[] = {
    {.name = "industry-prescriptions", .page = "pos", .open = onPos<&PosPage::openRegulatedPrescriptionsDialog>,
     .fill = dispenseThreePrescriptions, .rows = 3,
     .launchTitle = "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)", .module = "RX-DISP"},
    {.name = "industry-prescriptions-billed", .page = "pos", .open = onPos<&PosPage::openRegulatedPrescriptionsDialog>,
     .fill = dispenseThreePrescriptions, .rows = 4, .act = afterSuccess<"RX-DISP">},
    {.name = "industry-prescriptions-refused", .page = "pos",
     .open = onPos<&PosPage::openRegulatedPrescriptionsDialog>, .fill = dispenseThreePrescriptions, .rows = 3,
     .act = afterRefusal},
};

} // namespace zuvenika::test::shots
