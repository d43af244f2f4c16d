/*
 * Describes, as constant tables, a register in which a plant hire is entered, closed and invoiced
 * in one action. The inputs fill a Hire through the bindings, the action posts it through the
 * vault, and the columns show the stored contracts with their total and invoice number. The tables
 * hang together by position: the Field values index the inputs, so both must keep the same order.
 */
#include "pages/inventory/industry/transport/HeavyPlantHireRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/transport/TransportVault.h"

#include <algorithm>

namespace zuvenika {

namespace {

using industry::fixed;
using industry::money;

constexpr char kClientTip[] = "Contractor / Project Client";

} // namespace

namespace plant_hire {

using Hire = HeavyPlantWetDryHireContract;
enum Field { Client, Machine, Hours, Rate, LowLoader };

// Floors each part at zero before adding, so a negative figure in a stored record cannot lower the
// total. With the form's starting values, 40 hours at 6500 plus 45000 for the low-loader give
// 305000.
double hireTotal(const Hire& h)
{
    return std::max(h.worked_hours_or_days, 0.0) * std::max(h.rate_per_hour_or_day, 0.0)
        + std::max(h.low_loader_mobilization_fee, 0.0) + std::max(h.site_diesel_backcharge_amount, 0.0);
}

// The sample machine shows whole; the client's hint goes to its tip.
bool machineWholeClientInTip(RegisterDialog& d)
{
    // The hint step runs only when the starting texts succeeded, since && stops at the first
    // false.
    return industry::startingTexts<Machine>(d) && inventory_register::hintInTip<Client, kClientTip>(d);
}

// clang-format off
constexpr RegisterAction kClose = industry::primaryAction("  Close && Invoice Hire");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Contractor / client", .stretch = 1,
     .width = RegisterField::Width::Expanding, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "CAT 320D Excavator \u00B7 KHMA-552C", .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000, .start = 40, .suffix = " hrs", .caption = "Hours"},
    {.kind = FieldKind::Number, .text = "Hourly Rate: ", .minimum = 500, .maximum = 500000, .start = 6500},
    {.kind = FieldKind::Number, .text = "Low-Loader: ", .minimum = 0, .maximum = 1000000, .start = 45000},
    {.kind = FieldKind::Action, .action = &kClose}};
// The currency comes from the record source, as the form has no input for it. The diesel
// backcharge is not bound either, so a hire entered here keeps the record's own value for it.
constexpr RecordBinding<Hire> kBindings[] = {
    {Client, &Hire::contractor_client_name}, {Machine, &Hire::machine_and_reg}, {Hours, &Hire::worked_hours_or_days},
    {Rate, &Hire::rate_per_hour_or_day}, {LowLoader, &Hire::low_loader_mobilization_fee},
    {RecordSource::Currency, &Hire::currency}};
constexpr RecordColumn<Hire> kColumns[] = {
    {{"Contract #"}, {.member = &Hire::hire_contract_number}},
    {{"Contractor & Machine", ColumnFit::Stretch}, {.member = &Hire::contractor_client_name, .joined = &Hire::machine_and_reg}},
    {{"Hours Worked"}, {.text = [](const Hire& h) { return fixed(h.worked_hours_or_days, 1) + QStringLiteral(" hrs"); }}},
    {{"Hire + Mobilization"}, {.text = [](const Hire& h) { return money(hireTotal(h), h.currency, 2); }}},
    {{"Tax Invoice"}, {.text = &industry::documentCell<Hire, &Hire::invoice_doc_number>}}};
// The document number from the posting fills the %1 of "Invoice %1", while the title takes its
// number from the hire itself.
constexpr RecordAction<Hire> kActions[] = {{.button = &kClose,
    .post = &postWithDocument<&TransportVault::closeAndBillHeavyPlantHireContract, &FinancialDocument::doc_number>,
    .refusedTitle = "Plant Hire Blocked", .doneTitle = {"Plant Hire Invoiced \u2014 %1", &Hire::hire_contract_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}}};

constinit const industry::DialogSpec<Hire> kSpec{.reg = {
    .frame = industry::compactFrame({.open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::heavyPlantHireContracts}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = [](RegisterDialog& d) { return RecordList<Hire>(sharedHeavyPlantHireContracts(d.face<VaultCore>(), d.tenant())); }, .prepare = &machineWholeClientInTip}};
// clang-format on

} // namespace plant_hire

// The constant spec has internal linkage, so this reference, declared extern in the header, is how
// other sources reach it.
const industry::DialogSpec<HeavyPlantWetDryHireContract>& kHeavyPlantHireRegister = plant_hire::kSpec;

ZUVENIKA_REGISTER_RUN(kHeavyPlantHireRegister);

} // namespace zuvenika
