/*
 * Defines the glazing dialog, in which an order is invoiced once its glass is signed off as
 * tempered. The inputs fill a GlassAluminumFabOrder, and gatedPost hands it to EnergyVault to
 * certify and invoice together. The table does not read a stored total: area and fee are both
 * worked out from the order by squareMetres.
 */
#include "pages/inventory/industry/energy/GlassAluminumFabRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <algorithm>

namespace zuvenika {

namespace glazing_orders {

using Order = GlassAluminumFabOrder;
// Positions in kInputs from 0. Width and Height are both numbers in metres, so a swap would leave
// the area right but store the opening turned on its side.
enum Field { Client, Width, Height, Units, Certified };

// The billed area: each side at least a centimetre, one unit below two, the margin held to 0..40 %.
double squareMetres(const Order& o)
{
    // An opening 2.5 m by 2 m, four units and a 10 % margin give 2.5 * 2 * 4 * 1.1 = 22 square
    // metres. The limits guard the table against stored orders outside the form's ranges: a count
    // of 0 is billed as 1. The formula serves the two cells below only; the invoice is made by the
    // store, so a change here does not change what is posted.
    return std::max(o.opening_width_meters, 0.01) * std::max(o.opening_height_meters, 0.01)
        * std::max(o.window_units_count, 1) * (1 + std::clamp(o.offcut_waste_margin_pct, 0.0, 40.0) / 100);
}

// clang-format off
// The margin, the rate and the profile are the record's own 10 %, 12,500 a square metre and spec.
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Invoice Glazing");
// Certified first, blocking second: a choice has only its text, so the position tells the sign-off
// which answer was given.
constexpr RegisterChoice kCertified[] = {{"Tempered Safety Certified \u2713"}, {"Uncertified Glass (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client / Building Site Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .minimum = 0.2, .maximum = 50, .start = 2.5, .suffix = " m W", .caption = "Width"},
    {.kind = FieldKind::Number, .minimum = 0.2, .maximum = 50, .start = 2, .suffix = " m H", .caption = "Height"},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 500, .start = 4, .decimals = 0, .suffix = " units", .caption = "Units"},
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
         // The last percent sign has no digit after it, so arg leaves it as it is: the example
         // above reads 22.00 m² (+10%). A stored margin of 55 would show as 55 while the area
         // grows by 40 %.
         return QStringLiteral("%1 m\u00B2 (+%2%)").arg(industry::fixed(squareMetres(o), 2),
                                                       industry::fixed(o.offcut_waste_margin_pct, 0)); }}},
    {{"Total Glazing Fee"}, {.text = [](const Order& o) {
         // A negative rate counts as zero, so the fee cannot fall below nothing. At 12,500 a
         // square metre, 22 square metres come to 275,000.
         return inventory_register::ungroupedMoney(squareMetres(o) * std::max(o.rate_per_sq_meter_installed, 0.0), o.currency); }}},
    {{"Invoice #"}, {.text = &industry::documentCell<Order, &Order::invoice_doc_number>}}};
// The order is certified and invoiced by one call, and pageChanges goes with the refreshPage of
// kSpec, which renews the inventory page behind the dialog.
constexpr RecordAction<Order> kActions[] = {{.button = &kCertify,
    .post = &industry::gatedPost<&EnergyVault::certifyAndInvoiceGlassFabOrder>,
    .refusedTitle = "Glazing Safety Gate Blocked", .doneTitle = {"Glazing Certified \u2014 %1", &Order::fab_order_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Order> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::glassAluminumFabOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &EnergyVault::sharedGlassAluminumFabOrders},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace glazing_orders

const industry::DialogSpec<GlassAluminumFabOrder>& kGlassAluminumFabRegister = glazing_orders::kSpec;

ZUVENIKA_REGISTER_RUN(kGlassAluminumFabRegister);

} // namespace zuvenika
