#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// A biogas digester by the cubic metre (at least five) plus the CHP genset and scrubber, handed
// over once the leak-pressure test passed and the NEMA commissioning reference is given.
#define ZUVENIKA_BIOGAS_DIGESTER_PLANT_PROJECT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, digester_project_number) \
    F(Text, farm_or_agro_industrial_client) \
    F(Text, digester_dome_and_chp_spec, "120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset") \
    F(Number, digester_volume_m3, 120) \
    F(Number, cost_per_cubic_meter, 14500) \
    F(Number, chp_genset_and_scrubber_fee, 680000) \
    F(Flag, nema_gas_leak_pressure_passed) \
    F(Text, nema_commissioning_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "pressure_tested_nema_commissioned")
ZUVENIKA_INDUSTRY_RECORD(BiogasDigesterPlantProject, biogasDigesterPlantProjectFromJson,
                         biogasDigesterPlantProjectToJson, ZUVENIKA_BIOGAS_DIGESTER_PLANT_PROJECT,
                         kBiogasDigesterPlantProjects, biogasDigesterPlantProjects, kBiogasPlantPolicy);

} // namespace zuvenika
