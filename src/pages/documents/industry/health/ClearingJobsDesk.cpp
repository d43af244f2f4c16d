#include "pages/documents/industry/health/ClearingJobsDesk.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/health/HealthVault.h"
#include "ui/StatusWords.h"

namespace zuvenika {

namespace clearing_jobs_desk {

using Job = ClearingForwardingDemurrageJob;
enum Field { Importer, Lading, Container, FreeDays, Port, Agency, Open };
enum Column { Number, Party, Days, Total, Status, Action };

bool atPort(const Job& r)
{
    return r.status == QLatin1String(kClearingForwardingDemurrageJobAtPort);
}

// The dwell entered at gate-out bills the file on a default invoice.
bool clearAndBill(RegisterDialog& d, Job& r, std::span<const RecordSteps::Answer> given, QString* posted,
                  QString* error)
{
    FinancialDocument invoice;
    const bool stored = d.face<HealthVault>().clearAndBillContainerJob(d.tenant(), r.id, int(given[0].number), &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kOpen = industry::primaryAction("  Open C&&F File");
constexpr RegisterAction kClear{.text = "Clear && Invoice", .height = 28};
constexpr RegisterField kInputs[] = {
    {.text = "Importer Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "B/L # (e.g. BL-MAEU-8841)", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Container # (e.g. MSKU9044120)", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Free Days: ", .minimum = 1, .maximum = 60, .start = 14, .suffix = "d",
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Number, .text = "Port Charges: ", .maximum = 999999999, .start = 145000, .decimals = 0,
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Number, .text = "Agency Fee: ", .maximum = 99999999, .start = 35000, .decimals = 0,
     .width = RegisterField::Width::Preferred},
    {.kind = FieldKind::Action, .action = &kOpen}};
// A file opens with its dwell at the free days: no demurrage until the gate-out says otherwise.
constexpr RecordBinding<Job> kBindings[] = {
    {Importer, &Job::importer_client_name}, {Lading, &Job::bill_of_lading_number},
    {Container, &Job::container_number}, {FreeDays, &Job::free_port_days_allowed},
    {FreeDays, &Job::actual_port_dwell_days}, {Port, &Job::recoverable_port_disbursements},
    {Agency, &Job::agency_clearing_fee}, {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"File #"}, {.member = &Job::job_file_number, .look = CellLook::Number}},
    {{"Importer & Container", ColumnFit::Stretch}, {.member = &Job::importer_client_name,
         .joined = &Job::container_number}},
    {{"Dwell vs Free Days"}, {.text = [](const Job& r) {
         return QStringLiteral("%1d / %2d free (+%3d dem)").arg(r.actual_port_dwell_days).arg(r.free_port_days_allowed)
             .arg(clearingOverstayDays(r)); }}},
    {{"Port + Demurrage + Fee"}, {.text = [](const Job& r) {
         return industry::money(clearingInvoiceTotal(r), r.currency); }}},
    {{"Status"}, {.text = [](const Job& j) { return StatusWords::of(j.status); }}},
    {{"Action", ColumnFit::Painted}, {.text = [](const Job& r) {
         return atPort(r) ? QString() : QStringLiteral("\u2713 ") + r.settlement_invoice_number; }}}};
constexpr RecordPrompt<Job> kDwell[] = {
    {.title = {"Clear Container \u2014 %1", &Job::container_number}, .label = "Actual port dwell days at gate-out:",
     .minimum = 1, .maximum = 365, .startOf = [](const Job& r) { return double(r.free_port_days_allowed); }}};
constexpr RecordAction<Job> kActions[] = {
    {.button = &kOpen, .saveWithError = &HealthVault::openClearingForwardingJob, .refusedTitle = "C&F File Blocked",
     .doneTitle = {"C&F File Opened \u2014 %1", &Job::job_file_number},
     .doneDetail = {"%1", &Job::container_number}},
    {.button = &kClear, .column = Action, .offered = &atPort, .keepRows = true, .refusedTitle = "C&F File Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Container Billed \u2014 %1", &Job::job_file_number},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true, .prompts = kDwell,
     .answered = &clearAndBill}};

constinit const industry::DialogSpec<Job> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {1020, 640},
        .header = RegisterFrame::Header::TitleRow,
        .headerText = "Bill of Lading (B/L), Container Free-Days Countdown, Port Disbursements & Agency Fee Billing",
        .headerName = "CardTitle",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .top = 12, .right = 14,
                 .bottom = 12, .spacing = 8},
        .rowHeight = 44, .family = &FamilyRegistry::clearingForwardingJobs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &HealthVault::sharedClearingForwardingJobs},
    .guard = industry::Guard::Open,
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace clearing_jobs_desk

const industry::DialogSpec<ClearingForwardingDemurrageJob>& kClearingJobsDesk = clearing_jobs_desk::kSpec;

ZUVENIKA_REGISTER_RUN(kClearingJobsDesk);

} // namespace zuvenika
