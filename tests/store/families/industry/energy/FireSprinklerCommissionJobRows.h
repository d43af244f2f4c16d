/*
 * Tells the conformance tables how a sprinkler commissioning job is billed and what it looks like
 * when its columns are left at their defaults. A single function assembles the rows:
 * industryFamily receives the policy and the billing call, the default rows give the inputs, and
 * the booked row gives the sum they lead to. The names list then holds the record's members, its
 * JSON functions and its vault calls by address. Amounts are typed in by hand, so inputs and sum
 * must be edited together.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCommissionSprinkler)(const QString&, FireSprinklerCommissionJob&, bool, FinancialDocument*,
                                                         QString*) = &EnergyVault::verifyHydrostaticAndInvoiceSprinkler;

// Takes no arguments and touches no database. It only describes the record, and the billing call
// is handed on by address without being run here.
inline MemberRows fireSprinklerCommissionJobRows()
{
    MemberRows m;
    // The table name, with its trailing underscore, is repeated in every default row and in the
    // booked row, so a rename has to reach all of them.
    m.families = {
        {"fire_sprinkler_commission_jobs_",
         industryFamily(industry::kSprinklerCommissionPolicy, &EnergyVault::verifyHydrostaticAndInvoiceSprinkler)},
    };
    // The pressure default of 15.5 lies above the 14 bar named in the status text, so the two rows
    // agree. A default under 14 would contradict that status.
    m.outsideDefaults = {
        {"fire_sprinkler_commission_jobs_", "zone_and_clean_agent_spec", "8-Floor Wet Riser + 180 Sprinkler Heads + FM-200 Server Room"},
        {"fire_sprinkler_commission_jobs_", "suppression_zones_commissioned", 8},
        {"fire_sprinkler_commission_jobs_", "fee_per_zone", 210000},
        {"fire_sprinkler_commission_jobs_", "jockey_pump_and_hydro_test_fee", 170000},
        {"fire_sprinkler_commission_jobs_", "hydrostatic_pressure_bar", 15.5},
        {"fire_sprinkler_commission_jobs_", "county_fire_marshal_cert_ref", ""},
        {"fire_sprinkler_commission_jobs_", "status", "hydrostatic_14bar_commissioned"},
    };
    // 8 zones at 210000 give 1680000, and the single 170000 pump and test fee lifts it to 1850000.
    // With 9 zones the figure here would have to become 2060000.
    m.bookedDefaults = {{"fire_sprinkler_commission_jobs_", 1850000, "1100"}};
    // A new record member is not picked up by itself: it has to be added to this list by hand, and
    // until then the build does not notice its absence.
    m.names = named(&FireSprinklerCommissionJob::id, &FireSprinklerCommissionJob::tenant_id,
                    &FireSprinklerCommissionJob::sprinkler_job_number,
                    &FireSprinklerCommissionJob::commercial_tower_or_mall_client,
                    &FireSprinklerCommissionJob::zone_and_clean_agent_spec,
                    &FireSprinklerCommissionJob::suppression_zones_commissioned,
                    &FireSprinklerCommissionJob::fee_per_zone,
                    &FireSprinklerCommissionJob::jockey_pump_and_hydro_test_fee,
                    &FireSprinklerCommissionJob::hydrostatic_pressure_bar,
                    &FireSprinklerCommissionJob::county_fire_marshal_cert_ref,
                    &FireSprinklerCommissionJob::invoice_doc_number, &FireSprinklerCommissionJob::status,
                    &FireSprinklerCommissionJob::currency, &FireSprinklerCommissionJob::created_at,
                    &fireSprinklerCommissionJobFromJson, &fireSprinklerCommissionJobToJson,
                    &EnergyVault::getFireSprinklerCommissionJobs,
                    static_cast<bool (*)(const FireSprinklerCommissionJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const FireSprinklerCommissionJob&)>(&industry::referenceSample),
                    kCommissionSprinkler);
    return m;
}

} // namespace zuvenika::test::conformance
