#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"

namespace zuvenika::test::shots {

// Orders in their states: one in the lab with its deposit, one in the lab without, one handed
// over (the first `orders` of them).
template <int orders>
void openOpticalOrders(VaultDatabase& db)
{
    const char* patients[] = {"Amina Otieno", "Dr. Wafula Barasa", "Njeri Mwangi"};
    for (int i = 0; i < orders; ++i) {
        OpticalRefractionLabOrder order;
        order.patient_name = QString::fromUtf8(patients[i]);
        order.od_rx_spec = i == 1 ? QStringLiteral("OD +2.25 / -0.75 x 90 / OS +2.50 / -0.50 x 85")
                                  : QStringLiteral("OD -1.75 / OS -2.00");
        order.deposit_paid = i == 1 ? 0 : 6000;
        QVERIFY(faceOf<HealthVault>(db).openOpticalRefractionLabOrder(WindowFixture::kTenantId, order, QStringLiteral("M-Pesa")));
        if (i == 2)
            QVERIFY(faceOf<HealthVault>(db).verifyLensQcAndDispenseEyewear(WindowFixture::kTenantId, order.id, true, 8500,
                                                      QStringLiteral("Cash")));
    }
}

inline const Shot kOpticalRefractionLabDeskShots[] = {
    {.name = "industry-optical-orders", .page = "pos", .open = onPos<&PosPage::openOpticalRefractionLabDialog>,
     .fill = openOpticalOrders<3>, .rows = 3,
     .launchTitle = "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)", .module = "OPT-LEN"},
    {.name = "industry-optical-orders-opened", .page = "pos", .open = onPos<&PosPage::openOpticalRefractionLabDialog>,
     .fill = openOpticalOrders<2>, .rows = 3, .act = afterSuccess<"OPT-LEN">},
    {.name = "industry-optical-orders-view-only", .page = "pos",
     .open = onPos<&PosPage::openOpticalRefractionLabDialog>, .fill = openOpticalOrders<3>, .rows = 3,
     .launchTitle = "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)", .module = "OPT-LEN",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
