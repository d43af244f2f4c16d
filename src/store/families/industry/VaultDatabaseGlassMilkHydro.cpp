// The glass furnace, camel milk powder and small hydro families: data for the verify-and-bill kit.
#include "store/families/industry/GlassMilkHydroJobs.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using Glass = GlassBottleFurnaceBatch;
// The policy is named here before it is defined below, which works because namespace industry
// already declares it. The default variant makes this an unpaid invoice, while the other two
// families in this file issue receipts.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getGlassBottleFurnaceBatches, VaultDatabase::sharedGlassBottleFurnaceBatches,
                          VaultDatabase::verifyBurstPressureAndInvoiceGlass, kGlassBottlePolicy);
// Pallets times price plus the test fee makes the amount: 20 pallets at 30,000 and a fee of 15,000
// give 615,000. It goes on one line for the batch, since the fee would not fit a price per pallet.
// The gate needs both the pressure and the reference, so 18 bar passes and 17.9 is refused. The
// limit also appears in the refusal text and in the audit type, so a new limit touches all three,
// and a changed audit type separates new events from those already kept.
const Policy<Glass> industry::kGlassBottlePolicy{
    .party = &Glass::beverage_bottler_client, .amount = {.count = &Glass::pallets_dispatched,
               .rate = &Glass::price_per_glass_pallet, .fee = &Glass::annealing_and_burst_test_fee},
    .gate = {.measure = &Glass::internal_burst_pressure_bar, .atLeast = 18,
             .reference = &Glass::kebs_glass_quality_cert_ref,
             .text = "Glass Bottle Burst-Pressure Gate Blocked: Internal hydrostatic burst pressure >= 18.0 bar and KEBS "
                     "glass lot release ref are required before bottler dispatch.", .sample = "KEBS-GLS-BST-2026-518"},
    .document = &Glass::invoice_doc_number,
    .notes = {"Glass Bottle Lot %1 (%2 · %3 bar · %4)",
              {&Glass::glass_batch_number, &Glass::mould_and_annealing_spec, {&Glass::internal_burst_pressure_bar, 1},
               &Glass::kebs_glass_quality_cert_ref}},
    .lines = {{{"%1 — Annealed Glass Bottle Pallet Dispatch (%2 pallets · %3 bar)",
                {&Glass::glass_batch_number, &Glass::pallets_dispatched, {&Glass::internal_burst_pressure_bar, 1}}},
               "batch"}},
    .summary = {"Dispatched %1 (%2 · %3 bar · %4 %5)", {&Glass::glass_batch_number, &Glass::beverage_bottler_client,
                {&Glass::internal_burst_pressure_bar, 1}, &Glass::currency, Arg<Glass>::amount(0)}},
    .firstCheck = "Enter beverage bottler client and valid glass pallet pricing.",
    .failure = "Failed to issue glass bottle batch invoice.", .auditType = "glass_bottle_burst_18bar_cleared",
    .money = FamilyMoney::Kind::Goods};

using Powder = CamelMilkSprayDryLot;
// The receipt variant and the receipt member in the policy go with this macro, so the three have
// to change together.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCamelMilkSprayDryLots, VaultDatabase::sharedCamelMilkSprayDryLots,
                       VaultDatabase::verifyAflatoxinAndBillMilkPowder, kMilkPowderPolicy);
