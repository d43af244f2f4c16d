#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Three verify-and-bill families (IndustryKit.h): bottle pallets, milk powder tins and turbine
// overhauls, each billed once when its gate is met.
namespace zuvenika {

// Pallets of annealed bottles invoiced to the bottler plus the annealing and burst-test fee, once
// the measured burst pressure reaches 18 bar and the KEBS lot release is given.
#define ZUVENIKA_GLASS_BOTTLE_FURNACE_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, glass_batch_number) \
    F(Text, beverage_bottler_client) \
    F(Text, mould_and_annealing_spec, "500ml Returnable Amber Beer Bottles · 40 Pallets · Lehrs Annealed") \
    F(Whole, pallets_dispatched, 40) \
    F(Number, price_per_glass_pallet, 68000) \
    F(Number, annealing_and_burst_test_fee, 80000) \
    F(Number, internal_burst_pressure_bar, 21.4) \
    F(Text, kebs_glass_quality_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "burst_18bar_kebs_cleared")
ZUVENIKA_INDUSTRY_RECORD(GlassBottleFurnaceBatch, glassBottleFurnaceBatch, ZUVENIKA_GLASS_BOTTLE_FURNACE_BATCH,
                         kGlassBottleFurnaceBatches, glassBottleFurnaceBatches, kGlassBottlePolicy)

// Export tins of spray-dried camel or goat milk paid at once with the spray-dry and laboratory
// fee, once the aflatoxin M1 assay is at most 0.05 ppb and the KDB export clearance is given.
#define ZUVENIKA_CAMEL_MILK_SPRAY_DRY_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, powder_lot_number) \
    F(Text, gulf_or_specialty_dairy_buyer) \
    F(Text, species_and_tin_pack_spec, "Instant Whole Camel Milk Powder · 500x 1kg Nitrogen-Flushed Tins") \
    F(Whole, export_tins_packed, 500) \
    F(Number, price_per_export_tin, 4200) \
    F(Number, spray_dry_and_aflatoxin_lab_fee, 100000) \
    F(Number, aflatoxin_m1_ppb, 0.02) \
    F(Text, kdb_dairy_export_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "aflatoxin_kdb_export_cleared")
ZUVENIKA_INDUSTRY_RECORD(CamelMilkSprayDryLot, camelMilkSprayDryLot, ZUVENIKA_CAMEL_MILK_SPRAY_DRY_LOT,
                         kCamelMilkSprayDryLots, camelMilkSprayDryLots, kMilkPowderPolicy)

// Turbine runners overhauled for a mini-hydro producer, paid at once per turbine plus the penstock
// and grid-sync fee, once the penstock test and grid sync are signed and EPRA's reference is given.
#define ZUVENIKA_SMALL_HYDRO_TURBINE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, hydro_job_number) \
    F(Text, mini_hydro_ipp_client) \
    F(Text, runner_and_governor_spec, "2.5MW Pelton Runner Cavitation Weld + Penstock Hydro Test + Governor Sync") \
    F(Whole, turbines_overhauled, 2) \
    F(Number, rate_per_turbine_overhaul, 720000) \
    F(Number, penstock_and_grid_sync_fee, 160000) \
    F(Flag, penstock_and_grid_sync_signed) \
    F(Text, epra_hydro_commission_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "epra_hydro_grid_synced")
ZUVENIKA_INDUSTRY_RECORD(SmallHydroTurbineJob, smallHydroTurbineJob, ZUVENIKA_SMALL_HYDRO_TURBINE_JOB,
                         kSmallHydroTurbineJobs, smallHydroTurbineJobs, kHydroTurbinePolicy)

} // namespace zuvenika
