/*
 * Bills a patient or medical panel for dialysis or infusion sessions with one receipt, once the
 * clinical gate is met. The code is one policy table, and the macro ties it to the getters and the
 * billing method, so a change to the rules or wording is made in the table.
 */
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/HealthOperations.h"

namespace zuvenika {

using TherapySession = DialysisInfusionSessionJob;
// A count of one or fewer bills one session, as raising it to a minimum of one does.
ZUVENIKA_INDUSTRY_BILL(HealthVault::getDialysisInfusionSessionJobs, HealthVault::sharedDialysisInfusionSessionJobs,
                       HealthVault::verifyRxVitalsAndBillTherapySession, kDialysisSessionPolicy);
// Sessions are multiplied by their fee and the lab and consumables are added once: 3 x 12500 +
// 6500 is 44000, and a count of 0 bills 12500 + 6500, or 19000. The gate names both a flag and a
// reference, so cleared vitals without a prescription do not suffice. The line is sold as a
// package because its amount mixes both kinds of fee.
const Policy<TherapySession> industry::kDialysisSessionPolicy{
    .party = &TherapySession::patient_or_medical_panel_name,
    .amount = {.count = &TherapySession::sessions_billed, .rate = &TherapySession::fee_per_session,
               .fee = &TherapySession::lab_and_consumables_fee},
    .gate = {.flag = &TherapySession::specialist_rx_and_vitals_cleared, .reference = &TherapySession::nephrologist_rx_ref,
             .text = "Clinical Specialist Rx Gate Blocked: Valid nephrologist/specialist prescription reference and "
                     "pre-session vitals clearance are required.",
             .sample = "KMPDC-NEPH-RX-2026-504"},
    .variant = Variant::Receipt, .document = &TherapySession::receipt_doc_number,
    .notes = {"Dialysis/Infusion %1 (%2 · %3 sessions · Rx %4)",
              {&TherapySession::session_job_number, &TherapySession::therapy_and_consumables_spec,
               &TherapySession::sessions_billed, &TherapySession::nephrologist_rx_ref}},
    .lines = {{{"%1 — Dialysis/HBOT Sessions & Consumables (%2x)",
                {&TherapySession::session_job_number, &TherapySession::sessions_billed}},
               "pkg"}},
    .summary = {"Billed %1 (%2 · %3 · %4 %5)",
                {&TherapySession::session_job_number, &TherapySession::patient_or_medical_panel_name,
                 &TherapySession::nephrologist_rx_ref, &TherapySession::currency, Arg<TherapySession>::amount(0)}},
    .firstCheck = "Enter patient/medical panel name and valid therapy session rate.",
    .failure = "Failed to issue dialysis/infusion therapy receipt.", .auditType = "dialysis_session_billed"};

} // namespace zuvenika
