#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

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
    return m;
}

} // namespace zuvenika::test::conformance
