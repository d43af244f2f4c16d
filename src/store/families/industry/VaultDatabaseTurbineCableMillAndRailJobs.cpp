// Wind turbine servicing, subsea wavelength leases, geothermal wellheads, sugar dispatches, isotope
// doses and locomotive overhauls: data for the verify-and-bill kit, each an unpaid invoice or a paid
// receipt once its gate is met.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/TurbineCableMillAndRailJobs.h"

namespace zuvenika {

using namespace industry;

using Turbine = WindTurbineMaintenanceJob;
// A receipt family, so this macro, the Receipt variant and receipt_doc_number in the policy belong
// together and change together.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getWindTurbineMaintenanceJobs, VaultDatabase::sharedWindTurbineMaintenanceJobs,
                       VaultDatabase::verifyGwoTorqueAndBillTurbine, kWindTurbinePolicy);
// The gate needs both the signed flag and the technician reference; there is no reading to
// compare, so the torque log counts only through the flag. Turbines are multiplied by the rate and
// the rope-access fee is added once: 3 at 200,000 plus 50,000 come to 650,000. When the caller
// gives no payment method, the receipt says "Bank Transfer". The last summary argument is the
// billed amount and not a field of the record, so it follows the same arithmetic as the document.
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

using Lease = SubseaCableWavelengthLease;
// The invoice form, since the policy below names no variant and no fallback payment method:
// nothing is paid when the lease is turned up.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getSubseaCableWavelengthLeases,
                          VaultDatabase::sharedSubseaCableWavelengthLeases,
                          VaultDatabase::verifyOtdrAndInvoiceSubseaLease, kSubseaLeasePolicy);
const Policy<Lease> industry::kSubseaLeasePolicy{
    .party = &Lease::carrier_or_hyperscaler_client, .amount = {.count = &Lease::wavelengths_leased,
               .rate = &Lease::monthly_rate_per_100g, .fee = &Lease::cross_connect_and_otdr_fee},
    .gate = {.measure = &Lease::otdr_attenuation_db_per_km, .atMost = 0.22,
             .reference = &Lease::cak_landing_station_cert_ref,
             .text = "Subsea CLS OTDR Attenuation Gate Blocked: OTDR fiber loss <= 0.22 dB/km and CAK Cable Landing "
                     "Station clearance ref are required before wavelength turn-up.",
             .sample = "CAK-CLS-OTDR-2026-304"},
    .document = &Lease::invoice_doc_number,
    .notes = {"Subsea CLS %1 (%2 · %3 dB/km · %4)",
              {&Lease::wavelength_lease_number, &Lease::route_and_capacity_spec,
               {&Lease::otdr_attenuation_db_per_km, 2}, &Lease::cak_landing_station_cert_ref}},
    .lines = {{{"%1 — Subsea Fiber CLS 100G Wavelength Lease (%2x · %3 dB/km)",
                {&Lease::wavelength_lease_number, &Lease::wavelengths_leased, {&Lease::otdr_attenuation_db_per_km, 2}}},
               "lease"}},
    .summary = {"Turned up %1 (%2 · %3 dB/km · %4 %5)",
                {&Lease::wavelength_lease_number, &Lease::carrier_or_hyperscaler_client,
                 {&Lease::otdr_attenuation_db_per_km, 2}, &Lease::currency, Arg<Lease>::amount(0)}},
    .firstCheck = "Enter carrier/hyperscaler client and valid 100G wavelength lease rate.",
    .failure = "Failed to issue subsea wavelength lease invoice.", .auditType = "subsea_cls_otdr_cleared"};

using Wellhead = GeothermalWellheadServiceJob;
// Here a measured gate is combined with a receipt. The kind of gate and the kind of document are
// independent choices, the first made in the policy's gate and the second by this macro together
// with the variant.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getGeothermalWellheadJobs, VaultDatabase::sharedGeothermalWellheadJobs,
                       VaultDatabase::verifySteamPressureAndBillGeo, kGeothermalWellheadPolicy);