// The limit here is an upper one: 0.05 ppb passes and 0.06 is refused, and the export reference is
// needed besides. The assay is printed with two digits because one digit could not show a limit of
// 0.05. The laboratory fee is added once per lot, so 1,000 tins at 900 with a fee of 25,000 come
// to 925,000 on one line.
const Policy<Powder> industry::kMilkPowderPolicy{
    .party = &Powder::gulf_or_specialty_dairy_buyer, .amount = {.count = &Powder::export_tins_packed,
               .rate = &Powder::price_per_export_tin, .fee = &Powder::spray_dry_and_aflatoxin_lab_fee},
    .gate = {.measure = &Powder::aflatoxin_m1_ppb, .atMost = 0.05, .reference = &Powder::kdb_dairy_export_cert_ref,
             .text = "Dairy Aflatoxin M1 Lab Gate Blocked: Aflatoxin M1 assay <= 0.05 ppb and KDB dairy export "
                     "clearance ref are required before tin release.", .sample = "KDB-CML-AFM1-2026-607"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Powder::receipt_doc_number,
    .notes = {"Camel Milk Powder %1 (%2 · %3 ppb AFM1 · %4)",
              {&Powder::powder_lot_number, &Powder::species_and_tin_pack_spec, {&Powder::aflatoxin_m1_ppb, 2},
               &Powder::kdb_dairy_export_cert_ref}},
    .lines = {{{"%1 — Spray-Dried Camel/Goat Milk Export Tins (%2x · %3 ppb)",
                {&Powder::powder_lot_number, &Powder::export_tins_packed, {&Powder::aflatoxin_m1_ppb, 2}}}, "lot"}},
    .summary = {"Exported %1 (%2 · %3 ppb · %4 %5)", {&Powder::powder_lot_number, &Powder::gulf_or_specialty_dairy_buyer,
                {&Powder::aflatoxin_m1_ppb, 2}, &Powder::currency, Arg<Powder>::amount(0)}},
    .firstCheck = "Enter specialty dairy export buyer and valid milk powder tin pricing.",
    .failure = "Failed to issue milk powder export receipt.", .auditType = "camel_milk_aflatoxin_kdb_cleared",
    .money = FamilyMoney::Kind::Goods};

using Hydro = SmallHydroTurbineJob;
// This family has no measured limit, so what opens its gate is a flag and a reference supplied
// with the job.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getSmallHydroTurbineJobs, VaultDatabase::sharedSmallHydroTurbineJobs,
                       VaultDatabase::verifyPenstockAndBillHydroTurbine, kHydroTurbinePolicy);
// Two members have nearly the same name: the one ending in "signed" is the gate's flag, and the
// one ending in "fee" is money added to the amount. Three turbines at 400,000 with a fee of
// 150,000 come to 1,350,000 on one "job" line. The money kind is left at its default, unlike the
// two goods families above, because an overhaul is a service.
const Policy<Hydro> industry::kHydroTurbinePolicy{
    .party = &Hydro::mini_hydro_ipp_client, .amount = {.count = &Hydro::turbines_overhauled,
               .rate = &Hydro::rate_per_turbine_overhaul, .fee = &Hydro::penstock_and_grid_sync_fee},
    .gate = {.flag = &Hydro::penstock_and_grid_sync_signed, .reference = &Hydro::epra_hydro_commission_cert_ref,
             .text = "Small-Hydro EPRA Grid-Sync Gate Blocked: Passed penstock hydrostatic pressure test and EPRA "
                     "grid-sync commissioning ref are required before synchronizing.", .sample = "EPRA-HYD-SYNC-2026-391"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Hydro::receipt_doc_number,
    .notes = {"Hydro Turbine %1 (%2 · %3 units · %4)", {&Hydro::hydro_job_number, &Hydro::runner_and_governor_spec,
                                                        &Hydro::turbines_overhauled, &Hydro::epra_hydro_commission_cert_ref}},
    .lines = {{{"%1 — Small-Hydro Runner Overhaul & Penstock Grid-Sync (%2x)",
                {&Hydro::hydro_job_number, &Hydro::turbines_overhauled}}, "job"}},
    .summary = {"Synchronized %1 (%2 · %3 turbines · %4 %5)", {&Hydro::hydro_job_number, &Hydro::mini_hydro_ipp_client,
                &Hydro::turbines_overhauled, &Hydro::currency, Arg<Hydro>::amount(0)}},
    .firstCheck = "Enter mini-hydro IPP client and valid turbine overhaul rate.",
    .failure = "Failed to issue small-hydro commissioning receipt.", .auditType = "small_hydro_epra_grid_synced"};

} // namespace zuvenika
