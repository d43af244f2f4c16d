/*
 * Describes the invoicing of a cotton lot as data: the macro ties the two getters and the
 * invoicing operation to the policy below, and the policy points at the record's fields for the
 * buyer, the charge, the release gate and the printed texts. The steps themselves are not written
 * here, so a change to what is charged, tested or printed for a lot is made in the policy.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"

namespace zuvenika {

using Cotton = CottonGinneryExportLot;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getCottonGinneryExportLots, AgroVault::sharedCottonGinneryExportLots,
                          AgroVault::verifyStapleAndInvoiceCottonLot, kCottonLotPolicy);
// With the record's defaults the amount is 100 bales x 34000 + 100000 = 3500000. The 28 mm bound
// is written again in the gate's text, so both must change together. The arguments follow the
// order of the %1, %2 placeholders.
const Policy<Cotton> industry::kCottonLotPolicy{
    .party = &Cotton::textile_mill_or_export_buyer, .amount = {.count = &Cotton::bales_dispatched,
               .rate = &Cotton::price_per_lint_bale, .fee = &Cotton::hvi_grading_and_afa_levy_fee},
    .gate = {.measure = &Cotton::staple_length_mm, .atLeast = 28, .reference = &Cotton::afa_fibre_directorate_ref,
             .text = "Cotton Ginnery HVI Staple Gate Blocked: HVI staple length >= 28.0 mm and AFA Fibre Directorate "
                     "release ref are required before bale export.", .sample = "AFA-CTN-HVI-2026-412"},
    .document = &Cotton::invoice_doc_number,
    .notes = {"Cotton Ginnery %1 (%2 · %3 mm · %4)", {&Cotton::gin_bale_lot_number, &Cotton::lint_grade_and_bale_spec,
                                                      {&Cotton::staple_length_mm, 1}, &Cotton::afa_fibre_directorate_ref}},
    .lines = {{{"%1 — Cotton Ginnery Lint Bale Export (%2 bales · %3 mm HVI)",
                {&Cotton::gin_bale_lot_number, &Cotton::bales_dispatched, {&Cotton::staple_length_mm, 1}}}, "lot"}},
    .summary = {"Dispatched %1 (%2 · %3 mm · %4 %5)", {&Cotton::gin_bale_lot_number, &Cotton::textile_mill_or_export_buyer,
                {&Cotton::staple_length_mm, 1}, &Cotton::currency, Arg<Cotton>::amount(0)}},
    .firstCheck = "Enter textile mill/export buyer and valid lint bale pricing.",
    .failure = "Failed to issue cotton ginnery bale invoice.", .auditType = "cotton_ginnery_hvi_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
