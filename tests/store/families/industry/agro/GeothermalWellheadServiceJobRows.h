/*
 * Describes what a default geothermal wellhead job should look like and what it should bill. The
 * single function gathers the policy and operation, the default field values, the booked total and
 * the addresses of the record's members and helpers into one MemberRows, returned by value. Rows
 * in the first three tables share the key geothermal_wellhead_service_jobs_, so its spelling has
 * to stay the same in all of them.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kHandOverSteam)(const QString&, GeothermalWellheadServiceJob&, bool, const QString&,
                                                   FinancialDocument*, QString*) = &AgroVault::verifySteamPressureAndBillGeo;

// Being inline, it can be defined in this header and included from several source files without a
// duplicate definition at link time.
inline MemberRows geothermalWellheadServiceJobRows()
{
    MemberRows m;
    // This operation takes one more text argument, between the bool and the document, than the
    // soil-core one does, yet both are handed straight to industryFamily, which therefore has to
    // accept either shape.
    m.families = {
        {"geothermal_wellhead_service_jobs_",
         industryFamily(industry::kGeothermalWellheadPolicy, &AgroVault::verifySteamPressureAndBillGeo)},
    };
    // The pressure is a fraction, 16.4, while the count and the fees are whole numbers, so the
    // value column has to hold both kinds as well as text.
    m.outsideDefaults = {
        {"geothermal_wellhead_service_jobs_", "well_pad_and_separator_spec", "Olkaria OW-914B Steam Separator Descaling + Enthalpy Discharge Test"},
        {"geothermal_wellhead_service_jobs_", "wellheads_tested", 3},
        {"geothermal_wellhead_service_jobs_", "rate_per_wellhead", 520000},
        {"geothermal_wellhead_service_jobs_", "silica_descaling_and_valves_fee", 240000},
        {"geothermal_wellhead_service_jobs_", "wellhead_steam_pressure_bar", 16.4},
        {"geothermal_wellhead_service_jobs_", "epra_geothermal_engineer_ref", ""},
        {"geothermal_wellhead_service_jobs_", "status", "epra_steam_pressure_cleared"},
    };
    // Three wellheads at 520000 come to 1560000, and the 240000 descaling fee brings it to
    // 1800000. The steam pressure plays no part in the sum.
    m.bookedDefaults = {{"geothermal_wellhead_service_jobs_", 1800000, "1010"}};
    // The getter is listed by its plain address, which pins its name but not its parameters;
    // kHandOverSteam at the end carries a fully spelled-out signature.
    m.names = named(&GeothermalWellheadServiceJob::id, &GeothermalWellheadServiceJob::tenant_id,
                    &GeothermalWellheadServiceJob::wellhead_job_number,
                    &GeothermalWellheadServiceJob::geothermal_utility_client,
                    &GeothermalWellheadServiceJob::well_pad_and_separator_spec,
                    &GeothermalWellheadServiceJob::wellheads_tested, &GeothermalWellheadServiceJob::rate_per_wellhead,
                    &GeothermalWellheadServiceJob::silica_descaling_and_valves_fee,
                    &GeothermalWellheadServiceJob::wellhead_steam_pressure_bar,
                    &GeothermalWellheadServiceJob::epra_geothermal_engineer_ref,
                    &GeothermalWellheadServiceJob::receipt_doc_number, &GeothermalWellheadServiceJob::status,
                    &GeothermalWellheadServiceJob::currency, &GeothermalWellheadServiceJob::created_at,
                    &geothermalWellheadServiceJobFromJson, &geothermalWellheadServiceJobToJson,
                    &AgroVault::getGeothermalWellheadJobs,
                    static_cast<bool (*)(const GeothermalWellheadServiceJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const GeothermalWellheadServiceJob&)>(&industry::referenceSample),
                    kHandOverSteam);
    return m;
}

} // namespace zuvenika::test::conformance
