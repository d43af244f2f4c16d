// A satellite-link handover from the sale screen's desk (the form read, the gate checked, the
// receipt posted, the list refilled) over 10,000 stored jobs against over 100, the two in turn in
// every round. The create rewrites the whole list, so it may grow with it, but by no quadratic step.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "PosBench.h"

#include "pages/pos/PosPage.h"
#include "pages/pos/industry/services/VsatSatelliteLinkDesk.h"
#include "ui/registers/RegisterDialog.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

VsatSatelliteBackhaulJob benchLink(int i)
{
    VsatSatelliteBackhaulJob r;
    r.id = QStringLiteral("link-%1").arg(i);
    r.sat_link_number = QStringLiteral("SAT-LNK-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    r.enterprise_or_mine_site_client = QStringLiteral("Kilimanjaro Mining Site %1").arg(i % 60);
    r.cak_frequency_license_ref = QStringLiteral("CAK-VSAT-RF-2026-%1").arg(i % 700);
    r.receipt_doc_number = QStringLiteral("RCP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    r.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return r;
}

// One handover typed and pressed on the open desk, timed from the press to the refilled table.
double handoverUs(QDialog* d)
{
    RegisterFormFields& form = static_cast<RegisterDialog*>(d)->fields();
    form.edit(0)->setText(QStringLiteral("Bench Enterprise Client"));
    form.edit(1)->setText(QStringLiteral("CAK-VSAT-RF-2026-774"));
    form.number(3)->setValue(8.4);
    QPushButton* handover = d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
    QElapsedTimer t;
    t.start();
    handover->click();
    return double(t.nsecsElapsed()) / 1000.0;
}

struct DeskShop
{
    std::unique_ptr<PosBench> shop;
    std::vector<double> us;
    int stored = 0;
};

bool makeDeskShop(DeskShop& s, const char* name, int jobs)
{
    s.shop = std::make_unique<PosBench>(QString::fromLatin1(name), 10);
    s.stored = jobs;
    return s.shop->ready()
        && IndustryDialogBench::seed<VsatSatelliteBackhaulJob>(s.shop->store(), kVsatSatelliteBackhaulJobs, QString(),
                                                               jobs, &benchLink);
}

// Opens the desk and times one handover on it; false when it did not store.
bool handover(DeskShop& s)
{
    const bool shown = IndustryDialogBench::inDialog(&s.shop->page(), [&] { s.shop->page().openVsatSatelliteLinkDialog(); },
                                                     [&](QDialog* d) { s.us.push_back(handoverUs(d)); });
    ++s.stored;
    return shown && s.shop->store().getVsatSatelliteBackhaulJobs(QString()).size() == std::size_t(s.stored);
}

} // namespace

int zuvenika_bench_industry_dialog_create_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DeskShop large, small;
    if (!makeDeskShop(large, "industry_dialog_create_10000", 10000) || !makeDeskShop(small, "industry_dialog_create_100", 100)) {
        std::printf("setup failed\n");
        return 1;
    }
    // Warm, as after the first handover of the day.
    if (!handover(large) || !handover(small)) {
        std::printf("the handover was not stored\n");
        return 1;
    }
    large.us.clear();
    small.us.clear();
    for (int round = 0; round < 11; ++round)
        if (!handover(large) || !handover(small)) {
            std::printf("the handover was not stored\n");
            return 1;
        }
    const double l = medianOf(large.us) / 1000.0, s = medianOf(small.us) / 1000.0;
    std::printf("SAT-LNK handover with its refill: %.2f ms over 10,000 jobs, %.3f ms over 100 (medians)\n", l, s);
    std::printf("ratio industry_dialog_create_10000_vs_100 = %.2f (target <= 150)\n", l / s);
    return 0;
}
