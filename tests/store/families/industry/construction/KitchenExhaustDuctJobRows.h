/*
 * Produces the rows by which KitchenExhaustDuctJob takes part in the conformance tables. The
 * certify-and-bill operation is registered with its policy, then the expected defaults and booked
 * amounts are listed, and last come the addresses of the record's fields and functions. The
 * operation's extra QString after the bool is part of kDegreaseDuct's type, so dropping or
 * reordering that parameter stops the build. All of it is assembled in a local table that the
 * caller receives by value.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDegreaseDuct)(const QString&, KitchenExhaustDuctJob&, bool, const QString&,
                                                  FinancialDocument*,
                                                  QString*) = &ConstructionVault::certifyNfpaAndBillKitchenDuct;

inline MemberRows kitchenExhaustDuctJobRows()
{
    MemberRows m;
    // The trailing underscore belongs to the key. It is repeated exactly in the rows below, and
    // since keys are plain text the compiler would not notice one that differed.
    m.families = {
        {"kitchen_exhaust_duct_jobs_",
         industryFamily(industry::kKitchenDuctPolicy, &ConstructionVault::certifyNfpaAndBillKitchenDuct)},
    };
    m.outsideDefaults = {
        {"kitchen_exhaust_duct_jobs_", "hood_and_grease_trap_spec", "Main Extraction Hood + 24m Duct + 500L Grease Trap"},
        {"kitchen_exhaust_duct_jobs_", "linear_meters_cleaned", 24},
        {"kitchen_exhaust_duct_jobs_", "rate_per_linear_meter", 2800},
        {"kitchen_exhaust_duct_jobs_", "grease_trap_pump_out_fee", 18500},
        {"kitchen_exhaust_duct_jobs_", "nfpa_fire_code_grease_cleared", false},
        {"kitchen_exhaust_duct_jobs_", "nfpa_cert_number", ""},
        {"kitchen_exhaust_duct_jobs_", "status", "degreased_nfpa_certified"},
    };
    // The amount is the metered work plus the pump-out: 24 metres at 2800 make 67200, and 18500
    // more gives 85700. Raising the rate to 3000, for example, would require 90500.
    m.bookedDefaults = {{"kitchen_exhaust_duct_jobs_", 85700, "1020"}, {"kitchen_exhaust_duct_jobs_", 85700, "1020"}, {"kitchen_exhaust_duct_jobs_", 85700, "1020"}};
    // Besides listing the fields, this takes function addresses by exact type. The casts select
    // the const-reference forms for this record, so changing the return type or parameter of its
    // gate or sample is a compile error here.
    m.names = named(&KitchenExhaustDuctJob::id, &KitchenExhaustDuctJob::tenant_id,
                    &KitchenExhaustDuctJob::duct_job_number, &KitchenExhaustDuctJob::restaurant_or_hotel_name,
                    &KitchenExhaustDuctJob::hood_and_grease_trap_spec, &KitchenExhaustDuctJob::linear_meters_cleaned,
                    &KitchenExhaustDuctJob::rate_per_linear_meter, &KitchenExhaustDuctJob::grease_trap_pump_out_fee,
                    &KitchenExhaustDuctJob::nfpa_fire_code_grease_cleared, &KitchenExhaustDuctJob::nfpa_cert_number,
                    &KitchenExhaustDuctJob::receipt_doc_number, &KitchenExhaustDuctJob::status,
                    &KitchenExhaustDuctJob::currency, &KitchenExhaustDuctJob::created_at,
                    &kitchenExhaustDuctJobFromJson, &kitchenExhaustDuctJobToJson,
                    &ConstructionVault::getKitchenExhaustDuctJobs,
                    static_cast<bool (*)(const KitchenExhaustDuctJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const KitchenExhaustDuctJob&)>(&industry::referenceSample), kDegreaseDuct);
    return m;
}

} // namespace zuvenika::test::conformance
