// What the industry layer promises every family with a policy record, beside the frame's own table
// (tst_familyconformance, which drives the same families): the record's writer and reader agree,
// a missing key or one of another kind reads its default and a count its floor, no gate is passed
// by default, the numbering, tenants and given values hold, a refusal changes nothing at all, the
// documents charge no tax, and the gate query agrees with the operation at every bound.
#include "../StockFamilyChecks.h"
#include "../RowStore.h"
#include "IndustryConformance.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/counter/FxRate.h"
#include "store/families/FamilyMoney.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/ledger/DocumentPosting.h"

#include "core/MoneyText.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/LedgerAccountHelpers.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Industry families built before their policy records, which their own work adds.
const QStringList kWithoutPolicyYet{};

// Default values as the families' own descriptions give them, kept apart from the records'
// constructors so that a changed constructor shows here: each a new record's value and, but where
// `read` names another, what the reader gives a stored object without the key.
struct OutsideDefault
{
    const char* prefix;
    const char* key;
    QJsonValue value;
    std::optional<QJsonValue> read = {};
};
const OutsideDefault kOutsideDefaults[] = {
    {"quarry_blasting_operation_jobs_", "drill_and_emulsion_spec",
     QString::fromUtf8("85 Blast Holes · 1,400 kg Bulk Emulsion + Non-El Detonators")},
    {"quarry_blasting_operation_jobs_", "emulsion_kg_detonated", 1400},
    {"quarry_blasting_operation_jobs_", "rate_per_kg_blasted", 420},
    {"quarry_blasting_operation_jobs_", "drilling_and_seismo_monitor_fee", 162000},
    {"quarry_blasting_operation_jobs_", "peak_vibration_mm_per_sec", 7.8},
    {"quarry_blasting_operation_jobs_", "licensed_blaster_permit_ref", ""},
    {"quarry_blasting_operation_jobs_", "status", "seismo_safe_blasted_billed"},
    {"quarry_blasting_operation_jobs_", "currency", "KES"},
    {"audiology_hearing_aid_orders_", "aid_model_and_fitting_spec",
     "Bilateral Digital RIC Hearing Aids + Custom Ear Molds"},
    {"audiology_hearing_aid_orders_", "devices_dispensed", 2},
    {"audiology_hearing_aid_orders_", "price_per_hearing_aid", 125000},
    {"audiology_hearing_aid_orders_", "audiogram_and_rem_fitting_fee", 15000},
    {"audiology_hearing_aid_orders_", "calibrated_audiogram_signed", false},
    {"audiology_hearing_aid_orders_", "audiologist_reg_ref", ""},
    {"audiology_hearing_aid_orders_", "status", "audiogram_calibrated_dispensed"},
    {"vsat_satellite_backhaul_jobs_", "dish_and_modem_rf_spec", "1.8m Ku-Band VSAT + Enterprise LEO Failover + Mast"},
    {"vsat_satellite_backhaul_jobs_", "terminals_installed", 2},
    {"vsat_satellite_backhaul_jobs_", "fee_per_terminal_installed", 240000},
    {"vsat_satellite_backhaul_jobs_", "rf_alignment_and_cak_fee", 60000},
    {"vsat_satellite_backhaul_jobs_", "rf_link_margin_db", 8.4},
    {"vsat_satellite_backhaul_jobs_", "cak_frequency_license_ref", ""},
    {"vsat_satellite_backhaul_jobs_", "status", "rf_margin_passed_commissioned"},
    {"readymix_concrete_tickets_", "mix_strength_grade", "C30 Structural"},
    {"readymix_concrete_tickets_", "measured_slump_mm", 95},
    {"readymix_concrete_tickets_", "dispatched_volume_cubic_m", 8},
    {"readymix_concrete_tickets_", "rate_per_cubic_m", 12500},
    {"readymix_concrete_tickets_", "pump_hire_addon", 15000},
    {"readymix_concrete_tickets_", "measured_28_day_cube_mpa", 32.5},
    {"readymix_concrete_tickets_", "status", "dispatched_billed"},
    {"hotel_room_folios_", "nights_stayed", 1},
    {"hotel_room_folios_", "nightly_room_rate", 6500},
    {"hotel_room_folios_", "room_service_charges", 0},
    {"hotel_room_folios_", "deposit_paid", 0},
    {"hotel_room_folios_", "deposit_receipt_number", ""},
    {"hotel_room_folios_", "status", "checked_in"},
    {"hotel_room_folios_", "currency", "KES"},
    {"laundry_garment_tickets_", "service_type", "dry_clean"},
    {"laundry_garment_tickets_", "piece_count", 1},
    {"laundry_garment_tickets_", "status", "received"},
    {"cargo_parcel_waybills_", "origin_hub", "Nairobi CBD"},
    {"cargo_parcel_waybills_", "destination_hub", "Mombasa"},
    {"cargo_parcel_waybills_", "actual_weight_kg", 1},
    {"cargo_parcel_waybills_", "length_cm", 20},
    {"cargo_parcel_waybills_", "width_cm", 20},
    {"cargo_parcel_waybills_", "height_cm", 20},
    {"cargo_parcel_waybills_", "rate_per_chargeable_kg", 120},
    {"cargo_parcel_waybills_", "base_handling_fee", 150},
    {"cargo_parcel_waybills_", "status", "dispatched"},
    {"banquet_event_orders_", "hall_or_venue_name", "Grand Ballroom"},
    {"banquet_event_orders_", "pax_headcount", 100},
    {"banquet_event_orders_", "rate_per_plate_or_pax", 1800},
    {"banquet_event_orders_", "status", "booked"},
    {"fx_bureau_counter_deals_", "deal_side", "sell_foreign"},
    {"fx_bureau_counter_deals_", "foreign_currency", "USD"},
    {"fx_bureau_counter_deals_", "counter_rate", 131.5},
    {"fx_bureau_counter_deals_", "mid_reference_rate", 129},
    {"property_lease_units_", "annual_escalation_percent", 7.5},
    {"property_lease_units_", "currency", "KES"},
    {"tailoring_fitting_cards_", "fabric_yardage_meters", 3.5},
    {"tailoring_fitting_cards_", "status", "cutting_sewing"},
    {"clearing_forwarding_jobs_", "free_port_days_allowed", 14},
    {"clearing_forwarding_jobs_", "actual_port_dwell_days", 14},
    {"clearing_forwarding_jobs_", "demurrage_rate_per_day", 8500},
    {"clearing_forwarding_jobs_", "recoverable_port_disbursements", 0},
    {"clearing_forwarding_jobs_", "agency_clearing_fee", 0},
    {"clearing_forwarding_jobs_", "status", "at_port"},
    {"funeral_parlour_cases_", "preservation_days", 5},
    {"funeral_parlour_cases_", "daily_preservation_rate", 1500},
    {"funeral_parlour_cases_", "casket_and_hearse_package_amount", 45000},
    {"funeral_parlour_cases_", "family_contributions_paid", 0},
    {"funeral_parlour_cases_", "status", "in_parlour"},
    {"school_booklist_quotes_", "total_checklist_items", 12},
    {"school_booklist_quotes_", "selected_checklist_items", 12},
    {"school_booklist_quotes_", "full_bundle_price", 18000},
    {"school_booklist_quotes_", "selected_payable_amount", 18000},
    {"school_booklist_quotes_", "status", "quoted"},
    {"weighbridge_tonnage_tickets_", "material_grade", "20mm Crushed Ballast"},
    {"weighbridge_tonnage_tickets_", "gross_weight_tonnes", 28.4},
    {"weighbridge_tonnage_tickets_", "tare_weight_tonnes", 10.2},
    {"weighbridge_tonnage_tickets_", "rate_per_tonne", 1450},
    {"weighbridge_tonnage_tickets_", "status", "weighed_dispatched"},
    {"printing_press_estimates_", "quantity_or_sqft", 100},
    {"printing_press_estimates_", "rate_per_unit_or_sqft", 180},
    {"printing_press_estimates_", "plate_setup_and_finishing_fee", 3500},
    {"printing_press_estimates_", "proof_approved", false},
    {"printing_press_estimates_", "status", "awaiting_proof"},
    {"third_party_storage_lots_", "pallet_or_bag_count", 20},
    {"third_party_storage_lots_", "storage_days", 15},
    {"third_party_storage_lots_", "rate_per_unit_per_day", 60},
    {"third_party_storage_lots_", "in_out_handling_fee", 4000},
    {"third_party_storage_lots_", "status", "in_storage"},
    {"driving_practical_logbooks_", "license_category", "Class B Light Vehicle"},
    {"driving_practical_logbooks_", "required_practical_lessons", 20},
    {"driving_practical_logbooks_", "completed_practical_lessons", 0},
    {"driving_practical_logbooks_", "course_tuition_total", 18000},
    {"driving_practical_logbooks_", "tuition_paid_to_date", 0},
    {"driving_practical_logbooks_", "status", "in_training"},
    {"water_kiosk_shift_logs_", "kiosk_or_tap_name", "Kiosk #1 Community Tap"},
    {"water_kiosk_shift_logs_", "opening_meter_cubic_m", 1200},
    {"water_kiosk_shift_logs_", "closing_meter_cubic_m", 1230},
    {"water_kiosk_shift_logs_", "kiosk_20l_rate", 5},
    {"water_kiosk_shift_logs_", "bowser_bulk_cubic_m", 10},
    {"water_kiosk_shift_logs_", "bowser_bulk_rate_per_cubic_m", 180},
    {"water_kiosk_shift_logs_", "cash_and_mpesa_remitted", 0},
    {"water_kiosk_shift_logs_", "currency", "KES"},
    {"borehole_drilling_jobs_", "client_site_name", ""},
    {"borehole_drilling_jobs_", "survey_permit_ref", "WRA-PERM-2026"},
    {"borehole_drilling_jobs_", "drilled_depth_meters", 180},
    {"borehole_drilling_jobs_", "rate_per_drilled_meter", 6500},
    {"borehole_drilling_jobs_", "casing_installed_meters", 140},
    {"borehole_drilling_jobs_", "rate_per_casing_meter", 2800},
    {"borehole_drilling_jobs_", "test_pumping_and_hydro_fee", 85000},
    {"borehole_drilling_jobs_", "status", "drilling"},
    {"fumigation_compliance_schedules_", "chemical_active_agent_and_batch",
     QString::fromUtf8("Deltamethrin 2.5% SC · Batch DM-884")},
    {"fumigation_compliance_schedules_", "treated_area_sq_m", 1200},
    {"fumigation_compliance_schedules_", "treatment_fee", 18500},
    {"fumigation_compliance_schedules_", "retreatment_interval_days", 90},
    {"fumigation_compliance_schedules_", "last_treatment_date", ""},
    {"fumigation_compliance_schedules_", "status", "compliant"},
    {"dental_tooth_chart_procedures_", "patient_name", ""},
    {"dental_tooth_chart_procedures_", "fdi_tooth_numbers", "FDI #16, #26"},
    {"dental_tooth_chart_procedures_", "clinical_procedure_and_lab", "Zirconia Crown + Root Canal"},
    {"dental_tooth_chart_procedures_", "gross_treatment_fee", 28000},
    {"dental_tooth_chart_procedures_", "insurer_approved_cover", 18000},
    {"dental_tooth_chart_procedures_", "status", "completed_split_billed"},
    {"safari_vessel_tour_manifests_", "vessel_or_cruiser_name", "4x4 Land Cruiser KDK-440S"},
    {"safari_vessel_tour_manifests_", "seat_capacity", 7},
    {"safari_vessel_tour_manifests_", "pax_booked_count", 6},
    {"safari_vessel_tour_manifests_", "rate_per_pax", 14500},
    {"safari_vessel_tour_manifests_", "park_conservation_levy_total", 18000},
    {"safari_vessel_tour_manifests_", "status", "manifest_cleared_departed"},
    {"heavy_plant_hire_contracts_", "machine_and_reg", QString::fromUtf8("CAT 320D Excavator · KHMA-552C")},
    {"heavy_plant_hire_contracts_", "hire_mode", "wet_hire"},
    {"heavy_plant_hire_contracts_", "worked_hours_or_days", 40},
    {"heavy_plant_hire_contracts_", "rate_per_hour_or_day", 6500},
    {"heavy_plant_hire_contracts_", "low_loader_mobilization_fee", 45000},
    {"heavy_plant_hire_contracts_", "site_diesel_backcharge_amount", 0},
    {"heavy_plant_hire_contracts_", "status", "completed_billed"},
    {"rider_cod_remittances_", "parcels_delivered_count", 12},
    {"rider_cod_remittances_", "gross_cod_collected", 48000},
    {"rider_cod_remittances_", "courier_delivery_fee_total", 3600},
    {"rider_cod_remittances_", "rider_cash_remitted", 48000},
    {"rider_cod_remittances_", "merchant_payout_ref", ""},
    {"rider_cod_remittances_", "status", "reconciled_settled"},
    {"prepaid_submeter_vends_", "meter_serial_number", "STS-3728-9901"},
    {"prepaid_submeter_vends_", "tenant_or_unit_name", ""},
    {"prepaid_submeter_vends_", "tariff_band", "Domestic Stepped"},
    {"prepaid_submeter_vends_", "amount_tendered", 1500},
    {"prepaid_submeter_vends_", "standing_charge_deducted", 150},
    {"prepaid_submeter_vends_", "rate_per_kwh", 25},
    {"prepaid_submeter_vends_", "token_code_20_digit", ""},
    {"prepaid_submeter_vends_", "currency", "KES"},
    {"floriculture_export_batches_", "harvested_stems_gross", 10000},
    {"floriculture_export_batches_", "rejected_defect_stems", 600},
    {"floriculture_export_batches_", "stems_per_export_box", 200},
    {"floriculture_export_batches_", "fob_price_per_stem", 38},
    {"floriculture_export_batches_", "status", "packed_invoiced"},
    {"ambulance_dispatch_cases_", "patient_or_insurer_name", ""},
    {"ambulance_dispatch_cases_", "ambulance_reg_and_crew", QString::fromUtf8("ICU-AMB-04 · KDJ 910A")},
    {"ambulance_dispatch_cases_", "base_dispatch_fee", 8500},
    {"ambulance_dispatch_cases_", "loaded_patient_km", 42},
    {"ambulance_dispatch_cases_", "rate_per_loaded_km", 250},
    {"ambulance_dispatch_cases_", "oxygen_liters_consumed", 120},
    {"ambulance_dispatch_cases_", "rate_per_oxygen_liter", 15},
    {"ambulance_dispatch_cases_", "icu_paramedic_standby_fee", 4500},
    {"ambulance_dispatch_cases_", "settlement_mode", "insurer_preauth_invoice"},
    {"ambulance_dispatch_cases_", "status", "dispatched_billed"},
    {"car_park_barrier_tickets_", "vehicle_plate_number", ""},
    {"car_park_barrier_tickets_", "ticket_mode", "hourly_visitor"},
    {"car_park_barrier_tickets_", "hours_parked", 3.5},
    {"car_park_barrier_tickets_", "hourly_rate", 100},
    {"car_park_barrier_tickets_", "lost_ticket_penalty_fee", 1000},
    {"car_park_barrier_tickets_", "season_pass_monthly_fee", 6500},
    {"car_park_barrier_tickets_", "status", "exited_paid"},
    {"waste_skip_manifests_", "client_estate_or_factory", ""},
    {"waste_skip_manifests_", "skip_swaps_count", 2},
    {"waste_skip_manifests_", "rate_per_skip_swap", 14000},
    {"waste_skip_manifests_", "landfill_tipping_tonnes", 8.5},
    {"waste_skip_manifests_", "tipping_fee_per_tonne", 2200},
    {"waste_skip_manifests_", "nema_disposal_ticket_ref", ""},
    {"waste_skip_manifests_", "status", "disposed_invoiced"},
    {"container_depot_demurrage_", "consignee_or_clearing_agent", ""},
    {"container_depot_demurrage_", "container_number_and_size", QString::fromUtf8("MSCU-482910-4 · 40ft HC")},
    {"container_depot_demurrage_", "free_storage_days_allowed", 4},
    {"container_depot_demurrage_", "total_days_in_yard", 9},
    {"container_depot_demurrage_", "daily_demurrage_rate", 8500},
    {"container_depot_demurrage_", "reefer_plugin_daily_fee", 0},
    {"container_depot_demurrage_", "handling_lift_on_off_fee", 12000},
    {"container_depot_demurrage_", "customs_release_order_ref", ""},
    {"container_depot_demurrage_", "status", "gated_out_cleared"},
    {"cold_chain_temp_logs_", "min_allowed_temp_c", 2},
    {"cold_chain_temp_logs_", "max_allowed_temp_c", 8},
    {"cold_chain_temp_logs_", "recorded_temp_c", 4.5},
    {"chama_welfare_ledger_", "entry_type", "share_contribution"},
    {"chama_welfare_ledger_", "payment_method", "M-Pesa"},
    {"regulated_prescriptions_", "category_type", "pharmacy_rx"},
    {"regulated_prescriptions_", "authorized_refills", 1},
    {"regulated_prescriptions_", "dispenses_completed", 1},
    {"bulk_tank_dip_logs_", "unit_cost_per_liter", 180},
    {"bulk_tank_dip_logs_", "allowed_tolerance_liters", 15},
    {"bulk_tank_dip_logs_", "currency", "KES"},
    {"serialized_cylinder_fleet_", "vessel_type", "50kg Commercial LPG Cylinder"},
    {"serialized_cylinder_fleet_", "current_custody_holder", "Depot Refill Floor"},
    {"serialized_cylinder_fleet_", "status", "at_depot_full"},
    {"veterinary_vaccination_cards_", "meat_milk_withdrawal_days", 14},
    {"veterinary_vaccination_cards_", "consultation_and_dose_fee", 0},
    {"veterinary_vaccination_cards_", "currency", "KES"},
    {"statutory_fiscal_queue_", "retry_attempts", 0},
    {"statutory_fiscal_queue_", "status", "queued_local"},
    {"paygo_asset_accounts_", "kit_description", "200W Solar Home + TV Kit"},
    {"paygo_asset_accounts_", "total_contract_price", 36000},
    {"paygo_asset_accounts_", "daily_rate_for_unlock", 100},
    {"paygo_asset_accounts_", "status", "active_unlocked"},
    {"security_guard_post_contracts_", "day_guards_assigned", 2},
    {"security_guard_post_contracts_", "night_guards_assigned", 2},
    {"security_guard_post_contracts_", "monthly_rate_per_guard", 28000},
    {"security_guard_post_contracts_", "status", "active"},
    {"franchise_royalty_contracts_", "reported_monthly_gross_sales", 1200000},
    {"franchise_royalty_contracts_", "royalty_percent", 5},
    {"franchise_royalty_contracts_", "marketing_levy_percent", 1.5},
    {"isp_fiber_subscribers_", "ont_router_serial", "HW-GPON-88412"},
    {"isp_fiber_subscribers_", "plan_title_and_mbps", "Home Fiber 40 Mbps Unlimited"},
    {"isp_fiber_subscribers_", "monthly_plan_tariff", 4500},
    {"isp_fiber_subscribers_", "cpe_router_deposit_held", 3000, 0},
    {"isp_fiber_subscribers_", "status", "active_online"},
    {"gym_cowork_access_passes_", "plan_title", "Monthly Unlimited Gym + Co-Work"},
    {"gym_cowork_access_passes_", "membership_fee", 6500},
    {"gym_cowork_access_passes_", "locker_deposit_held", 1000, 0},
    {"equipment_amc_sla_contracts_", "covered_equipment_model", QString::fromUtf8("Passenger Lift · SN-4410")},
    {"equipment_amc_sla_contracts_", "annual_contract_fee", 180000},
    {"equipment_amc_sla_contracts_", "contracted_quarterly_visits", 4},
    {"equipment_amc_sla_contracts_", "sla_max_response_hours", 4},
    {"equipment_amc_sla_contracts_", "last_callout_response_hours", 2},
    {"student_hostel_allocations_", "hostel_block_and_bed", QString::fromUtf8("Kilimanjaro Wing · Rm 204 Bed B")},
    {"student_hostel_allocations_", "semester_label", "Sem 1 2026"},
    {"student_hostel_allocations_", "semester_rent_fee", 28000},
    {"student_hostel_allocations_", "utilities_flat_fee", 4500},
    {"student_hostel_allocations_", "caution_deposit_held", 5000},
    {"land_subdivision_plot_sales_", "project_and_plot_beacon_ref", QString::fromUtf8("Konza Phase 3 · Plot 42 (50x100ft)")},
    {"land_subdivision_plot_sales_", "agreed_plot_price", 850000},
    {"land_subdivision_plot_sales_", "amount_paid_to_date", 350000},
    {"land_subdivision_plot_sales_", "stamp_duty_and_transfer_fee", 45000},
    {"event_ticketing_campaigns_", "venue_capacity_ceiling", 500},
    {"event_ticketing_campaigns_", "vip_ticket_price", 5000},
    {"event_ticketing_campaigns_", "regular_ticket_price", 1500},
    {"event_ticketing_campaigns_", "platform_commission_percent", 10},
    {"bonded_customs_warehouse_lots_", "customs_entry_c_number", "C-2026-MSA-44109"},
    {"bonded_customs_warehouse_lots_", "commodity_description", "Imported Industrial Raw Materials"},
    {"bonded_customs_warehouse_lots_", "total_bonded_units", 200},
    {"bonded_customs_warehouse_lots_", "released_ex_bond_units", 0},
    {"bonded_customs_warehouse_lots_", "deferred_duty_per_unit", 4200},
    {"bonded_customs_warehouse_lots_", "bonded_storage_fee_per_unit_released", 650},
    {"bonded_customs_warehouse_lots_", "status", "under_customs_bond"},
    {"diagnostic_lab_specimens_", "analyte_panel_name", "Fasting Blood Glucose (mmol/L)"},
    {"diagnostic_lab_specimens_", "measured_result_value", 5.2},
    {"diagnostic_lab_specimens_", "ref_range_min", 3.9},
    {"diagnostic_lab_specimens_", "ref_range_max", 6.1},
    {"diagnostic_lab_specimens_", "panel_fee", 1800},
    {"diagnostic_lab_specimens_", "status", "collected_paid"},
    {"advertising_spot_campaigns_", "channel_or_billboard_title", QString::fromUtf8("Morning Drive Radio · 30s Spot")},
    {"advertising_spot_campaigns_", "booked_spots_count", 20},
    {"advertising_spot_campaigns_", "verified_aired_spots_count", 0},
    {"advertising_spot_campaigns_", "make_good_spots_added", 0},
    {"advertising_spot_campaigns_", "rate_per_spot", 4500},
    {"advertising_spot_campaigns_", "status", "scheduled_airing"},
    {"ev_battery_swap_logs_", "battery_pack_serial_id", "LFP-72V-PACK-8812"},
    {"ev_battery_swap_logs_", "swaps_billed_count", 30},
    {"ev_battery_swap_logs_", "fee_per_swap", 250},
    {"ev_battery_swap_logs_", "measured_soh_percent", 92},
    {"ev_battery_swap_logs_", "status", "healthy_pack_dispatched"},
    {"land_survey_deed_jobs_", "parcel_lr_and_acreage_spec", QString::fromUtf8("LR 100/2000 · Kiambu · 5.0 Acres")},
    {"land_survey_deed_jobs_", "acres_surveyed", 5},
    {"land_survey_deed_jobs_", "survey_fee_per_acre", 18000},
    {"land_survey_deed_jobs_", "mutation_and_deed_plan_fee", 25000},
    {"land_survey_deed_jobs_", "licensed_surveyor_isk_ref", ""},
    {"land_survey_deed_jobs_", "beacons_verified_cleared", false},
    {"land_survey_deed_jobs_", "status", "beacons_certified_invoiced"},
    {"cold_storage_pallet_logs_", "commodity_and_chamber_id", QString::fromUtf8("Frozen Tilapia Fillets · Chamber B-2")},
    {"cold_storage_pallet_logs_", "pallets_stored_count", 12},
    {"cold_storage_pallet_logs_", "days_in_cold_storage", 14},
    {"cold_storage_pallet_logs_", "rate_per_pallet_day", 450},
    {"cold_storage_pallet_logs_", "blast_freeze_cycle_fee", 9500},
    {"cold_storage_pallet_logs_", "core_temp_celsius", -20.5},
    {"cold_storage_pallet_logs_", "status", "cold_chain_verified_billed"},
    {"metrology_calibration_jobs_", "instrument_and_serial_spec", QString::fromUtf8("Lab Analytical Balance · SN-44120")},
    {"metrology_calibration_jobs_", "instruments_calibrated_count", 5},
    {"metrology_calibration_jobs_", "fee_per_instrument", 6500},
    {"metrology_calibration_jobs_", "kebs_nist_traceability_ref", ""},
    {"metrology_calibration_jobs_", "calibration_tolerance_passed", false},
    {"metrology_calibration_jobs_", "status", "certified_calibrated_billed"},
    {"seedling_nursery_batches_", "variety_and_rootstock_spec", "Hass Avocado Grafted & F1 Tomato Trays"},
    {"seedling_nursery_batches_", "trays_propagated_count", 200},
    {"seedling_nursery_batches_", "price_per_tray", 350},
    {"seedling_nursery_batches_", "kephis_phyto_cert_ref", ""},
    {"seedling_nursery_batches_", "disease_free_qc_passed", false},
    {"seedling_nursery_batches_", "status", "phyto_cleared_invoiced"},
    {"fire_safety_service_jobs_", "equipment_scope_spec", "24x 9kg CO2/DCP Extinguishers & Hose Reels"},
    {"fire_safety_service_jobs_", "cylinders_serviced_count", 24},
    {"fire_safety_service_jobs_", "service_refill_fee_per_unit", 1800},
    {"fire_safety_service_jobs_", "hydrostatic_pressure_passed", false},
    {"fire_safety_service_jobs_", "county_fire_cert_ref", ""},
    {"fire_safety_service_jobs_", "status", "fire_cleared_invoiced"},
    {"grain_silo_conditioning_lots_", "grain_commodity_and_silo", QString::fromUtf8("Grade-1 White Maize · Silo Tower S-03")},
    {"grain_silo_conditioning_lots_", "metric_tons_conditioned", 80},
    {"grain_silo_conditioning_lots_", "drying_and_handling_per_ton", 1600},
    {"grain_silo_conditioning_lots_", "final_moisture_percent", 12.8},
    {"grain_silo_conditioning_lots_", "aflatoxin_ppb_level", 4.2},
    {"grain_silo_conditioning_lots_", "status", "lab_cleared_dispatched"},
    {"auction_consignment_lots_", "lot_description", "Commercial Salvage / Livestock Lot"},
    {"auction_consignment_lots_", "reserve_price_floor", 500000},
    {"auction_consignment_lots_", "hammer_price", 0},
    {"auction_consignment_lots_", "buyers_premium_percent", 10},
    {"auction_consignment_lots_", "seller_commission_percent", 5},
    {"auction_consignment_lots_", "status", "catalogued_open"},
    {"solar_epc_coc_projects_", "system_capacity_kwp", 10},
    {"solar_epc_coc_projects_", "inverter_serial_number", "INV-10K-00001"},
    {"solar_epc_coc_projects_", "total_turnkey_contract_amount", 1450000},
    {"solar_epc_coc_projects_", "deposit_billed_amount", 725000},
    {"solar_epc_coc_projects_", "status", "installation_in_progress"},
    {"studio_gear_rentals_", "gear_kit_and_serials", "Cinema camera body + 24-70 zoom lens + 600 W light"},
    {"studio_gear_rentals_", "rental_days_booked", 3},
    {"studio_gear_rentals_", "daily_rental_rate", 18000},
    {"studio_gear_rentals_", "security_deposit_held", 30000},
    {"studio_gear_rentals_", "late_return_days", 0},
    {"studio_gear_rentals_", "status", "checked_out"},
    {"medical_ward_admissions_", "ward_and_bed_label", QString::fromUtf8("Surgical Wing · Bed B-04")},
    {"medical_ward_admissions_", "bed_days_stayed", 4},
    {"medical_ward_admissions_", "daily_bed_rate", 6500},
    {"medical_ward_admissions_", "theatre_and_consumables_fee", 24000},
    {"medical_ward_admissions_", "nursing_and_lab_fee", 8000},
    {"medical_ward_admissions_", "interim_deposit_paid", 15000},
    {"medical_ward_admissions_", "status", "admitted"},
    // The ledger records that start from their defaults alone: every key of theirs beside those above.
    {"water_kiosk_shift_logs_", "shift_log_number", ""},
    {"water_kiosk_shift_logs_", "receipt_doc_number", ""},
    {"gym_cowork_access_passes_", "pass_number", ""},
    {"gym_cowork_access_passes_", "member_name", ""},
    {"gym_cowork_access_passes_", "locker_number", ""},
    {"gym_cowork_access_passes_", "expiry_date", ""},
    {"gym_cowork_access_passes_", "freeze_days_applied", 0},
    {"gym_cowork_access_passes_", "receipt_doc_number", ""},
    {"gym_cowork_access_passes_", "status", "active"},
    {"gym_cowork_access_passes_", "currency", "KES"},
    {"grain_milling_runs_", "run_number", ""},
    {"grain_milling_runs_", "run_mode", "customer_toll_milling"},
    {"grain_milling_runs_", "customer_or_batch_name", ""},
    {"grain_milling_runs_", "raw_grain_input_kg", 90},
    {"grain_milling_runs_", "main_flour_or_oil_output_kg", 76},
    {"grain_milling_runs_", "bran_or_cake_byproduct_kg", 12},
    {"grain_milling_runs_", "toll_fee_charged", 350},
    {"grain_milling_runs_", "flour_unit_cost", 48},
    {"grain_milling_runs_", "flour_sell_price", 65},
    {"grain_milling_runs_", "bran_unit_cost", 18},
    {"grain_milling_runs_", "bran_sell_price", 28},
    {"grain_milling_runs_", "receipt_doc_number", ""},
    {"grain_milling_runs_", "flour_item_id", ""},
    {"grain_milling_runs_", "bran_item_id", ""},
    {"grain_milling_runs_", "currency", "KES"},
    {"optical_refraction_lab_orders_", "order_number", ""},
    {"optical_refraction_lab_orders_", "patient_name", ""},
    {"optical_refraction_lab_orders_", "od_rx_spec", "OD: -1.75 / -0.50 x 180"},
    {"optical_refraction_lab_orders_", "os_rx_spec", "OS: -2.00 / -0.25 x 175"},
    {"optical_refraction_lab_orders_", "pupillary_distance_mm", 63},
    {"optical_refraction_lab_orders_", "frame_and_lens_package", "Titanium Rimless + Blue-Cut Progressive"},
    {"optical_refraction_lab_orders_", "total_order_price", 14500},
    {"optical_refraction_lab_orders_", "deposit_paid", 6000, 0},
    {"optical_refraction_lab_orders_", "lab_ready_verified", false},
    {"optical_refraction_lab_orders_", "deposit_receipt_doc", ""},
    {"optical_refraction_lab_orders_", "balance_receipt_doc", ""},
    {"optical_refraction_lab_orders_", "status", "in_optical_lab"},
    {"optical_refraction_lab_orders_", "currency", "KES"},
    {"dental_tooth_chart_procedures_", "procedure_number", ""},
    {"dental_tooth_chart_procedures_", "patient_copay_receipt_doc", ""},
    {"dental_tooth_chart_procedures_", "insurer_claim_invoice_doc", ""},
    {"dental_tooth_chart_procedures_", "currency", "KES"},
    {"sawmill_kiln_batches_", "batch_number", ""},
    {"sawmill_kiln_batches_", "species_and_grade", ""},
    {"sawmill_kiln_batches_", "roundwood_input_cubic_m", 10},
    {"sawmill_kiln_batches_", "sawn_timber_output_cubic_m", 6.2},
    {"sawmill_kiln_batches_", "current_moisture_percent", 22},
    {"sawmill_kiln_batches_", "target_kiln_moisture_percent", 12},
    {"sawmill_kiln_batches_", "sawn_unit_selling_price_per_cubic_m", 28000},
    {"sawmill_kiln_batches_", "released_item_id", ""},
    {"sawmill_kiln_batches_", "status", "in_kiln_seasoning"},
    {"sawmill_kiln_batches_", "currency", "KES"},
    {"scrap_metal_tickets_", "ticket_number", ""},
    {"scrap_metal_tickets_", "collector_name", ""},
    {"scrap_metal_tickets_", "material_category", "Bright Copper Wire"},
    {"scrap_metal_tickets_", "gross_weight_kg", 100},
    {"scrap_metal_tickets_", "contamination_or_moisture_pct", 5},
    {"scrap_metal_tickets_", "buy_rate_per_net_kg", 820},
    {"scrap_metal_tickets_", "bale_sell_price_per_kg", 1050},
    {"scrap_metal_tickets_", "expense_voucher_ref", ""},
    {"scrap_metal_tickets_", "stock_item_id", ""},
    {"scrap_metal_tickets_", "currency", "KES"},
    {"factory_produce_grading_tickets_", "ticket_number", ""},
    {"factory_produce_grading_tickets_", "grower_name", ""},
    {"factory_produce_grading_tickets_", "crop_grade", "Grade A Green Leaf"},
    {"factory_produce_grading_tickets_", "gross_delivered_kg", 200},
    {"factory_produce_grading_tickets_", "moisture_tare_pct", 8},
    {"factory_produce_grading_tickets_", "initial_advance_per_net_kg", 24},
    {"factory_produce_grading_tickets_", "accrued_bonus_pool_per_net_kg", 18},
    {"factory_produce_grading_tickets_", "sorted_sell_price_per_kg", 85},
    {"factory_produce_grading_tickets_", "advance_voucher_ref", ""},
    {"factory_produce_grading_tickets_", "bonus_voucher_ref", ""},
    {"factory_produce_grading_tickets_", "stock_item_id", ""},
    {"factory_produce_grading_tickets_", "status", "advance_paid_bonus_accrued"},
    {"factory_produce_grading_tickets_", "currency", "KES"},
    {"livestock_feedlot_batches_", "batch_number", ""},
    {"livestock_feedlot_batches_", "flock_or_herd_title", ""},
    {"livestock_feedlot_batches_", "initial_head_count", 500},
    {"livestock_feedlot_batches_", "mortality_count", 15},
    {"livestock_feedlot_batches_", "total_feed_consumed_kg", 1850},
    {"livestock_feedlot_batches_", "average_live_harvest_weight_kg", 2.1},
    {"livestock_feedlot_batches_", "dressed_meat_recovery_pct", 72},
    {"livestock_feedlot_batches_", "unit_cost_per_dressed_kg", 260},
    {"livestock_feedlot_batches_", "selling_price_per_dressed_kg", 420},
    {"livestock_feedlot_batches_", "harvested_item_id", ""},
    {"livestock_feedlot_batches_", "status", "harvested_to_coldroom"},
    {"livestock_feedlot_batches_", "currency", "KES"},
    {"security_guard_post_contracts_", "post_contract_number", ""},
    {"security_guard_post_contracts_", "client_site_name", ""},
    {"security_guard_post_contracts_", "dog_or_patrol_addon_monthly", 0},
    {"security_guard_post_contracts_", "last_billed_year_month", ""},
    {"security_guard_post_contracts_", "last_invoice_doc_number", ""},
    {"security_guard_post_contracts_", "currency", "KES"},
    {"borehole_drilling_jobs_", "job_number", ""},
    {"borehole_drilling_jobs_", "invoice_doc_number", ""},
    {"borehole_drilling_jobs_", "currency", "KES"},
    {"franchise_royalty_contracts_", "franchise_contract_number", ""},
    {"franchise_royalty_contracts_", "franchisee_branch_name", ""},
    {"franchise_royalty_contracts_", "last_billed_year_month", ""},
    {"franchise_royalty_contracts_", "last_invoice_doc_number", ""},
    {"franchise_royalty_contracts_", "status", "active"},
    {"franchise_royalty_contracts_", "currency", "KES"},
    {"fumigation_compliance_schedules_", "certificate_number", ""},
    {"fumigation_compliance_schedules_", "client_premises_name", ""},
    {"fumigation_compliance_schedules_", "next_due_date", ""},
    {"fumigation_compliance_schedules_", "last_invoice_doc_number", ""},
    {"fumigation_compliance_schedules_", "currency", "KES"},
    {"cit_bag_manifests_", "manifest_number", ""},
    {"cit_bag_manifests_", "client_branch_name", ""},
    {"cit_bag_manifests_", "tamper_seal_serial", "SEAL-KE-99041"},
    {"cit_bag_manifests_", "declared_cash_amount", 2500000},
    {"cit_bag_manifests_", "verified_vault_count_amount", 2500000},
    {"cit_bag_manifests_", "armored_run_service_fee", 8500},
    {"cit_bag_manifests_", "custodian_crew_lead", "Crew Commander"},
    {"cit_bag_manifests_", "receiving_vault_officer", ""},
    {"cit_bag_manifests_", "invoice_doc_number", ""},
    {"cit_bag_manifests_", "status", "in_transit_sealed"},
    {"cit_bag_manifests_", "currency", "KES"},
    {"building_contractor_ipcs_", "site_project_and_boq_ref", "Westlands Office Block · IPC #04"},
    {"building_contractor_ipcs_", "boq_works_valuation", 2400000},
    {"building_contractor_ipcs_", "approved_variation_orders", 200000},
    {"building_contractor_ipcs_", "retention_percent", 10},
    {"building_contractor_ipcs_", "status", "ipc_billed_retention_held"},
    {"quarry_aggregate_dispatches_", "aggregate_grade_and_truck", "Machine-Cut Ballast 1/2in · KDM 330Z"},
    {"quarry_aggregate_dispatches_", "gross_truck_tonnes", 32},
    {"quarry_aggregate_dispatches_", "tare_truck_tonnes", 12},
    {"quarry_aggregate_dispatches_", "rate_per_tonne", 1850},
    {"quarry_aggregate_dispatches_", "mining_royalty_cess_per_tonne", 150},
    {"quarry_aggregate_dispatches_", "status", "dispatched_billed"},
    {"advocate_client_trust_matters_", "client_and_matter_title", "Estate Purchase Conveyancing · LR 100/2000"},
    {"advocate_client_trust_matters_", "client_trust_escrow_held", 500000},
    {"advocate_client_trust_matters_", "court_and_registry_disbursements", 35000},
    {"advocate_client_trust_matters_", "advocate_scale_legal_fee", 120000},
    {"advocate_client_trust_matters_", "status", "scale_fee_billed"},
    {"colocation_datacenter_leases_", "rack_cage_and_u_count", "Tier-3 Hall A · Rack R14 (42U)"},
    {"colocation_datacenter_leases_", "monthly_rack_space_fee", 140000},
    {"colocation_datacenter_leases_", "metered_power_kw_draw", 6},
    {"colocation_datacenter_leases_", "rate_per_kw_month", 15000},
    {"colocation_datacenter_leases_", "pue_multiplier", 1.4},
    {"colocation_datacenter_leases_", "measured_uptime_percent", 99.98},
    {"colocation_datacenter_leases_", "sla_target_uptime_percent", 99.95},
    {"colocation_datacenter_leases_", "sla_breach_credit_percent", 10},
    {"colocation_datacenter_leases_", "status", "billed_sla_compliant"},
    {"glass_aluminum_fab_orders_", "profile_and_glass_spec", "Thermal Break Aluminum · 8mm Toughened Clear"},
    {"glass_aluminum_fab_orders_", "opening_width_meters", 2.5},
    {"glass_aluminum_fab_orders_", "opening_height_meters", 2},
    {"glass_aluminum_fab_orders_", "window_units_count", 4},
    {"glass_aluminum_fab_orders_", "offcut_waste_margin_pct", 10},
    {"glass_aluminum_fab_orders_", "rate_per_sq_meter_installed", 12500},
    {"glass_aluminum_fab_orders_", "status", "certified_glazing_billed"},
    {"site_maintenance_dosing_logs_", "service_scope_label", "Olympic Pool & 3-Acre Grounds · Weekly"},
    {"site_maintenance_dosing_logs_", "monthly_retainer_fee", 45000},
    {"site_maintenance_dosing_logs_", "chemical_dosing_material_fee", 12000},
    {"site_maintenance_dosing_logs_", "status", "serviced_invoiced"},
    {"ewaste_itad_manifests_", "asset_lot_summary", "40x Retired Laptops & 6x Rack Servers"},
    {"ewaste_itad_manifests_", "gross_ewaste_weight_kg", 320},
    {"ewaste_itad_manifests_", "disposal_fee_per_kg", 140},
    {"ewaste_itad_manifests_", "status", "wiped_destroyed_invoiced"},
    {"cnc_fab_bureau_jobs_", "cad_file_and_material_spec", "Bracket_v4.step · 6061-T6 Aluminum"},
    {"cnc_fab_bureau_jobs_", "spindle_or_print_hours", 6},
    {"cnc_fab_bureau_jobs_", "hourly_machine_rate", 4500},
    {"cnc_fab_bureau_jobs_", "material_stock_mass_fee", 8000},
    {"cnc_fab_bureau_jobs_", "status", "qc_passed_invoiced"},
    {"air_freight_awb_shipments_", "route_and_commodity", QString::fromUtf8("NBO -> LHR · Express Commercial Sample")},
    {"air_freight_awb_shipments_", "actual_gross_weight_kg", 18},
    {"air_freight_awb_shipments_", "length_cm", 60},
    {"air_freight_awb_shipments_", "width_cm", 50},
    {"air_freight_awb_shipments_", "height_cm", 40},
    {"air_freight_awb_shipments_", "rate_per_chargeable_kg", 850},
    {"air_freight_awb_shipments_", "fuel_surcharge_percent", 15},
    {"air_freight_awb_shipments_", "security_screening_fee", 1500},
    {"air_freight_awb_shipments_", "xray_security_cleared", false},
    {"air_freight_awb_shipments_", "status", "awb_cleared_billed"},
    {"marina_yacht_berths_", "berth_pier_and_slip", QString::fromUtf8("Kilifi Pier A · Slip 08")},
    {"marina_yacht_berths_", "vessel_length_overall_ft", 42},
    {"marina_yacht_berths_", "mooring_nights", 5},
    {"marina_yacht_berths_", "rate_per_foot_per_night", 120},
    {"marina_yacht_berths_", "shore_power_kwh_used", 150},
    {"marina_yacht_berths_", "rate_per_shore_kwh", 35},
    {"marina_yacht_berths_", "slipway_haul_out_fee", 18000},
    {"marina_yacht_berths_", "harbor_master_clearance_ref", ""},
    {"marina_yacht_berths_", "status", "cleared_departed"},
    {"safari_lodge_folios_", "tent_or_cottage_label", "Mara River Luxury Tent #06"},
    {"safari_lodge_folios_", "adult_guests_count", 2},
    {"safari_lodge_folios_", "child_guests_count", 1},
    {"safari_lodge_folios_", "nights_stayed", 3},
    {"safari_lodge_folios_", "adult_per_night_sharing_rate", 18000},
    {"safari_lodge_folios_", "child_per_night_rate", 9000},
    {"safari_lodge_folios_", "conservancy_park_levy_per_person_night", 4000},
    {"safari_lodge_folios_", "game_drive_and_bush_dinner_extras", 14000},
    {"safari_lodge_folios_", "status", "checked_out_settled"},
    {"ev_charging_sessions_", "charger_bay_and_connector", QString::fromUtf8("Bay 02 · CCS2 120kW Fast-DC")},
    {"ev_charging_sessions_", "kwh_energy_delivered", 48},
    {"ev_charging_sessions_", "tariff_per_kwh", 45},
    {"ev_charging_sessions_", "idle_overstay_minutes", 20},
    {"ev_charging_sessions_", "idle_grace_minutes", 10},
    {"ev_charging_sessions_", "idle_penalty_per_minute", 25},
    {"ev_charging_sessions_", "status", "settled_disconnected"},
    {"aviation_fbo_handling_tickets_", "aircraft_tail_and_operator", QString::fromUtf8("5Y-SAF · Light Business Jet")},
    {"aviation_fbo_handling_tickets_", "jet_a1_liters_uplifted", 1200},
    {"aviation_fbo_handling_tickets_", "jet_a1_rate_per_liter", 195},
    {"aviation_fbo_handling_tickets_", "hangar_parking_nights", 2},
    {"aviation_fbo_handling_tickets_", "hangar_nightly_rate", 22000},
    {"aviation_fbo_handling_tickets_", "vip_apron_handling_fee", 30000},
    {"aviation_fbo_handling_tickets_", "fuel_water_test_passed", false},
    {"aviation_fbo_handling_tickets_", "caa_flight_plan_clearance_ref", ""},
    {"aviation_fbo_handling_tickets_", "status", "cleared_released"},
    {"school_bus_transport_passes_", "route_zone_and_bus", QString::fromUtf8("Zone B · Karen-Langata Bus #03")},
    {"school_bus_transport_passes_", "term_label", "Term 2 2026"},
    {"school_bus_transport_passes_", "trip_direction_mode", "two_way"},
    {"school_bus_transport_passes_", "two_way_term_tariff", 18000},
    {"school_bus_transport_passes_", "one_way_term_tariff", 11000},
    {"school_bus_transport_passes_", "amount_paid", 18000},
    {"school_bus_transport_passes_", "status", "boarding_cleared"},
    {"roadside_tow_dispatches_", "broken_vehicle_plate_and_location", QString::fromUtf8("KDL 712M · Mai Mahiu Escarpment")},
    {"roadside_tow_dispatches_", "base_hookup_fee", 6500},
    {"roadside_tow_dispatches_", "winch_extraction_fee", 4500},
    {"roadside_tow_dispatches_", "loaded_tow_distance_km", 55},
    {"roadside_tow_dispatches_", "rate_per_loaded_km", 200},
    {"roadside_tow_dispatches_", "settlement_mode", "insurer_claim_invoice"},
    {"roadside_tow_dispatches_", "status", "recovered_billed"},
    {"church_ngo_donor_entries_", "fund_category", "Building Fund Pledge"},
    {"church_ngo_donor_entries_", "restricted_fund", true},
    {"church_ngo_donor_entries_", "pledged_amount", 100000},
    {"church_ngo_donor_entries_", "amount_given_to_date", 40000},
    {"church_ngo_donor_entries_", "tax_exempt_cert_ref", ""},
    {"church_ngo_donor_entries_", "status", "pledge_active"},
    {"carpet_rug_cleaning_tickets_", "rug_material_and_roll_tag", QString::fromUtf8("Persian Wool Rug · ROLL-104")},
    {"carpet_rug_cleaning_tickets_", "area_sq_feet", 120},
    {"carpet_rug_cleaning_tickets_", "rate_per_sq_foot", 85},
    {"carpet_rug_cleaning_tickets_", "stain_treatment_addon", 1500},
    {"carpet_rug_cleaning_tickets_", "pre_wash_inspection_signed", false},
    {"carpet_rug_cleaning_tickets_", "status", "washed_tagged_ready"},
    {"golf_club_tee_bookings_", "tee_slot_and_course", QString::fromUtf8("07:40 AM · 18-Hole Championship")},
    {"golf_club_tee_bookings_", "players_count", 4},
    {"golf_club_tee_bookings_", "green_fee_per_player", 3500},
    {"golf_club_tee_bookings_", "caddie_and_buggy_fee", 4000},
    {"golf_club_tee_bookings_", "handicap_card_verified", false},
    {"golf_club_tee_bookings_", "status", "checked_in_teed_off"},
    {"pet_boarding_kennel_stays_", "breed_and_kennel_suite", QString::fromUtf8("Golden Retriever · VIP Suite K-04")},
    {"pet_boarding_kennel_stays_", "nights_booked", 5},
    {"pet_boarding_kennel_stays_", "nightly_boarding_rate", 2500},
    {"pet_boarding_kennel_stays_", "grooming_spa_addon", 3000},
    {"pet_boarding_kennel_stays_", "vaccination_cert_verified", false},
    {"pet_boarding_kennel_stays_", "status", "checked_in_paid"},
    {"music_studio_sessions_", "studio_room_and_engineer", QString::fromUtf8("Studio A Analog Console · Eng. J. Doe")},
    {"music_studio_sessions_", "session_hours_booked", 8},
    {"music_studio_sessions_", "hourly_studio_rate", 3500},
    {"music_studio_sessions_", "mastering_stem_fee", 6000},
    {"music_studio_sessions_", "producer_royalty_split_pct", 15},
    {"music_studio_sessions_", "client_stem_sign_off_ref", ""},
    {"music_studio_sessions_", "master_stems_released", false},
    {"music_studio_sessions_", "status", "session_billed_pending_stems"},
    {"signage_led_fab_orders_", "sign_type_and_location", QString::fromUtf8("3D Acrylic Illuminated Pylon · Mombasa Rd")},
    {"signage_led_fab_orders_", "sign_area_sq_meters", 18},
    {"signage_led_fab_orders_", "rate_per_sq_meter", 9500},
    {"signage_led_fab_orders_", "led_module_and_power_bom_fee", 34000},
    {"signage_led_fab_orders_", "structural_wind_and_elec_signed", false},
    {"signage_led_fab_orders_", "engineer_cert_ref", ""},
    {"signage_led_fab_orders_", "status", "certified_installed_paid"},
    {"hvac_pump_commissionings_", "equipment_model_and_serial",
     QString::fromUtf8("150kVA Diesel GenSet & VRF Chiller · SN-902")},
    {"hvac_pump_commissionings_", "commissioning_labor_fee", 42000},
    {"hvac_pump_commissionings_", "consumables_and_switchgear_fee", 18500},
    {"hvac_pump_commissionings_", "load_test_amp_pressure_passed", false},
    {"hvac_pump_commissionings_", "commissioning_engineer_ref", ""},
    {"hvac_pump_commissionings_", "status", "commissioned_warranty_active"},
    {"elevator_lift_amc_contracts_", "lift_shafts_and_load_spec", QString::fromUtf8("4x Passenger Lifts · 1000kg Traction")},
    {"elevator_lift_amc_contracts_", "elevator_units_count", 4},
    {"elevator_lift_amc_contracts_", "monthly_retainer_per_unit", 18000},
    {"elevator_lift_amc_contracts_", "dosh_inspection_cert_ref", ""},
    {"elevator_lift_amc_contracts_", "safety_brakes_and_interlock_passed", false},
    {"elevator_lift_amc_contracts_", "status", "dosh_cleared_billed"},
    {"agri_drone_spray_missions_", "crop_and_drone_fleet_spec",
     QString::fromUtf8("Hexacopter Sprayer 30L · 150-Acre Wheat Fungicide")},
    {"agri_drone_spray_missions_", "acres_sprayed", 150},
    {"agri_drone_spray_missions_", "rate_per_acre", 1200},
    {"agri_drone_spray_missions_", "chemical_mix_handling_fee", 15000},
    {"agri_drone_spray_missions_", "kcaa_rpa_pilot_license_ref", ""},
    {"agri_drone_spray_missions_", "airspace_cleared", false},
    {"agri_drone_spray_missions_", "status", "mission_flown_billed"},
    {"bottled_water_microplant_batches_", "brand_and_bottle_size", QString::fromUtf8("House Brand Still · 500ml x 24 Case")},
    {"bottled_water_microplant_batches_", "pet_preforms_fed_count", 2500},
    {"bottled_water_microplant_batches_", "blown_reject_preforms", 100},
    {"bottled_water_microplant_batches_", "bottles_per_retail_case", 24},
    {"bottled_water_microplant_batches_", "tds_lab_reading_ppm", 110},
    {"bottled_water_microplant_batches_", "max_safe_tds_ppm", 250},
    {"bottled_water_microplant_batches_", "ozone_micro_lab_passed", false},
    {"bottled_water_microplant_batches_", "unit_cost_per_case", 260},
    {"bottled_water_microplant_batches_", "wholesale_price_per_case", 480},
    {"bottled_water_microplant_batches_", "status", "qc_approved_stocked"},
    {"tannery_hide_lots_", "species_and_quality_grade", QString::fromUtf8("Bovine Ox Hide · Grade I")},
    {"tannery_hide_lots_", "raw_hides_delivered_count", 100},
    {"tannery_hide_lots_", "rejected_putrefied_count", 6},
    {"tannery_hide_lots_", "buy_rate_per_accepted_hide", 900},
    {"tannery_hide_lots_", "wet_blue_sell_price_per_hide", 1850},
    {"tannery_hide_lots_", "salt_curing_brine_verified", false},
    {"tannery_hide_lots_", "status", "wet_blue_intaked"},
    {"compounding_gmp_batches_", "formula_name_and_strength",
     QString::fromUtf8("Vitamin C + Niacinamide Serum · 30ml")},
    {"compounding_gmp_batches_", "bulk_compounded_ml", 6000},
    {"compounding_gmp_batches_", "fill_loss_and_qc_sample_ml", 300},
    {"compounding_gmp_batches_", "bottle_fill_volume_ml", 30},
    {"compounding_gmp_batches_", "gmp_stability_passed", false},
    {"compounding_gmp_batches_", "pharmacist_qa_sign_off", ""},
    {"compounding_gmp_batches_", "unit_cost_per_bottle", 380},
    {"compounding_gmp_batches_", "retail_price_per_bottle", 1250},
    {"compounding_gmp_batches_", "status", "gmp_released_stocked"},
    {"sports_academy_enrollments_", "discipline_and_age_group", QString::fromUtf8("U-14 Football & Swimming · Term 2")},
    {"sports_academy_enrollments_", "term_coaching_fee", 18000},
    {"sports_academy_enrollments_", "kit_and_jersey_bundle_fee", 4500},
    {"sports_academy_enrollments_", "medical_fitness_and_waiver_signed", false},
    {"sports_academy_enrollments_", "status", "enrolled_cleared_paid"},
    {"biomedical_waste_autoclave_lots_", "waste_class_and_bin_count",
     QString::fromUtf8("Infectious Sharps & Red-Bag Waste · 18 Bins")},
    {"biomedical_waste_autoclave_lots_", "gross_weight_kg", 420},
    {"biomedical_waste_autoclave_lots_", "treatment_fee_per_kg", 165},
    {"biomedical_waste_autoclave_lots_", "autoclave_spore_test_passed", false},
    {"biomedical_waste_autoclave_lots_", "nema_bio_destruction_cert_ref", ""},
    {"biomedical_waste_autoclave_lots_", "status", "autoclaved_destroyed_invoiced"},
    {"osh_safety_training_cohorts_", "course_and_trainer_spec",
     QString::fromUtf8("First-Aid, Fire Marshal & Forklift Ops · 20 Staff")},
    {"osh_safety_training_cohorts_", "trainees_certified_count", 20},
    {"osh_safety_training_cohorts_", "fee_per_trainee", 6500},
    {"osh_safety_training_cohorts_", "practical_assessment_passed", false},
    {"osh_safety_training_cohorts_", "nita_dosh_trainer_accred_ref", ""},
    {"osh_safety_training_cohorts_", "status", "accredited_certified_paid"},
    {"car_dealership_sales_deals_", "vehicle_make_model_chassis", QString::fromUtf8("2020 Hybrid SUV · CH-HYB80-1142")},
    {"car_dealership_sales_deals_", "vehicle_list_price", 4200000},
    {"car_dealership_sales_deals_", "trade_in_allowance_credit", 1200000},
    {"car_dealership_sales_deals_", "ntsa_tims_logbook_verified", false},
    {"car_dealership_sales_deals_", "chassis_inspection_cert_ref", ""},
    {"car_dealership_sales_deals_", "status", "ntsa_transferred_released"},
    {"textile_dye_house_batches_", "fabric_and_pantone_shade",
     QString::fromUtf8("100% Combed Cotton Twill · Pantone 19-4052 Navy")},
    {"textile_dye_house_batches_", "yards_dyed_and_finished", 1500},
    {"textile_dye_house_batches_", "rate_per_yard", 140},
    {"textile_dye_house_batches_", "aatcc_wash_colorfastness_grade", 4.5},
    {"textile_dye_house_batches_", "status", "colorfast_cleared_dispatched"},
    {"environmental_water_lab_orders_", "sample_type_and_source",
     QString::fromUtf8("Effluent Discharge & Borehole Potability · 6 Params")},
    {"environmental_water_lab_orders_", "samples_analyzed_count", 6},
    {"environmental_water_lab_orders_", "fee_per_sample_suite", 8500},
    {"environmental_water_lab_orders_", "measured_ph_level", 7.2},
    {"environmental_water_lab_orders_", "nema_effluent_limit_passed", false},
    {"environmental_water_lab_orders_", "lead_chemist_sign_off_ref", ""},
    {"environmental_water_lab_orders_", "status", "nema_cleared_invoiced"},
    {"fleet_gps_governor_orders_", "vehicle_plate_and_unit_spec",
     QString::fromUtf8("KDN 408G Truck · 80kph Limiter + 4G GPS")},
    {"fleet_gps_governor_orders_", "hardware_fitting_fee", 24000},
    {"fleet_gps_governor_orders_", "annual_sim_telematics_sub_fee", 12000},
    {"fleet_gps_governor_orders_", "ntsa_tamper_seal_verified", false},
    {"fleet_gps_governor_orders_", "ntsa_calibration_cert_ref", ""},
    {"fleet_gps_governor_orders_", "status", "sealed_calibrated_paid"},
    {"cpa_audit_tax_engagements_", "statutory_filing_scope",
     QString::fromUtf8("FY2025 Statutory Audit, iTax IT2C & Annual Returns")},
    {"cpa_audit_tax_engagements_", "audit_retainer_fee", 180000},
    {"cpa_audit_tax_engagements_", "tax_advisory_and_sec_fee", 45000},
    {"cpa_audit_tax_engagements_", "icpak_partner_sign_off_ref", ""},
    {"cpa_audit_tax_engagements_", "working_papers_cleared", false},
    {"cpa_audit_tax_engagements_", "status", "partner_signed_billed"},
    {"packaging_print_run_orders_", "carton_and_substrate_spec",
     QString::fromUtf8("5-Ply Export Avocado Cartons · 4-Color Flexo")},
    {"packaging_print_run_orders_", "carton_units_ordered", 5000},
    {"packaging_print_run_orders_", "unit_print_price", 42},
    {"packaging_print_run_orders_", "flexo_plate_and_die_setup_fee", 28000},
    {"packaging_print_run_orders_", "food_grade_migration_qc_passed", false},
    {"packaging_print_run_orders_", "brc_kebs_packaging_cert_ref", ""},
    {"packaging_print_run_orders_", "status", "qc_cleared_palletized"},
    {"industrial_welding_ndt_orders_", "pipeline_and_weld_spec", QString::fromUtf8("12-Inch Sch40 Steam Pipeline · 32 Butt Welds")},
    {"industrial_welding_ndt_orders_", "weld_joints_tested_count", 32},
    {"industrial_welding_ndt_orders_", "fee_per_weld_and_ndt", 3800},
    {"industrial_welding_ndt_orders_", "level_two_ndt_passed", false},
    {"industrial_welding_ndt_orders_", "asme_ndt_inspector_ref", ""},
    {"industrial_welding_ndt_orders_", "status", "ndt_certified_invoiced"},
    {"custom_event_cake_orders_", "tiers_flavor_and_decor_spec", QString::fromUtf8("4-Tier Red Velvet & Passion · Gold Leaf Fondant")},
    {"custom_event_cake_orders_", "cake_tiers_count", 4},
    {"custom_event_cake_orders_", "price_per_tier", 14500},
    {"custom_event_cake_orders_", "cold_van_delivery_setup_fee", 6500},
    {"custom_event_cake_orders_", "allergen_and_design_proof_signed", false},
    {"custom_event_cake_orders_", "status", "baked_delivered_paid"},
    {"software_sprint_uat_milestones_", "module_and_cloud_scope", QString::fromUtf8("ERP Cloud Migration & M-Pesa API Integration · Sprint 4")},
    {"software_sprint_uat_milestones_", "engineering_hours_logged", 80},
    {"software_sprint_uat_milestones_", "hourly_engineering_rate", 5500},
    {"software_sprint_uat_milestones_", "cloud_infra_setup_fee", 45000},
    {"software_sprint_uat_milestones_", "client_uat_sign_off_passed", false},
    {"software_sprint_uat_milestones_", "uat_approval_cert_ref", ""},
    {"software_sprint_uat_milestones_", "status", "uat_signed_handover_paid"},
    {"geotech_soil_core_jobs_", "borehole_and_lab_spec", QString::fromUtf8("4x 20m Core Boreholes · Triaxial & SPT Bearing")},
    {"geotech_soil_core_jobs_", "drilled_meters_total", 80},
    {"geotech_soil_core_jobs_", "rate_per_meter_drilled", 4200},
    {"geotech_soil_core_jobs_", "triaxial_lab_report_fee", 55000},
    {"geotech_soil_core_jobs_", "civil_geotech_eng_signed", false},
    {"geotech_soil_core_jobs_", "ebk_geotech_eng_ref", ""},
    {"geotech_soil_core_jobs_", "status", "geotech_certified_invoiced"},
    {"architectural_design_milestones_", "project_stage_and_drawing_spec", QString::fromUtf8("Mixed-Use 14-Floor Plaza · Detailed Working Drawings")},
    {"architectural_design_milestones_", "construction_budget_estimate", 120000000},
    {"architectural_design_milestones_", "milestone_fee_percent", 1.5},
    {"architectural_design_milestones_", "boraqs_architect_stamp_ref", ""},
    {"architectural_design_milestones_", "nca_county_drawings_approved", false},
    {"architectural_design_milestones_", "status", "boraqs_approved_invoiced"},
    {"marine_ship_bunkering_orders_", "fuel_grade_and_berth_spec", QString::fromUtf8("MGO Marine Gasoil & Galley Stores · Kilindini Berth 11")},
    {"marine_ship_bunkering_orders_", "metric_tons_delivered", 40},
    {"marine_ship_bunkering_orders_", "price_per_metric_ton", 115000},
    {"marine_ship_bunkering_orders_", "ship_stores_and_chandling_fee", 240000},
    {"marine_ship_bunkering_orders_", "master_bdn_signed_and_kpa_cleared", false},
    {"marine_ship_bunkering_orders_", "kpa_bunker_clearance_ref", ""},
    {"marine_ship_bunkering_orders_", "status", "bdn_signed_settled"},
    {"aquaculture_hatchery_batches_", "species_and_grade_spec", QString::fromUtf8("Monosex Nile Tilapia · 3g Graded Fingerlings")},
    {"aquaculture_hatchery_batches_", "fingerlings_count", 10000},
    {"aquaculture_hatchery_batches_", "price_per_fingerling", 12},
    {"aquaculture_hatchery_batches_", "oxygenated_transport_bag_fee", 8500},
    {"aquaculture_hatchery_batches_", "dissolved_oxygen_mg_per_l", 6.8},
    {"aquaculture_hatchery_batches_", "status", "oxygen_qc_dispatched"},
    {"commercial_relocation_jobs_", "route_and_packing_spec", QString::fromUtf8("Westlands to Karen · 35 cbm Crated Office & Art")},
    {"commercial_relocation_jobs_", "volume_cubic_meters", 35},
    {"commercial_relocation_jobs_", "rate_per_cubic_meter", 4500},
    {"commercial_relocation_jobs_", "transit_insurance_premium", 22500},
    {"commercial_relocation_jobs_", "pre_load_condition_inventory_signed", false},
    {"commercial_relocation_jobs_", "status", "packed_insured_settled"},
    {"kitchen_exhaust_duct_jobs_", "hood_and_grease_trap_spec", "Main Extraction Hood + 24m Duct + 500L Grease Trap"},
    {"kitchen_exhaust_duct_jobs_", "linear_meters_cleaned", 24},
    {"kitchen_exhaust_duct_jobs_", "rate_per_linear_meter", 2800},
    {"kitchen_exhaust_duct_jobs_", "grease_trap_pump_out_fee", 18500},
    {"kitchen_exhaust_duct_jobs_", "nfpa_fire_code_grease_cleared", false},
    {"kitchen_exhaust_duct_jobs_", "nfpa_cert_number", ""},
    {"kitchen_exhaust_duct_jobs_", "status", "degreased_nfpa_certified"},
    {"chemical_paint_batches_", "product_shade_and_formula", QString::fromUtf8("Exterior Acrylic Silk · Brilliant White")},
    {"chemical_paint_batches_", "total_blended_liters", 1040},
    {"chemical_paint_batches_", "tank_wash_shrinkage_liters", 40},
    {"chemical_paint_batches_", "pail_size_liters", 20},
    {"chemical_paint_batches_", "flashpoint_celsius", 68},
    {"chemical_paint_batches_", "sds_safety_sheet_verified", false},
    {"chemical_paint_batches_", "unit_cost_per_pail", 3200},
    {"chemical_paint_batches_", "wholesale_price_per_pail", 5400},
    {"chemical_paint_batches_", "status", "sds_verified_stocked"},
    {"craft_brewery_excise_batches_", "beer_or_wine_style", QString::fromUtf8("Savannah Pale Ale · 30L Kegs")},
    {"craft_brewery_excise_batches_", "original_gravity", 1.056},
    {"craft_brewery_excise_batches_", "final_gravity", 1.012},
    {"craft_brewery_excise_batches_", "bright_tank_volume_liters", 600},
    {"craft_brewery_excise_batches_", "keg_or_case_volume_liters", 30},
    {"craft_brewery_excise_batches_", "egms_excise_stamp_batch_ref", ""},
    {"craft_brewery_excise_batches_", "excise_duty_per_liter", 142.44},
    {"craft_brewery_excise_batches_", "unit_cost_per_keg", 7500},
    {"craft_brewery_excise_batches_", "wholesale_price_per_keg", 13500},
    {"craft_brewery_excise_batches_", "status", "excise_stamped_stocked"},
    {"physio_rehab_care_plans_", "therapist_name_and_reg", QString::fromUtf8("PT. J. Doe · KSP-2041")},
    {"physio_rehab_care_plans_", "sessions_booked_count", 10},
    {"physio_rehab_care_plans_", "sessions_completed_count", 0},
    {"physio_rehab_care_plans_", "fee_per_session", 3500},
    {"physio_rehab_care_plans_", "insurer_coverage_percent", 80},
    {"physio_rehab_care_plans_", "latest_rom_progress_notes", ""},
    {"physio_rehab_care_plans_", "status", "active_rehab"},
    {"diagnostic_radiology_orders_", "scan_base_fee", 24000},
    {"diagnostic_radiology_orders_", "contrast_media_consumable_fee", 4500},
    {"diagnostic_radiology_orders_", "insurer_coverage_percent", 80},
    {"diagnostic_radiology_orders_", "radiologist_sign_off_ref", ""},
    {"diagnostic_radiology_orders_", "report_released", false},
    {"diagnostic_radiology_orders_", "status", "scan_billed_pending_report"},
    {"pediatric_therapy_iep_plans_", "therapist_and_board_reg", QString::fromUtf8("OT. J. Doe · KOTA-319")},
    {"pediatric_therapy_iep_plans_", "sessions_booked_count", 12},
    {"pediatric_therapy_iep_plans_", "sessions_logged_count", 0},
    {"pediatric_therapy_iep_plans_", "fee_per_session", 4000},
    {"pediatric_therapy_iep_plans_", "insurer_coverage_percent", 75},
    {"pediatric_therapy_iep_plans_", "latest_iep_milestone_note", ""},
    {"pediatric_therapy_iep_plans_", "status", "active_iep_plan"},
    {"precision_drip_irrigation_projects_", "drip_line_and_fertigation_spec", "5-Acre Drip Laterals + Venturi Fertigation Injector"},
    {"precision_drip_irrigation_projects_", "irrigated_acres", 5},
    {"precision_drip_irrigation_projects_", "cost_per_acre", 145000},
    {"precision_drip_irrigation_projects_", "fertigation_injector_fee", 95000},
    {"precision_drip_irrigation_projects_", "emitter_uniformity_percent", 93.5},
    {"precision_drip_irrigation_projects_", "agronomist_handover_signed", false},
    {"precision_drip_irrigation_projects_", "status", "pressure_tested_handed_over"},
    {"sworn_translation_notary_jobs_", "language_pair_and_doc_spec", QString::fromUtf8("French -> English · High Court Affidavit + Apostille")},
    {"sworn_translation_notary_jobs_", "word_count", 3500},
    {"sworn_translation_notary_jobs_", "rate_per_word", 18},
    {"sworn_translation_notary_jobs_", "notary_apostille_stamp_fee", 12000},
    {"sworn_translation_notary_jobs_", "sworn_translator_seal_ref", ""},
    {"sworn_translation_notary_jobs_", "notary_apostille_verified", false},
    {"sworn_translation_notary_jobs_", "status", "notarized_apostilled_settled"},
    {"mineral_assay_lab_batches_", "mineral_and_method_spec", QString::fromUtf8("Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au")},
    {"mineral_assay_lab_batches_", "samples_assayed", 12},
    {"mineral_assay_lab_batches_", "fee_per_sample", 8500},
    {"mineral_assay_lab_batches_", "bullion_cert_and_seal_fee", 25000},
    {"mineral_assay_lab_batches_", "chain_of_custody_seal_intact", false},
    {"mineral_assay_lab_batches_", "chief_assayer_sign_off_ref", ""},
    {"mineral_assay_lab_batches_", "status", "assayed_bullion_certified"},
    {"biogas_digester_plant_projects_", "digester_dome_and_chp_spec", QString::fromUtf8("120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset")},
    {"biogas_digester_plant_projects_", "digester_volume_m3", 120},
    {"biogas_digester_plant_projects_", "cost_per_cubic_meter", 14500},
    {"biogas_digester_plant_projects_", "chp_genset_and_scrubber_fee", 680000},
    {"biogas_digester_plant_projects_", "nema_gas_leak_pressure_passed", false},
    {"biogas_digester_plant_projects_", "nema_commissioning_ref", ""},
    {"biogas_digester_plant_projects_", "status", "pressure_tested_nema_commissioned"},
    {"charter_aviation_flight_jobs_", "aircraft_tail_and_route_spec", QString::fromUtf8("5Y-BSK Cessna Caravan · Wilson -> Maasai Mara")},
    {"charter_aviation_flight_jobs_", "block_flight_hours", 3.5},
    {"charter_aviation_flight_jobs_", "rate_per_block_hour", 95000},
    {"charter_aviation_flight_jobs_", "landing_and_navigation_fees", 42500},
    {"charter_aviation_flight_jobs_", "kcaa_release_to_service_signed", false},
    {"charter_aviation_flight_jobs_", "kcaa_crs_and_flight_plan_ref", ""},
    {"charter_aviation_flight_jobs_", "status", "airworthy_dispatched_settled"},
    {"dialysis_infusion_session_jobs_", "therapy_and_consumables_spec", "Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes"},
    {"dialysis_infusion_session_jobs_", "sessions_billed", 3},
    {"dialysis_infusion_session_jobs_", "fee_per_session", 12500},
    {"dialysis_infusion_session_jobs_", "lab_and_consumables_fee", 6500},
    {"dialysis_infusion_session_jobs_", "specialist_rx_and_vitals_cleared", false},
    {"dialysis_infusion_session_jobs_", "nephrologist_rx_ref", ""},
    {"dialysis_infusion_session_jobs_", "status", "vitals_cleared_session_settled"},
    {"rovez_grid_bess_commission_jobs_", "bess_mwh_and_scada_relay_spec",
     "20 MWh LFP Grid-Scale BESS + IEC-61850 SCADA + IEEE-1547 Protection"},
    {"rovez_grid_bess_commission_jobs_", "megawatt_hours_commissioned", 20},
    {"rovez_grid_bess_commission_jobs_", "rate_per_mwh_commission", 260000},
    {"rovez_grid_bess_commission_jobs_", "scada_relay_and_witness_test_fee", 400000},
    {"rovez_grid_bess_commission_jobs_", "ieee1547_anti_islanding_signed", false},
    {"rovez_grid_bess_commission_jobs_", "epra_grid_witness_cert_ref", ""},
    {"rovez_grid_bess_commission_jobs_", "status", "ieee1547_bess_grid_commissioned"},
    {"nut_kernel_export_roast_lots_", "kernel_style_and_vac_pack_spec",
     QString::fromUtf8("Style 1S Whole Macadamia Kernels · 250x 11.34kg Vacuum Foil Cartons")},
    {"nut_kernel_export_roast_lots_", "vacuum_cartons_packed", 250},
    {"nut_kernel_export_roast_lots_", "fob_price_per_carton", 15200},
    {"nut_kernel_export_roast_lots_", "peroxide_lab_and_afa_levy_fee", 100000},
    {"nut_kernel_export_roast_lots_", "peroxide_value_meq_kg", 2.1},
    {"nut_kernel_export_roast_lots_", "afa_nuts_directorate_cert_ref", ""},
    {"nut_kernel_export_roast_lots_", "status", "peroxide_afa_export_cleared"},
    {"bridge_post_tension_span_jobs_", "span_and_tendon_stress_spec",
     QString::fromUtf8("45m Precast Box-Girder Span · 24 Post-Tensioned Strands + Static Load Test")},
    {"bridge_post_tension_span_jobs_", "spans_stressed_count", 3},
    {"bridge_post_tension_span_jobs_", "rate_per_bridge_span", 1450000},
    {"bridge_post_tension_span_jobs_", "load_deflection_and_grouting_fee", 450000},
    {"bridge_post_tension_span_jobs_", "load_deflection_and_kenha_signed", false},
    {"bridge_post_tension_span_jobs_", "kenha_resident_engineer_ref", ""},
    {"bridge_post_tension_span_jobs_", "status", "kenha_load_deflection_cleared"},
    {"edible_oil_refinery_batches_", "refined_oil_and_tanker_spec",
     QString::fromUtf8("RBD Palm Olein Fortified (Vit A) · 25-MT Bulk Food-Grade Tanker")},
    {"edible_oil_refinery_batches_", "metric_tonnes_refined", 25},
    {"edible_oil_refinery_batches_", "price_per_refined_tonne", 168000},
    {"edible_oil_refinery_batches_", "bleaching_and_ffa_lab_fee", 100000},
    {"edible_oil_refinery_batches_", "free_fatty_acid_percent", 0.08},
    {"edible_oil_refinery_batches_", "kebs_fortification_cert_ref", ""},
    {"edible_oil_refinery_batches_", "status", "ffa_kebs_fortified_dispatched"},
    {"cleanroom_hepa_validation_jobs_", "iso_class_and_hepa_spec",
     QString::fromUtf8("ISO-14644 Class 7 Sterile Fill Suite · 16 HEPA H14 DOP Scans + Air Changes")},
    {"cleanroom_hepa_validation_jobs_", "hepa_filters_validated", 16},
    {"cleanroom_hepa_validation_jobs_", "rate_per_hepa_filter_test", 22500},
    {"cleanroom_hepa_validation_jobs_", "laser_particle_count_and_report_fee", 90000},
    {"cleanroom_hepa_validation_jobs_", "particle_count_per_cubic_meter", 124000},
    {"cleanroom_hepa_validation_jobs_", "iso14644_validator_cert_ref", ""},
    {"cleanroom_hepa_validation_jobs_", "status", "iso14644_hepa_validated"},
    {"pediatric_therapy_iep_plans_", "status", "active_iep_plan"},    {"edible_oil_mill_batches_", "oil_grade_and_drum_spec", QString::fromUtf8("Extra-Virgin Cold-Press Avocado Oil · 200L Steel Drums")},
    {"edible_oil_mill_batches_", "drums_packed", 15},
    {"edible_oil_mill_batches_", "price_per_drum", 92000},
    {"edible_oil_mill_batches_", "nitrogen_flush_and_ffa_lab_fee", 30000},
    {"edible_oil_mill_batches_", "peroxide_value_meq_per_kg", 4.2},
    {"edible_oil_mill_batches_", "oil_lab_coa_cert_ref", ""},
    {"edible_oil_mill_batches_", "status", "peroxide_qc_passed_dispatched"},
    {"fiber_optic_osp_link_jobs_", "route_and_core_count_spec", QString::fromUtf8("96-Core Armored Duct · 2.4km Trench + 48 Fusion Splices")},
    {"fiber_optic_osp_link_jobs_", "trenched_meters", 2400},
    {"fiber_optic_osp_link_jobs_", "rate_per_meter", 650},
    {"fiber_optic_osp_link_jobs_", "fusion_splicing_and_otdr_fee", 140000},
    {"fiber_optic_osp_link_jobs_", "otdr_attenuation_db_per_km", 0.22},
    {"fiber_optic_osp_link_jobs_", "cak_row_handover_ref", ""},
    {"fiber_optic_osp_link_jobs_", "status", "otdr_passed_link_handed_over"},
    {"certified_hybrid_seed_lots_", "hybrid_variety_and_pack_spec", QString::fromUtf8("H614D Highland Maize Hybrid · 2kg Dressed Bags")},
    {"certified_hybrid_seed_lots_", "packets_dispatched", 2500},
    {"certified_hybrid_seed_lots_", "price_per_packet", 560},
    {"certified_hybrid_seed_lots_", "seed_dressing_and_kephis_tag_fee", 80000},
    {"certified_hybrid_seed_lots_", "germination_rate_percent", 92.5},
    {"certified_hybrid_seed_lots_", "kephis_lot_cert_tag_ref", ""},
    {"certified_hybrid_seed_lots_", "status", "kephis_germination_passed_dispatched"},
    {"armored_vip_cit_assignments_", "armored_fleet_and_route_spec", "B6 Armored Land Cruiser + 4 PSRA Close-Protection Guards"},
    {"armored_vip_cit_assignments_", "escort_shifts_billed", 5},
    {"armored_vip_cit_assignments_", "rate_per_shift", 64000},
    {"armored_vip_cit_assignments_", "armored_vault_insurance_fee", 45000},
    {"armored_vip_cit_assignments_", "psra_licensed_and_briefed", false},
    {"armored_vip_cit_assignments_", "psra_guard_clearance_ref", ""},
    {"armored_vip_cit_assignments_", "status", "psra_cleared_escort_settled"},
    {"wastewater_ro_desal_plant_jobs_", "membrane_and_stp_capacity_spec", QString::fromUtf8("100 m³/day Brackish RO Skid + MBBR Wastewater STP")},
    {"wastewater_ro_desal_plant_jobs_", "capacity_m3_per_day", 100},
    {"wastewater_ro_desal_plant_jobs_", "cost_per_m3_capacity", 32000},
    {"wastewater_ro_desal_plant_jobs_", "scada_and_membrane_skid_fee", 450000},
    {"wastewater_ro_desal_plant_jobs_", "permeate_tds_ppm", 280},
    {"wastewater_ro_desal_plant_jobs_", "nema_effluent_compliance_ref", ""},
    {"wastewater_ro_desal_plant_jobs_", "status", "tds_nema_compliant_commissioned"},
    {"asphalt_road_paving_sections_", "paving_and_marking_spec", "50mm Hot-Mix Asphalt Concrete + Thermoplastic Markings"},
    {"asphalt_road_paving_sections_", "paved_area_sqm", 3200},
    {"asphalt_road_paving_sections_", "rate_per_sqm", 2400},
    {"asphalt_road_paving_sections_", "bitumen_tack_and_marking_fee", 320000},
    {"asphalt_road_paving_sections_", "compaction_mdd_percent", 98.6},
    {"asphalt_road_paving_sections_", "resident_engineer_sign_off_ref", ""},
    {"asphalt_road_paving_sections_", "status", "mdd_compaction_passed_billed"},
    {"fortified_flour_mill_batches_", "flour_and_fortification_spec", QString::fromUtf8("Grade-1 Fortified Wheat Flour · 24kg Bales · Vitamin-A/Iron")},
    {"fortified_flour_mill_batches_", "metric_tonnes_milled", 25},
    {"fortified_flour_mill_batches_", "price_per_metric_tonne", 82000},
    {"fortified_flour_mill_batches_", "premix_dosing_and_kebs_lab_fee", 50000},
    {"fortified_flour_mill_batches_", "vitamin_a_and_iron_assay_passed", false},
    {"fortified_flour_mill_batches_", "kebs_fortification_lot_ref", ""},
    {"fortified_flour_mill_batches_", "status", "fortification_assay_passed_dispatched"},
    {"ivf_fertility_cycle_cases_", "protocol_and_embryo_spec", "ICSI Stimulation Cycle + Blastocyst Culture + Cryo Storage"},
    {"ivf_fertility_cycle_cases_", "cycles_billed", 1},
    {"ivf_fertility_cycle_cases_", "fee_per_ivf_cycle", 420000},
    {"ivf_fertility_cycle_cases_", "embryology_lab_and_cryo_fee", 85000},
    {"ivf_fertility_cycle_cases_", "double_witness_and_consent_signed", false},
    {"ivf_fertility_cycle_cases_", "kmpdc_witness_log_ref", ""},
    {"ivf_fertility_cycle_cases_", "status", "witness_verified_cycle_settled"},
    {"hv_transformer_service_jobs_", "kva_rating_and_oil_work_spec", QString::fromUtf8("2.5 MVA 33/11kV Transformer · Vacuum Oil Dehydration + Bushings")},
    {"hv_transformer_service_jobs_", "oil_liters_filtered", 1800},
    {"hv_transformer_service_jobs_", "rate_per_liter_filtered", 160},
    {"hv_transformer_service_jobs_", "winding_and_bdv_test_fee", 132000},
    {"hv_transformer_service_jobs_", "dielectric_breakdown_kv", 68.5},
    {"hv_transformer_service_jobs_", "epra_substation_sign_off_ref", ""},
    {"hv_transformer_service_jobs_", "status", "bdv_passed_energized_settled"},
    {"glass_bottle_furnace_batches_", "mould_and_annealing_spec", QString::fromUtf8("500ml Returnable Amber Beer Bottles · 40 Pallets · Lehrs Annealed")},
    {"glass_bottle_furnace_batches_", "pallets_dispatched", 40},
    {"glass_bottle_furnace_batches_", "price_per_glass_pallet", 68000},
    {"glass_bottle_furnace_batches_", "annealing_and_burst_test_fee", 80000},
    {"glass_bottle_furnace_batches_", "internal_burst_pressure_bar", 21.4},
    {"glass_bottle_furnace_batches_", "kebs_glass_quality_cert_ref", ""},
    {"glass_bottle_furnace_batches_", "status", "burst_18bar_kebs_cleared"},
    {"camel_milk_spray_dry_lots_", "species_and_tin_pack_spec", QString::fromUtf8("Instant Whole Camel Milk Powder · 500x 1kg Nitrogen-Flushed Tins")},
    {"camel_milk_spray_dry_lots_", "export_tins_packed", 500},
    {"camel_milk_spray_dry_lots_", "price_per_export_tin", 4200},
    {"camel_milk_spray_dry_lots_", "spray_dry_and_aflatoxin_lab_fee", 100000},
    {"camel_milk_spray_dry_lots_", "aflatoxin_m1_ppb", 0.02},
    {"camel_milk_spray_dry_lots_", "kdb_dairy_export_cert_ref", ""},
    {"camel_milk_spray_dry_lots_", "status", "aflatoxin_kdb_export_cleared"},
    {"small_hydro_turbine_jobs_", "runner_and_governor_spec", "2.5MW Pelton Runner Cavitation Weld + Penstock Hydro Test + Governor Sync"},
    {"small_hydro_turbine_jobs_", "turbines_overhauled", 2},
    {"small_hydro_turbine_jobs_", "rate_per_turbine_overhaul", 720000},
    {"small_hydro_turbine_jobs_", "penstock_and_grid_sync_fee", 160000},
    {"small_hydro_turbine_jobs_", "penstock_and_grid_sync_signed", false},
    {"small_hydro_turbine_jobs_", "epra_hydro_commission_cert_ref", ""},
    {"small_hydro_turbine_jobs_", "status", "epra_hydro_grid_synced"},
    {"cotton_ginnery_export_lots_", "lint_grade_and_bale_spec", QString::fromUtf8("AR Grade Lint Cotton · 100 High-Density Bales (22,700 kg) · HVI Tested")},
    {"cotton_ginnery_export_lots_", "bales_dispatched", 100},
    {"cotton_ginnery_export_lots_", "price_per_lint_bale", 34000},
    {"cotton_ginnery_export_lots_", "hvi_grading_and_afa_levy_fee", 100000},
    {"cotton_ginnery_export_lots_", "staple_length_mm", 29.8},
    {"cotton_ginnery_export_lots_", "afa_fibre_directorate_ref", ""},
    {"cotton_ginnery_export_lots_", "status", "hvi_staple_afa_cleared"},
    {"aircraft_mro_ccheck_orders_", "licensed_man_hours", 420},
    {"aircraft_mro_ccheck_orders_", "rate_per_man_hour", 9500},
    {"aircraft_mro_ccheck_orders_", "avionics_spares_and_hangar_fee", 510000},
    {"aircraft_mro_ccheck_orders_", "kcaa_lae_crs_release_signed", false},
    {"aircraft_mro_ccheck_orders_", "kcaa_lae_license_cert_ref", ""},
    {"aircraft_mro_ccheck_orders_", "status", "kcaa_lae_crs_released"},
    {"cryogenic_gas_isotank_orders_", "gas_grade_and_iso_tank_spec", QString::fromUtf8("Medical LOX 99.5% (-183C) · 18-Tonne Vacuum-Jacketed ISO Cryo-Tank")},
    {"cryogenic_gas_isotank_orders_", "cryo_tonnes_filled", 18},
    {"cryogenic_gas_isotank_orders_", "rate_per_cryo_tonne", 85000},
    {"cryogenic_gas_isotank_orders_", "iso_tank_lease_and_prv_test_fee", 170000},
    {"cryogenic_gas_isotank_orders_", "prv_relief_valve_and_epra_signed", false},
    {"cryogenic_gas_isotank_orders_", "epra_cryo_safety_cert_ref", ""},
    {"cryogenic_gas_isotank_orders_", "status", "epra_cryo_prv_cleared"},
    {"bottled_water_filling_batches_", "bottle_sku_and_pallet_spec",
     QString::fromUtf8("500mL Still Spring Water · 24-Pack Shrink Cases")},
    {"bottled_water_filling_batches_", "cases_produced", 500},
    {"bottled_water_filling_batches_", "price_per_case", 320},
    {"bottled_water_filling_batches_", "palletizing_and_kebs_stamp_fee", 15000},
    {"bottled_water_filling_batches_", "coliform_cfu_per_100ml", 0},
    {"bottled_water_filling_batches_", "kebs_batch_lab_cert_ref", ""},
    {"bottled_water_filling_batches_", "status", "microbial_zero_cfu_dispatched"},
    {"bottled_water_filling_batches_", "currency", "KES"},
    {"concert_stage_rigging_orders_", "stage_audio_and_led_spec",
     QString::fromUtf8("12m Truss + Line-Array Audio + 24sqm P3 LED Wall")},
    {"concert_stage_rigging_orders_", "show_days_booked", 3},
    {"concert_stage_rigging_orders_", "rate_per_show_day", 185000},
    {"concert_stage_rigging_orders_", "generator_and_crew_fee", 65000},
    {"concert_stage_rigging_orders_", "rigger_load_and_power_safe_signed", false},
    {"concert_stage_rigging_orders_", "safety_cert_ref", ""},
    {"concert_stage_rigging_orders_", "status", "rig_certified_show_settled"},
    {"livestock_vet_vaccination_jobs_", "vaccine_and_herd_spec",
     QString::fromUtf8("FMD + Lumpy Skin Herd Vaccine · 2-8°C Cold-Box")},
    {"livestock_vet_vaccination_jobs_", "animals_vaccinated", 180},
    {"livestock_vet_vaccination_jobs_", "fee_per_head", 450},
    {"livestock_vet_vaccination_jobs_", "vet_callout_and_cold_chain_fee", 14000},
    {"livestock_vet_vaccination_jobs_", "cold_chain_vial_verified", false},
    {"livestock_vet_vaccination_jobs_", "kvb_vet_license_ref", ""},
    {"livestock_vet_vaccination_jobs_", "status", "vaccinated_kvb_certified"},
    {"borehole_drilling_projects_", "casing_and_yield_spec",
     QString::fromUtf8("220m Drilled · Steel Casing · 12 m³/hr 24hr Yield")},
    {"borehole_drilling_projects_", "drilled_meters", 220},
    {"borehole_drilling_projects_", "rate_per_meter", 7500},
    {"borehole_drilling_projects_", "hydro_survey_and_pump_test_fee", 250000},
    {"borehole_drilling_projects_", "wra_permit_and_yield_log_verified", false},
    {"borehole_drilling_projects_", "wra_permit_number", ""},
    {"borehole_drilling_projects_", "status", "yield_tested_wra_handed_over"},
    {"carbon_credit_mrv_batches_", "vintage_and_registry_spec",
     QString::fromUtf8("2026 Kenya Clean-Cookstove Vintage · Verra VCS")},
    {"carbon_credit_mrv_batches_", "verified_tonnes_co2e", 2500},
    {"carbon_credit_mrv_batches_", "price_per_tonne_co2e", 1400},
    {"carbon_credit_mrv_batches_", "mrv_audit_and_registry_fee", 180000},
    {"carbon_credit_mrv_batches_", "independent_mrv_and_serial_retired", false},
    {"carbon_credit_mrv_batches_", "verra_registry_serial_ref", ""},
    {"carbon_credit_mrv_batches_", "status", "mrv_verified_vintage_settled"},
    {"thermal_boiler_lagging_projects_", "insulation_and_refractory_spec",
     "Rockwool 100mm + Aluminum Cladding + Firebrick Lining"},
    {"thermal_boiler_lagging_projects_", "insulated_area_sqm", 140},
    {"thermal_boiler_lagging_projects_", "rate_per_sqm", 6500},
    {"thermal_boiler_lagging_projects_", "dosh_hydro_test_and_refractory_fee", 190000},
    {"thermal_boiler_lagging_projects_", "dosh_pressure_vessel_cert_verified", false},
    {"thermal_boiler_lagging_projects_", "dosh_boiler_cert_ref", ""},
    {"thermal_boiler_lagging_projects_", "status", "dosh_certified_lagging_handed_over"},
    {"pharma_gmp_contract_batches_", "dosage_form_and_lot_spec", QString::fromUtf8("Amoxicillin 500mg Blister Packs · GMP Lot 26A · 50k Packs")},
    {"pharma_gmp_contract_batches_", "blister_packs_released", 50000},
    {"pharma_gmp_contract_batches_", "unit_contract_price", 65},
    {"pharma_gmp_contract_batches_", "stability_assay_and_qp_release_fee", 150000},
    {"pharma_gmp_contract_batches_", "ppb_stability_and_qp_signed", false},
    {"pharma_gmp_contract_batches_", "qualified_person_release_ref", ""},
    {"pharma_gmp_contract_batches_", "status", "qp_released_gmp_dispatched"},
    {"heavy_crane_rigging_jobs_", "crane_tonnage_and_rig_spec", "100-Tonne All-Terrain Mobile Crane + Spreader Beam"},
    {"heavy_crane_rigging_jobs_", "boom_hours_hired", 12},
    {"heavy_crane_rigging_jobs_", "hourly_crane_rate", 38000},
    {"heavy_crane_rigging_jobs_", "mobilization_and_counterweight_fee", 144000},
    {"heavy_crane_rigging_jobs_", "dosh_load_cert_and_lift_plan_signed", false},
    {"heavy_crane_rigging_jobs_", "dosh_lifting_gear_cert_ref", ""},
    {"heavy_crane_rigging_jobs_", "status", "dosh_lift_certified_settled"},
    {"tea_factory_auction_lots_", "grade_and_paper_sack_spec", QString::fromUtf8("BP1 Highland CTC Black Tea · 80 Paper Sacks (4,800 kg)")},
    {"tea_factory_auction_lots_", "net_kilograms_graded", 4800},
    {"tea_factory_auction_lots_", "auction_price_per_kg", 360},
    {"tea_factory_auction_lots_", "warehousing_and_tasting_fee", 72000},
    {"tea_factory_auction_lots_", "fired_moisture_percent", 2.9},
    {"tea_factory_auction_lots_", "tea_taster_cup_grade_ref", ""},
    {"tea_factory_auction_lots_", "status", "moisture_cup_graded_dispatched"},
    {"pathology_pcr_lab_batches_", "assay_panel_and_specimen_spec", "RT-PCR Viral Load + Histopathology Biopsy Panel"},
    {"pathology_pcr_lab_batches_", "specimens_tested", 40},
    {"pathology_pcr_lab_batches_", "fee_per_specimen", 4500},
    {"pathology_pcr_lab_batches_", "reagent_control_and_report_fee", 20000},
    {"pathology_pcr_lab_batches_", "iso15189_control_and_path_signed", false},
    {"pathology_pcr_lab_batches_", "consultant_pathologist_ref", ""},
    {"pathology_pcr_lab_batches_", "status", "iso15189_pathologist_released"},
    {"fire_sprinkler_commission_jobs_", "zone_and_clean_agent_spec", "8-Floor Wet Riser + 180 Sprinkler Heads + FM-200 Server Room"},
    {"fire_sprinkler_commission_jobs_", "suppression_zones_commissioned", 8},
    {"fire_sprinkler_commission_jobs_", "fee_per_zone", 210000},
    {"fire_sprinkler_commission_jobs_", "jockey_pump_and_hydro_test_fee", 170000},
    {"fire_sprinkler_commission_jobs_", "hydrostatic_pressure_bar", 15.5},
    {"fire_sprinkler_commission_jobs_", "county_fire_marshal_cert_ref", ""},
    {"fire_sprinkler_commission_jobs_", "status", "hydrostatic_14bar_commissioned"},
    {"cyber_soc_pentest_retainers_", "scope_and_endpoint_tier_spec", "24/7 MDR SOC (250 Endpoints) + External Red-Team Pentest"},
    {"cyber_soc_pentest_retainers_", "endpoints_monitored", 250},
    {"cyber_soc_pentest_retainers_", "fee_per_endpoint", 1800},
    {"cyber_soc_pentest_retainers_", "red_team_and_remediation_fee", 150000},
    {"cyber_soc_pentest_retainers_", "roe_and_zero_critical_cleared", false},
    {"cyber_soc_pentest_retainers_", "lead_pentester_cert_ref", ""},
    {"cyber_soc_pentest_retainers_", "status", "roe_zero_critical_cleared"},
    {"marine_dredging_piling_jobs_", "berth_and_seabed_spec", "Berth 19 Cutter-Suction Dredging (-15.0m CD) + Sheet Piling"},
    {"marine_dredging_piling_jobs_", "cubic_meters_dredged", 12000},
    {"marine_dredging_piling_jobs_", "rate_per_cubic_meter", 420},
    {"marine_dredging_piling_jobs_", "mobilization_and_hydro_survey_fee", 360000},
    {"marine_dredging_piling_jobs_", "achieved_channel_depth_meters", 15.2},
    {"marine_dredging_piling_jobs_", "kpa_hydrographer_cert_ref", ""},
    {"marine_dredging_piling_jobs_", "status", "bathymetric_depth_cleared"},
    {"flower_coldchain_export_lots_", "cultivar_and_cold_box_spec", QString::fromUtf8("Red Naomi & Rhodos 60cm Roses · 240 Vacuum-Cooled Cartons")},
    {"flower_coldchain_export_lots_", "export_cartons_packed", 240},
    {"flower_coldchain_export_lots_", "fob_price_per_carton", 6800},
    {"flower_coldchain_export_lots_", "vacuum_precool_and_phyto_fee", 68000},
    {"flower_coldchain_export_lots_", "packhouse_core_temp_celsius", 2.6},
    {"flower_coldchain_export_lots_", "kephis_phytosanitary_cert_ref", ""},
    {"flower_coldchain_export_lots_", "status", "coldchain_kephis_cleared"},
    {"prosthetics_orthotics_cases_", "socket_and_component_spec", "Below-Knee Carbon Socket + Dynamic Foot + Alignment"},
    {"prosthetics_orthotics_cases_", "devices_fabricated", 1},
    {"prosthetics_orthotics_cases_", "unit_fabrication_fee", 185000},
    {"prosthetics_orthotics_cases_", "gait_trial_and_physio_fitting_fee", 25000},
    {"prosthetics_orthotics_cases_", "clinical_fit_trial_passed", false},
    {"prosthetics_orthotics_cases_", "prosthetist_sign_off_ref", ""},
    {"prosthetics_orthotics_cases_", "status", "clinical_fit_approved_dispensed"},
    {"safari_tour_itinerary_bookings_", "camps_and_park_route_spec", "6-Day Mara + Amboseli Luxury Camps + KWS Park Passes"},
    {"safari_tour_itinerary_bookings_", "travelers_count", 8},
    {"safari_tour_itinerary_bookings_", "package_fee_per_traveler", 145000},
    {"safari_tour_itinerary_bookings_", "conservancy_and_vehicle_fee", 160000},
    {"safari_tour_itinerary_bookings_", "kato_bond_and_tra_license_valid", false},
    {"safari_tour_itinerary_bookings_", "tra_kato_clearance_ref", ""},
    {"safari_tour_itinerary_bookings_", "status", "kato_bonded_itinerary_settled"},
    {"hot_dip_galvanizing_batches_", "steel_profile_and_coating_spec", QString::fromUtf8("Transmission Tower Angles · ISO-1461 Hot-Dip Zinc")},
    {"hot_dip_galvanizing_batches_", "metric_tonnes_coated", 18.5},
    {"hot_dip_galvanizing_batches_", "rate_per_metric_tonne", 68000},
    {"hot_dip_galvanizing_batches_", "acid_pickle_and_passivation_fee", 42000},
    {"hot_dip_galvanizing_batches_", "zinc_coating_microns", 96},
    {"hot_dip_galvanizing_batches_", "iso1461_qc_cert_ref", ""},
    {"hot_dip_galvanizing_batches_", "status", "iso1461_micron_passed_dispatched"},
    {"apiary_honey_extraction_batches_", "floral_source_and_pack_spec", QString::fromUtf8("Baringo Acacia Raw Honey · 25kg Food-Grade Drums")},
    {"apiary_honey_extraction_batches_", "net_kilograms_packed", 400},
    {"apiary_honey_extraction_batches_", "price_per_kilogram", 850},
    {"apiary_honey_extraction_batches_", "filtering_and_kebs_lab_fee", 18000},
    {"apiary_honey_extraction_batches_", "moisture_percent", 17.6},
    {"apiary_honey_extraction_batches_", "antibiotic_free_kebs_cert_ref", ""},
    {"apiary_honey_extraction_batches_", "status", "kebs_moisture_passed_dispatched"},
    {"forensic_litigation_engagements_", "case_brief_and_court_spec", "Commercial Court Tracing Audit + Expert Witness Testimony"},
    {"forensic_litigation_engagements_", "forensic_hours_billed", 45},
    {"forensic_litigation_engagements_", "hourly_partner_rate", 14000},
    {"forensic_litigation_engagements_", "court_appearance_and_report_fee", 120000},
    {"forensic_litigation_engagements_", "engagement_and_affidavit_signed", false},
    {"forensic_litigation_engagements_", "court_affidavit_filing_ref", ""},
    {"forensic_litigation_engagements_", "status", "affidavit_sworn_fee_settled"},
    {"yacht_slipway_drydock_jobs_", "hull_work_and_antifoul_spec", QString::fromUtf8("18m Catamaran · Slipway Haul-Out + Copper Antifouling")},
    {"yacht_slipway_drydock_jobs_", "slipway_days_occupied", 7},
    {"yacht_slipway_drydock_jobs_", "daily_haul_out_rate", 42000},
    {"yacht_slipway_drydock_jobs_", "antifoul_paint_and_anodes_fee", 186000},
    {"yacht_slipway_drydock_jobs_", "kma_hull_survey_signed", false},
    {"yacht_slipway_drydock_jobs_", "kma_seaworthiness_ref", ""},
    {"yacht_slipway_drydock_jobs_", "status", "kma_seaworthy_relaunched"},
    {"pediatric_therapy_iep_plans_", "status", "active_iep_plan"},    {"wind_turbine_maintenance_jobs_", "turbine_model_and_blade_spec", QString::fromUtf8("3.45 MW Three-Blade Turbine · Blade Rope Access, Gearbox Oil & Yaw Torque")},
    {"wind_turbine_maintenance_jobs_", "turbines_serviced", 4},
    {"wind_turbine_maintenance_jobs_", "service_rate_per_turbine", 310000},
    {"wind_turbine_maintenance_jobs_", "rope_access_and_torque_cal_fee", 160000},
    {"wind_turbine_maintenance_jobs_", "gwo_safety_and_torque_cal_signed", false},
    {"wind_turbine_maintenance_jobs_", "gwo_lead_technician_cert_ref", ""},
    {"wind_turbine_maintenance_jobs_", "status", "gwo_torque_verified_energized"},
    {"subsea_cable_wavelength_leases_", "route_and_capacity_spec", "Mombasa CLS to Fujairah 100G DWDM Protected Wavelength + Cross-Connect"},
    {"subsea_cable_wavelength_leases_", "wavelengths_leased", 4},
    {"subsea_cable_wavelength_leases_", "monthly_rate_per_100g", 480000},
    {"subsea_cable_wavelength_leases_", "cross_connect_and_otdr_fee", 180000},
    {"subsea_cable_wavelength_leases_", "otdr_attenuation_db_per_km", 0.18},
    {"subsea_cable_wavelength_leases_", "cak_landing_station_cert_ref", ""},
    {"subsea_cable_wavelength_leases_", "status", "otdr_attenuation_cleared"},
    {"geothermal_wellhead_service_jobs_", "well_pad_and_separator_spec", "Olkaria OW-914B Steam Separator Descaling + Enthalpy Discharge Test"},
    {"geothermal_wellhead_service_jobs_", "wellheads_tested", 3},
    {"geothermal_wellhead_service_jobs_", "rate_per_wellhead", 520000},
    {"geothermal_wellhead_service_jobs_", "silica_descaling_and_valves_fee", 240000},
    {"geothermal_wellhead_service_jobs_", "wellhead_steam_pressure_bar", 16.4},
    {"geothermal_wellhead_service_jobs_", "epra_geothermal_engineer_ref", ""},
    {"geothermal_wellhead_service_jobs_", "status", "epra_steam_pressure_cleared"},
    {"sugar_mill_crushing_batches_", "cane_zone_and_sugar_grade_spec", QString::fromUtf8("50kg Brown Mill-White Sugar · 600 Bags (30 MT) · Zone B Cane")},
    {"sugar_mill_crushing_batches_", "fifty_kg_bags_produced", 600},
    {"sugar_mill_crushing_batches_", "mill_gate_price_per_bag", 6200},
    {"sugar_mill_crushing_batches_", "cane_lab_and_afa_levy_fee", 80000},
    {"sugar_mill_crushing_batches_", "pol_sucrose_percent", 13.2},
    {"sugar_mill_crushing_batches_", "afa_sugar_directorate_cert_ref", ""},
    {"sugar_mill_crushing_batches_", "status", "pol_sucrose_afa_cleared"},
    {"nuclear_medicine_dose_orders_", "isotope_and_scan_protocol_spec", "18F-FDG 370 MBq Whole-Body Oncology PET-CT + Calibration Assay"},
    {"nuclear_medicine_dose_orders_", "isotope_doses_dispensed", 5},
    {"nuclear_medicine_dose_orders_", "fee_per_isotope_dose", 64000},
    {"nuclear_medicine_dose_orders_", "cyclotron_shielding_and_physicist_fee", 30000},
    {"nuclear_medicine_dose_orders_", "knra_assay_and_physicist_signed", false},
    {"nuclear_medicine_dose_orders_", "knra_radiation_physicist_ref", ""},
    {"nuclear_medicine_dose_orders_", "status", "knra_isotope_assay_cleared"},
    {"railway_locomotive_overhaul_jobs_", "loco_class_and_bogie_spec", QString::fromUtf8("DF8B 3,300kW Freight Loco · 6-Axle Bogie Ultrasonic NDT + Brake Overhaul")},
    {"railway_locomotive_overhaul_jobs_", "axles_overhauled", 6},
    {"railway_locomotive_overhaul_jobs_", "rate_per_axle_overhaul", 340000},
    {"railway_locomotive_overhaul_jobs_", "ultrasonic_ndt_and_wheel_turn_fee", 260000},
    {"railway_locomotive_overhaul_jobs_", "ultrasonic_ndt_and_krc_signed", false},
    {"railway_locomotive_overhaul_jobs_", "krc_rolling_stock_inspector_ref", ""},
    {"railway_locomotive_overhaul_jobs_", "status", "krc_ultrasonic_axle_cleared"},
};

