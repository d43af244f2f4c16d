#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSplitDental)(const QString&, DentalToothChartProcedure&, const QString&, const QString&,
                                                 FinancialDocument*, FinancialDocument*,
                                                 QString*) = &HealthVault::recordDentalProcedureWithSplitCover;

inline MemberRows dentalToothChartProcedureRows()
{
    MemberRows m;
    m.families = {
        // The co-pay receipt of a procedure without cover, the one document the tables count; the
        // split has its own test.
        {"dental_tooth_chart_procedures_",
         industryFamilyCalling(industry::kDentalSplitCoverPolicy,
                               [](VaultDatabase& db, const QString& tenant, DentalToothChartProcedure& d, bool,
                                  FinancialDocument* out, QString* error) {
                                   d.insurer_approved_cover = 0;
                                   return faceOf<HealthVault>(db).recordDentalProcedureWithSplitCover(tenant, d, "", "", out, nullptr,
                                                                                 error);
                               })},
    };
    m.outsideDefaults = {
        {"dental_tooth_chart_procedures_", "patient_name", ""},
        {"dental_tooth_chart_procedures_", "fdi_tooth_numbers", "FDI #16, #26"},
        {"dental_tooth_chart_procedures_", "clinical_procedure_and_lab", "Zirconia Crown + Root Canal"},
        {"dental_tooth_chart_procedures_", "gross_treatment_fee", 28000},
        {"dental_tooth_chart_procedures_", "insurer_approved_cover", 18000},
        {"dental_tooth_chart_procedures_", "status", "completed_split_billed"},
        {"dental_tooth_chart_procedures_", "procedure_number", ""},
        {"dental_tooth_chart_procedures_", "patient_copay_receipt_doc", ""},
        {"dental_tooth_chart_procedures_", "insurer_claim_invoice_doc", ""},
        {"dental_tooth_chart_procedures_", "currency", "KES"},
    };
    m.names = named(&dentalToothChartProcedureFromJson, &dentalToothChartProcedureToJson,
                    &HealthVault::getDentalToothChartProcedures, kSplitDental);
    return m;
}

} // namespace zuvenika::test::conformance
