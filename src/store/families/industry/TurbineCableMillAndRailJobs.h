#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Verify-and-bill families of the energy, mill, isotope and rail workshops (IndustryKit.h): each an
// unpaid invoice or a paid receipt once its gate is met; a sign-off flag starts false and a reference
// empty, a measured value keeps its sample reading.
namespace zuvenika {

// Turbines serviced (at least one billed) at the rate each plus the rope-access and torque-calibration
// fee, paid at once, once the rope-access safety sign-off and the torque log are in hand.
#define ZUVENIKA_WIND_TURBINE_MAINTENANCE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, turbine_job_number) \
    F(Text, wind_farm_operator_client) \
    F(Text, turbine_model_and_blade_spec, "3.45 MW Three-Blade Turbine · Blade Rope Access, Gearbox Oil & Yaw Torque") \
    F(Whole, turbines_serviced, 4) \
    F(Number, service_rate_per_turbine, 310000) \
    F(Number, rope_access_and_torque_cal_fee, 160000) \
    F(Flag, gwo_safety_and_torque_cal_signed) \
    F(Text, gwo_lead_technician_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "gwo_torque_verified_energized")
ZUVENIKA_INDUSTRY_RECORD(WindTurbineMaintenanceJob, windTurbineMaintenanceJob, ZUVENIKA_WIND_TURBINE_MAINTENANCE_JOB,
                         kWindTurbineMaintenanceJobs, windTurbineMaintenanceJobs, kWindTurbinePolicy)

// 100G wavelengths leased (at least one billed) at the monthly rate plus the cross-connect and OTDR
// fee, invoiced once the measured fibre loss is at most 0.22 dB/km.
#define ZUVENIKA_SUBSEA_CABLE_WAVELENGTH_LEASE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, wavelength_lease_number) \
    F(Text, carrier_or_hyperscaler_client) \
    F(Text, route_and_capacity_spec, "Mombasa CLS to Fujairah 100G DWDM Protected Wavelength + Cross-Connect") \
    F(Whole, wavelengths_leased, 4) \
    F(Number, monthly_rate_per_100g, 480000) \
    F(Number, cross_connect_and_otdr_fee, 180000) \
    F(Number, otdr_attenuation_db_per_km, 0.18) \
    F(Text, cak_landing_station_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "otdr_attenuation_cleared")
ZUVENIKA_INDUSTRY_RECORD(SubseaCableWavelengthLease, subseaCableWavelengthLease, ZUVENIKA_SUBSEA_CABLE_WAVELENGTH_LEASE,
                         kSubseaCableWavelengthLeases, subseaCableWavelengthLeases, kSubseaLeasePolicy)

// Wellheads tested (at least one billed) at the rate each plus the descaling and valves fee, paid at
// once, once the stabilised steam pressure reaches 12.0 bar.
#define ZUVENIKA_GEOTHERMAL_WELLHEAD_SERVICE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, wellhead_job_number) \
    F(Text, geothermal_utility_client) \
    F(Text, well_pad_and_separator_spec, "Olkaria OW-914B Steam Separator Descaling + Enthalpy Discharge Test") \
    F(Whole, wellheads_tested, 3) \
    F(Number, rate_per_wellhead, 520000) \
    F(Number, silica_descaling_and_valves_fee, 240000) \
    F(Number, wellhead_steam_pressure_bar, 16.4) \
    F(Text, epra_geothermal_engineer_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "epra_steam_pressure_cleared")
ZUVENIKA_INDUSTRY_RECORD(GeothermalWellheadServiceJob, geothermalWellheadServiceJob,
                         ZUVENIKA_GEOTHERMAL_WELLHEAD_SERVICE_JOB, kGeothermalWellheadServiceJobs,
                         geothermalWellheadServiceJobs, kGeothermalWellheadPolicy)

// 50 kg bags dispatched (at least one billed) at the mill-gate price plus the cane-lab and levy fee,
// invoiced once the cane juice holds at least 11.5 % pol.
#define ZUVENIKA_SUGAR_MILL_CRUSHING_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, sugar_batch_number) \
    F(Text, wholesale_distributor_or_outgrower) \
    F(Text, cane_zone_and_sugar_grade_spec, "50kg Brown Mill-White Sugar · 600 Bags (30 MT) · Zone B Cane") \
    F(Whole, fifty_kg_bags_produced, 600) \
    F(Number, mill_gate_price_per_bag, 6200) \
    F(Number, cane_lab_and_afa_levy_fee, 80000) \
    F(Number, pol_sucrose_percent, 13.2) \
    F(Text, afa_sugar_directorate_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "pol_sucrose_afa_cleared")
ZUVENIKA_INDUSTRY_RECORD(SugarMillCrushingBatch, sugarMillCrushingBatch, ZUVENIKA_SUGAR_MILL_CRUSHING_BATCH,
                         kSugarMillCrushingBatches, sugarMillCrushingBatches, kSugarMillPolicy)

// Isotope doses dispensed (at least one billed) at the fee each plus the cyclotron, shielding and
// physicist fee, paid at once, once the dose-calibrator assay and the physicist's sign-off are in hand.
#define ZUVENIKA_NUCLEAR_MEDICINE_DOSE_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, isotope_order_number) \
    F(Text, oncology_hospital_or_patient_name) \
    F(Text, isotope_and_scan_protocol_spec, "18F-FDG 370 MBq Whole-Body Oncology PET-CT + Calibration Assay") \
    F(Whole, isotope_doses_dispensed, 5) \
    F(Number, fee_per_isotope_dose, 64000) \
    F(Number, cyclotron_shielding_and_physicist_fee, 30000) \
    F(Flag, knra_assay_and_physicist_signed) \
    F(Text, knra_radiation_physicist_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "knra_isotope_assay_cleared")
ZUVENIKA_INDUSTRY_RECORD(NuclearMedicineDoseOrder, nuclearMedicineDoseOrder, ZUVENIKA_NUCLEAR_MEDICINE_DOSE_ORDER,
                         kNuclearMedicineDoseOrders, nuclearMedicineDoseOrders, kIsotopeDosePolicy)

// Axles overhauled (at least one billed) at the rate each plus the ultrasonic NDT and wheel-turning
// fee, invoiced once a zero-flaw NDT report and the rolling-stock sign-off are in hand.
#define ZUVENIKA_RAILWAY_LOCOMOTIVE_OVERHAUL_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, loco_job_number) \
    F(Text, rail_operator_or_freight_client) \
    F(Text, loco_class_and_bogie_spec, "DF8B 3,300kW Freight Loco · 6-Axle Bogie Ultrasonic NDT + Brake Overhaul") \
    F(Whole, axles_overhauled, 6) \
    F(Number, rate_per_axle_overhaul, 340000) \
    F(Number, ultrasonic_ndt_and_wheel_turn_fee, 260000) \
    F(Flag, ultrasonic_ndt_and_krc_signed) \
    F(Text, krc_rolling_stock_inspector_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "krc_ultrasonic_axle_cleared")
ZUVENIKA_INDUSTRY_RECORD(RailwayLocomotiveOverhaulJob, railwayLocomotiveOverhaulJob,
                         ZUVENIKA_RAILWAY_LOCOMOTIVE_OVERHAUL_JOB, kRailwayLocomotiveOverhaulJobs,
                         railwayLocomotiveOverhaulJobs, kLocoOverhaulPolicy)

} // namespace zuvenika
