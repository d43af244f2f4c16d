// Opening the sale screen's paediatric therapy desk over 10,000 stored plans, a "Log +1 IEP"
// button on every plan with sessions left (built, first refill, the first screen of rows described,
// shown modal and closed at once) against the plans getter on the same warm list, the two in turn
// in every round. Rows and their buttons are made only as they show, so the desk may cost little
// more than reading what it lists.
#include "BenchTiming.h"
#include "IndustryDialogBench.h"
#include "OperationsBench.h"
#include "RegisterOpening.h"

#include "pages/pos/industry/health/PediatricTherapyIepDesk.h"

#include "store/families/industry/health/HealthVault.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kIepDeskPlans = 10000;

// One plan in four graduated (its action cell a text), the rest part-way through their sessions
// with the last milestone noted, each with its button.
PediatricTherapyIepPlan iepBenchPlan(int i)
{
    PediatricTherapyIepPlan p;
    p.id = QStringLiteral("plan-%1").arg(i);
    p.iep_plan_number = QStringLiteral("THR-IEP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    p.child_and_therapy_track = QStringLiteral("Child %1 Wanjiru \u00B7 Speech & OT").arg(i);
    p.sessions_booked_count = 12;
    p.sessions_logged_count = i % 4 == 0 ? 12 : i % 12;
    p.insurer_coverage_percent = 75;
    if (p.sessions_logged_count > 0)
        p.latest_iep_milestone_note = QStringLiteral("Two-word phrases with visual prompts");
    p.status = i % 4 == 0 ? QStringLiteral("completed_graduated") : QStringLiteral("active_iep_plan");
    p.copay_receipt_doc = QStringLiteral("RCP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    p.insurer_claim_invoice_doc = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    p.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return p;
}

} // namespace

int zuvenika_bench_iep_desk_first_fill_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return IndustryDialogBench::openedAgainstGetter<PediatricTherapyIepPlan>(
        QStringLiteral("iep_desk_first_fill"), kPediatricTherapyIepPlans, kIepDeskPlans, &iepBenchPlan,
        &HealthVault::getPediatricTherapyIepPlans,
        [](VaultDatabase* store, QWidget* page) { runRecordRegister(kPediatricTherapyIepDesk, store, page); },
        "the desk did not open over its plans",
        "therapy plan desk opened over %d plans: %.2f ms (median; the first fill %.2f ms); "
        "getPediatricTherapyIepPlans: %.3f ms\n",
        "verify_desk_gated_first_fill_vs_getter");
}
