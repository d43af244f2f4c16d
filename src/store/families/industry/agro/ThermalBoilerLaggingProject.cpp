/*
 * Charges a plant for lagging its boiler, by area plus a fixed fee, and holds the invoice back
 * until the vessel's certificate is in order. The macro links the reading functions and the
 * certifying operation to the policy, which holds the pricing, the gate and the texts. The
 * policy's initialisers must stay in the order in which its members are declared, as the language
 * requires.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"

namespace zuvenika {

using Lagging = ThermalBoilerLaggingProject;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getThermalBoilerLaggingProjects, AgroVault::sharedThermalBoilerLaggingProjects,
                          AgroVault::certifyDoshAndInvoiceBoilerLagging, kBoilerLaggingPolicy);
// At the record's defaults, 140 sqm at 6,500 is 910,000, and the 190,000 fee brings it to
// 1,100,000. The floor applies to the area only: half a square metre is charged as one, with the
// fee added unchanged. The gate needs the verified flag and the certificate reference together.
const Policy<Lagging> industry::kBoilerLaggingPolicy{
    .party = &Lagging::factory_or_plant_client,
    .amount = {.quantity = &Lagging::insulated_area_sqm, .floor = 1, .rate = &Lagging::rate_per_sqm,
               .fee = &Lagging::dosh_hydro_test_and_refractory_fee},
    .gate = {.flag = &Lagging::dosh_pressure_vessel_cert_verified, .reference = &Lagging::dosh_boiler_cert_ref,
             .text = "DOSH Pressure-Vessel Gate Blocked: Valid DOSH boiler inspection certificate and hot-surface "
                     "lagging sign-off are required before handover.", .sample = "DOSH-PV-BLR-2026-812"},
    .document = &Lagging::invoice_doc_number,
    .notes = {"Boiler Lagging %1 (%2 · %3 sqm · DOSH %4)",
              {&Lagging::lagging_project_number, &Lagging::insulation_and_refractory_spec,
               {&Lagging::insulated_area_sqm, 1}, &Lagging::dosh_boiler_cert_ref}},
    .lines = {{{"%1 — Steam Boiler Lagging & Refractory Lining (%2 sqm)",
                {&Lagging::lagging_project_number, {&Lagging::insulated_area_sqm, 1}}}, "job"}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)",
                {&Lagging::lagging_project_number, &Lagging::factory_or_plant_client, &Lagging::dosh_boiler_cert_ref,
                 &Lagging::currency, Arg<Lagging>::amount(0)}},
    .firstCheck = "Enter factory/plant client and valid thermal lagging sq-meter rate.",
    .failure = "Failed to issue thermal boiler lagging invoice.", .auditType = "boiler_lagging_dosh_certified"};

} // namespace zuvenika
