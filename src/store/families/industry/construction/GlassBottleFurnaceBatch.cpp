/*
 * Invoices a bottler for pallets of glass bottles, with the price, release gate, wording and audit
 * type all set out in one policy. The macro connects that policy to the ConstructionVault methods
 * that list and invoice batches. The gate compares a measured pressure with a limit instead of
 * reading a yes/no flag, and also wants a release reference.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"

namespace zuvenika {

using Glass = GlassBottleFurnaceBatch;
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getGlassBottleFurnaceBatches,
                          ConstructionVault::sharedGlassBottleFurnaceBatches,
                          ConstructionVault::verifyBurstPressureAndInvoiceGlass, kGlassBottlePolicy);
// The fee is added once to count times rate: 40 pallets at 68000 plus 80000 make 2800000. The
// limit of 18 is repeated in the refusal text, in the audit type and in the record's status word,
// so changing atLeast alone would leave those naming the old figure.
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

} // namespace zuvenika
