#pragma once

#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
namespace zuvenika::bench {

// The donor ledger's benchmark entries, as a parish keeps them: gifts toward restricted pledges,
// one in four a general tithe with nothing pledged, one in five a pledge paid in full.
inline ChurchNgoDonorLedgerEntry donorBenchEntry(int i)
{
    ChurchNgoDonorLedgerEntry e;
    e.id = QStringLiteral("gift-%1").arg(i);
    e.donor_receipt_number = QStringLiteral("CHR-DNR-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    e.donor_or_member_name = QStringLiteral("Member %1 Wanjiru").arg(i % 700);
    e.fund_category = i % 4 == 0 ? QStringLiteral("Monthly Tithe") : QStringLiteral("Building Fund Pledge");
    e.restricted_fund = i % 4 != 0;
    e.pledged_amount = i % 4 == 0 ? 0 : 100000;
    e.amount_given_to_date = i % 5 == 0 ? 100000 : 1000 + 100 * (i % 90);
    e.status = e.amount_given_to_date >= e.pledged_amount ? QStringLiteral("pledge_fulfilled")
                                                          : QStringLiteral("pledge_active");
    e.receipt_doc_number = QStringLiteral("RCP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    e.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return e;
}

// The physiotherapy desk's benchmark plans: one in three discharged (its final text alone in the
// action cell), the rest booked well beyond the rounds with their session button; the newest open.
inline PhysioRehabCarePlan physioBenchPlan(int i)
{
    PhysioRehabCarePlan p;
    p.id = QStringLiteral("plan-%1").arg(i);
    p.care_plan_number = QStringLiteral("PHY-RHB-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    p.patient_name_and_diagnosis = QStringLiteral("Patient %1 Achieng \u00B7 Post-ACL Knee Rehab").arg(i);
    p.copay_receipt_doc = QStringLiteral("RCP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    p.insurer_claim_invoice_doc = QStringLiteral("INV-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    if (i % 3 == 1) {
        p.sessions_booked_count = p.sessions_completed_count = 10;
        p.latest_rom_progress_notes = QStringLiteral("Full extension \u00B7 discharged");
        p.status = QStringLiteral("completed_discharged");
    } else {
        p.sessions_booked_count = 100000;
        p.sessions_completed_count = i % 7;
    }
    p.created_at = QStringLiteral("2026-12-01T08:00:00Z");
    return p;
}

} // namespace zuvenika::bench
