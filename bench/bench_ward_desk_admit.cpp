// One "Admit" on the sale screen's ward admissions desk (the form read, the deposit receipted, the
// list refilled) over 10,000 stored stays against over 100, the two in turn in every round. The
// admission rewrites the whole list, so it may grow with it, but by no quadratic step.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "PosBench.h"
#include "WardDeskBench.h"

#include "pages/pos/PosPage.h"
#include "ui/registers/RegisterDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// One admission typed and pressed on the open desk, timed from the press to the refilled table.
double admitUs(QDialog* d)
{
    RegisterFormFields& form = static_cast<RegisterDialog*>(d)->fields();
    form.edit(0)->setText(QStringLiteral("Bench Patient"));
    QPushButton* admit = d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
    QElapsedTimer t;
    t.start();
    admit->click();
    return double(t.nsecsElapsed()) / 1000.0;
}

struct WardShop
{
    std::unique_ptr<PosBench> shop;
    std::vector<double> us;
    int stored = 0;
};

bool makeWardShop(WardShop& s, const char* name, int stays)
{
    s.shop = std::make_unique<PosBench>(QString::fromLatin1(name), 10);
    s.stored = stays;
    return s.shop->ready()
        && IndustryDialogBench::seed<MedicalWardAdmissionStay>(s.shop->store(), kMedicalWardAdmissions, QString(),
                                                                stays, &wardBenchStay);
}

// Opens the desk and times one admission on it; false when it did not store.
bool admit(WardShop& s)
{
    const bool shown = IndustryDialogBench::inDialog(&s.shop->page(),
                                                     [&] { s.shop->page().openMedicalWardAdmissionsDialog(); },
                                                     [&](QDialog* d) { s.us.push_back(admitUs(d)); });
    ++s.stored;
    return shown && s.shop->store().getMedicalWardAdmissions(QString()).size() == std::size_t(s.stored);
}

} // namespace

int zuvenika_bench_ward_desk_admit_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    WardShop large, small;
    if (!makeWardShop(large, "ward_desk_admit_10000", 10000) || !makeWardShop(small, "ward_desk_admit_100", 100)) {
        std::printf("setup failed\n");
        return 1;
    }
    // Warm, as after the first admission of the day.
    if (!admit(large) || !admit(small)) {
        std::printf("the admission was not stored\n");
        return 1;
    }
    large.us.clear();
    small.us.clear();
    for (int round = 0; round < 11; ++round)
        if (!admit(large) || !admit(small)) {
            std::printf("the admission was not stored\n");
            return 1;
        }
    const double l = medianOf(large.us) / 1000.0, s = medianOf(small.us) / 1000.0;
    std::printf("WRD-ADM admission with its refill: %.2f ms over 10,000 stays, %.3f ms over 100 (medians)\n", l, s);
    std::printf("ratio verify_desk_create_10000_vs_100 = %.2f (target <= 150)\n", l / s);
    return 0;
}
