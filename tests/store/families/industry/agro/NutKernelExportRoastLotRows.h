/*
 * States how a default nut kernel export lot is billed and what its fields hold, as data for the
 * conformance tables. The function puts the policy with its operation first, then the defaults,
 * then the total worked out from them, and last the addresses that tie the rows to real
 * declarations. The strings and the addresses name the same fields independently, so a rename
 * stops the build at the addresses but leaves the strings as they were.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kExportNutLot)(const QString&, NutKernelExportRoastLot&, bool, FinancialDocument*,
                                                  QString*) = &AgroVault::verifyPeroxideAndInvoiceNutLot;

inline MemberRows nutKernelExportRoastLotRows()
{
    MemberRows m;
    // A row's first string is the key that the default and booked rows repeat, trailing underscore
    // included.
    m.families = {
        {"nut_kernel_export_roast_lots_",
         industryFamily(industry::kNutKernelPolicy, &AgroVault::verifyPeroxideAndInvoiceNutLot)},
    };
    // The 250 inside the specification text and the 250 in vacuum_cartons_packed are separate
    // values; changing the carton count means editing both if the text is to agree.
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
    // 250 cartons at 15200 come to 3800000, plus the 100000 laboratory and levy fee, which is
    // 3900000. The peroxide value of 2.1 is not part of it.
    m.bookedDefaults = {{"nut_kernel_export_roast_lots_", 3900000, "1100"}};
    // The two casts are needed because an overloaded name has no single address: the cast names
    // the version that takes a NutKernelExportRoastLot by const reference.
    m.names = named(&NutKernelExportRoastLot::id, &NutKernelExportRoastLot::tenant_id,
                    &NutKernelExportRoastLot::nut_lot_number, &NutKernelExportRoastLot::export_roaster_or_retail_buyer,
                    &NutKernelExportRoastLot::kernel_style_and_vac_pack_spec,
                    &NutKernelExportRoastLot::vacuum_cartons_packed, &NutKernelExportRoastLot::fob_price_per_carton,
                    &NutKernelExportRoastLot::peroxide_lab_and_afa_levy_fee,
                    &NutKernelExportRoastLot::peroxide_value_meq_kg,
                    &NutKernelExportRoastLot::afa_nuts_directorate_cert_ref,
                    &NutKernelExportRoastLot::invoice_doc_number, &NutKernelExportRoastLot::status,
                    &NutKernelExportRoastLot::currency, &NutKernelExportRoastLot::created_at,
                    &nutKernelExportRoastLotFromJson, &nutKernelExportRoastLotToJson,
                    &AgroVault::getNutKernelExportRoastLots,
                    static_cast<bool (*)(const NutKernelExportRoastLot&)>(&industry::passesGate),
                    static_cast<QString (*)(const NutKernelExportRoastLot&)>(&industry::referenceSample),
                    kExportNutLot);
    return m;
}

} // namespace zuvenika::test::conformance
