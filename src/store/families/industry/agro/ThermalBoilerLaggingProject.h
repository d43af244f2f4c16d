#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Boiler lagging by the insulated square metre (at least one) plus the hydro test and refractory,
// handed over once the pressure-vessel certificate is confirmed.
#define ZUVENIKA_THERMAL_BOILER_LAGGING_PROJECT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, lagging_project_number) \
    F(Text, factory_or_plant_client) \
    F(Text, insulation_and_refractory_spec, "Rockwool 100mm + Aluminum Cladding + Firebrick Lining") \
    F(Number, insulated_area_sqm, 140) \
    F(Number, rate_per_sqm, 6500) \
    F(Number, dosh_hydro_test_and_refractory_fee, 190000) \
    F(Flag, dosh_pressure_vessel_cert_verified) \
    F(Text, dosh_boiler_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "dosh_certified_lagging_handed_over")
ZUVENIKA_INDUSTRY_RECORD(ThermalBoilerLaggingProject, thermalBoilerLaggingProjectFromJson,
                         thermalBoilerLaggingProjectToJson, ZUVENIKA_THERMAL_BOILER_LAGGING_PROJECT,
                         kThermalBoilerLaggingProjects, thermalBoilerLaggingProjects, kBoilerLaggingPolicy);

} // namespace zuvenika
