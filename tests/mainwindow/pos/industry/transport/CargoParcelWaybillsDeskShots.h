/*
 * Dispatches three parcels, moves each a different distance along its delivery, and pictures their
 * desk as filled, after a billing and after a refusal. The loop index sets both the parcel's
 * details and the number of status changes it gets, so the table shows every stage used here at
 * once.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"

namespace zuvenika::test::shots {

// Three parcels: dispatched, arrived at its hub, collected.
inline void waybillThreeParcels(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        CargoParcelWaybill w;
        w.sender_name = i == 1 ? QStringLiteral("Kisumu Fresh Fish Exporters") : QStringLiteral("Baraka Traders");
        w.receiver_name = i ? QStringLiteral("Halima Said") : QStringLiteral("Otieno Hardware, Eldoret");
        w.destination_hub = i == 2 ? QStringLiteral("Kisumu Hub") : QStringLiteral("Mombasa Hub");
        // Weights are 5, 15 and 25 kg. Every parcel is the same 40 cm cube, 64000 cubic cm, so
        // only the actual weight varies.
        w.actual_weight_kg = 5 + 10 * i;
        w.length_cm = w.width_cm = w.height_cm = 40;
        FinancialDocument receipt;
        QVERIFY(faceOf<TransportVault>(db).dispatchCargoParcelWaybill(WindowFixture::kTenantId, w, QStringLiteral("M-Pesa"), &receipt));
        // Parcel 0 gets no update, parcel 1 becomes arrived_hub, and parcel 2 becomes arrived_hub
        // and then collected. The updates use w.id, so they must follow the dispatch.
        for (int step = 0; step < i; ++step)
            QVERIFY(faceOf<TransportVault>(db).updateCargoWaybillStatus(WindowFixture::kTenantId, w.id,
                                                step ? QStringLiteral("collected") : QStringLiteral("arrived_hub")));
    }
}

// Only the billed entry adds a waybill, making 4 rows.
inline const Shot kCargoParcelWaybillsDeskShots[] = {
    {.name = "industry-waybills", .page = "pos", .open = onPos<&PosPage::openCargoParcelWaybillsDialog>,
     .fill = waybillThreeParcels, .rows = 3,
     .launchTitle = "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)", .module = "WB-CGO"},
    {.name = "industry-waybills-billed", .page = "pos", .open = onPos<&PosPage::openCargoParcelWaybillsDialog>,
     .fill = waybillThreeParcels, .rows = 4, .act = afterSuccess<"WB-CGO">},
    {.name = "industry-waybills-refused", .page = "pos", .open = onPos<&PosPage::openCargoParcelWaybillsDialog>,
     .fill = waybillThreeParcels, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
