#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/services/ServicesVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillFeeNote)(const QString&, AdvocateClientTrustMatter&, bool, FinancialDocument*,
                                                 QString*) = &ServicesVault::openMatterAndBillAdvocateFeeNote;

inline MemberRows advocateClientTrustMatterRows()
{
    MemberRows m;
    m.families = {
        {"advocate_client_trust_matters_",
         industryFamily(industry::kAdvocateFeeNotePolicy, &ServicesVault::openMatterAndBillAdvocateFeeNote)},
    };
    m.outsideDefaults = {
        {"advocate_client_trust_matters_", "client_and_matter_title", "Estate Purchase Conveyancing · LR 100/2000"},
        {"advocate_client_trust_matters_", "client_trust_escrow_held", 500000},
        {"advocate_client_trust_matters_", "court_and_registry_disbursements", 35000},
        {"advocate_client_trust_matters_", "advocate_scale_legal_fee", 120000},
        {"advocate_client_trust_matters_", "status", "scale_fee_billed"},
    };
    m.names = named(&AdvocateClientTrustMatter::id, &AdvocateClientTrustMatter::tenant_id,
                    &AdvocateClientTrustMatter::matter_number, &AdvocateClientTrustMatter::client_and_matter_title,
                    &AdvocateClientTrustMatter::advocate_name_and_lsk_pc_ref,
                    &AdvocateClientTrustMatter::client_trust_escrow_held,
                    &AdvocateClientTrustMatter::court_and_registry_disbursements,
                    &AdvocateClientTrustMatter::advocate_scale_legal_fee,
                    &AdvocateClientTrustMatter::fee_note_invoice_doc, &AdvocateClientTrustMatter::status,
                    &AdvocateClientTrustMatter::currency, &AdvocateClientTrustMatter::created_at,
                    &advocateClientTrustMatterFromJson, &advocateClientTrustMatterToJson,
                    &ServicesVault::getAdvocateTrustMatters, kBillFeeNote);
    return m;
}

} // namespace zuvenika::test::conformance
