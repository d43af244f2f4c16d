/*
 * Gives the shared tables their data on locomotive overhaul jobs: the operation that bills them
 * and its policy, the defaults of a record, the sum those defaults come to, and the members that
 * have to exist. The parts fail in different ways: a wrong name or signature stops the build,
 * while a wrong key, column name or amount is text or a number that the compiler accepts. The
 * function keeps nothing between calls.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kClearLoco)(const QString&, RailwayLocomotiveOverhaulJob&, bool, FinancialDocument*,
                                               QString*) = &TransportVault::verifyUltrasonicAndInvoiceLoco;

inline MemberRows railwayLocomotiveOverhaulJobRows()
{
    MemberRows m;
    m.families = {
        {"railway_locomotive_overhaul_jobs_",
         industryFamily(industry::kLocoOverhaulPolicy, &TransportVault::verifyUltrasonicAndInvoiceLoco)},
    };
    // A default changed in the record has to be changed here as well, and in the booked total when
    // it is one of the figures billed. The flag for the ultrasonic test and signature is false, so
    // the sign-off is not assumed. The middle dot in the class text is the reason for fromUtf8.
    m.outsideDefaults = {
        {"railway_locomotive_overhaul_jobs_", "loco_class_and_bogie_spec", QString::fromUtf8("DF8B 3,300kW Freight Loco · 6-Axle Bogie Ultrasonic NDT + Brake Overhaul")},
        {"railway_locomotive_overhaul_jobs_", "axles_overhauled", 6},
        {"railway_locomotive_overhaul_jobs_", "rate_per_axle_overhaul", 340000},
        {"railway_locomotive_overhaul_jobs_", "ultrasonic_ndt_and_wheel_turn_fee", 260000},
        {"railway_locomotive_overhaul_jobs_", "ultrasonic_ndt_and_krc_signed", false},
        {"railway_locomotive_overhaul_jobs_", "krc_rolling_stock_inspector_ref", ""},
        {"railway_locomotive_overhaul_jobs_", "status", "krc_ultrasonic_axle_cleared"},
    };
    // 6 axles x 340000 = 2040000, plus the test and wheel turning fee 260000, gives 2300000. With
    // 4 axles the same sum would be 1620000.
    m.bookedDefaults = {{"railway_locomotive_overhaul_jobs_", 2300000, "1100"}};
    // A new field is not picked up by itself: it has to be added to this list before its removal
    // or renaming can break the build here.
    m.names = named(&RailwayLocomotiveOverhaulJob::id, &RailwayLocomotiveOverhaulJob::tenant_id,
                    &RailwayLocomotiveOverhaulJob::loco_job_number,
                    &RailwayLocomotiveOverhaulJob::rail_operator_or_freight_client,
                    &RailwayLocomotiveOverhaulJob::loco_class_and_bogie_spec,
                    &RailwayLocomotiveOverhaulJob::axles_overhauled,
                    &RailwayLocomotiveOverhaulJob::rate_per_axle_overhaul,
                    &RailwayLocomotiveOverhaulJob::ultrasonic_ndt_and_wheel_turn_fee,
                    &RailwayLocomotiveOverhaulJob::ultrasonic_ndt_and_krc_signed,
                    &RailwayLocomotiveOverhaulJob::krc_rolling_stock_inspector_ref,
                    &RailwayLocomotiveOverhaulJob::invoice_doc_number, &RailwayLocomotiveOverhaulJob::status,
                    &RailwayLocomotiveOverhaulJob::currency, &RailwayLocomotiveOverhaulJob::created_at,
                    &railwayLocomotiveOverhaulJobFromJson, &railwayLocomotiveOverhaulJobToJson,
                    &TransportVault::getRailwayLocomotiveJobs,
                    static_cast<bool (*)(const RailwayLocomotiveOverhaulJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const RailwayLocomotiveOverhaulJob&)>(&industry::referenceSample),
                    kClearLoco);
    return m;
}

} // namespace zuvenika::test::conformance
