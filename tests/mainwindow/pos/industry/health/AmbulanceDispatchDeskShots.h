/*
 * Bills three transfers through the health vault and lists three shots of the dispatch desk over
 * them: as opened, after one more transfer is billed, and view-only. Data reaches the desk through
 * the fill function named in each entry, so every shot starts from the same three records.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"

namespace zuvenika::test::shots {

// Transfers billed to an insurer and to patients, a long air-evac leg among them.
inline void dispatchThreeAmbulances(VaultDatabase& db)
{
    const char* patients[] = {"Jubilee Health Insurance", "Grace Achieng", "AAR Air-Evac Members"};
    // Distance and oxygen are matched to patients by index; the middle transfer uses no oxygen, so
    // a zero quantity is shown too.
    const double km[] = {40, 12.6, 1850};
    const double oxygen[] = {100, 0, 4200};
    for (int i = 0; i < 3; ++i) {
        AmbulanceDispatchTransferCase transfer;
        transfer.patient_or_insurer_name = QString::fromUtf8(patients[i]);
        transfer.loaded_patient_km = km[i];
        transfer.oxygen_liters_consumed = oxygen[i];
        // Only the middle transfer is settled directly by the patient; the first and third go out
        // as insurer invoices, though the same payment method is passed for all three.
        transfer.settlement_mode =
            i == 1 ? QStringLiteral("direct_patient_receipt") : QStringLiteral("insurer_preauth_invoice");
        transfer.currency = QStringLiteral("KES");
        QVERIFY(faceOf<HealthVault>(db).dispatchAndBillAmbulanceTransfer(WindowFixture::kTenantId, transfer, QStringLiteral("M-Pesa")));
    }
}

// Designated initialisers must keep the order in which Shot declares its fields. The view-only
// entry repeats the first one's title and module and differs by its name and the viewOnly flag.
inline const Shot kAmbulanceDispatchDeskShots[] = {
    {.name = "industry-ambulance-dispatch", .page = "pos", .open = onPos<&PosPage::openAmbulanceDispatchDialog>,
     .fill = dispatchThreeAmbulances, .rows = 3,
     .launchTitle = "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)",
     .module = "AMB-DSP"},
    {.name = "industry-ambulance-dispatch-billed", .page = "pos", .open = onPos<&PosPage::openAmbulanceDispatchDialog>,
     .fill = dispatchThreeAmbulances, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "AMB-DSP"); }},
    {.name = "industry-ambulance-dispatch-view-only", .page = "pos", .open = onPos<&PosPage::openAmbulanceDispatchDialog>,
     .fill = dispatchThreeAmbulances, .rows = 3,
     .launchTitle = "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)",
     .module = "AMB-DSP", .viewOnly = true},
};

} // namespace zuvenika::test::shots
