// Opening the sale screen's ward admissions desk over 10,000 stored stays, a discharge button on
// every admitted one (built, first refill, the first screen of rows described, shown modal and
// closed at once) against the admissions getter on the same warm list, the two in turn in every
// round. The desk may cost little more than reading what it lists: rows and their buttons are made
// only as they show.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"
#include "WardDeskBench.h"

#include "pages/pos/industry/health/MedicalWardAdmissionsDesk.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kWardDeskOpenStays = 10000;

} // namespace

int zuvenika_bench_ward_desk_open_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = OperationsBench::freshStore(QStringLiteral("ward_desk_open"));
    if (!store
        || !IndustryDialogBench::seed<MedicalWardAdmissionStay>(*store, kMedicalWardAdmissions, QString(),
                                                                kWardDeskOpenStays, &wardBenchStay)
        || faceOf<HealthVault>(*store).getMedicalWardAdmissions(QString()).size() != std::size_t(kWardDeskOpenStays)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    int shown = 0;
    const auto open = [&] { runRecordRegister(kMedicalWardAdmissionsDesk, store.get(), &page); };
    const double first = RegisterOpening::openUs(page, open, &shown) / 1000.0;
    std::size_t seen = 0;
    std::vector<double> deskUs, getterUs;
    for (int round = 0; round < 11; ++round) {
        deskUs.push_back(RegisterOpening::openUs(page, open, &shown));
        getterUs.push_back(medianUsPerCall(
            1, 1, [&] { seen += faceOf<HealthVault>(*store).getMedicalWardAdmissions(QString()).size(); }));
    }
    if (shown != 12 || seen != 11 * std::size_t(kWardDeskOpenStays)) {
        std::printf("the desk did not open over its stays (%d of 12)\n", shown);
        return 1;
    }
    const double d = medianOf(deskUs) / 1000.0, g = medianOf(getterUs) / 1000.0;
    std::printf("ward admissions desk opened over %d stays: %.2f ms (median; the first fill %.2f ms); "
                "getMedicalWardAdmissions: %.3f ms\n",
                kWardDeskOpenStays, d, first, g);
    std::printf("ratio verify_desk_first_fill_vs_getter = %.2f (target <= 3)\n", d / g);
    return 0;
}
