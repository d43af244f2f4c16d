/*
 * Bills wind turbine servicing from a declarative policy. The macro attaches the vault's list,
 * shared and billing methods to it, and the policy points at the record fields that give the
 * price, the safety gate and the printed texts. The macro can name the policy ahead of its
 * definition because a definition qualified with its namespace needs an earlier declaration there.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"

namespace zuvenika {

using Turbine = WindTurbineMaintenanceJob;
ZUVENIKA_INDUSTRY_BILL(EnergyVault::getWindTurbineMaintenanceJobs, EnergyVault::sharedWindTurbineMaintenanceJobs,
                       EnergyVault::verifyGwoTorqueAndBillTurbine, kWindTurbinePolicy);
// The defaults give 4 × 310000 + 160000 = 1400000; the fee is added once per job, not per turbine.
// The gate pairs the sign-off flag with the technician's reference, and that reference is also
// printed in the notes.
const Policy<Turbine> industry::kWindTurbinePolicy{
    .party = &Turbine::wind_farm_operator_client, .amount = {.count = &Turbine::turbines_serviced,
               .rate = &Turbine::service_rate_per_turbine, .fee = &Turbine::rope_access_and_torque_cal_fee},
    .gate = {.flag = &Turbine::gwo_safety_and_torque_cal_signed, .reference = &Turbine::gwo_lead_technician_cert_ref,
             .text = "Wind Turbine GWO Torque Gate Blocked: GWO rope-access safety sign-off, calibrated nacelle "
                     "bolt-torque log, and lead tech cert ref are required before re-energizing.",
             .sample = "GWO-TRQ-LTW-2026-582"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Turbine::receipt_doc_number,
    .notes = {"Wind Turbine %1 (%2 · %3 turbines · %4)",
              {&Turbine::turbine_job_number, &Turbine::turbine_model_and_blade_spec, &Turbine::turbines_serviced,
               &Turbine::gwo_lead_technician_cert_ref}},
    .lines = {{{"%1 — Wind Turbine Blade Rope-Access & Nacelle Torque Service (%2x)",
                {&Turbine::turbine_job_number, &Turbine::turbines_serviced}}, "job"}},
    .summary = {"Energized %1 (%2 · %3 turbines · %4 %5)",
                {&Turbine::turbine_job_number, &Turbine::wind_farm_operator_client, &Turbine::turbines_serviced,
                 &Turbine::currency, Arg<Turbine>::amount(0)}},
    .firstCheck = "Enter wind farm operator client and valid turbine service fee.",
    .failure = "Failed to issue wind turbine maintenance receipt.", .auditType = "wind_turbine_gwo_torque_cleared"};

} // namespace zuvenika
