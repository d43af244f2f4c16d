// Opening the metered utility desk of the documents page (the card under its heading) over 10,000
// stored readings (built, first refill, the first screen of rows described, shown modal and
// closed at once) against the readings getter on the same warm list, the two in turn in every
// round. The desk may cost little more than reading what it lists.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "pages/documents/industry/agro/MeteredUtilityDesk.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kCardOpenReadings = 10000;

UtilitySubMeterReading benchReading(int i)
{
    UtilitySubMeterReading r;
    r.id = QStringLiteral("reading-%1").arg(i);
    r.reading_number = QStringLiteral("MTR-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    r.sub_tenant_or_stall = QStringLiteral("Stall A-%1 \u2014 Plaza Tenant").arg(i % 120);
    r.utility_type = i % 3 ? QStringLiteral("electricity_kwh") : QStringLiteral("water_m3");
    r.previous_reading = 1000 + i;
    r.current_reading = 1280 + i;
    r.tariff_per_unit = 28.5;
    r.standing_service_charge = 1500;
    r.invoice_doc_number = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return r;
}

} // namespace

int zuvenika_bench_industry_dialog_card_open_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = OperationsBench::freshStore(QStringLiteral("industry_dialog_card_open"));
    if (!store || !IndustryDialogBench::seed<UtilitySubMeterReading>(*store, kUtilitySubMeters, QString(),
                                                                     kCardOpenReadings, &benchReading)
        || store->getUtilitySubMeterReadings(QString()).size() != std::size_t(kCardOpenReadings)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    int shown = 0;
    const auto open = [&] { runRecordRegister(kMeteredUtilityDesk, store.get(), &page); };
    const double first = RegisterOpening::openUs(page, open, &shown) / 1000.0;
    std::size_t seen = 0;
    std::vector<double> deskUs, getterUs;
    for (int round = 0; round < 11; ++round) {
        deskUs.push_back(RegisterOpening::openUs(page, open, &shown));
        getterUs.push_back(medianUsPerCall(1, 1, [&] { seen += store->getUtilitySubMeterReadings(QString()).size(); }));
    }
    if (shown != 12) {
        std::printf("the desk did not open (%d of 12)\n", shown);
        return 1;
    }
    const double d = medianOf(deskUs) / 1000.0, g = medianOf(getterUs) / 1000.0;
    std::printf("metered utility desk opened over %d readings: %.2f ms (median; the first %.2f ms); "
                "getUtilitySubMeterReadings: %.3f ms (%zu read)\n",
                kCardOpenReadings, d, first, g, seen);
    std::printf("ratio industry_dialog_card_open_vs_getter = %.2f (target <= 3)\n", d / g);
    return 0;
}
