#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCarDealershipDealsDeskCases[] = {
    // Verified and billed on the spot: the reference typed by its hint (it starts empty) and the
    // cleared item chosen.
    {"CAR-DLR", [](IndustryPages& p) { p.pos->openCarDealershipDealsDialog(); },
     "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-DLR)", {1060, 600},
     {"Deal #", "Buyer & Vehicle Chassis", "NTSA TIMS Ref", "Net Payable", "Receipt #"}, "car_dealership_sales_deals_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCarDealershipDeals, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "NTSA-TIMS-2026-9941"))
             reference->setText(QString::fromUtf8("NTSA-TIMS-2026-9941"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Vehicle Released \u2014 ", "CAR-DLR-", "Receipt RCP-", "NTSA Logbook Gate Blocked",
     "NTSA Logbook Gate Blocked: Verified NTSA TIMS transfer and chassis inspection ref are required "
     "before release.", 3},
};

} // namespace zuvenika::test
