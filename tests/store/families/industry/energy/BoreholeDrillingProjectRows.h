/*
 * Supplies the conformance tables with what they need to create, bill and check a borehole
 * project. The function fills one MemberRows by value, so nothing is shared between calls. Its
 * families entry pairs a policy with the vault call that does the billing, and the other lists
 * state defaults and the amount they come to. The table name string ties these lists together, so
 * it has to be spelled the same in each. Record members and functions are also named by address,
 * which turns a rename into a compile error here.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/EnergyVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kHandOverBorehole)(const QString&, BoreholeDrillingProject&, bool, FinancialDocument*,
                                                      QString*) = &EnergyVault::verifyWraAndInvoiceBorehole;

inline MemberRows boreholeDrillingProjectRows()
{
    // Each field below is assigned whole, so a second assignment to the same field would replace
    // its rows, not add to them.
    MemberRows m;
    // The vault method is passed with its own class type. The constant above holds the same method
    // as a VaultDatabase member, a conversion that works because VaultDatabase derives from
    // EnergyVault.
    m.families = {
        {"borehole_drilling_projects_",
         industryFamily(industry::kBoreholeProjectPolicy, &EnergyVault::verifyWraAndInvoiceBorehole)},
    };
    // Each row is table, column, value. The spec text also says 220m, so change it together with
    // drilled_meters.
    m.outsideDefaults = {
        {"borehole_drilling_projects_", "casing_and_yield_spec",
         QString::fromUtf8("220m Drilled · Steel Casing · 12 m³/hr 24hr Yield")},
        {"borehole_drilling_projects_", "drilled_meters", 220},
        {"borehole_drilling_projects_", "rate_per_meter", 7500},
        {"borehole_drilling_projects_", "hydro_survey_and_pump_test_fee", 250000},
        {"borehole_drilling_projects_", "wra_permit_and_yield_log_verified", false},
        {"borehole_drilling_projects_", "wra_permit_number", ""},
        {"borehole_drilling_projects_", "status", "yield_tested_wra_handed_over"},
    };
    // Follows from the defaults above: 220 meters at 7500 is 1650000, and the 250000 fee brings it
    // to 1900000. A change to one of those three has to be carried here.
    m.bookedDefaults = {{"borehole_drilling_projects_", 1900000, "1100"}};
    // The casts pick the overload that takes this record, since passesGate and referenceSample
    // serve other records under the same names.
    m.names = named(&BoreholeDrillingProject::id, &BoreholeDrillingProject::tenant_id,
                    &BoreholeDrillingProject::borehole_project_number, &BoreholeDrillingProject::estate_or_farm_client,
                    &BoreholeDrillingProject::casing_and_yield_spec, &BoreholeDrillingProject::drilled_meters,
                    &BoreholeDrillingProject::rate_per_meter, &BoreholeDrillingProject::hydro_survey_and_pump_test_fee,
                    &BoreholeDrillingProject::wra_permit_and_yield_log_verified,
                    &BoreholeDrillingProject::wra_permit_number, &BoreholeDrillingProject::invoice_doc_number,
                    &BoreholeDrillingProject::status, &BoreholeDrillingProject::currency,
                    &BoreholeDrillingProject::created_at, &boreholeDrillingProjectFromJson,
                    &boreholeDrillingProjectToJson, &EnergyVault::getBoreholeDrillingProjects,
                    static_cast<bool (*)(const BoreholeDrillingProject&)>(&industry::passesGate),
                    static_cast<QString (*)(const BoreholeDrillingProject&)>(&industry::referenceSample),
                    kHandOverBorehole);
    return m;
}

} // namespace zuvenika::test::conformance
