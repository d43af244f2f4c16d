/*
 * Describes three register dialogs as data: brewery batches, glazing orders and CNC jobs. In each
 * namespace the Field enum numbers the inputs, the bindings carry them into a record, the columns
 * turn stored records into cells, and the action hands the record to a VaultDatabase call; kSpec
 * ties these together. Kegs, areas and fees are worked out from the record when a cell needs them.
 * The brewery action reports the kegs stocked, while the other two report an invoice number.
 */
#include "pages/inventory/industry/BreweryGlazingCncRegisters.h"

#include "core/MoneyText.h"
#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace {

// These registers write amounts as the invoice prints them: whole, without grouping.
QString ungroupedMoney(double amount, const QString& currency)
{
    // Used for the fee cells of the glazing and CNC tables, with the currency of the record
    // itself. Zero decimals shorten the text alone; the amount passed in stays exact.
    return moneyText(amount, {.currency = currency, .decimals = 0, .grouped = false});
}

} // namespace

namespace brewery_batches {

using Batch = CraftBreweryExciseBatch;
// Positions in kInputs, counted from 0: the bindings and the placeholder step reach an input by
// this number, so both lists have to be reordered together. The button comes last and needs no
// name here.
enum Field { Style, Stamp, Volume };

// Returns the store's verdict unchanged and leaves the reason to error. No document number comes
// back, which is why this is a .store step and not a .post step.
bool rack(RegisterDialog& d, Batch& b, QString* error)
{
    return d.store().stampExciseAndRackBreweryBatch(d.tenant(), b, true, error);
}

QString kegsStocked(const RegisterDialog&, const Batch& b)
{
    return industry::fixed(breweryKegs(b), 0) + QStringLiteral(" kegs stocked");
}

// clang-format off
// The keg volume and both gravities are the record's own 30 litres, 1.056 and 1.012.
constexpr RegisterAction kRack = industry::primaryAction("  Stamp EGMS && Rack Kegs");
// The stamp input has neither text nor value here, since kSpec's .prepare deals with it. The tank
// volume starts at 600 litres, the content of twenty 30-litre kegs, and cannot go below one keg.
// kRack needs static storage because a constexpr table holds its address.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "Savannah Pale Ale \u00B7 30L Kegs", .stretch = 1},
    {.kind = FieldKind::Text},
    {.kind = FieldKind::Number, .minimum = 30, .maximum = 100000, .start = 600, .suffix = " L tank"},
    {.kind = FieldKind::Action, .action = &kRack}};
// The last entry has no input behind it: the currency comes from a source outside the form.
constexpr RecordBinding<Batch> kBindings[] = {
    {Style, &Batch::beer_or_wine_style}, {Stamp, &Batch::egms_excise_stamp_batch_ref},
    {Volume, &Batch::bright_tank_volume_liters}, {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number}},
    {{"Beer / Wine Style", ColumnFit::Stretch}, {.member = &Batch::beer_or_wine_style}},
    {{"ABV %"}, {.text = [](const Batch& b) { return industry::fixed(breweryAbv(b), 2) + QStringLiteral("% ABV"); }}},
    {{"EGMS Stamp Ref"},
     {.text = &industry::referenceCell<Batch, &Batch::egms_excise_stamp_batch_ref, &industry::passesGate>}},
    {{"Kegs Stocked"}, {.text = [](const Batch& b) { return industry::fixed(breweryKegs(b), 0) + QStringLiteral(" kegs"); }}}};
// The button is the same kRack object that kInputs shows; that shared address links the click to
// rack.
constexpr RecordAction<Batch> kActions[] = {{.button = &kRack, .store = &rack,
    .refusedTitle = "EGMS Excise Gate Blocked", .doneTitle = {"Brewery Racked \u2014 %1", &Batch::batch_number},
    .doneDetail = {.make = &kegsStocked}, .pageChanges = true}};

const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Craft Brewery & Winery Gravity ABV%, KRA EGMS Excise Gate & Keg Racking (BRW-KGG)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::craftBreweryBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getCraftBreweryBatches,
    .prepare = &industry::referencePlaceholder<Batch, Stamp, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace brewery_batches

