#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Lint bales invoiced to a mill or export buyer plus the HVI grading and AFA levy fee, once the
// HVI staple length reaches 28 mm and the Fibre Directorate's release is given.
#define ZUVENIKA_COTTON_GINNERY_EXPORT_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, gin_bale_lot_number) \
    F(Text, textile_mill_or_export_buyer) \
    F(Text, lint_grade_and_bale_spec, "AR Grade Lint Cotton · 100 High-Density Bales (22,700 kg) · HVI Tested") \
    F(Whole, bales_dispatched, 100) \
    F(Number, price_per_lint_bale, 34000) \
    F(Number, hvi_grading_and_afa_levy_fee, 100000) \
    F(Number, staple_length_mm, 29.8) \
    F(Text, afa_fibre_directorate_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "hvi_staple_afa_cleared")
ZUVENIKA_INDUSTRY_RECORD(CottonGinneryExportLot, cottonGinneryExportLotFromJson, cottonGinneryExportLotToJson,
                         ZUVENIKA_COTTON_GINNERY_EXPORT_LOT, kCottonGinneryExportLots, cottonGinneryExportLots,
                         kCottonLotPolicy);

} // namespace zuvenika
