#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"

namespace zuvenika::test::shots {

// Three vehicles: two in their bays (one without a washer named), one paid.
inline void queueThreeVehicles(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        CarWashBayQueueTicket t;
        t.vehicle_plate_number = QStringLiteral("KD%1 48%2P").arg(QChar(u'A' + i)).arg(i);
        t.bay_label = i == 1 ? QStringLiteral("Detailing Bay") : QStringLiteral("Bay %1").arg(i + 1);
        t.package_title = i == 1 ? QStringLiteral("Full Interior Shampoo, Engine Steam & Ceramic Wax")
                                 : QStringLiteral("Executive Full Wash & Vacuum");
        t.washer_staff_name = i == 2 ? QString() : QStringLiteral("Kevin Mutua");
        t.package_price = i == 1 ? 4500 : 600;
        t.washer_commission_percent = 25;
        QVERIFY(faceOf<HospitalityVault>(db).intakeCarWashBayTicket(WindowFixture::kTenantId, t));
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).completeCarWashBayCheckout(WindowFixture::kTenantId, t.id, QStringLiteral("Cash")));
    }
}

// The newest vehicle checked out at the counter.
inline void afterWashPaid(QDialog* d)
{
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Complete & Pay"), false);
}

inline const Shot kCarWashBayQueueDeskShots[] = {
    {.name = "industry-car-wash", .page = "pos", .open = onPos<&PosPage::openCarWashBayQueueDialog>,
     .fill = queueThreeVehicles, .rows = 3,
     .launchTitle = "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)", .module = "CAR-WSH"},
    {.name = "industry-car-wash-queued", .page = "pos", .open = onPos<&PosPage::openCarWashBayQueueDialog>,
     .fill = queueThreeVehicles, .rows = 4, .act = afterSuccess<"CAR-WSH">},
    {.name = "industry-car-wash-paid", .page = "pos", .open = onPos<&PosPage::openCarWashBayQueueDialog>,
     .fill = queueThreeVehicles, .rows = 3, .act = afterWashPaid},
};

} // namespace zuvenika::test::shots
