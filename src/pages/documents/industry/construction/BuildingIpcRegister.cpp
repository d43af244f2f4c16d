#include "pages/documents/industry/construction/BuildingIpcRegister.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <algorithm>

namespace zuvenika {

namespace building_ipcs {

using Ipc = BuildingContractorIpcCert;
enum Field { Employer, Surveyor, Works, Variations };
enum Column { Number, Parties, Net, Retention, Status, Release };

double gross(const Ipc& r)
{
    return std::max(r.boq_works_valuation, 0.0) + std::max(r.approved_variation_orders, 0.0);
}

// The retention as the certificate holds it, never below nothing nor above a quarter of the works.
double retention(const Ipc& r)
{
    return gross(r) * std::clamp(r.retention_percent, 0.0, 25.0) / 100;
}

bool released(const Ipc& r)
{
    return r.status == QLatin1String(kBuildingContractorIpcCertRetentionReleased);
}

bool held(const Ipc& r)
{
    return !released(r);
}

// The row's copy of the certificate carries the completion certificate typed into the prompt in
// its release document member until the store, which looks the certificate up by its id, writes
// the real one; the copy itself is never stored.
bool release(RegisterDialog& d, Ipc& r, QString* posted, QString* error)
{
    FinancialDocument invoice;
    const bool stored = d.face<ConstructionVault>().releaseDlpRetentionAndBill(d.tenant(), r.id, r.retention_release_invoice_doc,
                                                             &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Net IPC");
constexpr RegisterAction kRelease{.text = "Release DLP Ret", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Employer / Project Developer", .stretch = 1, .clearedAfterWrite = true},
    // The gate reads it: empty until the surveyor signs, the sample only its hint.
    {.text = "QS Daniel Kiprono \u00B7 BORAQS-1042"},
    {.kind = FieldKind::Number, .text = "BOQ: ", .minimum = 10000, .maximum = 900000000, .start = 2400000},
    {.kind = FieldKind::Number, .text = "Variations: ", .maximum = 500000000, .start = 200000},
    {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Ipc> kBindings[] = {
    {Employer, &Ipc::client_employer_name}, {Surveyor, &Ipc::qs_certifier_name_and_reg},
    {Works, &Ipc::boq_works_valuation}, {Variations, &Ipc::approved_variation_orders},
    {RecordSource::Currency, &Ipc::currency}};
constexpr RegisterField kReleaseFields[] = {{.label = "Completion certificate ref:"}};
// Wide enough that a certificate reference shows whole as it is typed.
constexpr RegisterSheet kReleaseSheet{.minWidth = 420,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kReleaseFields}, .evidence = true};
constexpr RecordBinding<Ipc> kReleaseBindings[] = {{0, &Ipc::retention_release_invoice_doc}};
constexpr RecordColumn<Ipc> kColumns[] = {
    {{"IPC #"}, {.member = &Ipc::ipc_number, .look = CellLook::Number}},
    {{"Employer & QS Certifier", ColumnFit::Stretch},
     {.member = &Ipc::client_employer_name, .joined = &Ipc::qs_certifier_name_and_reg}},
    {{"Net IPC Billed"}, {.text = &industry::amountCell<Ipc, industry::kBuildingIpcPolicy>}},
    // The header names the usual tenth whatever the certificate holds.
    {{"10% Retention"}, {.text = [](const Ipc& r) { return industry::money(retention(r), r.currency); }}},
    {{"Status"}, {.text = [](const Ipc& r) {
         return released(r) ? QStringLiteral("\u2713 Released") : QStringLiteral("Held (DLP)"); }}},
    {{"DLP Release"}, {.text = [](const Ipc& r) {
         return released(r) ? industry::documentMark(r.retention_release_invoice_doc) : QString(); }}}};
// A release refused (one made elsewhere since the fill) leaves the row as it was, its button kept.
constexpr RecordAction<Ipc> kActions[] = {
    {.button = &kCertify, .post = &industry::gatedPost<&ConstructionVault::certifyAndInvoiceBuildingIpc>,
     .refusedTitle = "QS IPC Blocked", .doneTitle = {"IPC Certified \u2014 %1", &Ipc::ipc_number},
     .doneDetail = {.format = "Net Invoice %1", .posted = true}, .pageChanges = true},
    {.button = &kRelease, .column = Release, .offered = &held, .keepRows = true, .sheet = &kReleaseSheet,
     .sheetForm = kReleaseBindings, .post = &release, .refusedTitle = "DLP Release Blocked",
     .doneTitle = {"DLP Retention Released"}, .doneDetail = {.format = "Retention Invoice %1", .posted = true},
     .pageChanges = true}};

constinit const industry::DialogSpec<Ipc> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::buildingContractorIpcs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &ConstructionVault::sharedBuildingContractorIpcs},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace building_ipcs

const industry::DialogSpec<BuildingContractorIpcCert>& kBuildingIpcRegister = building_ipcs::kSpec;

ZUVENIKA_REGISTER_RUN(kBuildingIpcRegister);

} // namespace zuvenika