// Pressure has to reach the minimum: 12.0 bar passes, 11.9 is blocked, and the engineer reference
// must be given too. The texts round to one decimal, so 11.96 reads as 12.0 bar but does not meet
// the limit. The descaling fee is added once however many wellheads are tested: 2 at 300,000 plus
// 80,000 come to 680,000. The line text repeats the count and the pressure, so the receipt itself
// shows what was tested.
const Policy<Wellhead> industry::kGeothermalWellheadPolicy{
    .party = &Wellhead::geothermal_utility_client, .amount = {.count = &Wellhead::wellheads_tested,
               .rate = &Wellhead::rate_per_wellhead, .fee = &Wellhead::silica_descaling_and_valves_fee},
    .gate = {.measure = &Wellhead::wellhead_steam_pressure_bar, .atLeast = 12,
             .reference = &Wellhead::epra_geothermal_engineer_ref,
             .text = "Geothermal Wellhead Pressure Gate Blocked: Stabilized wellhead steam pressure >= 12.0 bar and "
                     "EPRA geothermal engineer ref are required before steam handover.",
             .sample = "EPRA-GEO-STM-2026-812"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Wellhead::receipt_doc_number,
    .notes = {"Geothermal Steam %1 (%2 · %3 bar · %4)",
              {&Wellhead::wellhead_job_number, &Wellhead::well_pad_and_separator_spec,
               {&Wellhead::wellhead_steam_pressure_bar, 1}, &Wellhead::epra_geothermal_engineer_ref}},
    .lines = {{{"%1 — Geothermal Wellhead Descaling & Steam Discharge Test (%2 wells · %3 bar)",
                {&Wellhead::wellhead_job_number, &Wellhead::wellheads_tested,
                 {&Wellhead::wellhead_steam_pressure_bar, 1}}},
               "job"}},
    .summary = {"Handed over %1 (%2 · %3 bar · %4 %5)",
                {&Wellhead::wellhead_job_number, &Wellhead::geothermal_utility_client,
                 {&Wellhead::wellhead_steam_pressure_bar, 1}, &Wellhead::currency, Arg<Wellhead>::amount(0)}},
    .firstCheck = "Enter geothermal utility client and valid wellhead service fee.",
    .failure = "Failed to issue geothermal wellhead service receipt.", .auditType = "geothermal_wellhead_epra_cleared"};

using Sugar = SugarMillCrushingBatch;
// The document number goes to invoice_doc_number and no payment method is taken, so the
// distributor still owes the amount after dispatch.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getSugarMillCrushingBatches, VaultDatabase::sharedSugarMillCrushingBatches,
                          VaultDatabase::verifyPolSucroseAndInvoiceSugar, kSugarMillPolicy);
// Sucrose must be at least 11.5 percent, so 11.5 passes and 11.4 is blocked, and the laboratory
// certificate reference is needed as well. In the texts "%3% Pol" is the third argument followed
// by a plain percent sign, which gives "11.5% Pol". The levy fee is for the batch and not for each
// bag: 600 bags at 6,000 plus 20,000 come to 3,620,000. The money kind is set to goods because
// bags are sold; the service policies in this file leave it out and take the default.
const Policy<Sugar> industry::kSugarMillPolicy{
    .party = &Sugar::wholesale_distributor_or_outgrower, .amount = {.count = &Sugar::fifty_kg_bags_produced,
               .rate = &Sugar::mill_gate_price_per_bag, .fee = &Sugar::cane_lab_and_afa_levy_fee},
    .gate = {.measure = &Sugar::pol_sucrose_percent, .atLeast = 11.5,
             .reference = &Sugar::afa_sugar_directorate_cert_ref,
             .text = "Sugar Mill Pol-Sucrose Gate Blocked: Cane juice Pol-sucrose >= 11.5% and AFA Sugar Directorate "
                     "lab cert ref are required before mill dispatch.",
             .sample = "AFA-SUG-POL-2026-447"},
    .document = &Sugar::invoice_doc_number,
    .notes = {"Sugar Mill Batch %1 (%2 · %3% Pol · %4)",
              {&Sugar::sugar_batch_number, &Sugar::cane_zone_and_sugar_grade_spec, {&Sugar::pol_sucrose_percent, 1},
               &Sugar::afa_sugar_directorate_cert_ref}},
    .lines = {{{"%1 — Mill-White Sugar Dispatch (%2 x 50kg · %3% Pol)",
                {&Sugar::sugar_batch_number, &Sugar::fifty_kg_bags_produced, {&Sugar::pol_sucrose_percent, 1}}},
               "batch"}},
    .summary = {"Dispatched %1 (%2 · %3% Pol · %4 %5)",
                {&Sugar::sugar_batch_number, &Sugar::wholesale_distributor_or_outgrower,
                 {&Sugar::pol_sucrose_percent, 1}, &Sugar::currency, Arg<Sugar>::amount(0)}},
    .firstCheck = "Enter wholesale distributor/outgrower and valid sugar mill bag pricing.",
    .failure = "Failed to issue sugar mill dispatch invoice.", .auditType = "sugar_mill_pol_sucrose_cleared",
    .money = FamilyMoney::Kind::Goods};

using Dose = NuclearMedicineDoseOrder;
// Doses are billed with a receipt. The policy gives no fallback method, unlike the turbine and
// wellhead receipts, so a blank method is left to the kit's default.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getNuclearMedicineDoseOrders, VaultDatabase::sharedNuclearMedicineDoseOrders,
                       VaultDatabase::verifyKnraAssayAndBillIsotope, kIsotopeDosePolicy);
