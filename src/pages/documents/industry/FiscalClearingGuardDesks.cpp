/*
 * Declares three register dialogs mostly as constant tables, with small functions where a step
 * needs its own logic. In each namespace the inputs, bindings, columns and actions are joined in a
 * kSpec, which the references at the end expose. On a form click the bindings carry the boxes into
 * a record, the action hands that record to a VaultDatabase method, and the success message is
 * built from the record or the posted number. Container files have a second, per-row step that
 * asks for the dwell days, while the fiscal queue and the guard posts each have a header button
 * that runs over many records at once. The enums tie the tables together by position, so enum and
 * table must change together.
 */
#include "pages/documents/industry/FiscalClearingGuardDesks.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace fiscal_queue_desk {

using Entry = StatutoryFiscalQueueEntry;
// Positions in kInputs, in the same order. The bindings and signOrQueue address the boxes by these
// numbers, so an input inserted in one place and not the other would, for example, make Vat read
// the wrong box.
enum Field { Invoice, Buyer, Taxable, Vat, Mode, Sign };

// The mode list stores "true" for the outage queue: the entry is kept unsigned until marked.
bool signOrQueue(RegisterDialog& d, Entry& r, QString* error)
{
    // The comparison is with the stored value of the choice, not with its caption, so captions can
    // be reworded freely. Anything other than exactly "true" means sign now.
    const bool offline = d.fields().text(Mode) == QLatin1String("true");
    return d.store().enqueueOrSignFiscalInvoice(d.tenant(), r, offline, error);
}

// Exact match on one status. Any other value, an empty one included, counts as still queued, and
// both the text and the colour of the status column follow this one test, so they cannot disagree.
bool isSigned(const Entry& r)
{
    return r.status == QLatin1String("signed_local");
}

// clang-format off
constexpr RegisterChoice kModes[] = {{"Sign Now (local reference)", "false"}, {"Offline Fallback Queue", "true"}};
// Defined before kInputs and kActions because both hold its address: the first places the button
// in the form, the second says what the click does.
constexpr RegisterAction kSign = industry::primaryAction("  Sign Fiscal Invoice");
// The same element serves twice: kSpec shows the array in the header and kActions refers to
// kHeader[0]. A button added in front of it would shift that index and attach the batch to the
// wrong button.
constexpr RegisterAction kHeader[] = {{.text = "  Mark Offline Queue Signed", .glyph = 0xF0EE, .glyphSize = 13,
                                       .look = RegisterAction::Look::Plain, .name = "AccentBtn"}};
// Taxable and VAT are typed separately and nothing in this desk derives one from the other. The
// starting figures 10000 and 1600 happen to agree at 16 percent, but changing the first leaves the
// second as it is.
constexpr RegisterField kInputs[] = {
    {.text = "Invoice # (e.g. INV-0042)", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Buyer / PIN Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Taxable: ", .minimum = 10, .maximum = 999999999, .start = 10000,
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Number, .text = "VAT: ", .maximum = 99999999, .start = 1600,
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Choice, .choices = kModes, .minimumContents = 26},
    {.kind = FieldKind::Action, .action = &kSign}};
// Mode has no binding because it is not part of the entry; signOrQueue reads it straight from the
// form. The queue number and the signature hash have none either, as the user does not type them.
constexpr RecordBinding<Entry> kBindings[] = {
    {Invoice, &Entry::invoice_doc_number}, {Buyer, &Entry::customer_name},
    {Taxable, &Entry::taxable_amount}, {Vat, &Entry::vat_amount}};
// The status column takes its words and its colour from two separate lambdas, so a new status
// needs both changed, best through isSigned.
constexpr RecordColumn<Entry> kColumns[] = {
    {{"Queue #"}, {.member = &Entry::fiscal_queue_number, .look = CellLook::Number}},
    {{"Invoice & Buyer", ColumnFit::Stretch}, {.member = &Entry::invoice_doc_number,
         .joined = &Entry::customer_name, .separator = " \u2014 "}},
    {{"Gross (Taxable + VAT)"}, {.make = [](const RegisterDialog& d, const Entry& r) {
         // The gross is added up when the cell is drawn: 10000 taxable and 1600 VAT show 11600
         // with 1600 as VAT. The currency is the dialog's, as this desk binds none to the entry.
         // The three texts go into one arg call, so a percent sign inside one of them is not taken
         // for a placeholder.
         return QStringLiteral("%1 %2 (VAT %3)").arg(d.currency(), moneyText(r.taxable_amount + r.vat_amount, {.decimals = 2}),
                                                     moneyText(r.vat_amount, {.decimals = 2})); }}},
    {{"CU Signature Hash"}, {.member = &Entry::control_unit_signature_hash}},
    {{"Transmission Status"}, {.text = [](const Entry& r) {
         return isSigned(r) ? QStringLiteral("\u2713 Signed (local reference)") : QStringLiteral("\u23F3 Offline Queued"); },
     .look = CellLook::Status,
     .colourOf = [](const Entry& r) { return isSigned(r) ? "#059669" : "#D97706"; }}}};
