#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows diagnosticRadiologyOrderRows()
{
    MemberRows m;
    m.families = {
        {"diagnostic_radiology_orders_",
         industryFamilyCalling(industry::kRadiologyScanPolicy,
                               [](VaultDatabase& db, const QString& tenant, DiagnosticRadiologyOrder& r, bool,
                                  FinancialDocument* out, QString* error) {
                                   r.insurer_coverage_percent = 0;
                                   return faceOf<HealthVault>(db).billRadiologyScanAndSplitClaim(tenant, r, "", out, nullptr, error);
                               })},
    };
    m.outsideDefaults = {
        {"diagnostic_radiology_orders_", "scan_base_fee", 24000},
        {"diagnostic_radiology_orders_", "contrast_media_consumable_fee", 4500},
        {"diagnostic_radiology_orders_", "insurer_coverage_percent", 80},
        {"diagnostic_radiology_orders_", "radiologist_sign_off_ref", ""},
        {"diagnostic_radiology_orders_", "report_released", false},
        {"diagnostic_radiology_orders_", "status", "scan_billed_pending_report"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
