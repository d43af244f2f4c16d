// Signing a session off on the oldest of 10,000 physiotherapy plans against the bare write of the
// same plans' value at the same size, the two in turn in every round: the step is the frame's update
// alone (a count, a note, an audit event; no document), so it must add little to the one encrypted
// list value it rewrites. The same on 100 plans is printed for the growth.
#include "BenchTiming.h"
#include "InvoicedBench.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

using zuvenika::PhysioRehabCarePlan;

// About 500 bytes of JSON each; booked well beyond the rounds, so every sign-off is taken.
PhysioRehabCarePlan sessionPlan(int i)
{
    PhysioRehabCarePlan p;
    p.id = zuvenika::VaultCore::newUuid();
    p.tenant_id = QStringLiteral("bench-tenant");
    p.care_plan_number = QStringLiteral("PHY-RHB-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    p.patient_name_and_diagnosis = QStringLiteral("Patient %1 · ACL").arg(i, 6, 10, QLatin1Char('0'));
    p.sessions_booked_count = 100000;
    p.latest_rom_progress_notes = QStringLiteral("ROM-00");
    p.copay_receipt_doc = QStringLiteral("RCP-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    p.insurer_claim_invoice_doc = QStringLiteral("INV-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    p.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return p;
}

} // namespace

int zuvenika_bench_session_log_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace zuvenika;
    using bench::InvoicedBench;
    const auto signOff = [](VaultDatabase& store, int n) {
        static int round = 0;
        const QString id = store.getPhysioRehabCarePlans(QString()).at(std::size_t(n - 1)).id; // the oldest
        // Notes of one length, so every round writes a value of the same size.
        const QString note = QStringLiteral("ROM-%1").arg(round++ % 10, 2, 10, QLatin1Char('0'));
        bool logged = false;
        const double ms =
            bench::msOf([&] { logged = store.logPhysioSessionRomProgress(QString(), id, note, nullptr); });
        if (!logged) { // a refused sign-off times something else
            std::fprintf(stderr, "the sign-off of %s was refused\n", qPrintable(id));
            std::exit(1);
        }
        return ms;
    };
    return InvoicedBench::compare({"logPhysioSessionRomProgress (oldest plan)", "industry_session_log_vs_bare_write",
                                   "physio_rehab_care_plans_", signOff, true, 1.5},
                                  InvoicedBench::seeded(kPhysioRehabCarePlans, 100, &sessionPlan),
                                  InvoicedBench::seeded(kPhysioRehabCarePlans, 10000, &sessionPlan));
}
