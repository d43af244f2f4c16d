#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kQuoteBooklist)(const QString&, SchoolBooklistBundleQuote&,
                                                   QString*) = &HospitalityVault::createSchoolBooklistQuote;
inline bool (VaultDatabase::*const kConvertBooklist)(const QString&, const QString&, const QString&, FinancialDocument*,
                                                     QString*) = &HospitalityVault::convertSchoolBooklistToSale;

inline MemberRows schoolBooklistBundleQuoteRows()
{
    MemberRows m;
    m.families = {
        {"school_booklist_quotes_",
         industryFamilyWithoutDocument(industry::kBooklistQuotePolicy,
                                       [](VaultDatabase& db, const QString& tenant, SchoolBooklistBundleQuote& q,
                                          QString* error) { return faceOf<HospitalityVault>(db).createSchoolBooklistQuote(tenant, q, error); })},
    };
    m.outsideDefaults = {
        {"school_booklist_quotes_", "total_checklist_items", 12},
        {"school_booklist_quotes_", "selected_checklist_items", 12},
        {"school_booklist_quotes_", "full_bundle_price", 18000},
        {"school_booklist_quotes_", "selected_payable_amount", 18000},
        {"school_booklist_quotes_", "status", "quoted"},
    };
    m.names = named(&schoolBooklistBundleQuoteFromJson, &schoolBooklistBundleQuoteToJson,
                    &HospitalityVault::getSchoolBooklistQuotes, kQuoteBooklist, kConvertBooklist);
    return m;
}

} // namespace zuvenika::test::conformance
