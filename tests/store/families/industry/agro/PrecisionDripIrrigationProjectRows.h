/*
 * Sets out what the drip irrigation project record should default to and what billing that default
 * should book. The returned MemberRows joins two kinds of evidence: literal rows, which can only
 * be compared when a program runs, and addresses of fields and functions, which are checked as
 * soon as this header is compiled. A new field therefore needs an address in the last list and, if
 * it has a stated default, a row in the second table.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCommissionIrrigation)(const QString&, PrecisionDripIrrigationProject&, bool,
                                                          FinancialDocument*,
                                                          QString*) = &AgroVault::verifyUniformityAndInvoiceIrrigation;

inline MemberRows precisionDripIrrigationProjectRows()
{
    MemberRows m;
    // The operation has the same parameter shape as the soil-core and nut-lot ones, with no text
    // argument between the bool and the document, so it needs no adapting lambda.
    m.families = {
        {"precision_drip_irrigation_projects_",
         industryFamily(industry::kDripIrrigationPolicy, &AgroVault::verifyUniformityAndInvoiceIrrigation)},
    };
    // This record has a sign-off flag but no certificate reference, so there is no empty-text row
    // of the kind the other billed records here have. Uniformity is written as a percentage, 93.5,
    // and not as the fraction 0.935.
    m.outsideDefaults = {
        {"precision_drip_irrigation_projects_", "drip_line_and_fertigation_spec", "5-Acre Drip Laterals + Venturi Fertigation Injector"},
        {"precision_drip_irrigation_projects_", "irrigated_acres", 5},
        {"precision_drip_irrigation_projects_", "cost_per_acre", 145000},
        {"precision_drip_irrigation_projects_", "fertigation_injector_fee", 95000},
        {"precision_drip_irrigation_projects_", "emitter_uniformity_percent", 93.5},
        {"precision_drip_irrigation_projects_", "agronomist_handover_signed", false},
        {"precision_drip_irrigation_projects_", "status", "pressure_tested_handed_over"},
    };
    // 5 acres at 145000 is 725000, and the 95000 injector fee makes 820000. With 6 acres as the
    // default, the figure here would have to be 965000.
    m.bookedDefaults = {{"precision_drip_irrigation_projects_", 820000, "1100"}};
    // Both JSON functions are listed by address alone, so this line needs each name to stand for
    // one function; an added overload would make the plain address ambiguous and call for a cast
    // like those below.
    m.names = named(&PrecisionDripIrrigationProject::id, &PrecisionDripIrrigationProject::tenant_id,
                    &PrecisionDripIrrigationProject::irrigation_project_number,
                    &PrecisionDripIrrigationProject::farm_or_greenhouse_client,
                    &PrecisionDripIrrigationProject::drip_line_and_fertigation_spec,
                    &PrecisionDripIrrigationProject::irrigated_acres, &PrecisionDripIrrigationProject::cost_per_acre,
                    &PrecisionDripIrrigationProject::fertigation_injector_fee,
                    &PrecisionDripIrrigationProject::emitter_uniformity_percent,
                    &PrecisionDripIrrigationProject::agronomist_handover_signed,
                    &PrecisionDripIrrigationProject::invoice_doc_number, &PrecisionDripIrrigationProject::status,
                    &PrecisionDripIrrigationProject::currency, &PrecisionDripIrrigationProject::created_at,
                    &precisionDripIrrigationProjectFromJson, &precisionDripIrrigationProjectToJson,
                    &AgroVault::getPrecisionDripIrrigationProjects,
                    static_cast<bool (*)(const PrecisionDripIrrigationProject&)>(&industry::passesGate),
                    static_cast<QString (*)(const PrecisionDripIrrigationProject&)>(&industry::referenceSample),
                    kCommissionIrrigation);
    // The rows are handed back by value, so the caller owns them and nothing here outlives the
    // call.
    return m;
}

} // namespace zuvenika::test::conformance
