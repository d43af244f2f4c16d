#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// A borehole by the drilled metre (at least ten) plus the survey and pump test, handed over once
// the drilling permit and the yield log are confirmed.
#define ZUVENIKA_BOREHOLE_DRILLING_PROJECT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, borehole_project_number) \
    F(Text, estate_or_farm_client) \
    F(Text, casing_and_yield_spec, "220m Drilled · Steel Casing · 12 m³/hr 24hr Yield") \
    F(Number, drilled_meters, 220) \
    F(Number, rate_per_meter, 7500) \
    F(Number, hydro_survey_and_pump_test_fee, 250000) \
    F(Flag, wra_permit_and_yield_log_verified) \
    F(Text, wra_permit_number) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "yield_tested_wra_handed_over")
ZUVENIKA_INDUSTRY_RECORD(BoreholeDrillingProject, boreholeDrillingProjectFromJson, boreholeDrillingProjectToJson,
                         ZUVENIKA_BOREHOLE_DRILLING_PROJECT, kBoreholeDrillingProjects, boreholeDrillingProjects,
                         kBoreholeProjectPolicy);

} // namespace zuvenika
