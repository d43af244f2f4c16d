#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kAdmitCase)(const QString&, FuneralParlourCaseRecord&,
                                               QString*) = &HospitalityVault::intakeFuneralParlourCase;
inline bool (VaultDatabase::*const kContribute)(const QString&, const QString&, double, bool, const QString&,
                                                FinancialDocument*,
                                                QString*) = &HospitalityVault::recordFuneralContributionOrRelease;

inline MemberRows funeralParlourCaseRecordRows()
{
    MemberRows m;
    m.families = {
        {"funeral_parlour_cases_",
         industryFamilyWithoutDocument(industry::kFuneralCasePolicy,
                                       [](VaultDatabase& db, const QString& tenant, FuneralParlourCaseRecord& c,
                                          QString* error) { return faceOf<HospitalityVault>(db).intakeFuneralParlourCase(tenant, c, error); })},
    };
    m.outsideDefaults = {
        {"funeral_parlour_cases_", "preservation_days", 5},
        {"funeral_parlour_cases_", "daily_preservation_rate", 1500},
        {"funeral_parlour_cases_", "casket_and_hearse_package_amount", 45000},
        {"funeral_parlour_cases_", "family_contributions_paid", 0},
        {"funeral_parlour_cases_", "status", "in_parlour"},
    };
    m.names = named(&funeralParlourCaseRecordFromJson, &funeralParlourCaseRecordToJson,
                    &HospitalityVault::getFuneralParlourCases, kAdmitCase, kContribute);
    return m;
}

} // namespace zuvenika::test::conformance