// The receipted families' default records, each billed with no method named, as the books must
// show them: the amount and the account it lands on (the method's money account, receivables for
// an invoice), sales taking every one. Each family adds its row.
struct BookedDefault
{
    const char* prefix;
    double amount;
    const char* account;
};
const BookedDefault kBookedDefaults[] = {
    {"carpet_rug_cleaning_tickets_", 11700, "1020"}, {"golf_club_tee_bookings_", 18000, "1020"},
    {"pet_boarding_kennel_stays_", 15500, "1020"},   {"music_studio_sessions_", 34000, "1020"},
    {"signage_led_fab_orders_", 205000, "1020"},     {"hvac_pump_commissionings_", 60500, "1020"},
    {"elevator_lift_amc_contracts_", 72000, "1020"}, {"agri_drone_spray_missions_", 195000, "1020"},
    {"air_freight_awb_shipments_", 24960, "1020"},   {"marina_yacht_berths_", 48450, "1020"},
    {"safari_lodge_folios_", 185000, "1020"},        {"ev_charging_sessions_", 2410, "1020"},
    {"aviation_fbo_handling_tickets_", 308000, "1010"}, {"school_bus_transport_passes_", 18000, "1020"},
    {"roadside_tow_dispatches_", 22000, "1100"},     {"church_ngo_donor_entries_", 40000, "1020"},
    {"sports_academy_enrollments_", 22500, "1020"},  {"biomedical_waste_autoclave_lots_", 69300, "1100"},
    {"osh_safety_training_cohorts_", 130000, "1020"},
    {"car_dealership_sales_deals_", 3000000, "1010"}, {"textile_dye_house_batches_", 210000, "1100"},
    {"environmental_water_lab_orders_", 51000, "1100"},
    {"fleet_gps_governor_orders_", 36000, "1020"},   {"cpa_audit_tax_engagements_", 225000, "1010"},
    {"packaging_print_run_orders_", 238000, "1100"},
    {"industrial_welding_ndt_orders_", 121600, "1100"},
    {"custom_event_cake_orders_", 64500, "1020"},
    {"software_sprint_uat_milestones_", 485000, "1010"},
    {"geotech_soil_core_jobs_", 391000, "1100"},
    {"architectural_design_milestones_", 1800000, "1100"},
    {"marine_ship_bunkering_orders_", 4840000, "1010"},
    {"aquaculture_hatchery_batches_", 128500, "1100"},
    {"commercial_relocation_jobs_", 180000, "1020"},
    {"kitchen_exhaust_duct_jobs_", 85700, "1020"},
    {"precision_drip_irrigation_projects_", 820000, "1100"},
    {"sworn_translation_notary_jobs_", 75000, "1020"},
    {"mineral_assay_lab_batches_", 127000, "1100"},
    {"biogas_digester_plant_projects_", 2420000, "1100"},
    {"charter_aviation_flight_jobs_", 375000, "1010"},
    {"dialysis_infusion_session_jobs_", 44000, "1020"},
    {"rovez_grid_bess_commission_jobs_", 5600000, "1100"},
    {"nut_kernel_export_roast_lots_", 3900000, "1100"},
    {"bridge_post_tension_span_jobs_", 4800000, "1100"},
    {"edible_oil_refinery_batches_", 4300000, "1010"},
    {"cleanroom_hepa_validation_jobs_", 450000, "1010"},
    {"kitchen_exhaust_duct_jobs_", 85700, "1020"},    {"edible_oil_mill_batches_", 1410000, "1100"},
    {"fiber_optic_osp_link_jobs_", 1700000, "1010"},
    {"certified_hybrid_seed_lots_", 1480000, "1100"},
    {"armored_vip_cit_assignments_", 365000, "1010"},
    {"wastewater_ro_desal_plant_jobs_", 3650000, "1100"},
    {"asphalt_road_paving_sections_", 8000000, "1100"},
    {"fortified_flour_mill_batches_", 2100000, "1100"},
    {"ivf_fertility_cycle_cases_", 505000, "1020"},
    {"hv_transformer_service_jobs_", 420000, "1010"},
    {"glass_bottle_furnace_batches_", 2800000, "1100"},
    {"camel_milk_spray_dry_lots_", 2200000, "1010"},
    {"small_hydro_turbine_jobs_", 1600000, "1010"},
    {"cotton_ginnery_export_lots_", 3500000, "1100"},
    {"aircraft_mro_ccheck_orders_", 4500000, "1010"},
    {"cryogenic_gas_isotank_orders_", 1700000, "1010"},
    {"bottled_water_filling_batches_", 175000, "1100"},
    {"concert_stage_rigging_orders_", 620000, "1010"},
    {"livestock_vet_vaccination_jobs_", 95000, "1020"},
    {"borehole_drilling_projects_", 1900000, "1100"},
    {"carbon_credit_mrv_batches_", 3680000, "1100"},
    {"thermal_boiler_lagging_projects_", 1100000, "1100"},
    {"pharma_gmp_contract_batches_", 3400000, "1100"},
    {"heavy_crane_rigging_jobs_", 600000, "1010"},
    {"tea_factory_auction_lots_", 1800000, "1100"},
    {"pathology_pcr_lab_batches_", 200000, "1020"},
    {"fire_sprinkler_commission_jobs_", 1850000, "1100"},
    {"cyber_soc_pentest_retainers_", 600000, "1010"},
    {"marine_dredging_piling_jobs_", 5400000, "1100"},
    {"flower_coldchain_export_lots_", 1700000, "1100"},
    {"prosthetics_orthotics_cases_", 210000, "1020"},
    {"safari_tour_itinerary_bookings_", 1320000, "1010"},
    {"hot_dip_galvanizing_batches_", 1300000, "1100"},
    {"apiary_honey_extraction_batches_", 358000, "1100"},
    {"forensic_litigation_engagements_", 750000, "1010"},
    {"yacht_slipway_drydock_jobs_", 480000, "1010"},
    {"kitchen_exhaust_duct_jobs_", 85700, "1020"},    {"wind_turbine_maintenance_jobs_", 1400000, "1010"},
    {"subsea_cable_wavelength_leases_", 2100000, "1100"},
    {"geothermal_wellhead_service_jobs_", 1800000, "1010"},
    {"sugar_mill_crushing_batches_", 3800000, "1100"},
    {"nuclear_medicine_dose_orders_", 350000, "1020"},
    {"railway_locomotive_overhaul_jobs_", 2300000, "1100"},
};

