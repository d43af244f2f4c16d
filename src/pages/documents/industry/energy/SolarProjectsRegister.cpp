#include "pages/documents/industry/energy/SolarProjectsRegister.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <QLineEdit>

namespace zuvenika {

namespace solar_projects {

using Project = SolarEpcCocProject;
enum Field { Premises, Inverter, Capacity, Turnkey, Open };
enum Column { Number, PremisesInverter, CapacityColumn, Contract, Coc, Commissioning };

bool commissioned(const Project& p)
{
    return p.status == QLatin1String(kSolarEpcCocProjectCocCommissionedBilled);
}

bool installing(const Project& p)
{
    return !commissioned(p);
}

// Half the contract is billed as the deposit at opening.
bool withDeposit(RegisterDialog&, Project& p)
{
    p.deposit_billed_amount = p.total_turnkey_contract_amount * 0.5;
    return true;
}

// The inverter input starts at the sample serial a new project carries.
bool sampleInverter(RegisterDialog& d)
{
    QLineEdit* edit = d.fields().edit(Inverter);
    edit->setText(Project{}.inverter_serial_number);
    edit->setCursorPosition(0);
    return true;
}

// The certificate and the engineer as entered for this project.
bool certify(RegisterDialog& d, Project& p, QString* posted, QString* error)
{
    FinancialDocument invoice;
    const bool stored = d.face<EnergyVault>().certifySolarCocAndBillCommissioning(d.tenant(), p.id, p.coc_certificate_ref,
                                                                      p.epra_licensed_engineer, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kOpen = industry::primaryAction("  + Open && Bill 50% Deposit");
constexpr RegisterAction kSign{.text = "Sign CoC && Bill Bal", .look = RegisterAction::Look::TableAction};
constexpr RegisterField kInputs[] = {
    {.text = "Client Premises / Commercial Roof", .stretch = 1, .clearedAfterWrite = true},
    {},
    {.kind = FieldKind::Number, .text = "System Size", .minimum = 1, .maximum = 5000, .start = 10, .suffix = " kWp"},
    {.kind = FieldKind::Number, .text = "Turnkey: ", .minimum = 10000, .maximum = 500000000, .start = 1450000},
    {.kind = FieldKind::Action, .action = &kOpen}};
constexpr RecordBinding<Project> kBindings[] = {
    {Premises, &Project::client_premises_name}, {Inverter, &Project::inverter_serial_number},
    {Capacity, &Project::system_capacity_kwp}, {Turnkey, &Project::total_turnkey_contract_amount},
    {RecordSource::Currency, &Project::currency}};
constexpr RegisterField kSignFields[] = {{.label = "CoC certificate ref:"}, {.label = "Licensed electrical engineer:"}};
constexpr RegisterSheet kSignSheet{
    .openWidth = 440, // a deed, certificate or beacon reference shows whole
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kSignFields}, .evidence = true};
constexpr RecordBinding<Project> kSignBindings[] = {
    {0, &Project::coc_certificate_ref}, {1, &Project::epra_licensed_engineer}};
constexpr RecordColumn<Project> kColumns[] = {
    {{"EPC #"}, {.member = &Project::epc_number, .look = CellLook::Number}},
    {{"Premises & Inverter", ColumnFit::Stretch}, {.text = [](const Project& p) {
         return QStringLiteral("%1 (%2)").arg(p.client_premises_name, p.inverter_serial_number); }}},
    {{"Capacity"}, {.text = [](const Project& p) { return industry::fixed(p.system_capacity_kwp, 1) + QStringLiteral(" kWp"); }}},
    {{"Contract Value"}, {.text = [](const Project& p) {
         return industry::money(p.total_turnkey_contract_amount, p.currency); }}},
    {{"CoC Status"}, {.text = [](const Project& p) {
         return commissioned(p) ? QStringLiteral("\u2713 CoC ") + p.coc_certificate_ref : QStringLiteral("Installing"); }}},
    {{"Commissioning", ColumnFit::Painted}, {.text = [](const Project& p) {
         return commissioned(p) ? industry::documentMark(p.commissioning_invoice_doc) : QString(); }}}};
constexpr RecordAction<Project> kActions[] = {
    {.button = &kOpen, .prepare = &withDeposit,
     .post = &postWithDocument<&EnergyVault::openSolarEpcProjectAndBillDeposit, &FinancialDocument::doc_number>,
     .refusedTitle = "Solar EPC Blocked", .doneTitle = {"EPC Project Opened \u2014 %1", &Project::epc_number},
     .doneDetail = {.format = "Deposit %1", .posted = true}, .pageChanges = true},
    {.button = &kSign, .column = Commissioning, .offered = &installing, .keepRows = true, .sheet = &kSignSheet,
     .sheetForm = kSignBindings, .post = &certify, .refusedTitle = "CoC Gate Blocked",
     .doneTitle = {"CoC Certified & Commissioned"}, .doneDetail = {.format = "Final Invoice %1", .posted = true},
     .pageChanges = true}};

constinit const industry::DialogSpec<Project> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::solarEpcCocProjects}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &EnergyVault::getSolarEpcCocProjects, .prepare = &sampleInverter},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace solar_projects

const industry::DialogSpec<SolarEpcCocProject>& kSolarProjectsRegister = solar_projects::kSpec;

ZUVENIKA_REGISTER_RUN(kSolarProjectsRegister);

} // namespace zuvenika
