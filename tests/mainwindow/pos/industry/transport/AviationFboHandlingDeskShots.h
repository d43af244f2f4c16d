/*
 * Bills three aircraft handling tickets and pictures their desk as filled, after a blocked
 * clearance and after a successful one. The fill reads its three arrays by one shared index, so an
 * aircraft, its litres and its nights must stay at the same position. The two actions find their
 * dialog by the code AVI-FBO and run on top of the filled tickets.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"

namespace zuvenika::test::shots {

// Handling tickets: a fuel stop, a weekend in the hangar and a long-range uplift.
inline void handleThreeAircraft(VaultDatabase& db)
{
    const char* aircraft[] = {"5Y-SAF \u00B7 Safarilink Cessna Caravan", "5Y-KQA \u00B7 Phoenix Aviation Citation XLS",
                              "5H-TZA \u00B7 Coastal Aviation"};
    const double litres[] = {450, 1200, 3800};
    // The 0 gives one ticket with fuel but no hangar stay.
    const int nights[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        AviationFboGroundHandlingTicket t;
        t.aircraft_tail_and_operator = QString::fromUtf8(aircraft[i]);
        t.jet_a1_liters_uplifted = litres[i];
        t.hangar_parking_nights = nights[i];
        // Set on every ticket, along with a clearance reference, because all three are meant to
        // pass with the check switched on below.
        t.fuel_water_test_passed = true;
        // Gives references ending in 770, 771 and 772, so no two tickets share one.
        t.caa_flight_plan_clearance_ref = QStringLiteral("KCAA-FP-2026-77%1").arg(i);
        QVERIFY(faceOf<TransportVault>(db).clearAndBillAviationFboHandling(WindowFixture::kTenantId, t, true, QStringLiteral("Bank Transfer"),
                                                   nullptr, nullptr));
    }
}

// A blocked clearance stores nothing and leaves 3 rows; a cleared one makes 4.
inline const Shot kAviationFboHandlingDeskShots[] = {
    {.name = "industry-aviation-fbo", .page = "pos", .open = onPos<&PosPage::openAviationFboHandlingDialog>,
     .fill = handleThreeAircraft, .rows = 3,
     .launchTitle = "Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)",
     .module = "AVI-FBO"},
    {.name = "industry-aviation-fbo-blocked", .page = "pos", .open = onPos<&PosPage::openAviationFboHandlingDialog>,
     .fill = handleThreeAircraft, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "AVI-FBO"); }},
    {.name = "industry-aviation-fbo-cleared", .page = "pos", .open = onPos<&PosPage::openAviationFboHandlingDialog>,
     .fill = handleThreeAircraft, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "AVI-FBO"); }},
};

} // namespace zuvenika::test::shots
