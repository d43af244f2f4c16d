// Waste skip manifests: logged and invoiced in one commit, once the landfill's weighbridge ticket
// is referenced.
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"

#include <algorithm>

namespace zuvenika {

using SkipManifest = WasteSkipDisposalManifest;

ZUVENIKA_RECORD_DEFINE(WasteSkipDisposalManifest, ZUVENIKA_WASTE_SKIP_DISPOSAL_MANIFEST);

namespace {

// Used both for a blank client name and for a total too small to bill, so its wording covers the
// two cases.
constexpr const char* kEnterSkipManifest = "Enter client estate/factory name and valid skip-bin swap / tipping tariff.";

} // namespace

const FamilySpec<SkipManifest> kWasteSkipManifests{
    .family = FamilyRegistry::wasteSkipManifests, .initialStatus = kWasteSkipDisposalManifestDisposedInvoiced,
    .require = {{.texts = {&SkipManifest::client_estate_or_factory}, .message = kEnterSkipManifest}},
    .audit = {.type = "waste_skip_disposed_invoiced", .summary = [](const SkipManifest& m) {
                  return LabelledText::fill(QStringLiteral("Disposed %1 (%2 · %3t · Ticket %4)"),
                                            {m.manifest_number, m.client_estate_or_factory,
                                             fixed(m.landfill_tipping_tonnes, 1), m.nema_disposal_ticket_ref});
              }}};
// Holds the party, the gate and the document member, but no amount or lines:
// logAndInvoiceWasteSkipDisposal prices the manifest with the functions below and tests the gate
// itself.
const Policy<SkipManifest> industry::kWasteSkipPolicy{
    .spec = kWasteSkipManifests, .party = &SkipManifest::client_estate_or_factory,
    .gate = {.reference = &SkipManifest::nema_disposal_ticket_ref,
             .text = "Waste Disposal Gate Blocked: Licensed landfill weighbridge / NEMA tipping ticket reference is "
                     "mandatory before billing."},
    .document = &SkipManifest::invoice_doc_number};
ZUVENIKA_FAMILY_GET(ConstructionVault::getWasteSkipManifests, kWasteSkipManifests);

int wasteSkipSwapsBilled(const SkipManifest& m)
{
    // A count of 0 or less is billed as one swap, so a logged manifest carries at least one.
    return std::max(m.skip_swaps_count, 1);
}

double wasteSkipTippingCharge(const SkipManifest& m)
{
    // Each factor is floored on its own; otherwise a negative tonnage times a negative fee would
    // give a positive charge.
    return std::max(m.landfill_tipping_tonnes, 0.0) * std::max(m.tipping_fee_per_tonne, 0.0);
}

double wasteSkipAmount(const SkipManifest& m)
{
    // 3 swaps at 6,000 plus 4 t at 1,500 come to 18,000 + 6,000 = 24,000. A negative swap rate
    // counts as 0 and leaves the tipping charge to stand alone.
    return std::max(m.rate_per_skip_swap, 0.0) * wasteSkipSwapsBilled(m) + wasteSkipTippingCharge(m);
}

// The check refuses an unbillable or blocked manifest, and the step then issues the invoice and
// puts its number on the record. Both are handed to one create call, which saves the manifest.
bool ConstructionVault::logAndInvoiceWasteSkipDisposal(const QString& tenantId, SkipManifest& manifest,
                                                       bool enforceComplianceGate, FinancialDocument* outDocument,
                                                       QString* error)
{
    const auto checked = [&](FamilyList<SkipManifest>&, SkipManifest& m) {
        // The total is tested, not the single rates, so a manifest with no swap rate is still
        // accepted when its tipping charge is above 0.01. This applies whether or not the gate is
        // enforced.
        if (!(wasteSkipAmount(m) > 0.01))
            return failWith(error, QString::fromUtf8(kEnterSkipManifest));
        // With enforceComplianceGate false the gate is not evaluated and a manifest without a
        // ticket reference goes through. Otherwise a failed gate reports the policy's own text.
        return !enforceComplianceGate || passes(kWasteSkipPolicy.gate, m)
            || failWith(error, QString::fromUtf8(kWasteSkipPolicy.gate.text));
    };
    FinancialDocument invoice;
    const auto bill = [&](FamilyList<SkipManifest>& list, SkipManifest& m) {
        // The total comes from the same function the check used, so the amount accepted is the
        // amount invoiced.
        Issue doc{.variant = Variant::Invoice, .currency = m.currency, .customer = m.client_estate_or_factory,
                  .total = wasteSkipAmount(m), .failure = QStringLiteral("Failed to issue commercial waste disposal invoice.")};
        doc.notes = LabelledText::fill(QStringLiteral("Waste Skip-Bin Swap & Landfill Disposal %1 (%2 · NEMA Ticket %3)"),
                                       {m.manifest_number, m.skip_bin_size_and_truck, m.nema_disposal_ticket_ref});
        // The swap line is added even at a rate of 0, so the invoice has a line when tipping is
        // the whole charge. Quantity and rate use the same floors as wasteSkipAmount, which keeps
        // the lines in step with the total.
        doc.lines = {FamilyPostings::line(
            QStringLiteral("%1 — Commercial Skip-Bin Swaps (%2)").arg(m.manifest_number, m.skip_bin_size_and_truck),
            QStringLiteral("swaps"), wasteSkipSwapsBilled(m), std::max(m.rate_per_skip_swap, 0.0))};
        // A tipping charge too small for a line still counts in the total.
        if (wasteSkipTippingCharge(m) > 0.01)
            doc.lines.append(FamilyPostings::line(QStringLiteral("%1 — Landfill Weighbridge Tipping (%2)")
                                                      .arg(m.manifest_number, m.nema_disposal_ticket_ref),
                                                  QStringLiteral("tonnes"), std::max(m.landfill_tipping_tonnes, 0.0),
                                                  std::max(m.tipping_fee_per_tonne, 0.0)));
        // Failing here fails the step before invoice_doc_number is written, so the manifest does
        // not point to an invoice that was not issued.
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        m.invoice_doc_number = invoice.doc_number;
        return true;
    };
    // The invoice is declared outside the step so that it is still there once create returns and
    // can be passed on to outDocument.
    return postedOut(FamilyList<SkipManifest>::create(core(), kWasteSkipManifests, tenantId, manifest, error,
                                                  {.check = checked, .step = bill}),
                     outDocument, invoice);
}

} // namespace zuvenika
