/*
 * Sets out what a cotton bale lot is expected to hold by default and what invoicing it books. The
 * billing entry joins the cotton policy to the vault operation that checks staple length and
 * issues the invoice, while the default and booked rows are plain data keyed by the same table
 * name. The function only fills a local MemberRows and returns it, so the order of its assignments
 * does not matter.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kExportBales)(const QString&, CottonGinneryExportLot&, bool, FinancialDocument*,
                                                 QString*) = &AgroVault::verifyStapleAndInvoiceCottonLot;

inline MemberRows cottonGinneryExportLotRows()
{
    MemberRows m;
    m.families = {
        {"cotton_ginnery_export_lots_",
         industryFamily(industry::kCottonLotPolicy, &AgroVault::verifyStapleAndInvoiceCottonLot)},
    };
    // The spec text contains middle dots outside ASCII, so its bytes are decoded explicitly as
    // UTF-8. It also mentions 100 bales, as bales_dispatched does; the two are separate values and
    // must be kept in step by hand.
    m.outsideDefaults = {
        {"cotton_ginnery_export_lots_", "lint_grade_and_bale_spec", QString::fromUtf8("AR Grade Lint Cotton · 100 High-Density Bales (22,700 kg) · HVI Tested")},
        {"cotton_ginnery_export_lots_", "bales_dispatched", 100},
        {"cotton_ginnery_export_lots_", "price_per_lint_bale", 34000},
        {"cotton_ginnery_export_lots_", "hvi_grading_and_afa_levy_fee", 100000},
        {"cotton_ginnery_export_lots_", "staple_length_mm", 29.8},
        {"cotton_ginnery_export_lots_", "afa_fibre_directorate_ref", ""},
        {"cotton_ginnery_export_lots_", "status", "hvi_staple_afa_cleared"},
    };
    // 100 bales x 34000 = 3400000, plus the 100000 grading and levy fee, gives 3500000. The weight
    // quoted in the spec text plays no part in the sum.
    m.bookedDefaults = {{"cotton_ginnery_export_lots_", 3500000, "1100"}};
    // Fields are named by member pointer here but by string in the default rows. A rename
    // therefore stops compilation at this list, and the matching string above has to be changed
    // separately.
    m.names = named(&CottonGinneryExportLot::id, &CottonGinneryExportLot::tenant_id,
                    &CottonGinneryExportLot::gin_bale_lot_number,
                    &CottonGinneryExportLot::textile_mill_or_export_buyer,
                    &CottonGinneryExportLot::lint_grade_and_bale_spec, &CottonGinneryExportLot::bales_dispatched,
                    &CottonGinneryExportLot::price_per_lint_bale,
                    &CottonGinneryExportLot::hvi_grading_and_afa_levy_fee, &CottonGinneryExportLot::staple_length_mm,
                    &CottonGinneryExportLot::afa_fibre_directorate_ref, &CottonGinneryExportLot::invoice_doc_number,
                    &CottonGinneryExportLot::status, &CottonGinneryExportLot::currency,
                    &CottonGinneryExportLot::created_at, &cottonGinneryExportLotFromJson,
                    &cottonGinneryExportLotToJson, &AgroVault::getCottonGinneryExportLots,
                    static_cast<bool (*)(const CottonGinneryExportLot&)>(&industry::passesGate),
                    static_cast<QString (*)(const CottonGinneryExportLot&)>(&industry::referenceSample), kExportBales);
    return m;
}

} // namespace zuvenika::test::conformance
