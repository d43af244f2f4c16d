#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"

namespace zuvenika {

using NutLot = NutKernelExportRoastLot;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getNutKernelExportRoastLots, AgroVault::sharedNutKernelExportRoastLots,
                          AgroVault::verifyPeroxideAndInvoiceNutLot, kNutKernelPolicy);
const Policy<NutLot> industry::kNutKernelPolicy{
    .party = &NutLot::export_roaster_or_retail_buyer,
    .amount = {.count = &NutLot::vacuum_cartons_packed, .rate = &NutLot::fob_price_per_carton,
               .fee = &NutLot::peroxide_lab_and_afa_levy_fee},
    .gate = {.measure = &NutLot::peroxide_value_meq_kg, .atMost = 5,
             .reference = &NutLot::afa_nuts_directorate_cert_ref,
             .text = "Nut Kernel Peroxide-Value Gate Blocked: Rancidity peroxide assay <= 5.0 meq/kg and AFA Nuts "
                     "Directorate cert ref are required before export dispatch.",
             .sample = "AFA-NUT-PV5-2026-341"},
    .document = &NutLot::invoice_doc_number,
    .notes = {"Nut Kernel Export %1 (%2 · %3 meq/kg · %4)",
              {&NutLot::nut_lot_number, &NutLot::kernel_style_and_vac_pack_spec, {&NutLot::peroxide_value_meq_kg, 1},
               &NutLot::afa_nuts_directorate_cert_ref}},
    .lines = {{{"%1 — Vacuum-Packed Macadamia/Cashew Kernel Export (%2 cartons · %3 meq/kg)",
                {&NutLot::nut_lot_number, &NutLot::vacuum_cartons_packed, {&NutLot::peroxide_value_meq_kg, 1}}},
               "lot"}},
    .summary = {"Exported %1 (%2 · %3 meq/kg · %4 %5)",
                {&NutLot::nut_lot_number, &NutLot::export_roaster_or_retail_buyer, {&NutLot::peroxide_value_meq_kg, 1},
                 &NutLot::currency, Arg<NutLot>::amount(0)}},
    .firstCheck = "Enter export roaster/buyer and valid vacuum nut carton pricing.",
    .failure = "Failed to issue nut kernel export invoice.", .auditType = "nut_kernel_peroxide_afa_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
