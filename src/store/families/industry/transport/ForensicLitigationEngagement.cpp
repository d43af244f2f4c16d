/*
 * Settles forensic engagements from a policy table instead of hand-written steps. The macro gives
 * the vault its two list methods and its filing method, all working from the same policy, which
 * points at the record fields for the client, the hours, the fees and the filing reference. The
 * gate and the wording can thus be changed without touching the billing method.
 */
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using Forensic = ForensicLitigationEngagement;
ZUVENIKA_INDUSTRY_BILL(TransportVault::getForensicLitigationEngagements,
                       TransportVault::sharedForensicLitigationEngagements,
                       TransportVault::fileAffidavitAndBillForensic, kForensicEngagementPolicy);
// The default case is 45 hours at 14000, or 630000, plus the court fee of 120000: 750000. Half an
// hour is charged as a full one, 14000 plus 120000, or 134000. The gate asks for the signed flag
// and the filing reference together, and the same reference is then printed in the notes and in
// the audit summary.
const Policy<Forensic> industry::kForensicEngagementPolicy{
    .party = &Forensic::law_firm_or_corporate_client,
    .amount = {.quantity = &Forensic::forensic_hours_billed, .floor = 1, .rate = &Forensic::hourly_partner_rate,
               .fee = &Forensic::court_appearance_and_report_fee},
    .gate = {.flag = &Forensic::engagement_and_affidavit_signed, .reference = &Forensic::court_affidavit_filing_ref,
             .text = "Forensic Affidavit Filing Gate Blocked: Signed engagement letter and sworn expert-witness "
                     "affidavit filing reference are required before settlement.",
             .sample = "HC-COMM-AFF-2026-907"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Forensic::receipt_doc_number,
    .notes = {"Forensic Case %1 (%2 · %3 hrs · Filing %4)",
              {&Forensic::litigation_case_number, &Forensic::case_brief_and_court_spec,
               {&Forensic::forensic_hours_billed, 1}, &Forensic::court_affidavit_filing_ref}},
    .lines = {{{"%1 — Forensic Audit & Expert-Witness Affidavit (%2 hrs)",
                {&Forensic::litigation_case_number, {&Forensic::forensic_hours_billed, 1}}}, "case"}},
    .summary = {"Settled %1 (%2 · %3 · %4 %5)",
                {&Forensic::litigation_case_number, &Forensic::law_firm_or_corporate_client,
                 &Forensic::court_affidavit_filing_ref, &Forensic::currency, Arg<Forensic>::amount(0)}},
    .firstCheck = "Enter law firm/corporate client and valid forensic engagement rate.",
    .failure = "Failed to issue forensic litigation receipt.", .auditType = "forensic_litigation_filed"};

} // namespace zuvenika