namespace glazing_orders {

using Order = GlassAluminumFabOrder;
enum Field { Client, Width, Height, Units, Certified };

// The billed area: each side at least a centimetre, one unit below two, the margin held to 0..40 %.
double squareMetres(const Order& o)
{
    // An order of 2.5 by 2 m with 4 units and a 10 % margin gives 5 × 4 × 1.10 = 22 m². The form
    // stops at 0.2 m, so the lower floors matter for records that did not come from it. A stored
    // margin of 55 % counts as 40 %.
    return std::max(o.opening_width_meters, 0.01) * std::max(o.opening_height_meters, 0.01)
        * std::max(o.window_units_count, 1) * (1 + std::clamp(o.offcut_waste_margin_pct, 0.0, 40.0) / 100);
}

// clang-format off
// The margin, the rate and the profile are the record's own 10 %, 12,500 a square metre and spec.
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Invoice Glazing");
constexpr RegisterChoice kCertified[] = {{"Tempered Safety Certified \u2713"}, {"Uncertified Glass (Block)"}};
// Units are a Number without decimals because they fill a whole-number member. The client is the
// one input marked to be cleared after a write.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client / Building Site Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 0.2, .maximum = 50, .start = 2.5, .suffix = " m W"},
    {.kind = FieldKind::Number, .minimum = 0.2, .maximum = 50, .start = 2, .suffix = " m H"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 4, .decimals = 0, .suffix = " units"},
    {.kind = FieldKind::SignOff, .choices = kCertified}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Order> kBindings[] = {
    {Client, &Order::client_or_site_name}, {Width, &Order::opening_width_meters},
    {Height, &Order::opening_height_meters}, {Units, &Order::window_units_count},
    {Certified, &Order::tempered_safety_certified}, {RecordSource::Currency, &Order::currency}};
constexpr RecordColumn<Order> kColumns[] = {
    {{"Order #"}, {.member = &Order::fab_order_number}},
    {{"Client Site & Profile Spec", ColumnFit::Stretch},
     {.member = &Order::client_or_site_name, .joined = &Order::profile_and_glass_spec}},
    // The margin as stored, though the area holds it to 0..40 %.
    {{"Billable Sq-m (+Offcut)"}, {.text = [](const Order& o) {
         return QStringLiteral("%1 m\u00B2 (+%2%)").arg(industry::fixed(squareMetres(o), 2),
                                                       industry::fixed(o.offcut_waste_margin_pct, 0)); }}},
    {{"Total Glazing Fee"}, {.text = [](const Order& o) {
         // A negative rate counts as zero. 22 m² at 12,500 reads 275000 with its currency.
         return ungroupedMoney(squareMetres(o) * std::max(o.rate_per_sq_meter_installed, 0.0), o.currency); }}},
    {{"Invoice #"}, {.text = &industry::documentCell<Order, &Order::invoice_doc_number>}}};
// gatedPost wraps the store call straight from its member pointer, so no hand-written function is
// needed here. With .posted set, %1 in the detail stands for the posted invoice number, not for a
// field of the order.
constexpr RecordAction<Order> kActions[] = {{.button = &kCertify,
    .post = &industry::gatedPost<&VaultDatabase::certifyAndInvoiceGlassFabOrder>,
    .refusedTitle = "Glazing Safety Gate Blocked", .doneTitle = {"Glazing Certified \u2014 %1", &Order::fab_order_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Order> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Glass, Aluminum & UPVC Window Fabrication Sq-Meter Offcut & Glazing Desk (GLS-ALU)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::glassAluminumFabOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedGlassAluminumFabOrders},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace glazing_orders

namespace cnc_jobs {

using Job = CncFabBureauJobOrder;
enum Field { Client, SignOff, Hours, Passed };

// clang-format off
// The rate, the material fee and the CAD spec are the record's own 4,500 an hour, 8,000 and spec.
constexpr RegisterAction kInvoice = industry::primaryAction("  Pass QC && Invoice Fab");
constexpr RegisterChoice kPassed[] = {{"CAD Tolerance Passed \u2713"}, {"Out-of-Spec (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client / Engineering Firm", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 0.25, .maximum = 500, .start = 6, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kInvoice}};
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::client_or_engineer_name}, {SignOff, &Job::qc_inspector_sign_off},
    {Hours, &Job::spindle_or_print_hours}, {Passed, &Job::cad_tolerance_qc_passed},
    {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::fab_job_number}},
    {{"Client & CAD Material Spec", ColumnFit::Stretch},
     {.member = &Job::client_or_engineer_name, .joined = &Job::cad_file_and_material_spec}},
    {{"QC Sign-Off"}, {.text = &industry::referenceCell<Job, &Job::qc_inspector_sign_off, &industry::passesGate>}},
    {{"Total Fab Fee"}, {.text = [](const Job& j) {
         // Machine time is billed for at least a quarter of an hour, and the material fee is added
         // once, not per hour. Each part has its own floor, so a negative material fee cannot eat
         // into the machine time. For 6 hours, 6 × 4,500 + 8,000 = 35,000.
         return ungroupedMoney(std::max(j.spindle_or_print_hours, 0.25) * std::max(j.hourly_machine_rate, 0.0)
                                   + std::max(j.material_stock_mass_fee, 0.0), j.currency); }}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};
constexpr RecordAction<Job> kActions[] = {{.button = &kInvoice,
    .post = &industry::gatedPost<&VaultDatabase::inspectToleranceAndInvoiceCncJob>,
    .refusedTitle = "CAD Tolerance QC Gate Blocked", .doneTitle = {"CNC/3D Fab Invoiced \u2014 %1", &Job::fab_job_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Job> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "3D Printing, CNC Machining & Laser-Cutting Fab Bureau CAD Tolerance QC (CNC-FAB)",
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::cncFabBureauJobs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedCncFabBureauJobs,
    .prepare = &industry::referencePlaceholder<Job, SignOff, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace cnc_jobs

// kSpec has internal linkage, so this reference is the way other files reach it. Avoid reading it
// from another file's static initialiser, as the order between files is not fixed.
const industry::DialogSpec<CraftBreweryExciseBatch>& kCraftBreweryRegister = brewery_batches::kSpec;
const industry::DialogSpec<GlassAluminumFabOrder>& kGlassAluminumFabRegister = glazing_orders::kSpec;
const industry::DialogSpec<CncFabBureauJobOrder>& kCncFabBureauRegister = cnc_jobs::kSpec;

} // namespace zuvenika