// Not tied to a month, hence monthly is false and the title has no placeholder. The detail has
// room for a count alone, unlike the month run of the guard posts, which also reports a total.
constexpr RecordSteps::Batch kMark{
    .call = &industry::queueRun<&VaultDatabase::retryOfflineFiscalQueueBatch>, .monthly = false,
    .doneTitle = "Fiscal Queue Marked",
    .doneDetail = "Marked %1 queued invoice(s) as signed; nothing was sent to the tax authority."};
// The form button goes through signOrQueue with the bound entry, while the header button has no
// record of its own and therefore uses batch instead of store.
constexpr RecordAction<Entry> kActions[] = {
    {.button = &kSign, .store = &signOrQueue, .refusedTitle = "Fiscal Sign Blocked",
     .doneTitle = {"Fiscal Signed \u2014 %1", &Entry::fiscal_queue_number},
     .doneDetail = {"%1", &Entry::control_unit_signature_hash}},
    {.button = &kHeader[0], .refusedTitle = "Fiscal Sign Blocked", .fallback = "Nothing was marked.",
     .batch = &kMark}};

// No refreshPage is given, and accordingly no action of this desk sets pageChanges. An action that
// changes what the documents page shows would need both.
const industry::DialogSpec<Entry> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Statutory E-Invoicing / Fiscal QR Signature & Offline Queue Retry (FSC-QRY)",
        .minimum = {1020, 640},
        .header = RegisterFrame::Header::TitleRow,
        .headerText = "Control-Unit Fiscal Signatures (CU-SIG), QR Verification Links & Offline Outage Retry Queue",
        .headerName = "CardTitle",
        .headerActions = kHeader,
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .top = 12, .right = 14,
                 .bottom = 12, .spacing = 8, .placeholdersWhole = true},
        .rowHeight = 42, .family = &FamilyRegistry::statutoryFiscalQueue}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getStatutoryFiscalQueue},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace fiscal_queue_desk

