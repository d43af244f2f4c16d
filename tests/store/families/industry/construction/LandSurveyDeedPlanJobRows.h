#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSurvey)(const QString&, LandSurveyDeedPlanJob&, bool, FinancialDocument*,
                                            QString*) = &ConstructionVault::certifyBeaconsAndInvoiceSurvey;

inline MemberRows landSurveyDeedPlanJobRows()
{
    MemberRows m;
    m.families = {
        {"land_survey_deed_jobs_",
         industryFamily(industry::kLandSurveyPolicy, &ConstructionVault::certifyBeaconsAndInvoiceSurvey)},
    };
    m.outsideDefaults = {
        {"land_survey_deed_jobs_", "parcel_lr_and_acreage_spec", QString::fromUtf8("LR 100/2000 · Kiambu · 5.0 Acres")},
        {"land_survey_deed_jobs_", "acres_surveyed", 5},
        {"land_survey_deed_jobs_", "survey_fee_per_acre", 18000},
        {"land_survey_deed_jobs_", "mutation_and_deed_plan_fee", 25000},
        {"land_survey_deed_jobs_", "licensed_surveyor_isk_ref", ""},
        {"land_survey_deed_jobs_", "beacons_verified_cleared", false},
        {"land_survey_deed_jobs_", "status", "beacons_certified_invoiced"},
    };
    m.names = named(&LandSurveyDeedPlanJob::id, &LandSurveyDeedPlanJob::tenant_id,
                    &LandSurveyDeedPlanJob::survey_job_number, &LandSurveyDeedPlanJob::land_owner_or_developer,
                    &LandSurveyDeedPlanJob::parcel_lr_and_acreage_spec, &LandSurveyDeedPlanJob::acres_surveyed,
                    &LandSurveyDeedPlanJob::survey_fee_per_acre, &LandSurveyDeedPlanJob::mutation_and_deed_plan_fee,
                    &LandSurveyDeedPlanJob::licensed_surveyor_isk_ref,
                    &LandSurveyDeedPlanJob::beacons_verified_cleared, &LandSurveyDeedPlanJob::invoice_doc_number,
                    &LandSurveyDeedPlanJob::status, &LandSurveyDeedPlanJob::currency,
                    &LandSurveyDeedPlanJob::created_at, &landSurveyDeedPlanJobFromJson, &landSurveyDeedPlanJobToJson,
                    &ConstructionVault::getLandSurveyDeedJobs,
                    static_cast<bool (*)(const LandSurveyDeedPlanJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const LandSurveyDeedPlanJob&)>(&industry::referenceSample), kSurvey);
    return m;
}

} // namespace zuvenika::test::conformance