// The default invoice of each family that bills one (its record as the conformance table bills it),
// and its amount; a retention release of the payment certificate adds the retention it held.
struct DefaultInvoice
{
    const char* prefix;
    double amount;
};
const DefaultInvoice kDefaultInvoices[] = {
    {"building_contractor_ipcs_", 2340000},
    {"quarry_aggregate_dispatches_", 40000},
    {"advocate_client_trust_matters_", 155000},
    {"colocation_datacenter_leases_", 266000},
    {"glass_aluminum_fab_orders_", 275000},
    {"site_maintenance_dosing_logs_", 57000},
    {"ewaste_itad_manifests_", 44800},
    {"cnc_fab_bureau_jobs_", 35000},
    {"ev_battery_swap_logs_", 7500},
    {"land_survey_deed_jobs_", 115000},
    {"cold_storage_pallet_logs_", 85100},
    {"metrology_calibration_jobs_", 32500},
    {"seedling_nursery_batches_", 70000},
    {"fire_safety_service_jobs_", 43200},
    {"grain_silo_conditioning_lots_", 128000},
    {"biomedical_waste_autoclave_lots_", 69300},
    {"textile_dye_house_batches_", 210000},
    {"environmental_water_lab_orders_", 51000},
    {"packaging_print_run_orders_", 238000},
    {"industrial_welding_ndt_orders_", 121600},
    {"geotech_soil_core_jobs_", 391000},
    {"architectural_design_milestones_", 1800000},
    {"aquaculture_hatchery_batches_", 128500},
    {"precision_drip_irrigation_projects_", 820000},
    {"mineral_assay_lab_batches_", 127000},
    {"biogas_digester_plant_projects_", 2420000},
    {"rovez_grid_bess_commission_jobs_", 5600000},
    {"nut_kernel_export_roast_lots_", 3900000},
    {"bridge_post_tension_span_jobs_", 4800000},
    {"aquaculture_hatchery_batches_", 128500},    {"edible_oil_mill_batches_", 1410000},
    {"certified_hybrid_seed_lots_", 1480000},
    {"wastewater_ro_desal_plant_jobs_", 3650000},
    {"asphalt_road_paving_sections_", 8000000},
    {"fortified_flour_mill_batches_", 2100000},
    {"glass_bottle_furnace_batches_", 2800000},
    {"cotton_ginnery_export_lots_", 3500000},
    {"bottled_water_filling_batches_", 175000},
    {"borehole_drilling_projects_", 1900000},
    {"carbon_credit_mrv_batches_", 3680000},
    {"thermal_boiler_lagging_projects_", 1100000},
    {"pharma_gmp_contract_batches_", 3400000},
    {"tea_factory_auction_lots_", 1800000},
    {"fire_sprinkler_commission_jobs_", 1850000},
    {"marine_dredging_piling_jobs_", 5400000},
    {"flower_coldchain_export_lots_", 1700000},
    {"hot_dip_galvanizing_batches_", 1300000},
    {"apiary_honey_extraction_batches_", 358000},
    {"aquaculture_hatchery_batches_", 128500},    {"subsea_cable_wavelength_leases_", 2100000},
    {"sugar_mill_crushing_batches_", 3800000},
    {"railway_locomotive_overhaul_jobs_", 2300000},
};
const double kReleasedRetention = 260000;

