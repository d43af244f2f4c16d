/*
 * Describes three borehole projects and lists three shots of the drilling dialog over them. The
 * projects are not stored here: boreholeShotProject only fills in the fields, and
 * dispatchThreePlantBatches takes it as a template argument together with the EnergyVault method
 * that records them.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"

namespace zuvenika::test::shots {

// The index also picks the client from the shared kPlantShotClients, so it must stay within that
// array.
inline void boreholeShotProject(BoreholeDrillingProject& p, int i)
{
    p.estate_or_farm_client = QString::fromUtf8(kPlantShotClients[i]);
    p.drilled_meters = 180 + 60 * i;
    // True for projects 0 and 1, false for project 2. The third still gets a permit number (450),
    // so the flag alone marks it as unverified.
    p.wra_permit_and_yield_log_verified = i < 2;
    p.wra_permit_number = QStringLiteral("WRA-DRL-NRB-2026-%1").arg(448 + i);
}

inline const Shot kBoreholeProjectsRegisterShots[] = {
    {.name = "industry-boreholes", .page = "inventory", .open = onInventory<&InventoryPage::openBoreholeDrillingDialog>,
     .fill = dispatchThreePlantBatches<BoreholeDrillingProject, &EnergyVault::verifyWraAndInvoiceBorehole, &boreholeShotProject>, .rows = 3,
     .launchTitle = "Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)", .module = "WTR-DRL"},
    {.name = "industry-boreholes-dispatched", .page = "inventory", .open = onInventory<&InventoryPage::openBoreholeDrillingDialog>,
     .fill = dispatchThreePlantBatches<BoreholeDrillingProject, &EnergyVault::verifyWraAndInvoiceBorehole, &boreholeShotProject>, .rows = 4,
     .act = afterSuccessByTitle},
    {.name = "industry-boreholes-refused", .page = "inventory", .open = onInventory<&InventoryPage::openBoreholeDrillingDialog>,
     .fill = dispatchThreePlantBatches<BoreholeDrillingProject, &EnergyVault::verifyWraAndInvoiceBorehole, &boreholeShotProject>, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
