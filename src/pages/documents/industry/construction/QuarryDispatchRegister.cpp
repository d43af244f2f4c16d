/*
 * Weighs loaded tippers out of a quarry and invoices the load. Contractor, calibration certificate
 * and the two weights go from the form into a QuarryAggregateDispatchTicket, which gatedPost hands
 * to ConstructionVault::weighAndInvoiceQuarryDispatch. The table works out the net tonnes from the
 * stored weights through netTonnes, while the total comes from the dispatch policy.
 */
#include "pages/documents/industry/construction/QuarryDispatchRegister.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <algorithm>

namespace zuvenika {

namespace quarry_dispatches {

using Ticket = QuarryAggregateDispatchTicket;
// Must keep the order of kInputs, since kBindings finds each field by these positions.
enum Field { Contractor, Weighbridge, Gross, Tare };

double netTonnes(const Ticket& r)
{
    // With 32 t gross and 12 t tare the net is 20 t. A negative tare counts as zero and so cannot
    // add to the load, and a tare above the gross, such as 12 against 10, gives 0 and not a
    // negative load.
    return std::max(r.gross_truck_tonnes - std::max(r.tare_truck_tonnes, 0.0), 0.0);
}

// clang-format off
// The rate, the royalty cess and the grade and truck are the ticket's own 1,850, 150 and label.
constexpr RegisterAction kWeigh = industry::primaryAction("  Weigh && Invoice Dispatch");
// The two weight ranges are independent, so the form itself accepts a tare larger than the gross.
// Both open on figures that make a 20 t load.
constexpr RegisterField kInputs[] = {
    {.text = "Road / Building Contractor Client", .stretch = 1, .clearedAfterWrite = true},
    // The gate reads it: empty until the calibration certificate is typed, the sample its hint.
    {.text = "WM-CAL-2026-884"},
    {.kind = FieldKind::Number, .text = "Gross Weight", .minimum = 1, .maximum = 200, .start = 32, .suffix = " t gross"},
    {.kind = FieldKind::Number, .text = "Tare Weight", .minimum = 1, .maximum = 100, .start = 12, .suffix = " t tare"},
    {.kind = FieldKind::Action, .action = &kWeigh}};
constexpr RecordBinding<Ticket> kBindings[] = {
    {Contractor, &Ticket::contractor_client_name}, {Weighbridge, &Ticket::weighbridge_cert_ref},
    {Gross, &Ticket::gross_truck_tonnes}, {Tare, &Ticket::tare_truck_tonnes},
    {RecordSource::Currency, &Ticket::currency}};
// Grade and truck are shown under the contractor, though no input binds them.
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::ticket_number, .look = CellLook::Number}},
    {{"Contractor & Tipper", ColumnFit::Stretch},
     {.member = &Ticket::contractor_client_name, .joined = &Ticket::aggregate_grade_and_truck}},
    {{"Net Tonnes"}, {.text = [](const Ticket& r) { return industry::fixed(netTonnes(r), 1) + QStringLiteral(" t"); }}},
    {{"Total (incl. Cess)"}, {.text = &industry::amountCell<Ticket, industry::kQuarryDispatchPolicy>}},
    {{"Invoice"}, {.text = &industry::documentCell<Ticket, &Ticket::invoice_doc_number>}}};
// The %1 in the detail stands for the posted document, while the one in the title takes the
// ticket's own number.
constexpr RecordAction<Ticket> kActions[] = {{.button = &kWeigh,
    .post = &industry::gatedPost<&ConstructionVault::weighAndInvoiceQuarryDispatch>,
    .refusedTitle = "Quarry Dispatch Blocked", .doneTitle = {"Quarry Tipper Dispatched \u2014 %1", &Ticket::ticket_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::quarryDispatchTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &ConstructionVault::sharedQuarryDispatchTickets},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace quarry_dispatches

const industry::DialogSpec<QuarryAggregateDispatchTicket>& kQuarryDispatchRegister = quarry_dispatches::kSpec;

ZUVENIKA_REGISTER_RUN(kQuarryDispatchRegister);

} // namespace zuvenika
