/*
 * Logs skip swaps and landfill tonnage and invoices them in one click. The inputs fill a manifest
 * through the bindings, and the one action hands that manifest to ConstructionVault by way of
 * industry::gatedPost. The columns list the stored manifests, with the amount worked out per row
 * by wasteSkipAmount. Nearly all of it is constant data gathered in kSpec.
 */
#include "pages/documents/industry/construction/WasteSkipsRegister.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace waste_skips {

using Manifest = WasteSkipDisposalManifest;
// Positions in kInputs counted from 0, so Tonnes is 3. An input added or moved there must be
// matched here, or a binding takes its value from the wrong box.
enum Field { Client, Ticket, Swaps, Tonnes, Bill };

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify Ticket && Invoice");
constexpr RegisterField kInputs[] = {
    {.text = "Client Estate / Commercial Factory", .stretch = 1, .clearedAfterWrite = true},
    // The gate reads it: empty until the landfill's ticket is typed, the sample only its hint.
    {.text = "NEMA-DND-2026-8812"},
    {.kind = FieldKind::Whole, .text = "Swaps", .minimum = 1, .maximum = 100, .start = 2, .suffix = " swaps"},
    {.kind = FieldKind::Number, .text = "Tonnage", .maximum = 500, .start = 8.5, .suffix = " t"},
    {.kind = FieldKind::Action, .action = &kBill}};
// The button at Bill holds no value, so it has no binding. The currency is not typed either: its
// binding names RecordSource::Currency in place of an input.
constexpr RecordBinding<Manifest> kBindings[] = {
    {Client, &Manifest::client_estate_or_factory}, {Ticket, &Manifest::nema_disposal_ticket_ref},
    {Swaps, &Manifest::skip_swaps_count}, {Tonnes, &Manifest::landfill_tipping_tonnes},
    {RecordSource::Currency, &Manifest::currency}};
constexpr RecordColumn<Manifest> kColumns[] = {
    {{"Manifest #"}, {.member = &Manifest::manifest_number}},
    {{"Client & Skip Truck", ColumnFit::Stretch},
     {.member = &Manifest::client_estate_or_factory, .joined = &Manifest::skip_bin_size_and_truck}},
    {{"Swaps + Tipping"}, {.text = [](const Manifest& m) { return industry::money(wasteSkipAmount(m), m.currency); }}},
    {{"NEMA Ticket"}, {.member = &Manifest::nema_disposal_ticket_ref}},
    {{"Invoice"}, {.text = &industry::documentCell<Manifest, &Manifest::invoice_doc_number>}}};
// The title takes its %1 from the manifest, while the detail names no member: posted marks it as
// filled from the document just posted.
constexpr RecordAction<Manifest> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&ConstructionVault::logAndInvoiceWasteSkipDisposal>,
    .refusedTitle = "Waste Disposal Blocked",
    .doneTitle = {"Skip Manifest Billed \u2014 %1", &Manifest::manifest_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Manifest> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::wasteSkipManifests}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ConstructionVault::getWasteSkipManifests},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace waste_skips

const industry::DialogSpec<WasteSkipDisposalManifest>& kWasteSkipsRegister = waste_skips::kSpec;

ZUVENIKA_REGISTER_RUN(kWasteSkipsRegister);

} // namespace zuvenika