namespace clearing_jobs_desk {

using Job = ClearingForwardingDemurrageJob;
// Positions in kInputs, used by kBindings. FreeDays is bound to two members there, so moving it
// affects the allowance and the opening dwell alike.
enum Field { Importer, Lading, Container, FreeDays, Port, Agency, Open };
// Positions in kColumns. Action is the one used by name, to place the row button, so a column
// added before it needs its entry here too.
enum Column { Number, Party, Days, Total, Status, Action };

// Decides two things that must stay opposite: whether the row offers the billing button, and
// whether the action column stays blank to leave room for it.
bool atPort(const Job& r)
{
    return r.status == QLatin1String("at_port");
}

// The dwell entered at gate-out bills the file on a default invoice.
bool clearAndBill(RegisterDialog& d, Job& r, std::span<const RecordSteps::Answer> given, QString* posted,
                  QString* error)
{
    // Filled by the store call below, so its number can be read only after that call.
    FinancialDocument invoice;
    // The single prompt in kDwell yields given[0]; a second prompt would arrive as given[1]. The
    // answer is a floating-point number and the cast drops any fraction, which is harmless within
    // the prompt's 1 to 365. The job is identified by its id, and the other members of r are not
    // sent.
    const bool stored = d.store().clearAndBillContainerJob(d.tenant(), r.id, int(given[0].number), &invoice, error);
    *posted = invoice.doc_number;
    // The number is handed over before the result is returned, on failure as well, so the caller
    // has to go by the returned bool and not by whether posted holds text. posted itself must not
    // be null.
    return stored;
}

// clang-format off
constexpr RegisterAction kOpen = industry::primaryAction("  Open C&&F File");
// The doubled ampersand is how Qt shows a single one on a button, where a lone ampersand would
// mark a keyboard shortcut. Message titles such as "C&F File Blocked" are written with one.
constexpr RegisterAction kClear{.text = "Clear && Invoice", .height = 28};
// Free days start at 14 and run from 1 to 60, which keeps them inside the range the dwell prompt
// accepts later.
constexpr RegisterField kInputs[] = {
    {.text = "Importer Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "B/L # (e.g. BL-MAEU-8841)", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Container # (e.g. MSKU9044120)", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Free: ", .minimum = 1, .maximum = 60, .start = 14, .suffix = "d",
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Number, .text = "Port: ", .maximum = 999999999, .start = 145000, .decimals = 0,
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Number, .text = "Agency: ", .maximum = 99999999, .start = 35000, .decimals = 0,
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Action, .action = &kOpen}};
// A file opens with its dwell at the free days: no demurrage until the gate-out says otherwise.
constexpr RecordBinding<Job> kBindings[] = {
    {Importer, &Job::importer_client_name}, {Lading, &Job::bill_of_lading_number},
    {Container, &Job::container_number}, {FreeDays, &Job::free_port_days_allowed},
    {FreeDays, &Job::actual_port_dwell_days}, {Port, &Job::recoverable_port_disbursements},
    {Agency, &Job::agency_clearing_fee}, {RecordSource::Currency, &Job::currency}};
// The days and total columns are computed from the row through the job's helpers, so they follow
// whatever dwell the row holds at the time.
constexpr RecordColumn<Job> kColumns[] = {
    {{"File #"}, {.member = &Job::job_file_number, .look = CellLook::Number}},
    {{"Importer & Container", ColumnFit::Stretch}, {.member = &Job::importer_client_name,
         .joined = &Job::container_number}},
    {{"Dwell vs Free Days"}, {.text = [](const Job& r) {
         // A file just opened with 14 free days reads 14d / 14d; after a gate-out at 20 days it
         // reads 20d / 14d, with the overstay from clearingOverstayDays in the brackets.
         return QStringLiteral("%1d / %2d free (+%3d dem)").arg(r.actual_port_dwell_days).arg(r.free_port_days_allowed)
             .arg(clearingOverstayDays(r)); }}},
    {{"Port + Demurrage + Fee"}, {.text = [](const Job& r) {
         // The job's own currency is used rather than the dialog's, so a file keeps the currency
         // it was opened in.
         return industry::money(clearingInvoiceTotal(r), r.currency); }}},
    {{"Status"}, {.member = &Job::status}},
    {{"Action", ColumnFit::Painted}, {.text = [](const Job& r) {
         // Empty while the container is at port, since the button is painted in this cell;
         // afterwards a tick and the settlement invoice take its place.
         return atPort(r) ? QString() : QStringLiteral("\u2713 ") + r.settlement_invoice_number; }}}};
// Starts at the allowance, so accepting it unchanged bills a dwell equal to the free days. With 14
// free days, typing 20 sends 20 to clearAndBill.
constexpr RecordPrompt<Job> kDwell[] = {
    {.title = {"Clear Container \u2014 %1", &Job::container_number}, .label = "Actual port dwell days at gate-out:",
     .minimum = 1, .maximum = 365, .startOf = [](const Job& r) { return double(r.free_port_days_allowed); }}};
// The row action pairs prompts with answered: the answers of kDwell are what clearAndBill
// receives. Its detail line has posted set, so it prints the invoice number written there instead
// of a member of the job. Opening a file does not set pageChanges; billing does, because it
// creates an invoice.
constexpr RecordAction<Job> kActions[] = {
    {.button = &kOpen, .saveWithError = &VaultDatabase::openClearingForwardingJob, .refusedTitle = "C&F File Blocked",
     .doneTitle = {"C&F File Opened \u2014 %1", &Job::job_file_number},
     .doneDetail = {"%1", &Job::container_number}},
    {.button = &kClear, .column = Action, .offered = &atPort, .keepRows = true, .refusedTitle = "C&F File Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Container Billed \u2014 %1", &Job::job_file_number},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true, .prompts = kDwell,
     .answered = &clearAndBill}};

// The rows are supplied through shared, whereas the other two desks of this file use records. A
// different store getter has to go to the member that fits its type.
const industry::DialogSpec<Job> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Clearing & Forwarding Container Demurrage & Port Disbursement File (CNF-JOB)",
        .minimum = {1020, 640},
        .header = RegisterFrame::Header::TitleRow,
        .headerText = "Bill of Lading (B/L), Container Free-Days Countdown, Port Disbursements & Agency Fee Billing",
        .headerName = "CardTitle",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .top = 12, .right = 14,
                 .bottom = 12, .spacing = 8},
        .rowHeight = 44, .family = &FamilyRegistry::clearingForwardingJobs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedClearingForwardingJobs},
    .guard = industry::Guard::Open,
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace clearing_jobs_desk

