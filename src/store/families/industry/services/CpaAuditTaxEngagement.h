#pragma once

#include "store/families/industry/services/Records.h"

namespace zuvenika {

// The audit retainer plus the tax and secretarial fee, once the working papers are cleared and
// the partner signed; the sign-off comes before its flag.
#define ZUVENIKA_CPA_AUDIT_TAX_ENGAGEMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, engagement_number) \
    F(Text, client_company_name) \
    F(Text, statutory_filing_scope, "FY2025 Statutory Audit, iTax IT2C & Annual Returns") \
    F(Number, audit_retainer_fee, 180000) \
    F(Number, tax_advisory_and_sec_fee, 45000) \
    F(Text, icpak_partner_sign_off_ref) \
    F(Flag, working_papers_cleared) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "partner_signed_billed")
ZUVENIKA_INDUSTRY_RECORD(CpaAuditTaxEngagement, cpaAuditTaxEngagementFromJson, cpaAuditTaxEngagementToJson,
                         ZUVENIKA_CPA_AUDIT_TAX_ENGAGEMENT, kCpaAuditTaxEngagements, cpaAuditTaxEngagements,
                         kAuditEngagementPolicy);

} // namespace zuvenika
