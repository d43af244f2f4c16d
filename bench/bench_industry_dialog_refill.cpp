// A refill of a register with a row button on every open row (the scans register the row-action
// tests drive, its buttons as widgets and painted) over 10,000 stored scans against the family's
// getter of the same warm list, the two in turn in every round. A refill may cost little more than
// reading what it lists: rows and their buttons are made only as they show.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "../tests/pages/industry/RowActionRegister.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;
using namespace zuvenika::test;

namespace {

constexpr int kRefillScans = 10000;

// Every scan verified; one in three also released (its text alone), the rest with their button.
TestScan benchScan(int i)
{
    TestScan r;
    r.id = QStringLiteral("scan-%1").arg(i);
    r.scan_number = QStringLiteral("SCN-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.patient = QStringLiteral("Patient %1 Wanjiku").arg(i);
    r.verified_by = QStringLiteral("Dr Njeri");
    r.dose = 12.5;
    if (i % 3 == 0) {
        r.signed_by = QStringLiteral("RAD-%1").arg(i);
        r.status = QStringLiteral("released");
    }
    r.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return r;
}

// Opens the register once, then refills it in turn with the getter, round after round.
bool refills(VaultDatabase& store, QWidget& page, bool painted, IndustryDialogBench::Refills& out)
{
    const industry::DialogSpec<TestScan> spec = row_action_register::spec(painted);
    return IndustryDialogBench::refills(
        page, [&] { runRecordRegister(spec, &store, &page); },
        [&] {
            return FamilyList<TestScan>::get(store, row_action_register::kScans, row_action_register::kScanSpec.codec,
                                             QString())
                .size();
        },
        kRefillScans, out);
}

} // namespace

int zuvenika_bench_industry_dialog_refill_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = OperationsBench::freshStore(QStringLiteral("industry_dialog_refill"));
    if (!store || !IndustryDialogBench::seed<TestScan>(*store, row_action_register::kScanSpec, QString(), kRefillScans,
                                                       &benchScan)) {
        std::printf("setup failed\n");
        return 1;
    }
    // The list parsed once, as after the first look at it of the day: each first fill below is
    // then the register's own cost.
    const double parseMs = msOf([&] {
        FamilyList<TestScan>::shared(*store, row_action_register::kScanSpec, QString());
    });
    QWidget page;
    page.resize(1360, 800);
    // The process's first dialog pays the style's and the fonts' set-up once, whatever it lists.
    IndustryDialogBench::Refills warm, painted, widgets;
    if (!refills(*store, page, true, warm) || !refills(*store, page, true, painted) || !refills(*store, page, false, widgets)) {
        std::printf("the register did not open over its scans\n");
        return 1;
    }
    const double p = medianOf(painted.us) / 1000.0, pg = medianOf(painted.getterUs) / 1000.0;
    const double w = medianOf(widgets.us) / 1000.0, wg = medianOf(widgets.getterUs) / 1000.0;
    std::printf("first fill over %d scans (the register opened, the list parsed once before in %.2f ms): "
                "%.2f ms painted, %.2f ms with button widgets (the process's first dialog: %.2f ms)\n",
                kRefillScans, parseMs, painted.firstMs, widgets.firstMs, warm.firstMs);
    std::printf("refill: painted %.2f ms against the getter's %.3f ms (%.2f); button widgets %.2f ms against %.3f ms\n",
                p, pg, p / pg, w, wg);
    std::printf("ratio industry_dialog_refill_rowbuttons_vs_getter = %.2f (target <= 3)\n", w / wg);
    return 0;
}
