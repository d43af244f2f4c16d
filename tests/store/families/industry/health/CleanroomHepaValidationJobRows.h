/*
 * Sets cleanroom validation jobs out for the conformance tables in four parts: the billing family,
 * the expected defaults, the total booked from them and the list of members. The first three carry
 * the same table key as a plain string, which the compiler does not check, so a renamed table has
 * to be changed in each row.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCertifyCleanroom)(const QString&, CleanroomHepaValidationJob&, bool, const QString&,
                                                      FinancialDocument*,
                                                      QString*) = &HealthVault::verifyParticleCountAndBillCleanroom;

inline MemberRows cleanroomHepaValidationJobRows()
{
    MemberRows m;
    // industryFamily accepts billing methods with or without a string between the flag and the
    // document pointer; this one has it.
    m.families = {
        {"cleanroom_hepa_validation_jobs_",
         industryFamily(industry::kCleanroomPolicy, &HealthVault::verifyParticleCountAndBillCleanroom)},
    };
    // The specification text holds a middle dot, hence fromUtf8, and repeats the number 16, so it
    // belongs together with hepa_filters_validated.
    m.outsideDefaults = {
        {"cleanroom_hepa_validation_jobs_", "iso_class_and_hepa_spec",
         QString::fromUtf8("ISO-14644 Class 7 Sterile Fill Suite · 16 HEPA H14 DOP Scans + Air Changes")},
        {"cleanroom_hepa_validation_jobs_", "hepa_filters_validated", 16},
        {"cleanroom_hepa_validation_jobs_", "rate_per_hepa_filter_test", 22500},
        {"cleanroom_hepa_validation_jobs_", "laser_particle_count_and_report_fee", 90000},
        {"cleanroom_hepa_validation_jobs_", "particle_count_per_cubic_meter", 124000},
        {"cleanroom_hepa_validation_jobs_", "iso14644_validator_cert_ref", ""},
        {"cleanroom_hepa_validation_jobs_", "status", "iso14644_hepa_validated"},
    };
    // 16 filters at 22500 make 360000, and the 90000 count and report fee gives 450000. The
    // particle count plays no part in the sum.
    m.bookedDefaults = {{"cleanroom_hepa_validation_jobs_", 450000, "1010"}};
    // The getter is listed by bare address, which works while it has a single overload; passesGate
    // and referenceSample have one per record type and need the casts.
    m.names = named(&CleanroomHepaValidationJob::id, &CleanroomHepaValidationJob::tenant_id,
                    &CleanroomHepaValidationJob::cleanroom_cert_number,
                    &CleanroomHepaValidationJob::pharma_or_semicon_facility_client,
                    &CleanroomHepaValidationJob::iso_class_and_hepa_spec,
                    &CleanroomHepaValidationJob::hepa_filters_validated,
                    &CleanroomHepaValidationJob::rate_per_hepa_filter_test,
                    &CleanroomHepaValidationJob::laser_particle_count_and_report_fee,
                    &CleanroomHepaValidationJob::particle_count_per_cubic_meter,
                    &CleanroomHepaValidationJob::iso14644_validator_cert_ref,
                    &CleanroomHepaValidationJob::receipt_doc_number, &CleanroomHepaValidationJob::status,
                    &CleanroomHepaValidationJob::currency, &CleanroomHepaValidationJob::created_at,
                    &cleanroomHepaValidationJobFromJson, &cleanroomHepaValidationJobToJson,
                    &HealthVault::getCleanroomHepaValidationJobs,
                    static_cast<bool (*)(const CleanroomHepaValidationJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const CleanroomHepaValidationJob&)>(&industry::referenceSample),
                    kCertifyCleanroom);
    return m;
}

} // namespace zuvenika::test::conformance
