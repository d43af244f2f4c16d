#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows nutKernelExportRoastLotRows()
{
    MemberRows m;
    m.families = {
        {"nut_kernel_export_roast_lots_",
         industryFamily(industry::kNutKernelPolicy, &AgroVault::verifyPeroxideAndInvoiceNutLot)},
    };
    m.outsideDefaults = {
        {"nut_kernel_export_roast_lots_", "kernel_style_and_vac_pack_spec",
         QString::fromUtf8("Style 1S Whole Macadamia Kernels · 250x 11.34kg Vacuum Foil Cartons")},
        {"nut_kernel_export_roast_lots_", "vacuum_cartons_packed", 250},
        {"nut_kernel_export_roast_lots_", "fob_price_per_carton", 15200},
        {"nut_kernel_export_roast_lots_", "peroxide_lab_and_afa_levy_fee", 100000},
        {"nut_kernel_export_roast_lots_", "peroxide_value_meq_kg", 2.1},
        {"nut_kernel_export_roast_lots_", "afa_nuts_directorate_cert_ref", ""},
        {"nut_kernel_export_roast_lots_", "status", "peroxide_afa_export_cleared"},
    };
    m.bookedDefaults = {{"nut_kernel_export_roast_lots_", 3900000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance
