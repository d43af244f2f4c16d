/*
 * Supplies the shared conformance tables with one MemberRows value for boiler lagging projects:
 * the invoicing operation under its policy, the defaults, the amount they bill and the addresses
 * of the record's members and functions. The prefix thermal_boiler_lagging_projects_ links the
 * family entry, the default rows and the booked row. The booked amount is worked out by hand from
 * the defaults, so it has to be recalculated whenever the area, rate or fee changes.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kHandOverLagging)(const QString&, ThermalBoilerLaggingProject&, bool, FinancialDocument*,
                                                     QString*) = &AgroVault::certifyDoshAndInvoiceBoilerLagging;

inline MemberRows thermalBoilerLaggingProjectRows()
{
    MemberRows m;
    // certifyDoshAndInvoiceBoilerLagging takes the gate flag and the document pointer in the
    // common order, so it can be handed over as it is.
    m.families = {
        {"thermal_boiler_lagging_projects_",
         industryFamily(industry::kBoilerLaggingPolicy, &AgroVault::certifyDoshAndInvoiceBoilerLagging)},
    };
    // The verified flag starts as false, so a record left at its defaults does not claim a checked
    // certificate.
    m.outsideDefaults = {
        {"thermal_boiler_lagging_projects_", "insulation_and_refractory_spec",
         "Rockwool 100mm + Aluminum Cladding + Firebrick Lining"},
        {"thermal_boiler_lagging_projects_", "insulated_area_sqm", 140},
        {"thermal_boiler_lagging_projects_", "rate_per_sqm", 6500},
        {"thermal_boiler_lagging_projects_", "dosh_hydro_test_and_refractory_fee", 190000},
        {"thermal_boiler_lagging_projects_", "dosh_pressure_vessel_cert_verified", false},
        {"thermal_boiler_lagging_projects_", "dosh_boiler_cert_ref", ""},
        {"thermal_boiler_lagging_projects_", "status", "dosh_certified_lagging_handed_over"},
    };
    // 140 square metres at 6,500 make 910,000, and the test and refractory fee of 190,000 brings
    // the total to 1,100,000.
    m.bookedDefaults = {{"thermal_boiler_lagging_projects_", 1100000, "1100"}};
    // Both industry functions are cast to the signature for this record to fix which version is
    // meant; the operation itself goes in through its typed pointer, so its signature is checked
    // as well.
    m.names = named(&ThermalBoilerLaggingProject::id, &ThermalBoilerLaggingProject::tenant_id,
                    &ThermalBoilerLaggingProject::lagging_project_number,
                    &ThermalBoilerLaggingProject::factory_or_plant_client,
                    &ThermalBoilerLaggingProject::insulation_and_refractory_spec,
                    &ThermalBoilerLaggingProject::insulated_area_sqm, &ThermalBoilerLaggingProject::rate_per_sqm,
                    &ThermalBoilerLaggingProject::dosh_hydro_test_and_refractory_fee,
                    &ThermalBoilerLaggingProject::dosh_pressure_vessel_cert_verified,
                    &ThermalBoilerLaggingProject::dosh_boiler_cert_ref,
                    &ThermalBoilerLaggingProject::invoice_doc_number, &ThermalBoilerLaggingProject::status,
                    &ThermalBoilerLaggingProject::currency, &ThermalBoilerLaggingProject::created_at,
                    &thermalBoilerLaggingProjectFromJson, &thermalBoilerLaggingProjectToJson,
                    &AgroVault::getThermalBoilerLaggingProjects,
                    static_cast<bool (*)(const ThermalBoilerLaggingProject&)>(&industry::passesGate),
                    static_cast<QString (*)(const ThermalBoilerLaggingProject&)>(&industry::referenceSample),
                    kHandOverLagging);
    return m;
}

} // namespace zuvenika::test::conformance
