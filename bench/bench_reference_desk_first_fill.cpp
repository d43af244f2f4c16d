// Opening the sale screen's vehicle deal desk over 10,000 stored deals (built, first refill, the
// first screen of rows described, shown modal and closed at once) against the deals getter on the
// same warm list, the two in turn in every round. Each described row reckons its net payable and
// asks the gate whether its reference is marked; rows are described only as they come into view,
// so the desk may cost little more than reading its list.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "PosBench.h"

#include "pages/pos/PosPage.h"
#include "pages/pos/industry/transport/CarDealershipDealsDesk.h"

#include <QApplication>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kVehicleDeals = 10000;

// One in five stored unverified (its reference unmarked), one in seven with a negative allowance,
// the rest released net of their trade-in.
CarDealershipSalesDeal benchVehicleDeal(int i)
{
    CarDealershipSalesDeal r;
    r.id = QStringLiteral("deal-%1").arg(i);
    r.deal_number = QStringLiteral("CAR-DLR-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.buyer_name_and_id = QStringLiteral("Buyer %1 \u00B7 ID %2").arg(i % 500).arg(20000000 + i);
    r.vehicle_list_price = 1500000 + 25000 * (i % 120);
    r.trade_in_allowance_credit = i % 7 == 0 ? -50000 : 300000 + 10000 * (i % 40);
    r.ntsa_tims_logbook_verified = i % 5 != 0;
    r.chassis_inspection_cert_ref = QStringLiteral("NTSA-TIMS-2026-%1").arg(i % 9000, 4, 10, QLatin1Char('0'));
    r.receipt_doc_number = QStringLiteral("RCP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return r;
}

} // namespace

int zuvenika_bench_reference_desk_first_fill_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PosBench shop(QStringLiteral("reference_desk_first_fill"), 10);
    if (!shop.ready()
        || !IndustryDialogBench::seed<CarDealershipSalesDeal>(shop.store(), kCarDealershipDeals, QString(),
                                                              kVehicleDeals, &benchVehicleDeal)
        || shop.store().getCarDealershipDeals(QString()).size() != std::size_t(kVehicleDeals)) {
        std::printf("setup failed %s\n", qPrintable(shop.error()));
        return 1;
    }
    IndustryDialogBench::Refills opened;
    if (!IndustryDialogBench::openings(
            shop.page(), [&] { shop.page().openCarDealershipDealsDialog(); },
            [&] { return shop.store().getCarDealershipDeals(QString()).size(); }, kVehicleDeals, opened)) {
        std::printf("the desk did not open over its deals\n");
        return 1;
    }
    const double d = medianOf(opened.us) / 1000.0, g = medianOf(opened.getterUs) / 1000.0;
    std::printf("CAR-DLR desk opened over %d deals: %.2f ms (median; the first %.2f ms); "
                "getCarDealershipDeals: %.3f ms\n",
                kVehicleDeals, d, opened.firstMs, g);
    std::printf("ratio reference_desk_first_fill_vs_getter = %.2f (target <= 3)\n", d / g);
    return 0;
}
