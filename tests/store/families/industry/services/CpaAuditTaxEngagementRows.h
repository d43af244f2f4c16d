#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/services/ServicesVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSignAudit)(const QString&, CpaAuditTaxEngagement&, bool, const QString&,
                                               FinancialDocument*, QString*) = &ServicesVault::signIcpakAndBillAuditEngagement;

inline MemberRows cpaAuditTaxEngagementRows()
{
    MemberRows m;
    m.families = {
        {"cpa_audit_tax_engagements_",
         industryFamily(industry::kAuditEngagementPolicy, &ServicesVault::signIcpakAndBillAuditEngagement)},
    };
    m.outsideDefaults = {
        {"cpa_audit_tax_engagements_", "statutory_filing_scope",
         QString::fromUtf8("FY2025 Statutory Audit, iTax IT2C & Annual Returns")},
        {"cpa_audit_tax_engagements_", "audit_retainer_fee", 180000},
        {"cpa_audit_tax_engagements_", "tax_advisory_and_sec_fee", 45000},
        {"cpa_audit_tax_engagements_", "icpak_partner_sign_off_ref", ""},
        {"cpa_audit_tax_engagements_", "working_papers_cleared", false},
        {"cpa_audit_tax_engagements_", "status", "partner_signed_billed"},
    };
    m.bookedDefaults = {{"cpa_audit_tax_engagements_", 225000, "1010"}};
    m.names = named(&CpaAuditTaxEngagement::id, &CpaAuditTaxEngagement::tenant_id,
                    &CpaAuditTaxEngagement::engagement_number, &CpaAuditTaxEngagement::client_company_name,
                    &CpaAuditTaxEngagement::statutory_filing_scope, &CpaAuditTaxEngagement::audit_retainer_fee,
                    &CpaAuditTaxEngagement::tax_advisory_and_sec_fee,
                    &CpaAuditTaxEngagement::icpak_partner_sign_off_ref, &CpaAuditTaxEngagement::working_papers_cleared,
                    &CpaAuditTaxEngagement::receipt_doc_number, &CpaAuditTaxEngagement::status,
                    &CpaAuditTaxEngagement::currency, &CpaAuditTaxEngagement::created_at,
                    &cpaAuditTaxEngagementFromJson, &cpaAuditTaxEngagementToJson,
                    &ServicesVault::getCpaAuditTaxEngagements,
                    static_cast<bool (*)(const CpaAuditTaxEngagement&)>(&industry::passesGate),
                    static_cast<QString (*)(const CpaAuditTaxEngagement&)>(&industry::referenceSample), kSignAudit);
    return m;
}

} // namespace zuvenika::test::conformance
