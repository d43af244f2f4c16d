/*
 * Describes the sale of milk powder tins to the shared industry flow, which does the work from the
 * policy below. The macro ties the getter, the shared list and the billing operation to that
 * policy. Unlike an invoiced record, this one uses the receipt variant and names a fallback
 * payment method.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"

namespace zuvenika {

using Powder = CamelMilkSprayDryLot;
ZUVENIKA_INDUSTRY_BILL(AgroVault::getCamelMilkSprayDryLots, AgroVault::sharedCamelMilkSprayDryLots,
                       AgroVault::verifyAflatoxinAndBillMilkPowder, kMilkPowderPolicy);
// By the record's defaults the amount is 500 x 4200 + 100000 = 2200000. The gate needs both an
// assay within the limit and the certificate reference, which has no default, so the default assay
// of 0.02 is not enough by itself. The assay is given two decimals in the texts, as with one it
// would read 0.0. The limit is repeated in the gate's text and must change with it.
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

} // namespace zuvenika
