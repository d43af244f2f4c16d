#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"

namespace zuvenika::test::shots {

// Bus passes: two-way, one-way and one paid above an edited tariff.
inline void issueThreeBusPasses(VaultDatabase& db)
{
    const char* students[] = {"Wanjiru Kamau (Parent: Grace Kamau)", "Otieno Brian (Parent: Jane Atieno)",
                              "Amani Hassan (Parent: Said Hassan)"};
    const char* modes[] = {"two_way", "one_way", "two_way"};
    const double tariffs[] = {18000, 11000, 16500};
    const double paid[] = {18000, 11000, 20000};
    for (int i = 0; i < 3; ++i) {
        SchoolBusTransportPass p;
        p.student_and_parent_name = QString::fromUtf8(students[i]);
        p.trip_direction_mode = QString::fromUtf8(modes[i]);
        p.two_way_term_tariff = p.one_way_term_tariff = tariffs[i];
        p.amount_paid = paid[i];
        QVERIFY(faceOf<TransportVault>(db).issueSchoolBusPassAndVerifyBoarding(WindowFixture::kTenantId, p, true, QStringLiteral("Cash"), nullptr,
                                                       nullptr));
    }
}

inline const Shot kSchoolBusTransportDeskShots[] = {
    {.name = "industry-school-bus", .page = "pos", .open = onPos<&PosPage::openSchoolBusTransportDialog>,
     .fill = issueThreeBusPasses, .rows = 3,
     .launchTitle = "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)", .module = "SCH-BUS"},
    {.name = "industry-school-bus-cleared", .page = "pos", .open = onPos<&PosPage::openSchoolBusTransportDialog>,
     .fill = issueThreeBusPasses, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "SCH-BUS"); }},
    {.name = "industry-school-bus-blocked", .page = "pos", .open = onPos<&PosPage::openSchoolBusTransportDialog>,
     .fill = issueThreeBusPasses, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "SCH-BUS"); }},
};

} // namespace zuvenika::test::shots
