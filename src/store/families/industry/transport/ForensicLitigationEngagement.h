#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// Forensic hours at the partner rate (at least one) plus the court fee, paid at once, once the
// engagement is signed and the affidavit's filing reference is given.
#define ZUVENIKA_FORENSIC_LITIGATION_ENGAGEMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, litigation_case_number) \
    F(Text, law_firm_or_corporate_client) \
    F(Text, case_brief_and_court_spec, "Commercial Court Tracing Audit + Expert Witness Testimony") \
    F(Number, forensic_hours_billed, 45) \
    F(Number, hourly_partner_rate, 14000) \
    F(Number, court_appearance_and_report_fee, 120000) \
    F(Flag, engagement_and_affidavit_signed) \
    F(Text, court_affidavit_filing_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "affidavit_sworn_fee_settled")
ZUVENIKA_INDUSTRY_RECORD(ForensicLitigationEngagement, forensicLitigationEngagementFromJson,
                         forensicLitigationEngagementToJson, ZUVENIKA_FORENSIC_LITIGATION_ENGAGEMENT,
                         kForensicLitigationEngagements, forensicLitigationEngagements, kForensicEngagementPolicy);

} // namespace zuvenika
