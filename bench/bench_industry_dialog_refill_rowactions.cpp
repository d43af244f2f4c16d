// A refill of the builder's hotel test desk, two row buttons on every open folio (in a cell of
// widgets and painted), over 10,000 stored folios against the folios getter of the same warm list,
// the two in turn in every round. A refill may cost little more than reading what it lists: rows
// and their buttons are made only as they show.
#include "BenchTiming.h"
#include "HotelDeskBench.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "../tests/pages/industry/CardTestDesks.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kRefillFolios = 10000;

// Opens the desk once, then refills it in turn with the getter, round after round.
bool folioRefills(VaultDatabase& store, QWidget& page, bool painted, IndustryDialogBench::Refills& out)
{
    const industry::DialogSpec<HotelGuestRoomFolio> spec = test::hotel_card_desk::spec(painted);
    return IndustryDialogBench::refills(
        page, [&] { runRecordRegister(spec, &store, &page); },
        [&] { return store.getHotelRoomFolios(QString()).size(); }, kRefillFolios, out);
}

} // namespace

int zuvenika_bench_industry_dialog_refill_rowactions_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = OperationsBench::freshStore(QStringLiteral("industry_dialog_refill_rowactions"));
    if (!store || !IndustryDialogBench::seed<HotelGuestRoomFolio>(*store, kHotelRoomFolios, QString(), kRefillFolios,
                                                                  &deskBenchFolio)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    // The process's first dialog pays the style's and the fonts' set-up once, whatever it lists.
    IndustryDialogBench::Refills warm, painted, widgets;
    if (!folioRefills(*store, page, true, warm) || !folioRefills(*store, page, true, painted)
        || !folioRefills(*store, page, false, widgets)) {
        std::printf("the desk did not open over its folios\n");
        return 1;
    }
    const double p = medianOf(painted.us) / 1000.0, pg = medianOf(painted.getterUs) / 1000.0;
    const double w = medianOf(widgets.us) / 1000.0, wg = medianOf(widgets.getterUs) / 1000.0;
    std::printf("first fill over %d folios: %.2f ms painted, %.2f ms with two button widgets a row "
                "(the process's first dialog: %.2f ms)\n",
                kRefillFolios, painted.firstMs, widgets.firstMs, warm.firstMs);
    std::printf("refill: painted %.2f ms against the getter's %.3f ms (%.2f); two button widgets a row %.2f ms "
                "against %.3f ms\n",
                p, pg, p / pg, w, wg);
    std::printf("ratio industry_dialog_refill_rowactions_vs_getter = %.2f (target <= 3)\n", w / wg);
    return 0;
}