// Dispensing needs the signed assay flag together with the physicist reference. The activity
// itself is not compared with a number here, so the flag carries that result. The party may be a
// patient as well as a hospital, and the same name goes into the summary text. Although it ends in
// a receipt, the sale is marked as goods, which shows that the money kind does not follow from the
// variant. 4 doses at 45,000 plus a fee of 30,000 come to 210,000.
const Policy<Dose> industry::kIsotopeDosePolicy{
    .party = &Dose::oncology_hospital_or_patient_name, .amount = {.count = &Dose::isotope_doses_dispensed,
               .rate = &Dose::fee_per_isotope_dose, .fee = &Dose::cyclotron_shielding_and_physicist_fee},
    .gate = {.flag = &Dose::knra_assay_and_physicist_signed, .reference = &Dose::knra_radiation_physicist_ref,
             .text = "KNRA Radiation Safety Gate Blocked: Calibrated MBq dose-calibrator assay and KNRA medical "
                     "radiation physicist sign-off are required before isotope administration.",
             .sample = "KNRA-RAD-PET-2026-119"},
    .variant = Variant::Receipt, .document = &Dose::receipt_doc_number,
    .notes = {"Nuclear Med %1 (%2 · %3 doses · %4)",
              {&Dose::isotope_order_number, &Dose::isotope_and_scan_protocol_spec, &Dose::isotope_doses_dispensed,
               &Dose::knra_radiation_physicist_ref}},
    .lines = {{{"%1 — PET-CT Radiopharmaceutical Isotope Dispensing (%2 doses)",
                {&Dose::isotope_order_number, &Dose::isotope_doses_dispensed}}, "order"}},
    .summary = {"Dispensed %1 (%2 · %3 doses · %4 %5)",
                {&Dose::isotope_order_number, &Dose::oncology_hospital_or_patient_name, &Dose::isotope_doses_dispensed,
                 &Dose::currency, Arg<Dose>::amount(0)}},
    .firstCheck = "Enter oncology hospital/patient and valid radiopharmaceutical dose rate.",
    .failure = "Failed to issue nuclear medicine isotope receipt.", .auditType = "nuclear_med_knra_cleared",
    .money = FamilyMoney::Kind::Goods};

using Loco = RailwayLocomotiveOverhaulJob;
// The operator is invoiced and pays later, so this form goes with a policy that has neither a
// variant nor a fallback method.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getRailwayLocomotiveJobs, VaultDatabase::sharedRailwayLocomotiveJobs,
                          VaultDatabase::verifyUltrasonicAndInvoiceLoco, kLocoOverhaulPolicy);
// The inspection result enters as a signed flag, and the inspector reference must accompany it;
// neither replaces the other. Axles are the billed count, not locomotives: 6 axles at 150,000 plus
// a test fee of 40,000 come to 940,000. The same count is quoted in the notes, the line and the
// summary, each with its own argument list, so a changed marker in one text does not carry over to
// the others.
const Policy<Loco> industry::kLocoOverhaulPolicy{
    .party = &Loco::rail_operator_or_freight_client, .amount = {.count = &Loco::axles_overhauled,
               .rate = &Loco::rate_per_axle_overhaul, .fee = &Loco::ultrasonic_ndt_and_wheel_turn_fee},
    .gate = {.flag = &Loco::ultrasonic_ndt_and_krc_signed, .reference = &Loco::krc_rolling_stock_inspector_ref,
             .text = "Railway KRC Ultrasonic NDT Gate Blocked: Zero-flaw ultrasonic axle/rail NDT report and KRC "
                     "rolling-stock inspector sign-off are required before track clearance.",
             .sample = "KRC-NDT-LOCO-2026-225"},
    .document = &Loco::invoice_doc_number,
    .notes = {"Rail Loco %1 (%2 · %3 axles · %4)",
              {&Loco::loco_job_number, &Loco::loco_class_and_bogie_spec, &Loco::axles_overhauled,
               &Loco::krc_rolling_stock_inspector_ref}},
    .lines = {{{"%1 — Railway Freight Locomotive Bogie Overhaul & Ultrasonic NDT (%2 axles)",
                {&Loco::loco_job_number, &Loco::axles_overhauled}}, "job"}},
    .summary = {"Cleared %1 (%2 · %3 axles · %4 %5)",
                {&Loco::loco_job_number, &Loco::rail_operator_or_freight_client, &Loco::axles_overhauled,
                 &Loco::currency, Arg<Loco>::amount(0)}},
    .firstCheck = "Enter rail freight operator client and valid locomotive overhaul rate.",
    .failure = "Failed to issue railway locomotive overhaul invoice.", .auditType = "railway_loco_krc_ndt_cleared"};

} // namespace zuvenika
