#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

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
    return m;
}

} // namespace zuvenika::test::conformance
