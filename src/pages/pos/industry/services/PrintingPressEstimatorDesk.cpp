/*
 * Prices print jobs, holds them until the artwork proof is approved, then bills them. Saving sends
 * the bound Estimate straight to ServicesVault. The two row buttons share one vault call, told
 * apart by an action word: approval passes no payment method and expects no receipt, while billing
 * passes the method answered in a prompt and returns a receipt number. The proof flag and the
 * status together decide which buttons a row offers and what its last cell says.
 */
#include "pages/pos/industry/services/PrintingPressEstimatorDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace print_desk {

using Estimate = PrintingPressJobEstimate;
// Positions in kInputs; clientShownWhole also uses Client to find its edit box, so the order
// matters beyond the bindings.
enum Field { Client, Job, Quantity, Rate, Setup, Save };
// Press names the cell where both row buttons are placed.
enum Column { Number, ClientJob, Total, Proof, Press };

// Any status but the billed one counts as unbilled, so a status added later would still offer
// billing unless it is handled here.
bool unbilled(const Estimate& e)
{
    return e.status != QLatin1String(kPrintingPressJobEstimatePrintedBilled);
}

// Approval is offered only before billing and only once: setting the proof flag takes the button
// away.
bool awaitingProof(const Estimate& e)
{
    return unbilled(e) && !e.proof_approved;
}

// An approval takes no money, so no way of paying is given.
bool approve(RegisterDialog& d, Estimate& e, QString* error)
{
    // The action word is plain text that the vault matches, so a misspelling would compile and
    // show up only at run time.
    return d.face<ServicesVault>().approveOrBillPrintingPressJob(d.tenant(), e.id, QStringLiteral("approve_proof"), QString(),
                                                   nullptr, error);
}

// Only an approved proof is billed, so the way of paying is asked only then.
bool approved(const Estimate& e)
{
    return e.proof_approved;
}

// Runs after the payment prompt, whose answer arrives in given, and reports the receipt through
// posted for the "Receipt" line of the message.
bool printAndBill(RegisterDialog& d, Estimate& e, std::span<const RecordSteps::Answer> given, QString* posted,
                  QString* error)
{
    FinancialDocument receipt;
    // The receipt's number is copied whether or not the call succeeded; the returned flag alone
    // tells the caller if the job was billed.
    const bool stored = d.face<ServicesVault>().approveOrBillPrintingPressJob(d.tenant(), e.id, QStringLiteral("print_and_bill"),
                                                                given[0].text, &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// The client's box, whose example is its only label, is never narrower than the example.
bool clientShownWhole(RegisterDialog& d)
{
    RegisterFormFields::keepPlaceholderWhole(d.fields().edit(Client));
    return true;
}

// clang-format off
constexpr RegisterAction kSave{.text = "  Save Estimate"};
constexpr RegisterAction kApprove{.text = "Approve Proof", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterAction kBill{.text = "Print && Bill"};
// Quantity takes one decimal because it may be an area in square feet; rate and setup are whole
// figures. Setup sets no minimum of its own, while quantity and rate start from 1. Only the client
// and job texts are marked to be cleared after a write.
constexpr RegisterField kInputs[] = {
    {.text = "Client / Brand Name", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Print Job (e.g. Outdoor Flex Banner / Glossy Brochures)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Qty/SqFt: ", .minimum = 1, .maximum = 999999, .start = 120, .decimals = 1},
    {.kind = FieldKind::Number, .text = "Rate: ", .minimum = 1, .maximum = 999999, .start = 180, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Setup: ", .maximum = 999999, .start = 3500, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kSave}};
// The total is not bound: printingEstimateTotal works it out from the record wherever it is shown.
constexpr RecordBinding<Estimate> kBindings[] = {
    {Client, &Estimate::client_name}, {Job, &Estimate::job_title}, {Quantity, &Estimate::quantity_or_sqft},
    {Rate, &Estimate::rate_per_unit_or_sqft}, {Setup, &Estimate::plate_setup_and_finishing_fee},
    {RecordSource::Currency, &Estimate::currency}};
constexpr RecordColumn<Estimate> kColumns[] = {
    {{"Est #"}, {.member = &Estimate::estimate_number, .look = CellLook::Number}},
    {{"Client & Print Job", ColumnFit::Stretch}, {.member = &Estimate::client_name, .joined = &Estimate::job_title,
                                                  .separator = " \u2014 "}},
    {{"Total Estimate"}, {.text = [](const Estimate& e) { return industry::money(printingEstimateTotal(e), e.currency); }}},
    {{"Proof Status"}, {.text = [](const Estimate& e) {
         // Follows the proof flag alone, whatever the job's status.
         return e.proof_approved ? QStringLiteral("\u2713 Proof Approved") : QStringLiteral("\u23F3 Awaiting Proof"); }}},
    {{"Press Action", ColumnFit::Painted}, {.text = [](const Estimate& e) {
         // A billed job shows its document number; an unbilled one leaves the text empty for the
         // buttons.
         return unbilled(e) ? QString() : QStringLiteral("\u2713 ") + e.invoice_or_receipt_number; }},
     RecordSteps::Buttons::Packed}};
// The approved test at the end decides whether the question is put at all.
constexpr RecordPrompt<Estimate> kPaidBy[] = {industry::payPrompt<Estimate>(
    {"Print & Bill \u2014 %1", &Estimate::estimate_number},
    [](const RegisterDialog&, const Estimate& e) {
        // Quotes the total through the same function as the table's column, so the sum asked for
        // matches the one on the row.
        return QStringLiteral("%1 for %2, paid by:").arg(industry::money(printingEstimateTotal(e), e.currency),
                                                         e.client_name); },
    nullptr, &approved)};
// The approval's only feedback is the row as refilled: its proof approved, its button gone.
constexpr RecordAction<Estimate> kActions[] = {
    {.button = &kSave, .saveWithError = &ServicesVault::createPrintingPressEstimate, .refusedTitle = "Estimate Blocked",
     .doneTitle = {"Estimate Saved \u2014 %1", &Estimate::estimate_number},
     .doneDetail = {"%1", &Estimate::job_title}},
    {.button = &kApprove, .column = Press, .offered = &awaitingProof, .keepRows = true, .store = &approve,
     .fallback = "The change could not be stored."},
    {.button = &kBill, .column = Press, .offered = &unbilled, .keepRows = true, .refusedTitle = "Press Blocked",
     .fallback = "The change could not be stored.", .doneTitle = {"Job Billed \u2014 %1", &Estimate::estimate_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}, .prompts = kPaidBy, .answered = &printAndBill}};
// clang-format on

} // namespace print_desk

// The form is a single row, so the boxes compete for width. The prepare step sets the client box's
// least width, and the client and job boxes share the spare room one to two by their stretch.
constinit const RecordRegister<PrintingPressJobEstimate> kPrintingPressEstimatorDesk{
    .frame = industry::cardFrame(
        {.minimum = {1000, 620},
         // Wider where the screen has the room: the number boxes keep their widest figures, so the
         // client's name and the job take what is left.
         .open = {1260, 620},
         .headerText = "Banner Sq.Ft / Offset Run Pricing, Plate & Lamination Setup, Artwork Proof Gate & Billing",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = print_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 44,
         .family = &FamilyRegistry::printingPressEstimates}),
    .columns = print_desk::kColumns,
    .form = print_desk::kBindings,
    .actions = print_desk::kActions,
    .shared = &ServicesVault::sharedPrintingPressEstimates,
    .prepare = &print_desk::clientShownWhole};

ZUVENIKA_DESK_RUN(kPrintingPressEstimatorDesk);

} // namespace zuvenika
