#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"

namespace zuvenika::test::shots {

// Three charter flights: one cleared by its signed release, one cleared at the least half hour on
// another aircraft's release, and one stored unsigned by another writer (its release not verified).
inline void clearThreeCharterFlights(VaultDatabase& db)
{
    const char* clients[] = {"Mara Skies Safari Operators", "Amboseli Lodge Transfers", "Lake Turkana Expedition Group"};
    const char* refs[] = {"KCAA-CRS-5YBSK-2026-712", "KCAA-CRS-5YHLD-2026-015", "KCAA-CRS-5YKQT-2026-330"};
    const double hours[] = {3.5, 0.5, 6};
    for (int i = 0; i < 3; ++i) {
        CharterAviationFlightJob r;
        r.passenger_or_safari_operator = QString::fromUtf8(clients[i]);
        r.kcaa_crs_and_flight_plan_ref = QString::fromUtf8(refs[i]);
        r.block_flight_hours = hours[i];
        r.kcaa_release_to_service_signed = i < 2;
        FinancialDocument doc;
        QVERIFY(faceOf<TransportVault>(db).clearKcaaAndBillCharterFlight(WindowFixture::kTenantId, r, i < 2, QString(), &doc, nullptr));
    }
}

inline const Shot kCharterAviationFlightDeskShots[] = {
    {.name = "industry-charter-flights", .page = "pos", .open = onPos<&PosPage::openCharterAviationFlightDialog>,
     .fill = clearThreeCharterFlights, .rows = 3,
     .launchTitle = "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate (AVN-CHT)",
     .module = "AVN-CHT"},
    {.name = "industry-charter-flights-cleared", .page = "pos", .open = onPos<&PosPage::openCharterAviationFlightDialog>,
     .fill = clearThreeCharterFlights, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "AVN-CHT"); }},
    {.name = "industry-charter-flights-refused", .page = "pos", .open = onPos<&PosPage::openCharterAviationFlightDialog>,
     .fill = clearThreeCharterFlights, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "AVN-CHT"); }},
};

} // namespace zuvenika::test::shots
