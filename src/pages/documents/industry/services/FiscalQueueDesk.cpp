/*
 * Describes a desk that signs a tax invoice's entry at once or queues it, with a header button
 * that marks the queue signed later. The form fills an Entry through kBindings, except for the
 * signing mode, which signOrQueue reads straight from the field and passes to ServicesVault as a
 * flag. The batch button works on the stored queue and takes nothing from the form. Status text
 * and colour both come from isSigned.
 */
#include "pages/documents/industry/services/FiscalQueueDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace fiscal_queue_desk {

using Entry = StatutoryFiscalQueueEntry;
// Positions in kInputs. Mode is used by signOrQueue as well as by the order of the list, so moving
// that field without moving its name would make the flag come from another input.
enum Field { Invoice, Buyer, Taxable, Vat, Mode, Sign };

// The mode list stores "true" for the outage queue: the entry is kept unsigned until marked.
bool signOrQueue(RegisterDialog& d, Entry& r, QString* error)
{
    // Compared as text because a choice hands back the stored string of its entry. "Sign Now"
    // stores "false" and gives a false flag; anything but exactly "true" does the same, so this
    // literal and the one in kModes must stay equal.
    const bool offline = d.fields().text(Mode) == QLatin1String("true");
    return d.face<ServicesVault>().enqueueOrSignFiscalInvoice(d.tenant(), r, offline, error);
}

// Tests for the one signed status, so an entry in any other status is shown as queued.
bool isSigned(const Entry& r)
{
    return r.status == QLatin1String(kStatutoryFiscalQueueEntrySignedLocal);
}

// clang-format off
constexpr RegisterChoice kModes[] = {{"Sign Now (local reference)", "false"}, {"Offline Fallback Queue", "true"}};
constexpr RegisterAction kSign = industry::primaryAction("  Sign Fiscal Invoice");
// An array even with one button, since the frame takes a list. kActions refers to its first
// element, so a button added in front would take over the batch action.
constexpr RegisterAction kHeader[] = {{.text = "  Mark Offline Queue Signed", .glyph = 0xF0EE, .glyphSize = 13,
                                       .look = RegisterAction::Look::Plain, .name = "AccentBtn"}};
// VAT is typed and not worked out from the taxable amount, so changing one leaves the other as it
// was. It has no minimum set, unlike Taxable, which starts at 10.
constexpr RegisterField kInputs[] = {
    {.text = "Invoice # (e.g. INV-0042)", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Buyer / PIN Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Taxable: ", .minimum = 10, .maximum = 999999999, .start = 10000,
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Number, .text = "VAT: ", .maximum = 99999999, .start = 1600,
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Choice, .label = "Signing:", .choices = kModes, .minimumContents = 26},
    {.kind = FieldKind::Action, .action = &kSign}};
// Mode is missing because it is not a member of the entry, and there is no currency binding
// either, so the amounts are shown in the dialog's currency.
constexpr RecordBinding<Entry> kBindings[] = {
    {Invoice, &Entry::invoice_doc_number}, {Buyer, &Entry::customer_name},
    {Taxable, &Entry::taxable_amount}, {Vat, &Entry::vat_amount}};
constexpr RecordColumn<Entry> kColumns[] = {
    {{"Queue #"}, {.member = &Entry::fiscal_queue_number, .look = CellLook::Number}},
    {{"Invoice & Buyer", ColumnFit::Stretch}, {.member = &Entry::invoice_doc_number,
         .joined = &Entry::customer_name, .separator = " \u2014 "}},
    {{"Gross (Taxable + VAT)"}, {.make = [](const RegisterDialog& d, const Entry& r) {
         // Uses make and not text because it needs the dialog for the currency. The starting
         // values 10000 and 1600 give a gross of 11600 with VAT of 1600. One arg call fills the
         // three markers in a single pass, so text already inserted is not searched again.
         return QStringLiteral("%1 %2 (VAT %3)").arg(d.currency(), moneyText(r.taxable_amount + r.vat_amount, {.decimals = 2}),
                                                     moneyText(r.vat_amount, {.decimals = 2})); }}},
    {{"CU Signature Hash"}, {.member = &Entry::control_unit_signature_hash}},
    {{"Transmission Status"}, {.text = [](const Entry& r) {
         return isSigned(r) ? QStringLiteral("\u2713 Signed (local reference)") : QStringLiteral("\u23F3 Offline Queued"); },
     .look = CellLook::Status,
     .colourOf = [](const Entry& r) { return isSigned(r) ? "#059669" : "#D97706"; }}}};
// Not tied to a month, so the title has no marker and the detail has just the count.
constexpr RecordSteps::Batch kMark{
    .call = &industry::queueRun<&ServicesVault::retryOfflineFiscalQueueBatch>, .monthly = false,
    .doneTitle = "Fiscal Queue Marked",
    .doneDetail = "Marked %1 queued invoice(s) as signed; nothing was sent to the tax authority."};
constexpr RecordAction<Entry> kActions[] = {
    {.button = &kSign, .store = &signOrQueue, .refusedTitle = "Fiscal Sign Blocked",
     .doneTitle = {"Fiscal Signed \u2014 %1", &Entry::fiscal_queue_number},
     .doneDetail = {"%1", &Entry::control_unit_signature_hash}},
    {.button = &kHeader[0], .refusedTitle = "Fiscal Sign Blocked", .fallback = "Nothing was marked.",
     .batch = &kMark}};

// The batch button goes into the title row, apart from the form, because it covers the queue and
// not the entry being typed.
constinit const industry::DialogSpec<Entry> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {1020, 640},
        .header = RegisterFrame::Header::TitleRow,
        .headerText = "Control-Unit Fiscal Signatures (CU-SIG), QR Verification Links & Offline Outage Retry Queue",
        .headerName = "CardTitle",
        .headerActions = kHeader,
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .top = 12, .right = 14,
                 .bottom = 12, .spacing = 8, .placeholdersWhole = true},
        .rowHeight = 42, .family = &FamilyRegistry::statutoryFiscalQueue}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ServicesVault::getStatutoryFiscalQueue},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace fiscal_queue_desk

const industry::DialogSpec<StatutoryFiscalQueueEntry>& kFiscalQueueDesk = fiscal_queue_desk::kSpec;

ZUVENIKA_REGISTER_RUN(kFiscalQueueDesk);

} // namespace zuvenika
