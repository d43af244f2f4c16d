/*
 * Bills an audit engagement on a receipt, driven wholly by the policy table: the macro ties the
 * service's calls to it, and the table names the fields that supply the client, amount, gate,
 * texts and receipt number. No calculation is written out here, so a change of rule is a change of
 * table entry.
 */
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/services/ServicesOperations.h"

namespace zuvenika {

using Engagement = CpaAuditTaxEngagement;
ZUVENIKA_INDUSTRY_BILL(ServicesVault::getCpaAuditTaxEngagements, ServicesVault::sharedCpaAuditTaxEngagements,
                       ServicesVault::signIcpakAndBillAuditEngagement, kAuditEngagementPolicy);
// The retainer and the tax fee form one amount, 180000 + 45000 = 225000 with the record's
// defaults, printed on one line. The gate names both a flag and a reference, and its refusal text
// asks for both. In the texts, arguments match the placeholders by position, so %4 is the currency
// and %5 the amount.
const Policy<Engagement> industry::kAuditEngagementPolicy{
    .party = &Engagement::client_company_name,
    .amount = {.rate = &Engagement::audit_retainer_fee, .fee = &Engagement::tax_advisory_and_sec_fee},
    .gate = {.flag = &Engagement::working_papers_cleared, .reference = &Engagement::icpak_partner_sign_off_ref,
             .text = "ICPAK Audit Partner Gate Blocked: Cleared working papers and licensed ICPAK partner sign-off ref "
                     "are required.", .sample = "CPA A. Sample · ICPAK-P/2048"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Engagement::receipt_doc_number,
    .notes = {"CPA Statutory Audit %1 (%2 · Partner %3)", {&Engagement::engagement_number,
              &Engagement::statutory_filing_scope, &Engagement::icpak_partner_sign_off_ref}},
    .lines = {{{"%1 — Statutory Audit, Tax & Co-Sec Filing (%2)",
                {&Engagement::engagement_number, &Engagement::statutory_filing_scope}}, "filing"}},
    .summary = {"Signed %1 (%2 · %3 · %4 %5)",
                {&Engagement::engagement_number, &Engagement::client_company_name,
                 &Engagement::icpak_partner_sign_off_ref, &Engagement::currency, Arg<Engagement>::amount(0)}},
    .firstCheck = "Enter client company name and valid audit/tax engagement fee.",
    .failure = "Failed to issue CPA audit engagement receipt.", .auditType = "cpa_audit_engagement_signed"};

} // namespace zuvenika
