#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/CarParkBarrierTicket.h"

namespace zuvenika::test::shots {

// Exits under each tariff: a long stay by the hour, a lost ticket and a season pass.
inline void settleThreeCarParkExits(VaultDatabase& db)
{
    const char* plates[] = {"KDN 882L", "KCA 104X", "KDG 123A"};
    const char* modes[] = {"hourly_visitor", "lost_ticket_penalty", "monthly_season_pass"};
    for (int i = 0; i < 3; ++i) {
        CarParkBarrierTicket t;
        t.vehicle_plate_number = QString::fromUtf8(plates[i]);
        t.ticket_mode = QString::fromUtf8(modes[i]);
        t.hours_parked = i == 0 ? 26.5 : 2;
        QVERIFY(faceOf<HospitalityVault>(db).settleCarParkBarrierExit(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa")));
    }
}

inline const Shot kCarParkBarrierDeskShots[] = {
    {.name = "industry-car-park-barrier", .page = "pos", .open = onPos<&PosPage::openCarParkBarrierDeskDialog>,
     .fill = settleThreeCarParkExits, .rows = 3,
     .launchTitle = "Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)", .module = "PRK-TKT"},
    {.name = "industry-car-park-barrier-opened", .page = "pos", .open = onPos<&PosPage::openCarParkBarrierDeskDialog>,
     .fill = settleThreeCarParkExits, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "PRK-TKT"); }},
};

} // namespace zuvenika::test::shots
