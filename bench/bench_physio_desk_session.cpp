// One "Log +1 ROM" on the sale screen's physiotherapy desk (the note read, the session signed, the
// list refilled) over 10,000 stored care plans against over 100, the two in turn in every round.
// The sign-off rewrites the whole list, so it may grow with it, but by no quadratic step.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "PosBench.h"
#include "TowPhysioDonorBench.h"

#include "pages/pos/PosPage.h"
#include "ui/registers/RegisterDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kPhysioRomNote = 3; // the form's note field
constexpr int kPhysioActionColumn = 4;

// The newest plan's session button, once its row has shown.
QPushButton* physioSessionButton(QDialog* d)
{
    auto* table = d->findChild<QTableView*>();
    QWidget* cell = table ? table->indexWidget(table->model()->index(0, kPhysioActionColumn)) : nullptr;
    if (!cell) {
        QCoreApplication::processEvents();
        cell = table ? table->indexWidget(table->model()->index(0, kPhysioActionColumn)) : nullptr;
    }
    if (auto* button = qobject_cast<QPushButton*>(cell))
        return button;
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

struct PhysioShop
{
    std::unique_ptr<PosBench> shop;
    std::vector<double> us;
    int signedSessions = 0;
};

bool makePhysioShop(PhysioShop& s, const char* name, int plans)
{
    s.shop = std::make_unique<PosBench>(QString::fromLatin1(name), 10);
    return s.shop->ready()
        && IndustryDialogBench::seed<PhysioRehabCarePlan>(s.shop->store(), kPhysioRehabCarePlans, QString(), plans,
                                                          &physioBenchPlan);
}

// Opens the desk and times one session signed from the newest plan's row, from the click to the
// refilled table; false when it was not stored.
bool signSession(PhysioShop& s)
{
    const int before = s.shop->store().getPhysioRehabCarePlans(QString()).front().sessions_completed_count;
    bool clicked = false;
    const bool shown = IndustryDialogBench::inDialog(
        &s.shop->page(), [&] { s.shop->page().openPhysioRehabCarePlansDialog(); },
        [&](QDialog* d) {
            static_cast<RegisterDialog*>(d)->fields().edit(kPhysioRomNote)->setText(QStringLiteral("Flexion 110 deg"));
            QPushButton* button = physioSessionButton(d);
            if (!button)
                return;
            QElapsedTimer t;
            t.start();
            button->click();
            s.us.push_back(double(t.nsecsElapsed()) / 1000.0);
            clicked = true;
        });
    return shown && clicked
        && s.shop->store().getPhysioRehabCarePlans(QString()).front().sessions_completed_count == before + 1;
}

} // namespace

int zuvenika_bench_physio_desk_session_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PhysioShop large, small;
    if (!makePhysioShop(large, "physio_desk_session_10000", 10000)
        || !makePhysioShop(small, "physio_desk_session_100", 100)) {
        std::printf("setup failed\n");
        return 1;
    }
    // Warm, as after the first session of the day.
    if (!signSession(large) || !signSession(small)) {
        std::printf("the session was not signed\n");
        return 1;
    }
    large.us.clear();
    small.us.clear();
    for (int round = 0; round < 11; ++round)
        if (!signSession(large) || !signSession(small)) {
            std::printf("the session was not signed\n");
            return 1;
        }
    const double l = medianOf(large.us) / 1000.0, s = medianOf(small.us) / 1000.0;
    std::printf("PHY-RHB Log +1 ROM with its refill: %.2f ms over 10,000 plans, %.3f ms over 100 (medians)\n", l, s);
    std::printf("ratio verify_desk_row_action_10000_vs_100 = %.2f (target <= 150)\n", l / s);
    return 0;
}
