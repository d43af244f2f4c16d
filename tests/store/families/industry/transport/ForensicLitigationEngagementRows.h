/*
 * Feeds the conformance tables with a litigation engagement: the policy and operation that bill
 * it, the values it starts with and the fee those values produce. The family key links the
 * run-time rows to one another, and the name list ties the header to the real record, its JSON
 * functions, its getter and its gate queries. Adding a billed field therefore touches several
 * places: a default row, the booked total if the amount changes, and the name list.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleForensic)(const QString&, ForensicLitigationEngagement&, bool, const QString&,
                                                    FinancialDocument*,
                                                    QString*) = &TransportVault::fileAffidavitAndBillForensic;

inline MemberRows forensicLitigationEngagementRows()
{
    MemberRows m;
    // The policy and the operation are paired by hand, so when this entry is copied for another
    // record both have to be replaced along with the key.
    m.families = {
        {"forensic_litigation_engagements_",
         industryFamily(industry::kForensicEngagementPolicy, &TransportVault::fileAffidavitAndBillForensic)},
    };
    // The hours and the partner rate form one charge and the court fee is a flat one. The signed
    // flag starts false, although the status text already reads as settled.
    m.outsideDefaults = {
        {"forensic_litigation_engagements_", "case_brief_and_court_spec", "Commercial Court Tracing Audit + Expert Witness Testimony"},
        {"forensic_litigation_engagements_", "forensic_hours_billed", 45},
        {"forensic_litigation_engagements_", "hourly_partner_rate", 14000},
        {"forensic_litigation_engagements_", "court_appearance_and_report_fee", 120000},
        {"forensic_litigation_engagements_", "engagement_and_affidavit_signed", false},
        {"forensic_litigation_engagements_", "court_affidavit_filing_ref", ""},
        {"forensic_litigation_engagements_", "status", "affidavit_sworn_fee_settled"},
    };
    // 45 hours x 14000 = 630000, and the court fee of 120000 brings it to 750000. One hour more in
    // the defaults would raise it to 764000, and this literal would have to follow.
    m.bookedDefaults = {{"forensic_litigation_engagements_", 750000, "1010"}};
    // Field addresses have a type that includes the record, so a field moved to another, unrelated
    // struct breaks this list even if its name stays the same.
    m.names = named(&ForensicLitigationEngagement::id, &ForensicLitigationEngagement::tenant_id,
                    &ForensicLitigationEngagement::litigation_case_number,
                    &ForensicLitigationEngagement::law_firm_or_corporate_client,
                    &ForensicLitigationEngagement::case_brief_and_court_spec,
                    &ForensicLitigationEngagement::forensic_hours_billed,
                    &ForensicLitigationEngagement::hourly_partner_rate,
                    &ForensicLitigationEngagement::court_appearance_and_report_fee,
                    &ForensicLitigationEngagement::engagement_and_affidavit_signed,
                    &ForensicLitigationEngagement::court_affidavit_filing_ref,
                    &ForensicLitigationEngagement::receipt_doc_number, &ForensicLitigationEngagement::status,
                    &ForensicLitigationEngagement::currency, &ForensicLitigationEngagement::created_at,
                    &forensicLitigationEngagementFromJson, &forensicLitigationEngagementToJson,
                    &TransportVault::getForensicLitigationEngagements,
                    static_cast<bool (*)(const ForensicLitigationEngagement&)>(&industry::passesGate),
                    static_cast<QString (*)(const ForensicLitigationEngagement&)>(&industry::referenceSample),
                    kSettleForensic);
    return m;
}

} // namespace zuvenika::test::conformance
