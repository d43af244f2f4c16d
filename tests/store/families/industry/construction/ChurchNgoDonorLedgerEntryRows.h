#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRecordGift)(const QString&, ChurchNgoDonorLedgerEntry&, const QString&, FinancialDocument*,
                                                QString*) = &ConstructionVault::recordDonorContributionOrPledge;

inline MemberRows churchNgoDonorLedgerEntryRows()
{
    MemberRows m;
    m.families = {
        {"church_ngo_donor_entries_",
         industryFamily(industry::kDonorLedgerPolicy, &ConstructionVault::recordDonorContributionOrPledge)},
    };
    m.outsideDefaults = {
        {"church_ngo_donor_entries_", "fund_category", "Building Fund Pledge"},
        {"church_ngo_donor_entries_", "restricted_fund", true},
        {"church_ngo_donor_entries_", "pledged_amount", 100000},
        {"church_ngo_donor_entries_", "amount_given_to_date", 40000},
        {"church_ngo_donor_entries_", "tax_exempt_cert_ref", ""},
        {"church_ngo_donor_entries_", "status", "pledge_active"},
    };
    m.bookedDefaults = {{"church_ngo_donor_entries_", 40000, "1020"}};
    m.names = named(&ChurchNgoDonorLedgerEntry::id, &ChurchNgoDonorLedgerEntry::tenant_id,
                    &ChurchNgoDonorLedgerEntry::donor_receipt_number, &ChurchNgoDonorLedgerEntry::donor_or_member_name,
                    &ChurchNgoDonorLedgerEntry::fund_category, &ChurchNgoDonorLedgerEntry::restricted_fund,
                    &ChurchNgoDonorLedgerEntry::pledged_amount, &ChurchNgoDonorLedgerEntry::amount_given_to_date,
                    &ChurchNgoDonorLedgerEntry::tax_exempt_cert_ref, &ChurchNgoDonorLedgerEntry::receipt_doc_number,
                    &ChurchNgoDonorLedgerEntry::status, &ChurchNgoDonorLedgerEntry::currency,
                    &ChurchNgoDonorLedgerEntry::created_at, &churchNgoDonorLedgerEntryFromJson,
                    &churchNgoDonorLedgerEntryToJson, &ConstructionVault::getChurchNgoDonorEntries,
                    static_cast<bool (*)(const ChurchNgoDonorLedgerEntry&)>(&industry::passesGate),
                    static_cast<QString (*)(const ChurchNgoDonorLedgerEntry&)>(&industry::referenceSample),
                    kRecordGift);
    return m;
}

} // namespace zuvenika::test::conformance
