// Opening the sale screen's hotel folio desk over 10,000 stored folios, two buttons on every open
// one (built, first refill, the first screen of rows described, shown modal and closed at once)
// against the folios getter on the same warm list, the two in turn in every round. The desk may
// cost little more than reading what it lists: rows and their buttons are made only as they show.
#include "BenchTiming.h"
#include "HotelDeskBench.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "pages/pos/industry/hospitality/HotelRoomFoliosDesk.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kHotelDeskOpenFolios = 10000;

} // namespace

int zuvenika_bench_hotel_folio_desk_open_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = OperationsBench::freshStore(QStringLiteral("hotel_folio_desk_open"));
    if (!store
        || !IndustryDialogBench::seed<HotelGuestRoomFolio>(*store, kHotelRoomFolios, QString(), kHotelDeskOpenFolios,
                                                           &deskBenchFolio)
        || faceOf<HospitalityVault>(*store).getHotelRoomFolios(QString()).size() != std::size_t(kHotelDeskOpenFolios)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    int shown = 0;
    const auto open = [&] { runRecordRegister(kHotelRoomFoliosDesk, store.get(), &page); };
    const double first = RegisterOpening::openUs(page, open, &shown) / 1000.0;
    std::size_t seen = 0;
    std::vector<double> deskUs, getterUs;
    for (int round = 0; round < 11; ++round) {
        deskUs.push_back(RegisterOpening::openUs(page, open, &shown));
        getterUs.push_back(medianUsPerCall(
            1, 1, [&] { seen += faceOf<HospitalityVault>(*store).getHotelRoomFolios(QString()).size(); }));
    }
    if (shown != 12 || seen != 11 * std::size_t(kHotelDeskOpenFolios)) {
        std::printf("the desk did not open over its folios (%d of 12)\n", shown);
        return 1;
    }
    const double d = medianOf(deskUs) / 1000.0, g = medianOf(getterUs) / 1000.0;
    std::printf("hotel folio desk opened over %d folios: %.2f ms (median; the first fill %.2f ms); "
                "getHotelRoomFolios: %.3f ms\n",
                kHotelDeskOpenFolios, d, first, g);
    std::printf("ratio desk_first_fill_vs_getter = %.2f (target <= 3)\n", d / g);
    return 0;
}
