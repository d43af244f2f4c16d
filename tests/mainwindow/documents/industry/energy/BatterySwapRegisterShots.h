/*
 * Bills three battery swap records and lists three shots of the station dialog: as seeded, after a
 * successful entry and after a refusal. The shared helper takes the vault method as a template
 * argument, while the lambda here only fills in the fields. Expected rows are three, four and
 * three, since only the success adds a record.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"

namespace zuvenika::test::shots {

inline void billThreeBatterySwaps(VaultDatabase& db)
{
    certifyThreeShotRecords<EvBatterySwapStationLog, &EnergyVault::verifySohAndInvoiceBatterySwap>(db, [](EvBatterySwapStationLog& r, int i) {
        // Any i above 0 picks the fleet, so one rider account is followed by two rows for the same
        // fleet.
        r.rider_or_fleet_account = i ? QStringLiteral("Ampersand Boda Fleet") : QStringLiteral("Rider 0722 114 908");
        r.swaps_billed_count = 30 + 12 * i;
        // Only the middle record drops to 64 percent; its neighbours have 92, so the list shows a
        // low reading between two high ones.
        r.measured_soh_percent = i == 1 ? 64 : 92;
    });
}

inline const Shot kBatterySwapRegisterShots[] = {
    {.name = "industry-battery-swaps", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEvBatterySwapStationDialog>, .fill = billThreeBatterySwaps, .rows = 3,
     .launchTitle = "E-Mobility Battery-Swap Station Fleet Subscription & SOH% Safety Gate (EVB-SWP)", .module = "EVB-SWP"},
    {.name = "industry-battery-swaps-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEvBatterySwapStationDialog>, .fill = billThreeBatterySwaps, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "EVB-SWP"); }},
    {.name = "industry-battery-swaps-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEvBatterySwapStationDialog>, .fill = billThreeBatterySwaps, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "EVB-SWP"); }},
};

} // namespace zuvenika::test::shots
