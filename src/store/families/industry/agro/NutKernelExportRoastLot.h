#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Vacuum-packed nut kernels invoiced per carton at the FOB price plus the peroxide laboratory and
// levy fee, once the peroxide value is at most 5 meq/kg and the directorate's certificate given.
#define ZUVENIKA_NUT_KERNEL_EXPORT_ROAST_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, nut_lot_number) \
    F(Text, export_roaster_or_retail_buyer) \
    F(Text, kernel_style_and_vac_pack_spec, "Style 1S Whole Macadamia Kernels · 250x 11.34kg Vacuum Foil Cartons") \
    F(Whole, vacuum_cartons_packed, 250) \
    F(Number, fob_price_per_carton, 15200) \
    F(Number, peroxide_lab_and_afa_levy_fee, 100000) \
    F(Number, peroxide_value_meq_kg, 2.1) \
    F(Text, afa_nuts_directorate_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "peroxide_afa_export_cleared")
ZUVENIKA_INDUSTRY_RECORD(NutKernelExportRoastLot, nutKernelExportRoastLotFromJson, nutKernelExportRoastLotToJson,
                         ZUVENIKA_NUT_KERNEL_EXPORT_ROAST_LOT, kNutKernelExportRoastLots, nutKernelExportRoastLots,
                         kNutKernelPolicy);

} // namespace zuvenika