namespace guard_posts_desk {

using Post = SecurityGuardPostContract;
// Positions in kInputs, in the same order, for use by kBindings.
enum Field { Site, Day, Night, Rate, Enrol };

// clang-format off
constexpr RegisterAction kEnrol = industry::primaryAction("  Enroll Post");
// Shown by kSpec as a header button and given its work by kActions through kHeader[0], so its
// place in the array matters.
constexpr RegisterAction kHeader[] = {{.text = "  Bill Month Guard Posts", .glyph = 0xF0E7, .glyphSize = 13,
                                       .look = RegisterAction::Look::Plain, .name = "AccentBtn"}};
// The rate is for one guard for one month, not for the whole post. The site is cleared after a
// write, while the guard counts and the rate are not marked so.
constexpr RegisterField kInputs[] = {
    {.text = "Client Site / Premises (e.g. Westlands Business Park)", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Day: ", .maximum = 500, .start = 2},
    {.kind = FieldKind::Whole, .text = "Night: ", .maximum = 500, .start = 2},
    {.kind = FieldKind::Number, .text = "Rate: ", .minimum = 1000, .maximum = 9999999, .start = 28000, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kEnrol}};
constexpr RecordBinding<Post> kBindings[] = {
    {Site, &Post::client_site_name}, {Day, &Post::day_guards_assigned}, {Night, &Post::night_guards_assigned},
    {Rate, &Post::monthly_rate_per_guard}, {RecordSource::Currency, &Post::currency}};
// The total of guards and the monthly charge come from the contract's helpers instead of being
// worked out here, so a change to the charging rule belongs in those helpers.
constexpr RecordColumn<Post> kColumns[] = {
    {{"Post #"}, {.member = &Post::post_contract_number, .look = CellLook::Number}},
    {{"Client Site", ColumnFit::Stretch}, {.member = &Post::client_site_name}},
    {{"Day + Night Guards"}, {.text = [](const Post& r) {
         // With the starting counts this reads 2 Day + 2 Night, followed by the total from
         // securityPostGuards.
         return QStringLiteral("%1 Day + %2 Night (%3 total)").arg(r.day_guards_assigned).arg(r.night_guards_assigned)
             .arg(securityPostGuards(r)); }}},
    {{"Monthly Contract"}, {.text = [](const Post& r) {
         return industry::money(securityPostMonthlyCharge(r), r.currency) + QStringLiteral("/mo"); }}},
    {{"Last Billed"}, {.text = [](const Post& r) {
         // An empty month means that the post has not been billed yet; the invoice number is
         // looked at only once there is a month.
         return r.last_billed_year_month.isEmpty() ? QStringLiteral("Not Billed")
             : r.last_billed_year_month + QStringLiteral(" (") + r.last_invoice_doc_number + u')'; }}}};
// The placeholders of the two texts are numbered separately: %1 is the month in the title but the
// invoice count in the detail.
constexpr RecordSteps::Batch kMonthRun{
    .call = &industry::monthRun<&VaultDatabase::billSecurityGuardPostsMonth>,
    .doneTitle = "Security Posts Billed (%1)", .doneDetail = "Generated %1 invoice(s) totaling %2 %3"};
// Enrolment creates no invoice and leaves pageChanges unset. The month run works on the stored
// contracts, so figures typed in the form play no part in it until they are enrolled.
constexpr RecordAction<Post> kActions[] = {
    {.button = &kEnrol, .saveWithError = &VaultDatabase::enrollSecurityGuardPostContract,
     .refusedTitle = "Post Blocked", .doneTitle = {"Guard Post Enrolled \u2014 %1", &Post::post_contract_number},
     .doneDetail = {"%1", &Post::client_site_name}},
    {.button = &kHeader[0], .refusedTitle = "Post Blocked", .fallback = "Nothing was billed.",
     .pageChanges = true, .batch = &kMonthRun}};

// refreshPage names the documents page as the one to refresh, which the month run asks for with
// pageChanges.
const industry::DialogSpec<Post> kSpec{.reg = {
    .frame = industry::cardFrame({
        .title = "Security Guarding, Manned Post Deployment & Monthly Billing (SEC-PST)",
        .minimum = {1000, 620},
        .header = RegisterFrame::Header::TitleRow,
        .headerText = "Client Day/Night Guard Deployments, K9/Patrol Add-ons & 1-Click Monthly Billing",
        .headerName = "CardTitle",
        .headerActions = kHeader,
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .top = 12, .right = 14,
                 .bottom = 12, .spacing = 8, .placeholdersWhole = true},
        .rowHeight = 42, .family = &FamilyRegistry::securityGuardPostContracts}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getSecurityGuardPostContracts},
    .guard = industry::Guard::Open,
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace guard_posts_desk

// Each kSpec is a namespace-scope constant with internal linkage, so other files reach it through
// these references, declared extern in the header.
const industry::DialogSpec<StatutoryFiscalQueueEntry>& kFiscalQueueDesk = fiscal_queue_desk::kSpec;
const industry::DialogSpec<ClearingForwardingDemurrageJob>& kClearingJobsDesk = clearing_jobs_desk::kSpec;
const industry::DialogSpec<SecurityGuardPostContract>& kGuardPostsDesk = guard_posts_desk::kSpec;

} // namespace zuvenika
