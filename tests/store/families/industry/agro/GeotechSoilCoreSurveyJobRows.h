/*
 * Builds the expected values for the soil-core survey record and runs no check itself. One
 * function fills a MemberRows with the billing policy and its vault operation, the field defaults,
 * the total those defaults book to, and a list of addresses. The tables are tied to each other by
 * the literal key geotech_soil_core_jobs_, which the compiler can't check, whereas a member
 * missing from the address list stops the build.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCertifySoilCores)(const QString&, GeotechSoilCoreSurveyJob&, bool, FinancialDocument*,
                                                      QString*) = &AgroVault::certifyGeotechAndInvoiceReport;

inline MemberRows geotechSoilCoreSurveyJobRows()
{
    MemberRows m;
    // The operation goes in as a bare member pointer with no lambda to adapt it, so a change to
    // its parameters has to remain a shape that industryFamily accepts.
    m.families = {
        {"geotech_soil_core_jobs_",
         industryFamily(industry::kSoilCorePolicy, &AgroVault::certifyGeotechAndInvoiceReport)},
    };
    // Field names here are plain strings, so renaming a member means editing its row by hand.
    m.outsideDefaults = {
        {"geotech_soil_core_jobs_", "borehole_and_lab_spec", QString::fromUtf8("4x 20m Core Boreholes · Triaxial & SPT Bearing")},
        {"geotech_soil_core_jobs_", "drilled_meters_total", 80},
        {"geotech_soil_core_jobs_", "rate_per_meter_drilled", 4200},
        {"geotech_soil_core_jobs_", "triaxial_lab_report_fee", 55000},
        {"geotech_soil_core_jobs_", "civil_geotech_eng_signed", false},
        {"geotech_soil_core_jobs_", "ebk_geotech_eng_ref", ""},
        {"geotech_soil_core_jobs_", "status", "geotech_certified_invoiced"},
    };
    // The amount follows from three rows above: 80 metres at 4200 is 336000, and the 55000 lab fee
    // makes 391000. Change one of them and this must change too.
    m.bookedDefaults = {{"geotech_soil_core_jobs_", 391000, "1100"}};
    // passesGate and referenceSample are cast to the signature taking this record, which picks one
    // exact function from each name.
    m.names = named(&GeotechSoilCoreSurveyJob::id, &GeotechSoilCoreSurveyJob::tenant_id,
                    &GeotechSoilCoreSurveyJob::geo_report_number,
                    &GeotechSoilCoreSurveyJob::developer_or_tower_project,
                    &GeotechSoilCoreSurveyJob::borehole_and_lab_spec, &GeotechSoilCoreSurveyJob::drilled_meters_total,
                    &GeotechSoilCoreSurveyJob::rate_per_meter_drilled,
                    &GeotechSoilCoreSurveyJob::triaxial_lab_report_fee,
                    &GeotechSoilCoreSurveyJob::civil_geotech_eng_signed,
                    &GeotechSoilCoreSurveyJob::ebk_geotech_eng_ref, &GeotechSoilCoreSurveyJob::invoice_doc_number,
                    &GeotechSoilCoreSurveyJob::status, &GeotechSoilCoreSurveyJob::currency,
                    &GeotechSoilCoreSurveyJob::created_at, &geotechSoilCoreSurveyJobFromJson,
                    &geotechSoilCoreSurveyJobToJson, &AgroVault::getGeotechSoilCoreJobs,
                    static_cast<bool (*)(const GeotechSoilCoreSurveyJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const GeotechSoilCoreSurveyJob&)>(&industry::referenceSample),
                    kCertifySoilCores);
    return m;
}

} // namespace zuvenika::test::conformance