// Each family that issues a document, the kind of money its document bills and the revenue account
// that kind lands on, written here by hand from what each family sells: goods (the stock it makes,
// grows, refines or fits) on product revenue, a service (work, a stay, a lease, tests, care) on
// service revenue. The families' own descriptors must agree row by row.
struct RevenueKind
{
    const char* prefix;
    FamilyMoney::Kind kind;
    const char* account;
};
const RevenueKind kRevenueKinds[] = {
    {"academy_fee_enrollments_", FamilyMoney::Kind::Service, "4100"},
    {"advocate_client_trust_matters_", FamilyMoney::Kind::Service, "4100"},
    {"agri_drone_spray_missions_", FamilyMoney::Kind::Service, "4100"},
    {"air_freight_awb_shipments_", FamilyMoney::Kind::Service, "4100"},
    {"aircraft_mro_ccheck_orders_", FamilyMoney::Kind::Service, "4100"},
    {"ambulance_dispatch_cases_", FamilyMoney::Kind::Service, "4100"},
    {"apiary_honey_extraction_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"aquaculture_hatchery_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"architectural_design_milestones_", FamilyMoney::Kind::Service, "4100"},
    {"armored_vip_cit_assignments_", FamilyMoney::Kind::Service, "4100"},
    {"asphalt_road_paving_sections_", FamilyMoney::Kind::Service, "4100"},
    {"audiology_hearing_aid_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"aviation_fbo_handling_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"banquet_event_orders_", FamilyMoney::Kind::Service, "4100"},
    {"biogas_digester_plant_projects_", FamilyMoney::Kind::Service, "4100"},
    {"biomedical_waste_autoclave_lots_", FamilyMoney::Kind::Service, "4100"},
    {"borehole_drilling_projects_", FamilyMoney::Kind::Service, "4100"},
    {"bottled_water_filling_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"bridge_post_tension_span_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"building_contractor_ipcs_", FamilyMoney::Kind::Service, "4100"},
    {"camel_milk_spray_dry_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"car_dealership_sales_deals_", FamilyMoney::Kind::Goods, "4000"},
    {"car_park_barrier_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"carbon_credit_mrv_batches_", FamilyMoney::Kind::Service, "4100"},
    {"cargo_parcel_waybills_", FamilyMoney::Kind::Service, "4100"},
    {"carpet_rug_cleaning_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"certified_hybrid_seed_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"charter_aviation_flight_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"church_ngo_donor_entries_", FamilyMoney::Kind::Service, "4100"},
    {"cleanroom_hepa_validation_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"cnc_fab_bureau_jobs_", FamilyMoney::Kind::Goods, "4000"},
    {"cold_storage_pallet_logs_", FamilyMoney::Kind::Service, "4100"},
    {"colocation_datacenter_leases_", FamilyMoney::Kind::Service, "4100"},
    {"commercial_relocation_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"concert_stage_rigging_orders_", FamilyMoney::Kind::Service, "4100"},
    {"container_depot_demurrage_", FamilyMoney::Kind::Service, "4100"},
    {"cotton_ginnery_export_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"cpa_audit_tax_engagements_", FamilyMoney::Kind::Service, "4100"},
    {"cryogenic_gas_isotank_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"custom_event_cake_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"cyber_soc_pentest_retainers_", FamilyMoney::Kind::Service, "4100"},
    {"dental_tooth_chart_procedures_", FamilyMoney::Kind::Service, "4100"},
    {"diagnostic_lab_specimens_", FamilyMoney::Kind::Service, "4100"},
    {"diagnostic_radiology_orders_", FamilyMoney::Kind::Service, "4100"},
    {"dialysis_infusion_session_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"dimensional_cut_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"driving_practical_logbooks_", FamilyMoney::Kind::Service, "4100"},
    {"edible_oil_mill_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"edible_oil_refinery_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"elevator_lift_amc_contracts_", FamilyMoney::Kind::Service, "4100"},
    {"environmental_water_lab_orders_", FamilyMoney::Kind::Service, "4100"},
    {"equipment_amc_sla_contracts_", FamilyMoney::Kind::Service, "4100"},
    {"ev_battery_swap_logs_", FamilyMoney::Kind::Service, "4100"},
    {"ev_charging_sessions_", FamilyMoney::Kind::Goods, "4000"},
    {"ewaste_itad_manifests_", FamilyMoney::Kind::Service, "4100"},
    {"fiber_optic_osp_link_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"fire_safety_service_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"fire_sprinkler_commission_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"fleet_gps_governor_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"floriculture_export_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"flower_coldchain_export_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"forensic_litigation_engagements_", FamilyMoney::Kind::Service, "4100"},
    {"fortified_flour_mill_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"fumigation_compliance_schedules_", FamilyMoney::Kind::Service, "4100"},
    {"fx_bureau_counter_deals_", FamilyMoney::Kind::Service, "4100"},
    {"geotech_soil_core_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"geothermal_wellhead_service_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"glass_aluminum_fab_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"glass_bottle_furnace_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"golf_club_tee_bookings_", FamilyMoney::Kind::Service, "4100"},
    {"grain_milling_runs_", FamilyMoney::Kind::Service, "4100"},
    {"grain_silo_conditioning_lots_", FamilyMoney::Kind::Service, "4100"},
    {"gym_cowork_access_passes_", FamilyMoney::Kind::Service, "4100"},
    {"heavy_crane_rigging_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"heavy_plant_hire_contracts_", FamilyMoney::Kind::Service, "4100"},
    {"hot_dip_galvanizing_batches_", FamilyMoney::Kind::Service, "4100"},
    {"hotel_room_folios_", FamilyMoney::Kind::Service, "4100"},
    {"hv_transformer_service_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"hvac_pump_commissionings_", FamilyMoney::Kind::Service, "4100"},
    {"industrial_welding_ndt_orders_", FamilyMoney::Kind::Service, "4100"},
    {"isp_fiber_subscribers_", FamilyMoney::Kind::Service, "4100"},
    {"ivf_fertility_cycle_cases_", FamilyMoney::Kind::Service, "4100"},
    {"kitchen_exhaust_duct_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"land_subdivision_plot_sales_", FamilyMoney::Kind::Goods, "4000"},
    {"land_survey_deed_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"laundry_garment_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"livestock_vet_vaccination_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"marina_yacht_berths_", FamilyMoney::Kind::Service, "4100"},
    {"marine_dredging_piling_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"marine_ship_bunkering_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"medical_ward_admissions_", FamilyMoney::Kind::Service, "4100"},
    {"metrology_calibration_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"mineral_assay_lab_batches_", FamilyMoney::Kind::Service, "4100"},
    {"music_studio_sessions_", FamilyMoney::Kind::Service, "4100"},
    {"nuclear_medicine_dose_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"nut_kernel_export_roast_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"optical_refraction_lab_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"osh_safety_training_cohorts_", FamilyMoney::Kind::Service, "4100"},
    {"packaging_print_run_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"pathology_pcr_lab_batches_", FamilyMoney::Kind::Service, "4100"},
    {"paygo_asset_accounts_", FamilyMoney::Kind::Service, "4100"},
    {"pediatric_therapy_iep_plans_", FamilyMoney::Kind::Service, "4100"},
    {"pet_boarding_kennel_stays_", FamilyMoney::Kind::Service, "4100"},
    {"pharma_gmp_contract_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"physio_rehab_care_plans_", FamilyMoney::Kind::Service, "4100"},
    {"precision_drip_irrigation_projects_", FamilyMoney::Kind::Service, "4100"},
    {"prepaid_session_punch_passes_", FamilyMoney::Kind::Service, "4100"},
    {"prepaid_submeter_vends_", FamilyMoney::Kind::Goods, "4000"},
    {"prosthetics_orthotics_cases_", FamilyMoney::Kind::Goods, "4000"},
    {"quarry_aggregate_dispatches_", FamilyMoney::Kind::Goods, "4000"},
    {"quarry_blasting_operation_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"railway_locomotive_overhaul_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"readymix_concrete_tickets_", FamilyMoney::Kind::Goods, "4000"},
    {"rider_cod_remittances_", FamilyMoney::Kind::Service, "4100"},
    {"roadside_tow_dispatches_", FamilyMoney::Kind::Service, "4100"},
    {"rovez_grid_bess_commission_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"safari_lodge_folios_", FamilyMoney::Kind::Service, "4100"},
    {"safari_tour_itinerary_bookings_", FamilyMoney::Kind::Service, "4100"},
    {"safari_vessel_tour_manifests_", FamilyMoney::Kind::Service, "4100"},
    {"school_bus_transport_passes_", FamilyMoney::Kind::Service, "4100"},
    {"seedling_nursery_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"signage_led_fab_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"site_maintenance_dosing_logs_", FamilyMoney::Kind::Service, "4100"},
    {"small_hydro_turbine_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"software_sprint_uat_milestones_", FamilyMoney::Kind::Service, "4100"},
    {"solar_epc_coc_projects_", FamilyMoney::Kind::Service, "4100"},
    {"sports_academy_enrollments_", FamilyMoney::Kind::Service, "4100"},
    {"student_hostel_allocations_", FamilyMoney::Kind::Service, "4100"},
    {"studio_gear_rentals_", FamilyMoney::Kind::Service, "4100"},
    {"subsea_cable_wavelength_leases_", FamilyMoney::Kind::Service, "4100"},
    {"sugar_mill_crushing_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"sworn_translation_notary_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"tailoring_fitting_cards_", FamilyMoney::Kind::Service, "4100"},
    {"tea_factory_auction_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"textile_dye_house_batches_", FamilyMoney::Kind::Service, "4100"},
    {"thermal_boiler_lagging_projects_", FamilyMoney::Kind::Service, "4100"},
    {"veterinary_vaccination_cards_", FamilyMoney::Kind::Service, "4100"},
    {"vsat_satellite_backhaul_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"waste_skip_manifests_", FamilyMoney::Kind::Service, "4100"},
    {"wastewater_ro_desal_plant_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"water_kiosk_shift_logs_", FamilyMoney::Kind::Goods, "4000"},
    {"weighbridge_tonnage_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"wind_turbine_maintenance_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"yacht_slipway_drydock_jobs_", FamilyMoney::Kind::Service, "4100"},
};

// The revenue account the table gives the family; empty when it has no row.
QString revenueAccountOf(const QString& prefix)
{
    for (const RevenueKind& row : kRevenueKinds)
        if (prefix == QLatin1String(row.prefix))
            return QLatin1String(row.account);
    return {};
}

// A value of another JSON kind than the field's.
QJsonValue wrongKind(int kind)
{
    return kind == json::FieldRow<QuarryBlastingOperationJob>::Text ? QJsonValue(5) : QJsonValue(QStringLiteral("x"));
}

bool declaredUnbuilt(const QString& prefix)
{
    const auto named = [&](const FamilyDescriptor* d) { return prefix == QLatin1String(d->prefix); };
    return std::ranges::none_of(FamilyRegistry::built(), named) && std::ranges::any_of(FamilyRegistry::all(), named);
}

QString prefixOf(const IndustryFamily& f)
{
    return QLatin1String(f.family->prefix);
}

} // namespace

class TstIndustryConformance : public QObject
{
    Q_OBJECT

    std::unique_ptr<RowStore> t;
    VaultCore& db() { return t->store(); }
    IndustryFamily f;

    void fetchFamily()
    {
        QFETCH(QString, prefix);
        QVERIFY2(industryFamilies().contains(prefix), qPrintable("no policy record for " + prefix));
        f = industryFamilies().value(prefix);
    }
    QString raw(const QString& key)
    {
        return RawSqlite(t->files().dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    QJsonArray storedList(const QString& tenant = QStringLiteral("t1"))
    {
        return QJsonDocument::fromJson(db().getSecret(prefixOf(f) + tenant).toUtf8()).array();
    }
    static void industryRows()
    {
        QTest::addColumn<QString>("prefix");
        for (const QString& prefix : industryFamilies().keys())
            QTest::newRow(qPrintable(prefix)) << prefix;
    }
    QJsonObject evidenced(int n) { return f.evidenced(n); }

private slots:
    void init()
    {
        t = std::make_unique<RowStore>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC),
                                       [](StoreFixture& s) { QVERIFY(s.openAs("t1")); });
    }
    void cleanup() { t.reset(); }

    void everyBuiltIndustryFamilyHasAPolicyRecord()
    {
#define ZUVENIKA_INDUSTRY_PREFIX(member, ...) QLatin1String(FamilyRegistry::member.prefix),
        const QStringList built{ZUVENIKA_INDUSTRY_FAMILIES(ZUVENIKA_INDUSTRY_PREFIX)};
#undef ZUVENIKA_INDUSTRY_PREFIX
        for (const QString& prefix : built)
            QVERIFY2(kWithoutPolicyYet.contains(prefix) || industryFamilies().contains(prefix),
                     qPrintable(prefix + " is built without a policy record"));
        for (const QString& prefix : industryFamilies().keys())
            QVERIFY2(built.contains(prefix), qPrintable(prefix + " has a policy record but is not built"));
    }

    void outsideDefaultsMatchTheConstructors()
    {
        for (const OutsideDefault& d : kOutsideDefaults) {
            const QString prefix = QLatin1String(d.prefix), key = QLatin1String(d.key);
            // A row written before its family is built waits for it, as long as the registry
            // still declares the family unbuilt.
            if (!industryFamilies().contains(prefix) && declaredUnbuilt(prefix))
                continue;
            QVERIFY2(industryFamilies().contains(prefix), d.prefix);
            const IndustryFamily family = industryFamilies().value(prefix);
            const QJsonObject defaults = family.defaults();
            QVERIFY2(defaults.contains(key), d.key);
            QVERIFY2(defaults.value(key) == d.value, qPrintable(prefix + key));
            QVERIFY2(family.reread(QJsonObject()).value(key) == d.read.value_or(d.value), qPrintable(prefix + key + " read"));
        }
    }

    // Every field is written, every member the policy names is a field, and the default record
    // reads back as written.
    void theWriterAndReaderAgree_data() { industryRows(); }
    void theWriterAndReaderAgree()
    {
        fetchFamily();
        const QJsonObject defaults = f.defaults();
        for (const IndustryFamily::Field& field : f.fields())
            QVERIFY2(defaults.contains(field.key), qPrintable(field.key + " is not written"));
        for (const QString& key : f.policyKeys)
            QVERIFY2(defaults.contains(key), qPrintable(prefixOf(f) + ": the policy names a member that is no field"));
        QCOMPARE(f.reread(defaults), defaults);
        // An empty object reads each field's reader default, which a few fields hold apart from
        // the default a new record starts with.
        QJsonObject readDefaults = defaults;
        for (const IndustryFamily::Field& field : f.fields())
            readDefaults.insert(field.key, field.readDefault);
        QCOMPARE(f.reread(QJsonObject()), readDefaults);
    }

    // A missing key, or one of another JSON kind, reads the field's reader default; a number
    // below the field's floor reads the floor.
    void keysReadTheirDefaultsAndFloors_data() { industryRows(); }
    void keysReadTheirDefaultsAndFloors()
    {
        fetchFamily();
        const QJsonObject full = evidenced(1);
        QVERIFY(!full.isEmpty());
        for (const IndustryFamily::Field& field : f.fields()) {
            QJsonObject missing = full;
            missing.remove(field.key);
            QVERIFY2(f.reread(missing).value(field.key) == field.readDefault, qPrintable(field.key + " missing"));
            QJsonObject wrong = full;
            wrong.insert(field.key, wrongKind(field.kind));
            QVERIFY2(f.reread(wrong).value(field.key) == field.readDefault, qPrintable(field.key + " of another kind"));
            if (field.low > -1e9 && field.kind != json::FieldRow<QuarryBlastingOperationJob>::Text) {
                QJsonObject low = full;
                low.insert(field.key, field.low - 5);
                QCOMPARE(f.reread(low).value(field.key).toDouble(), field.low);
            }
        }
    }

    // No gate is passed by default: its flags false, its references empty, the query false.
    void noGateIsPassedByDefault_data() { industryRows(); }
    void noGateIsPassedByDefault()
    {
        fetchFamily();
        if (f.gateFlags.isEmpty() && f.gateReferences.isEmpty())
            QSKIP("the family's gate asks for no flag and no reference");
        const QJsonObject defaults = f.defaults();
        for (const QString& key : f.gateFlags)
            QVERIFY2(defaults.value(key) == QJsonValue(false), qPrintable(key + " passes by default"));
        for (const QString& key : f.gateReferences)
            QVERIFY2(defaults.value(key).toString().isEmpty(), qPrintable(key + " is filled by default"));
        // A measurement keeps its sample value (the dialogs ask for it); only evidence given by
        // a flag or a reference is withheld.
        QVERIFY(!f.passesGate(defaults));
    }

    // The query and the operation agree on the defaults, on the evidence and at each bound.
    void theGateQueryAgreesWithTheOperation_data() { industryRows(); }
    void theGateQueryAgreesWithTheOperation()
    {
        fetchFamily();
        const QJsonObject full = evidenced(1);
        QList<QPair<QJsonObject, QString>> cases;
        QJsonObject defaults = f.defaults();
        for (const QString& key : full.keys())
            if (key != f.measureKey && !f.gateFlags.contains(key) && !f.gateReferences.contains(key))
                defaults.insert(key, full.value(key)); // the party named, nothing else checked
        cases << qMakePair(defaults, QStringLiteral("defaults")) << qMakePair(full, QStringLiteral("evidence"));
        for (double bound : {f.atLeast, f.atMost})
            for (double off : {0.0, 0.05, -0.05})
                if (!f.measureKey.isEmpty() && std::isfinite(bound)) {
                    QJsonObject r = full;
                    r.insert(f.measureKey, bound + off);
                    cases << qMakePair(r, f.measureKey + " " + QString::number(bound + off));
                }
        for (const auto& [record, name] : cases) {
            const bool passes = f.passesGate(record);
            const QString before = raw(prefixOf(f) + "t1");
            QCOMPARE(before.isEmpty(), true);
            QString error;
            QJsonObject billed;
            const bool done = f.billAs(t->whole(), "", record, true, &billed, &error);
            QVERIFY2(done == passes, qPrintable(name));
            if (name == "defaults" && (!f.gateFlags.isEmpty() || !f.gateReferences.isEmpty()))
                QVERIFY(!passes);
            if (name == "evidence")
                QVERIFY(passes);
            QCOMPARE(!f.gateText.isEmpty() && error == f.gateText, !passes);
            cleanup();
            init();
        }
    }

    // Numbers run 0001 on, the tenth is 0010, and one follows the highest number held; a non-object
    // element is dropped.
    void numbersFollowTheHighestHeld_data() { industryRows(); }
    void numbersFollowTheHighestHeld()
    {
        fetchFamily();
        const QString code = QString::fromLatin1(f.family->numberCodes);
        for (int n = 1; n <= 10; ++n)
            QVERIFY(f.bill(t->whole(), "", n, nullptr, nullptr));
        QCOMPARE(storedList().at(0).toObject().value(f.numberKey).toString(), code + "-0010");
        QCOMPARE(storedList().at(9).toObject().value(f.numberKey).toString(), code + "-0001");
        cleanup();
        init();
        QJsonObject held = evidenced(1);
        held.insert(f.numberKey, code + "-0012");
        QVERIFY(db().setSecret(prefixOf(f) + "t1", QString::fromUtf8(QJsonDocument(QJsonArray{1, held}).toJson())));
        QVERIFY(f.bill(t->whole(), "", 2, nullptr, nullptr));
        QCOMPARE(storedList().size(), 2);
        QCOMPARE(storedList().at(0).toObject().value(f.numberKey).toString(), code + "-0013");
    }

    // The empty tenant is the current one and " t1" a tenant of its own; the tenant is always the
    // operation's, a given id, number, currency and time are kept.
    void tenantsAndGivenValues_data() { industryRows(); }
    void tenantsAndGivenValues()
    {
        fetchFamily();
        QVERIFY(f.bill(t->whole(), "", 1, nullptr, nullptr));
        QCOMPARE(storedList().size(), 1);
        QVERIFY(f.bill(t->whole(), " t1", 2, nullptr, nullptr));
        QCOMPARE(storedList().size(), 1);
        QCOMPARE(storedList(" t1").size(), 1);
        QJsonObject given = evidenced(3);
        given.insert("id", "given-id");
        given.insert(f.numberKey, "OWN-7");
        given.insert(f.currencyKey, "UGX");
        given.insert(f.createdKey, "2025-01-02T03:04:05.000Z");
        given.insert("tenant_id", "someone-else");
        given.insert("status", "draft");
        QVERIFY(db().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        QJsonObject billed;
        QVERIFY(f.billAs(t->whole(), "", given, true, &billed, nullptr));
        for (const QString& key : {QStringLiteral("id"), f.currencyKey, f.createdKey})
            if (key != QLatin1String("?")) // a record without a currency
                QCOMPARE(billed.value(key), given.value(key));
        QCOMPARE(billed.value(f.numberKey).toString(), QStringLiteral("OWN-7"));
        QCOMPARE(billed.value("tenant_id").toString(), QStringLiteral("t1"));
        QCOMPARE(billed.value("status"), f.defaults().value("status"));
        QCOMPARE(storedList().at(0).toObject(), billed);
        if (!f.documents)
            return;
        QStringList currencies;
        for (const FinancialDocument& doc : db().getDocuments("t1", QString()))
            currencies << doc.currency;
        currencies.sort();
        QCOMPARE(currencies, (QStringList{"KES", "UGX"}));
    }

    // A refusal (its gate, or an unreadable list) leaves the stored value byte for byte, with no
    // audit event and no signal.
    void aRefusalChangesNothing_data() { industryRows(); }
    void aRefusalChangesNothing()
    {
        fetchFamily();
        QVERIFY(f.bill(t->whole(), "", 1, nullptr, nullptr));
        const QString before = raw(prefixOf(f) + "t1");
        const qsizetype events = db().getSecurityAuditLog("t1", 1000).size();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QJsonObject refused = f.defaults();
        for (auto it = f.refusedOverDefaults.begin(); it != f.refusedOverDefaults.end(); ++it)
            refused.insert(it.key(), it.value());
        QVERIFY(!f.billAs(t->whole(), "", refused, true, nullptr, &error));
        QCOMPARE(raw(prefixOf(f) + "t1"), before);
        QCOMPARE(db().getSecurityAuditLog("t1", 1000).size(), events);
        QCOMPARE(changed.count(), 0);
        QVERIFY(db().setSecret(prefixOf(f) + "t1", QStringLiteral("{bad")));
        const QString damaged = raw(prefixOf(f) + "t1");
        QVERIFY(!f.bill(t->whole(), "", 2, nullptr, &error));
        QCOMPARE(error, "Stored records could not be read (" + prefixOf(f) + "); nothing was changed.");
        QCOMPARE(raw(prefixOf(f) + "t1"), damaged);
        QCOMPARE(db().getDocuments("t1", QString()).size(), f.documents ? 1 : 0);
    }

    // Debits equal credits over the default records: each account holds its rows' sum, the revenue
    // account of each family's kind (goods or services) its rows, tax nothing, and no other account
    // moves.
    void theDefaultRecordsBalanceTheBooks()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        QHash<QString, double> expected;
        int n = 0;
        for (const BookedDefault& row : kBookedDefaults) {
            QVERIFY2(industryFamilies().contains(QLatin1String(row.prefix)), row.prefix);
            const IndustryFamily& family = industryFamilies()[QLatin1String(row.prefix)];
            FinancialDocument doc;
            QString error;
            QVERIFY2(family.bill(t->whole(), "", ++n, &doc, &error), qPrintable(QLatin1String(row.prefix) + error));
            QVERIFY2(doc.grand_total == row.amount, row.prefix);
            expected[QLatin1String(row.account)] += row.amount;
            const QString revenue = revenueAccountOf(QLatin1String(row.prefix));
            QVERIFY2(!revenue.isEmpty(), row.prefix);
            expected[revenue] += row.amount;
        }
        TrialBalanceCheck check;
        QHash<QString, double> balances;
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check))
            balances.insert(a.code, a.balance);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(std::abs(balances.value(it.key()) - it.value()) < 0.005, qPrintable(it.key()));
        // Both kinds are among the defaults.
        QVERIFY(expected.value("4000") > 0 && expected.value("4100") > 0);
        QCOMPARE(balances.value("2100"), 0.0);
        for (auto it = balances.cbegin(); it != balances.cend(); ++it)
            if (!expected.contains(it.key()))
                QVERIFY2(std::abs(it.value()) < 0.005, qPrintable(it.key()));
        QVERIFY(check.balanced());
        QVERIFY(check.missing_codes.isEmpty());
    }

    // The hand table against the descriptors: a row for each family that issues a document and for
    // no other, each row's kind the one the family's policy names and its account that kind's.
    void revenueKindsAgreeWithTheDescriptors()
    {
        QSet<QString> rows;
        for (const RevenueKind& row : kRevenueKinds) {
            const QString prefix = QLatin1String(row.prefix);
            QVERIFY2(!rows.contains(prefix), qPrintable(prefix + " has two rows"));
            rows.insert(prefix);
            QVERIFY2(industryFamilies().contains(prefix), row.prefix);
            const IndustryFamily& family = industryFamilies()[prefix];
            QVERIFY2(family.documents, qPrintable(prefix + " issues no document"));
            QVERIFY2(family.money == row.kind, qPrintable(prefix + " bills another kind of money"));
            QCOMPARE(QString::fromUtf8(FamilyMoney::account(row.kind).code), QLatin1String(row.account));
        }
        for (const QString& prefix : industryFamilies().keys())
            QVERIFY2(!industryFamilies()[prefix].documents || rows.contains(prefix),
                     qPrintable(prefix + " issues a document but has no revenue row"));
    }

    // Each family's document lands its revenue on the account of its kind of money, as its policy
    // names the kind (a service on service revenue, goods on product revenue), a deposit or a
    // prepayment it takes on what is owed to the payer, its money on the account of its method,
    // and nothing else moves.
    void revenueLandsOnItsKindsAccount_data() { industryRows(); }
    void revenueLandsOnItsKindsAccount()
    {
        fetchFamily();
        if (!f.documents)
            QSKIP("the family's create issues no document");
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        FinancialDocument doc;
        QString error;
        QVERIFY2(f.bill(t->whole(), "", 1, &doc, &error), qPrintable(error));
        const DocumentPosting posting = DocumentPosting::of(doc);
        const QString revenue = revenueAccountOf(prefixOf(f));
        QVERIFY2(!revenue.isEmpty(), qPrintable(prefixOf(f) + " issues a document but has no revenue row"));
        QHash<QString, double> expected{{"1000", posting.cash},       {"1010", posting.bank},
                                        {"1020", posting.mobile},     {"1100", posting.receivables},
                                        {"2400", posting.unearned},   {"2100", posting.salesTax},
                                        {"5000", posting.costOfSales}, {"1200", -posting.costOfSales}};
        expected[revenue] += posting.sales;
        // A prepayment its own journal defers posts nothing of the receipt: the money is on its
        // method's account, all of it owed on 2400.
        if (posting.isZero()) {
            expected[cashAccountCodeForPaymentMethod(doc.payment_method)] += doc.grand_total;
            expected["2400"] += doc.grand_total;
        }
        // The money came in or is owed, and it is earned or held: never neither.
        QVERIFY(std::abs(expected.value(revenue)) + std::abs(expected.value("2400")) > 0.005);
        TrialBalanceCheck check;
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check))
            QVERIFY2(std::abs(a.balance - expected.value(a.code)) < 0.005,
                     qPrintable(QStringLiteral("%1 holds %2, not %3 (%4)")
                                    .arg(a.code, moneyText(a.balance, {.decimals = 2}),
                                         moneyText(expected.value(a.code), {.decimals = 2}), revenue)));
        QVERIFY(check.balanced());
    }

    // Every posted line charges no tax, and the lines add up to the grand total.
    void documentsChargeNoTax_data() { industryRows(); }
    void documentsChargeNoTax()
    {
        fetchFamily();
        if (!f.documents)
            QSKIP("the family's create issues no document");
        FinancialDocument doc;
        QVERIFY(f.bill(t->whole(), "", 1, &doc, nullptr));
        QVERIFY(!doc.id.isEmpty());
        double lines = 0;
        for (const DocumentLineItem& line : doc.line_items) {
            QCOMPARE(line.tax_rate, 0.0);
            lines += line.quantity * line.unit_price;
        }
        QCOMPARE(doc.tax_total, 0.0);
        QVERIFY(std::abs(lines - doc.grand_total) <= 0.01);
        QVERIFY(doc.grand_total > 0.01);
    }

    // The invoices go to receivables and sales and nowhere else: no tax is owed, and debits equal
    // credits.
    void theInvoicesBalanceTheBooks_data()
    {
        QTest::addColumn<bool>("release");
        QTest::newRow("invoices") << false;
        QTest::newRow("with the retention release") << true;
    }
    void theInvoicesBalanceTheBooks()
    {
        QFETCH(bool, release);
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // What is owed, and the revenue of each kind: the released retention is the works' service.
        QHash<QString, double> expected{{"1100", release ? kReleasedRetention : 0},
                                        {"4100", release ? kReleasedRetention : 0}};
        for (const DefaultInvoice& row : kDefaultInvoices) {
            QVERIFY2(industryFamilies().contains(QLatin1String(row.prefix)), row.prefix);
            const IndustryFamily& family = industryFamilies()[QLatin1String(row.prefix)];
            FinancialDocument doc;
            QString error;
            QVERIFY2(family.bill(t->whole(), "", 1, &doc, &error), row.prefix);
            QCOMPARE(doc.grand_total, row.amount);
            expected["1100"] += row.amount;
            expected[QString::fromUtf8(FamilyMoney::account(family.money).code)] += row.amount;
        }
        if (release) {
            const QString id = faceOf<ConstructionVault>(t->whole()).getBuildingContractorIpcs("").front().id;
            QVERIFY(
                faceOf<ConstructionVault>(t->whole()).releaseDlpRetentionAndBill("", id, "DLP-CERT-2026", nullptr, nullptr));
        }
        TrialBalanceCheck check;
        QStringList held;
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check)) {
            if (std::abs(a.balance) > 0.005)
                held << a.code;
            QCOMPARE(moneyText(a.balance, {.decimals = 2}), moneyText(expected.value(a.code), {.decimals = 2}));
        }
        QCOMPARE(held, (QStringList{"1100", "4000", "4100"}));
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference, 'f', 2)));
        QVERIFY(check.missing_codes.isEmpty());
    }

    // A family whose gate takes a signed flag and a typed reference: its default record, with only
    // the client named, is refused and stores nothing; a stored record without the flag or the
    // reference reads unchecked; with both given it bills its worked value; with the switch off the
    // default record bills the same, and no sample reference reaches its texts.
    void aDefaultRecordNeverPassesTheGate_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<double>("worked");
        QTest::newRow("glazing") << "glass_aluminum_fab_orders_" << 275000.0;
        QTest::newRow("site maintenance") << "site_maintenance_dosing_logs_" << 57000.0;
        QTest::newRow("e-waste") << "ewaste_itad_manifests_" << 44800.0;
        QTest::newRow("fabrication") << "cnc_fab_bureau_jobs_" << 35000.0;
        QTest::newRow("land survey") << "land_survey_deed_jobs_" << 115000.0;
        QTest::newRow("calibration") << "metrology_calibration_jobs_" << 32500.0;
        QTest::newRow("seedlings") << "seedling_nursery_batches_" << 70000.0;
        QTest::newRow("fire safety") << "fire_safety_service_jobs_" << 43200.0;
        QTest::newRow("academy") << "sports_academy_enrollments_" << 22500.0;
        QTest::newRow("autoclave") << "biomedical_waste_autoclave_lots_" << 69300.0;
        QTest::newRow("safety training") << "osh_safety_training_cohorts_" << 130000.0;
        QTest::newRow("vehicle deal") << "car_dealership_sales_deals_" << 3000000.0;
        QTest::newRow("water lab") << "environmental_water_lab_orders_" << 51000.0;
        QTest::newRow("speed governor") << "fleet_gps_governor_orders_" << 36000.0;
        QTest::newRow("audit engagement") << "cpa_audit_tax_engagements_" << 225000.0;
        QTest::newRow("print run") << "packaging_print_run_orders_" << 238000.0;
        QTest::newRow("weld testing") << "industrial_welding_ndt_orders_" << 121600.0;
        QTest::newRow("event cake") << "custom_event_cake_orders_" << 64500.0;
        QTest::newRow("software sprint") << "software_sprint_uat_milestones_" << 485000.0;
        QTest::newRow("soil survey") << "geotech_soil_core_jobs_" << 391000.0;
        QTest::newRow("architectural design") << "architectural_design_milestones_" << 1800000.0;
        QTest::newRow("ship bunkering") << "marine_ship_bunkering_orders_" << 4840000.0;
        QTest::newRow("relocation") << "commercial_relocation_jobs_" << 180000.0;
        QTest::newRow("kitchen duct") << "kitchen_exhaust_duct_jobs_" << 85700.0;
        QTest::newRow("drip irrigation") << "precision_drip_irrigation_projects_" << 820000.0;
        QTest::newRow("sworn translation") << "sworn_translation_notary_jobs_" << 75000.0;
        QTest::newRow("mineral assay") << "mineral_assay_lab_batches_" << 127000.0;
        QTest::newRow("biogas plant") << "biogas_digester_plant_projects_" << 2420000.0;
        QTest::newRow("charter flight") << "charter_aviation_flight_jobs_" << 375000.0;
        QTest::newRow("dialysis session") << "dialysis_infusion_session_jobs_" << 44000.0;
        QTest::newRow("grid battery") << "rovez_grid_bess_commission_jobs_" << 5600000.0;
        QTest::newRow("nut kernels") << "nut_kernel_export_roast_lots_" << 3900000.0;
        QTest::newRow("bridge span") << "bridge_post_tension_span_jobs_" << 4800000.0;
        QTest::newRow("oil refinery") << "edible_oil_refinery_batches_" << 4300000.0;
        QTest::newRow("cleanroom") << "cleanroom_hepa_validation_jobs_" << 450000.0;
        QTest::newRow("oil mill") << "edible_oil_mill_batches_" << 1410000.0;
        QTest::newRow("fibre link") << "fiber_optic_osp_link_jobs_" << 1700000.0;
        QTest::newRow("seed lot") << "certified_hybrid_seed_lots_" << 1480000.0;
        QTest::newRow("armoured escort") << "armored_vip_cit_assignments_" << 365000.0;
        QTest::newRow("desalination plant") << "wastewater_ro_desal_plant_jobs_" << 3650000.0;
        QTest::newRow("asphalt paving") << "asphalt_road_paving_sections_" << 8000000.0;
        QTest::newRow("flour mill") << "fortified_flour_mill_batches_" << 2100000.0;
        QTest::newRow("fertility cycle") << "ivf_fertility_cycle_cases_" << 505000.0;
        QTest::newRow("transformer service") << "hv_transformer_service_jobs_" << 420000.0;
        QTest::newRow("glass furnace batch") << "glass_bottle_furnace_batches_" << 2800000.0;
        QTest::newRow("milk powder lot") << "camel_milk_spray_dry_lots_" << 2200000.0;
        QTest::newRow("hydro turbine overhaul") << "small_hydro_turbine_jobs_" << 1600000.0;
        QTest::newRow("cotton bale lot") << "cotton_ginnery_export_lots_" << 3500000.0;
        QTest::newRow("aircraft C-check") << "aircraft_mro_ccheck_orders_" << 4500000.0;
        QTest::newRow("cryogenic tank fill") << "cryogenic_gas_isotank_orders_" << 1700000.0;
        QTest::newRow("filling batch") << "bottled_water_filling_batches_" << 175000.0;
        QTest::newRow("stage rigging") << "concert_stage_rigging_orders_" << 620000.0;
        QTest::newRow("herd vaccination") << "livestock_vet_vaccination_jobs_" << 95000.0;
        QTest::newRow("borehole project") << "borehole_drilling_projects_" << 1900000.0;
        QTest::newRow("carbon offsets") << "carbon_credit_mrv_batches_" << 3680000.0;
        QTest::newRow("boiler lagging") << "thermal_boiler_lagging_projects_" << 1100000.0;
        QTest::newRow("contract pharma batch") << "pharma_gmp_contract_batches_" << 3400000.0;
        QTest::newRow("crane hire") << "heavy_crane_rigging_jobs_" << 600000.0;
        QTest::newRow("auction tea lot") << "tea_factory_auction_lots_" << 1800000.0;
        QTest::newRow("PCR batch") << "pathology_pcr_lab_batches_" << 200000.0;
        QTest::newRow("sprinkler commissioning") << "fire_sprinkler_commission_jobs_" << 1850000.0;
        QTest::newRow("SOC retainer") << "cyber_soc_pentest_retainers_" << 600000.0;
        QTest::newRow("dredging job") << "marine_dredging_piling_jobs_" << 5400000.0;
        QTest::newRow("flower export lot") << "flower_coldchain_export_lots_" << 1700000.0;
        QTest::newRow("prosthetics case") << "prosthetics_orthotics_cases_" << 210000.0;
        QTest::newRow("safari itinerary") << "safari_tour_itinerary_bookings_" << 1320000.0;
        QTest::newRow("galvanizing batch") << "hot_dip_galvanizing_batches_" << 1300000.0;
        QTest::newRow("honey export batch") << "apiary_honey_extraction_batches_" << 358000.0;
        QTest::newRow("forensic engagement") << "forensic_litigation_engagements_" << 750000.0;
        QTest::newRow("dry-dock job") << "yacht_slipway_drydock_jobs_" << 480000.0;
        QTest::newRow("wind turbine") << "wind_turbine_maintenance_jobs_" << 1400000.0;
        QTest::newRow("subsea lease") << "subsea_cable_wavelength_leases_" << 2100000.0;
        QTest::newRow("geothermal wellhead") << "geothermal_wellhead_service_jobs_" << 1800000.0;
        QTest::newRow("sugar dispatch") << "sugar_mill_crushing_batches_" << 3800000.0;
        QTest::newRow("isotope doses") << "nuclear_medicine_dose_orders_" << 350000.0;
        QTest::newRow("locomotive overhaul") << "railway_locomotive_overhaul_jobs_" << 2300000.0;
    }
    void aDefaultRecordNeverPassesTheGate()
    {
        fetchFamily();
        QFETCH(double, worked);
        QJsonObject named = f.defaults();
        named.insert(f.policyKeys.first(), "Default Client");
        QString error;
        QVERIFY(!f.billAs(t->whole(), "", named, true, nullptr, &error));
        QCOMPARE(error, f.gateText);
        QVERIFY(raw(prefixOf(f) + "t1").isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QJsonObject given = named;
        for (const QString& key : f.gateFlags)
            given.insert(key, true);
        for (const QString& key : f.gateReferences)
            given.insert(key, "TYPED-REF-1");
        for (const QString& key : f.gateFlags + f.gateReferences) {
            QJsonObject without = given;
            without.remove(key);
            QCOMPARE(f.reread(without).value(key), f.gateFlags.contains(key) ? QJsonValue(false) : QJsonValue(""));
        }
        QVERIFY2(f.billAs(t->whole(), "", given, true, nullptr, &error), qPrintable(error));
        QCOMPARE(db().getDocuments("t1", QString()).front().grand_total, worked);
        cleanup();
        init();
        QVERIFY2(f.billAs(t->whole(), "", named, false, nullptr, &error), qPrintable(error));
        const FinancialDocument doc = db().getDocuments("t1", QString()).front();
        QCOMPARE(doc.grand_total, worked);
        for (const DocumentLineItem& line : doc.line_items)
            QVERIFY(f.sample.isEmpty() || !line.name.contains(f.sample));
        QVERIFY(f.sample.isEmpty() || !(doc.notes + db().getSecurityAuditLog("t1", 1).front().summary).contains(f.sample));
    }

    // A measurement that is no number (stored as null, as one is written) never passes the gate;
    // with the gate off it is stored as no measurement, and reads back as none, never as the
    // member's default.
    void aMeasurementThatIsNoNumberIsUnset_data() { industryRows(); }
    void aMeasurementThatIsNoNumberIsUnset()
    {
        fetchFamily();
        if (f.measureKey.isEmpty())
            QSKIP("the family's gate measures nothing");
        QJsonObject given = evidenced(1);
        given.insert(f.measureKey, QJsonValue(QJsonValue::Null));
        QVERIFY(!f.passesGate(given));
        QString error;
        QVERIFY(!f.billAs(t->whole(), "", given, true, nullptr, &error));
        QCOMPARE(error, f.gateText);
        QVERIFY(raw(prefixOf(f) + "t1").isEmpty());
        QJsonObject billed;
        // A family that checks its measurement whatever the switch refuses it then too.
        if (!f.billAs(t->whole(), "", given, false, &billed, &error)) {
            QCOMPARE(error, f.gateText);
            QVERIFY(raw(prefixOf(f) + "t1").isEmpty());
            return;
        }
        QCOMPARE(billed.value(f.measureKey), QJsonValue(QJsonValue::Null));
        QCOMPARE(storedList().at(0).toObject().value(f.measureKey), QJsonValue(QJsonValue::Null));
        QCOMPARE(f.reread(storedList().at(0).toObject()).value(f.measureKey), QJsonValue(QJsonValue::Null));
        QVERIFY(!f.passesGate(storedList().at(0).toObject()));
    }

    // What a record's documents and its audit event say reads right: billed with the gate off and
    // every reference left empty, no label stands before nothing (" )", two blanks where a value
    // was, "( ·"); billed with each reference typed as its input's sample shows it, no word is
    // printed twice ("KEBS KEBS-SM-…", "Crew Crew Commander").
    void theTextsReadRight_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("typed");
        for (const QString& prefix : industryFamilies().keys()) {
            QTest::addRow("%s, references empty", qPrintable(prefix)) << prefix << false;
            QTest::addRow("%s, the sample typed", qPrintable(prefix)) << prefix << true;
        }
    }
    void theTextsReadRight()
    {
        fetchFamily();
        QFETCH(bool, typed);
        if (f.gateReferences.isEmpty())
            QSKIP("the family's gate reads no reference");
        if (typed && f.sample.isEmpty())
            QSKIP("the family's reference input shows no sample");
        QJsonObject given = evidenced(1);
        for (const QString& key : f.gateReferences)
            given.insert(key, typed ? f.sample : QString());
        QString error;
        QVERIFY2(f.billAs(t->whole(), "", given, typed, nullptr, &error), qPrintable(error));
        QStringList texts;
        for (const FinancialDocument& doc : db().getDocuments("t1", QString())) {
            texts << doc.notes;
            for (const DocumentLineItem& line : doc.line_items)
                texts << line.name;
        }
        for (const SecurityAuditEvent& event : db().getSecurityAuditLog("t1", 10))
            texts << event.summary;
        static const QRegularExpression empty(QStringLiteral("[^ ] \\)|  |\\( \u00B7|\u00B7 \\)|\u00B7 \u00B7"));
        static const QRegularExpression twice(QStringLiteral("(?<![\\w-])([A-Za-z]{2,}) \\1(?![a-z])"));
        for (const QString& text : std::as_const(texts)) {
            QVERIFY2(!empty.match(text).hasMatch(), qPrintable(text));
            QVERIFY2(!twice.match(text).hasMatch(), qPrintable(text));
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstIndustryConformance)
#include "tst_industryconformance.moc"
