/*
 * Records a drilled borehole and invoices it in the same step. The inputs fill a
 * BoreholeDrillingDepthJob, billJob hands it to EnergyVault and passes back the invoice number,
 * and the columns list the stored jobs. contractValue prices a row for display only; the billed
 * amount is settled in the vault call. After a billing, DocumentsPage is the page named for
 * refreshing.
 */
#include "pages/documents/industry/energy/BoreholeDrillingJobsRegister.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <algorithm>

namespace zuvenika {

namespace borehole_register {

using Job = BoreholeDrillingDepthJob;
// Positions of the four value inputs in kInputs; the button follows at 4 and needs no name, since
// no binding refers to it.
enum Field { Site, Depth, Rate, Casing };

// Billed at once: the job is kept completed with its invoice. The casing rate and the test-pumping
// fee are the record's own, the permit the one the site was surveyed under.
bool billJob(RegisterDialog& d, Job& r, QString* posted, QString* error)
{
    FinancialDocument invoice;
    // The true argument selects billing in a call that can also merely open a job.
    const bool stored = d.face<EnergyVault>().openOrBillBoreholeDrillingJob(d.tenant(), r, true, &invoice, error);
    *posted = invoice.doc_number;
    // The number has been copied out whether or not the job was stored, so success must be judged
    // by this result and not by the text in posted.
    return stored;
}

// Reckoned from what the job holds, a negative figure counting as nothing.
QString contractValue(const Job& r)
{
    // Each factor is floored at zero before multiplying, as two negative figures would otherwise
    // give a positive charge. For example, 180 m at 6,500 gives 1,170,000; with 140 m of casing at
    // 1,000 and a fee of 50,000 the total is 1,360,000.
    const double value = std::max(r.drilled_depth_meters, 0.0) * std::max(r.rate_per_drilled_meter, 0.0)
        + std::max(r.casing_installed_meters, 0.0) * std::max(r.rate_per_casing_meter, 0.0)
        + std::max(r.test_pumping_and_hydro_fee, 0.0);
    return industry::money(value, r.currency, 2);
}

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Certify Depth && Invoice");
// Casing may be 0, so an uncased hole can be entered, while the depth must be at least 10 m.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client / Borehole Site Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 1000, .start = 180, .suffix = "m drilled", .caption = "Depth Drilled"},
    {.kind = FieldKind::Number, .text = "Drilling per Metre: ", .minimum = 100, .maximum = 100000, .start = 6500},
    {.kind = FieldKind::Number, .minimum = 0, .maximum = 1000, .start = 140, .suffix = "m casing", .caption = "Casing Length"},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Job> kBindings[] = {
    {Site, &Job::client_site_name}, {Depth, &Job::drilled_depth_meters}, {Rate, &Job::rate_per_drilled_meter},
    {Casing, &Job::casing_installed_meters}, {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::job_number, .look = CellLook::Number}},
    {{"Client Site & Permit", ColumnFit::Stretch}, {.text = [](const Job& r) {
         return r.client_site_name + QStringLiteral(" (") + r.survey_permit_ref + u')'; }}},
    {{"Depth & Casing"}, {.text = [](const Job& r) {
         // Both lengths are shown to one decimal: 180 and 140 read "180.0m drilled / 140.0m
         // cased".
         return QStringLiteral("%1m drilled / %2m cased").arg(r.drilled_depth_meters, 0, 'f', 1)
             .arg(r.casing_installed_meters, 0, 'f', 1); }}},
    {{"Total Contract Value"}, {.text = &contractValue}},
    {{"Tax Invoice"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};
constexpr RecordAction<Job> kActions[] = {{.button = &kBill, .post = &billJob,
    .refusedTitle = "Borehole Billing Blocked", .doneTitle = {"Borehole Billed \u2014 %1", &Job::job_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Job> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::boreholeDrillingJobs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &EnergyVault::getBoreholeDrillingJobs},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace borehole_register

const industry::DialogSpec<BoreholeDrillingDepthJob>& kBoreholeDrillingJobsRegister = borehole_register::kSpec;

ZUVENIKA_REGISTER_RUN(kBoreholeDrillingJobsRegister);

} // namespace zuvenika
