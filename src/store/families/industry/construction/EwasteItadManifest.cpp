/*
 * Invoices the disposal of an e-waste lot by weight, through a policy that the macro ties to the
 * ConstructionVault methods. The policy holds the gate, wording and audit type, while the price
 * comes from a small function it points to, because weight and fee each need a lower bound.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/EwasteItadManifest.h"

namespace zuvenika {

using Ewaste = EwasteItadManifest;
namespace {
// A lot of 320 kg at 140 charges 44800, and one of 0.4 kg is charged as 1 kg, 140. A negative fee
// becomes 0. The record keeps its own weight, which is what the invoice line and summary print.
Charges ewasteWeight(const Ewaste& r)
{
    return {{{std::max(r.gross_ewaste_weight_kg, 1.0), std::max(r.disposal_fee_per_kg, 0.0)}}};
}
} // namespace
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getEwasteItadManifests, ConstructionVault::sharedEwasteItadManifests,
                          ConstructionVault::certifyWipeAndInvoiceEwasteLot, kEwasteLotPolicy);
const Policy<Ewaste> industry::kEwasteLotPolicy{
    .party = &Ewaste::corporate_client_name,
    .gate = {.flag = &Ewaste::nema_ewaste_permit_cleared, .reference = &Ewaste::nist_data_wipe_cert_ref,
             .text = "ITAD Wipe & NEMA Gate Blocked: Valid NIST/DoD wipe certificate and NEMA e-waste permit "
                     "clearance are required.", .sample = "NIST-800-88-WIPE-2026"},
    .document = &Ewaste::invoice_doc_number,
    .notes = {"ITAD E-Waste Manifest %1 (%2 · NIST %3 · NEMA Cleared)",
              {&Ewaste::manifest_number, &Ewaste::asset_lot_summary, &Ewaste::nist_data_wipe_cert_ref}},
    .lines = {{{"%1 — Certified ITAD Data-Wipe & E-Waste Disposal (%2 kg)",
                {&Ewaste::manifest_number, {&Ewaste::gross_ewaste_weight_kg, 0}}}, "kg"}},
    .summary = {"Certified %1 (%2 · %3 kg · NIST %4)",
                {&Ewaste::manifest_number, &Ewaste::corporate_client_name, {&Ewaste::gross_ewaste_weight_kg, 0},
                 &Ewaste::nist_data_wipe_cert_ref}},
    .firstCheck = "Enter corporate client and valid e-waste disposal weight and fee.",
    .failure = "Failed to issue ITAD e-waste compliance invoice.", .auditType = "ewaste_itad_certified",
    .charges = ewasteWeight};

} // namespace zuvenika
