/*
 * Lists the billing route, starting values and expected total of a relocation job for the shared
 * conformance tables. The policy and the operation are bound in the family entry, and the other
 * rows find that family through the repeated string key. This record has no clearance reference
 * among its fields or default rows, only a signed flag, yet it still provides a referenceSample
 * overload like its neighbours. kRelocate fixes the operation's signature and is handed to the
 * name list with the fields.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRelocate)(const QString&, CommercialRelocationMoveJob&, bool, const QString&,
                                              FinancialDocument*, QString*) = &TransportVault::signInventoryAndBillRelocation;

inline MemberRows commercialRelocationMoveJobRows()
{
    MemberRows m;
    m.families = {
        {"commercial_relocation_jobs_",
         industryFamily(industry::kRelocationMovePolicy, &TransportVault::signInventoryAndBillRelocation)},
    };
    // The 35 in the route text is only wording; the quantity that enters the total is
    // volume_cubic_meters, so the two must be kept in step by hand.
    m.outsideDefaults = {
        {"commercial_relocation_jobs_", "route_and_packing_spec", QString::fromUtf8("Westlands to Karen · 35 cbm Crated Office & Art")},
        {"commercial_relocation_jobs_", "volume_cubic_meters", 35},
        {"commercial_relocation_jobs_", "rate_per_cubic_meter", 4500},
        {"commercial_relocation_jobs_", "transit_insurance_premium", 22500},
        {"commercial_relocation_jobs_", "pre_load_condition_inventory_signed", false},
        {"commercial_relocation_jobs_", "status", "packed_insured_settled"},
    };
    // 35 cubic meters x 4500 = 157500, plus the 22500 premium, comes to 180000. The last column is
    // "1020" here, while several sibling records use "1010", so don't copy this row from one of
    // them unchanged.
    m.bookedDefaults = {{"commercial_relocation_jobs_", 180000, "1020"}};
    // A bare &industry::passesGate would not say which record type is meant; the cast settles it,
    // and fails to compile if no version accepts this record.
    m.names = named(&CommercialRelocationMoveJob::id, &CommercialRelocationMoveJob::tenant_id,
                    &CommercialRelocationMoveJob::move_job_number,
                    &CommercialRelocationMoveJob::client_or_corporate_office,
                    &CommercialRelocationMoveJob::route_and_packing_spec,
                    &CommercialRelocationMoveJob::volume_cubic_meters,
                    &CommercialRelocationMoveJob::rate_per_cubic_meter,
                    &CommercialRelocationMoveJob::transit_insurance_premium,
                    &CommercialRelocationMoveJob::pre_load_condition_inventory_signed,
                    &CommercialRelocationMoveJob::receipt_doc_number, &CommercialRelocationMoveJob::status,
                    &CommercialRelocationMoveJob::currency, &CommercialRelocationMoveJob::created_at,
                    &commercialRelocationMoveJobFromJson, &commercialRelocationMoveJobToJson,
                    &TransportVault::getCommercialRelocationJobs,
                    static_cast<bool (*)(const CommercialRelocationMoveJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const CommercialRelocationMoveJob&)>(&industry::referenceSample),
                    kRelocate);
    return m;
}

} // namespace zuvenika::test::conformance
