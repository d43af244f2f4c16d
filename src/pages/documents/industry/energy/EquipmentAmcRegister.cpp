#include "pages/documents/industry/energy/EquipmentAmcRegister.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace amc_contract_register {

using Contract = EquipmentAmcSlaContract;
enum Field { Facility, Asset, Fee, Sla };
enum Column { Number, Party, Annual, Visits, Compliance, Action };

bool withinSla(const Contract& r)
{
    return r.status == QLatin1String(kEquipmentAmcSlaContractActiveSlaCompliant);
}

// A preventive visit with the response time entered; the toast tells the standing the store then
// gave the contract, so the stored record is read back.
bool logVisit(RegisterDialog& d, Contract& r, QString* error)
{
    if (!d.face<EnergyVault>().logAmcPreventiveVisitOrCallout(d.tenant(), r.id, true, r.last_callout_response_hours, error))
        return false;
    for (const Contract& stored : d.face<EnergyVault>().getEquipmentAmcSlaContracts(d.tenant()))
        if (stored.id == r.id)
            r.status = stored.status;
    return true;
}

QString visitLogged(const RegisterDialog&, const Contract& r)
{
    return QString::fromLatin1(withinSla(r) ? "SLA Verified (%1h)" : "SLA Breach Logged (%1h)")
        .arg(r.last_callout_response_hours, 0, 'f', 1);
}

// clang-format off
constexpr RegisterAction kEnrol = industry::primaryAction("  Enroll && Bill AMC");
constexpr RegisterAction kVisit{.text = "+ Log Visit", .look = RegisterAction::Look::TableAction};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Building / Facility Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "Passenger Lift \u00B7 SN-4410", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Annual: ", .minimum = 1000, .maximum = 50000000, .start = 180000},
    {.kind = FieldKind::Number, .text = "Response Time", .minimum = 0.5, .maximum = 72, .start = 4, .suffix = "h SLA"},
    {.kind = FieldKind::Action, .action = &kEnrol}};
constexpr RecordBinding<Contract> kBindings[] = {
    {Facility, &Contract::client_facility_name}, {Asset, &Contract::covered_equipment_model},
    {Fee, &Contract::annual_contract_fee}, {Sla, &Contract::sla_max_response_hours},
    {RecordSource::Currency, &Contract::currency}};
constexpr RegisterField kResponseFields[] = {
    {.kind = FieldKind::Number, .label = "Call-out response time (hours):", .minimum = 0.1, .maximum = 720,
     .decimals = 1}};
constexpr RegisterSheet kResponse{.minWidth = 380,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kResponseFields}, .evidence = true};
constexpr RecordBinding<Contract> kResponseBindings[] = {{0, &Contract::last_callout_response_hours}};
constexpr RecordColumn<Contract> kColumns[] = {
    {{"AMC #"}, {.member = &Contract::amc_number, .look = CellLook::Number}},
    {{"Facility & Covered Asset", ColumnFit::Stretch},
     {.member = &Contract::client_facility_name, .joined = &Contract::covered_equipment_model}},
    {{"Annual Fee"}, {.text = [](const Contract& r) { return industry::money(r.annual_contract_fee, r.currency); }}},
    {{"Quarterly Visits"}, {.text = [](const Contract& r) {
         return QStringLiteral("%1 / %2 visits").arg(r.completed_visits_count).arg(r.contracted_quarterly_visits); }}},
    {{"SLA Compliance"}, {.text = [](const Contract& r) {
         return withinSla(r) ? QStringLiteral("\u2713 Within SLA") : QStringLiteral("\u26A0 SLA BREACH"); }}},
    {{"Action", ColumnFit::Painted}, {}}};
constexpr RecordAction<Contract> kActions[] = {
    {.button = &kEnrol,
     .post = &postWithDocument<&EnergyVault::enrollAndBillEquipmentAmcContract, &FinancialDocument::doc_number>,
     .refusedTitle = "AMC Blocked", .doneTitle = {"AMC Enrolled \u2014 %1", &Contract::amc_number},
     .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true},
    {.button = &kVisit, .column = Action, .sheet = &kResponse, .sheetForm = kResponseBindings,
     .store = &logVisit, .refusedTitle = "AMC Blocked", .fallback = "Nothing was changed.",
     .doneTitle = {"Preventive Visit Logged"}, .doneDetail = {.make = &visitLogged}}};

constinit const industry::DialogSpec<Contract> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::equipmentAmcSlaContracts}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &EnergyVault::getEquipmentAmcSlaContracts,
    .prepare = &industry::startingTexts<Asset>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace amc_contract_register

const industry::DialogSpec<EquipmentAmcSlaContract>& kEquipmentAmcRegister = amc_contract_register::kSpec;

ZUVENIKA_REGISTER_RUN(kEquipmentAmcRegister);

} // namespace zuvenika
