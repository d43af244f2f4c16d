#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"

namespace zuvenika::test::shots {

// Three vehicle deals: two released on their logbook transfer, one stored unverified (the gate
// switched off) whose reference the register does not mark.
inline void releaseThreeVehicleDeals(VaultDatabase& db)
{
    const char* buyers[] = {"Amina Yusuf \u00B7 ID 28817345", "Peter Kamau \u00B7 ID 10442981",
                            "Lakeview Tours Ltd \u00B7 PIN P051234567Z"};
    for (int i = 0; i < 3; ++i) {
        CarDealershipSalesDeal r;
        r.buyer_name_and_id = QString::fromUtf8(buyers[i]);
        r.vehicle_list_price = 4200000 + 350000 * i;
        r.trade_in_allowance_credit = i == 1 ? 0 : 1200000;
        r.ntsa_tims_logbook_verified = i != 2;
        r.chassis_inspection_cert_ref = QStringLiteral("NTSA-TIMS-2026-99%1").arg(41 + i);
        FinancialDocument doc;
        QVERIFY(faceOf<TransportVault>(db).verifyNtsaAndReleaseVehicleDeal(WindowFixture::kTenantId, r, i != 2, QString(), &doc, nullptr));
    }
}

inline const Shot kCarDealershipDealsDeskShots[] = {
    {.name = "industry-vehicle-deals", .page = "pos", .open = onPos<&PosPage::openCarDealershipDealsDialog>,
     .fill = releaseThreeVehicleDeals, .rows = 3,
     .launchTitle = "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-DLR)", .module = "CAR-DLR"},
    {.name = "industry-vehicle-deals-released", .page = "pos", .open = onPos<&PosPage::openCarDealershipDealsDialog>,
     .fill = releaseThreeVehicleDeals, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "CAR-DLR"); }},
    {.name = "industry-vehicle-deals-refused", .page = "pos", .open = onPos<&PosPage::openCarDealershipDealsDialog>,
     .fill = releaseThreeVehicleDeals, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "CAR-DLR"); }},
};

} // namespace zuvenika::test::shots
