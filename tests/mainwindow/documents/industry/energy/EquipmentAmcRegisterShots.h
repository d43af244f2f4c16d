/*
 * Enrols three maintenance contracts, logs visits on two of them, and lists the contract dialog
 * twice. The two shots share fill, title, module and row count; only the view-only flag sets them
 * apart, so their pictures can be compared directly.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"

namespace zuvenika::test::shots {

// Three contracts: visited within the hours, in breach, and new.
inline void enrolThreeMaintenanceContracts(VaultDatabase& db)
{
    const char* facilities[] = {"Prism Towers", "Kenyatta Hospital Annex", "Garden City Mall"};
    for (int i = 0; i < 3; ++i) {
        EquipmentAmcSlaContract c;
        c.client_facility_name = QString::fromUtf8(facilities[i]);
        // Only the middle contract replaces the default equipment model. The middle dot is written
        // as an escape, so it does not depend on the encoding of the source file.
        if (i == 1)
            c.covered_equipment_model = QStringLiteral("Solar Inverter 50kVA \u00B7 SN-7781");
        QVERIFY(faceOf<EnergyVault>(db).enrollAndBillEquipmentAmcContract(WindowFixture::kTenantId, c, nullptr, nullptr));
        // The first contract gets 2.5 hours and the second 6.5; the third gets no visit at all,
        // which keeps it new. The call finds the contract by c.id, so the enrolment above has to
        // come first.
        if (i < 2)
            QVERIFY(faceOf<EnergyVault>(db).logAmcPreventiveVisitOrCallout(WindowFixture::kTenantId, c.id, true, i ? 6.5 : 2.5, nullptr));
    }
}

inline const Shot kEquipmentAmcRegisterShots[] = {
    {.name = "industry-equipment-amc", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEquipmentAmcSlaDialog>, .fill = enrolThreeMaintenanceContracts,
     .rows = 3,
     .launchTitle = "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)",
     .module = "AMC-SLA"},
    {.name = "industry-equipment-amc-view-only", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEquipmentAmcSlaDialog>, .fill = enrolThreeMaintenanceContracts,
     .rows = 3,
     .launchTitle = "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)",
     .module = "AMC-SLA", .viewOnly = true},
};

} // namespace zuvenika::test::shots
