/*
 * Settles three berth stays and pictures their desk as filled and after a blocked departure.
 * Vessel, length and nights come from parallel arrays read by one index, while power use and the
 * clearance reference are worked out from that index. The blocked picture runs its action on the
 * same three stays.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"

namespace zuvenika::test::shots {

// Berth stays: a week-long yacht on shore power, an overnight catamaran, a long motor yacht.
inline void clearThreeYachtBerths(VaultDatabase& db)
{
    const char* vessels[] = {"SY Malaika \u00B7 Capt. Hassan Omar", "Cat Pepo \u00B7 Capt. Ruth Njeri",
                             "MY Kilindini Star \u00B7 Capt. Abdalla Bakari"};
    const double lengths[] = {42, 38, 96.5};
    const int nights[] = {7, 1, 4};
    for (int i = 0; i < 3; ++i) {
        MarinaYachtBerthStay s;
        s.vessel_name_and_captain = QString::fromUtf8(vessels[i]);
        s.vessel_length_overall_ft = lengths[i];
        s.mooring_nights = nights[i];
        // Gives 150, 0 and 450 kWh, so the one-night stay is the one without shore power.
        s.shore_power_kwh_used = i == 1 ? 0 : 150 * (i + 1);
        // The offset of 4 makes the references end in 304, 305 and 306.
        s.harbor_master_clearance_ref = QStringLiteral("KMA-KLF-2026-30%1").arg(i + 4);
        QVERIFY(faceOf<TransportVault>(db).settleMarinaBerthAndClearDeparture(WindowFixture::kTenantId, s, true, QStringLiteral("M-Pesa"),
                                                      nullptr, nullptr));
    }
}

// A refused departure stores no stay, so the count remains 3 in both entries.
inline const Shot kMarinaYachtBerthsDeskShots[] = {
    {.name = "industry-marina-berths", .page = "pos", .open = onPos<&PosPage::openMarinaYachtBerthsDialog>,
     .fill = clearThreeYachtBerths, .rows = 3,
     .launchTitle = "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)",
     .module = "MAR-BRH"},
    {.name = "industry-marina-berths-blocked", .page = "pos", .open = onPos<&PosPage::openMarinaYachtBerthsDialog>,
     .fill = clearThreeYachtBerths, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "MAR-BRH"); }},
};

} // namespace zuvenika::test::shots
