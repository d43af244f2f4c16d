#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRegisterSpecimen)(const QString&, DiagnosticLabSpecimenOrder&, const QString&,
                                                      FinancialDocument*,
                                                      QString*) = &HealthVault::registerLabSpecimenAndReceipt;
inline bool (VaultDatabase::*const kReleaseReport)(const QString&, const QString&, double, const QString&,
                                                   QString*) = &HealthVault::enterLabResultAndReleaseSignedReport;

inline MemberRows diagnosticLabSpecimenOrderRows()
{
    MemberRows m;
    m.families = {
        {"diagnostic_lab_specimens_",
         industryFamilyCalling(industry::kLabSpecimenPolicy,
                               [](VaultDatabase& db, const QString& tenant, DiagnosticLabSpecimenOrder& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HealthVault>(db).registerLabSpecimenAndReceipt(tenant, s, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"diagnostic_lab_specimens_", "analyte_panel_name", "Fasting Blood Glucose (mmol/L)"},
        {"diagnostic_lab_specimens_", "measured_result_value", 5.2},
        {"diagnostic_lab_specimens_", "ref_range_min", 3.9},
        {"diagnostic_lab_specimens_", "ref_range_max", 6.1},
        {"diagnostic_lab_specimens_", "panel_fee", 1800},
        {"diagnostic_lab_specimens_", "status", "collected_paid"},
    };
    m.names = named(&diagnosticLabSpecimenOrderFromJson, &diagnosticLabSpecimenOrderToJson,
                    &HealthVault::getDiagnosticLabSpecimens, &labResultFlag, kRegisterSpecimen, kReleaseReport);
    return m;
}

} // namespace zuvenika::test::conformance
