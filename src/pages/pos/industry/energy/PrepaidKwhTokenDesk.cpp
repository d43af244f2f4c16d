/*
 * Sells prepaid electricity for a sub-meter and shows the token that results. The form fills the
 * meter, unit, tender and rate of a vend record; vend then adds the standing charge and passes the
 * record through paidPost to vendPrepaidElectricityToken. The list works out each row's energy
 * again with meterVendKwh, and the success message shows the token itself.
 */
#include "pages/pos/industry/energy/PrepaidKwhTokenDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace kwh_token_desk {

using Vend = PrepaidSubMeterTokenVend;
// These seven values match the seven entries of kInputs one for one, the payment inputs included.
// Only the first four are bound to the record.
enum Field { Meter, Unit, Tendered, Rate, Room, Mode, VendAction };
enum Column { Number, MeterUnit, Energy, Token, Receipt };

// Every vend from the counter carries the mini-grid's standing charge; the form has no field for it.
bool vend(RegisterDialog& d, Vend& v, QString* posted, QString* error)
{
    // Set before the post, so the store receives the charge with the rest of the vend. Any value
    // already in the record is overwritten.
    v.standing_charge_deducted = 150;
    return industry::paidPost<&EnergyVault::vendPrepaidElectricityToken>(d, v, posted, error);
}

// clang-format off
constexpr RegisterAction kVend = industry::primaryAction("  Vend 20-Digit Token");
// Only the unit name is marked to be cleared after a write; the meter, amount and rate carry no
// such mark.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "STS-3728-9901"},
    {.kind = FieldKind::Text, .text = "Tenant / Apartment Unit", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Amount: ", .minimum = 200, .maximum = 500000, .start = 1650},
    {.kind = FieldKind::Number, .text = "Rate/kWh: ", .minimum = 1, .maximum = 500, .start = 25},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kVend}};
constexpr RecordBinding<Vend> kBindings[] = {
    {Meter, &Vend::meter_serial_number}, {Unit, &Vend::tenant_or_unit_name},
    {Tendered, &Vend::amount_tendered}, {Rate, &Vend::rate_per_kwh},
    {RecordSource::Currency, &Vend::currency}};
constexpr RecordColumn<Vend> kColumns[] = {
    {{"Vend #"}, {.member = &Vend::vend_number}},
    {{"Meter & Unit"}, {.text = [](const Vend& v) {
         // Both names are filled in by a single arg call, so a unit name that itself contains "%2"
         // is shown as typed.
         return QStringLiteral("%1 (%2)").arg(v.tenant_or_unit_name, v.meter_serial_number); }}},
    {{"Vended kWh"}, {.text = [](const Vend& v) {
         // One decimal is always shown, so 60 reads "60.0 kWh".
         return QString::number(meterVendKwh(v), 'f', 1) + QStringLiteral(" kWh"); }}},
    // The token is what the customer keys into the meter: the column that takes the room.
    {{"20-Digit STS Token", ColumnFit::Stretch}, {.member = &Vend::token_code_20_digit}},
    {{"Receipt"}, {.text = [](const Vend& v) {
         // The amount beside the receipt number is the full tender, with the standing charge not
         // taken off.
         return QStringLiteral("%1 (%2)").arg(v.receipt_doc_number, moneyText(v.amount_tendered, {.decimals = 0})); }}}};
// The post is vend and not paidPost directly, which is how the standing charge reaches each sale
// made with this button. The success detail reads the token from the record, where the other
// registers here show the posted receipt.
constexpr RecordAction<Vend> kActions[] = {
    {.button = &kVend, .post = &vend, .refusedTitle = "Token Vend Blocked",
     .doneTitle = {"Token Vended \u2014 %1", &Vend::vend_number}, .doneDetail = {"%1", &Vend::token_code_20_digit}}};
// clang-format on

} // namespace kwh_token_desk

constinit const RecordRegister<PrepaidSubMeterTokenVend> kPrepaidKwhTokenDesk{
    .frame = industry::compactFrame({.open = {1120, 600}, // the token column whole beside the receipt
                                     .form = {.fields = kwh_token_desk::kInputs},
                                     .family = &FamilyRegistry::prepaidSubmeterVends}),
    .columns = kwh_token_desk::kColumns,
    .form = kwh_token_desk::kBindings,
    .actions = kwh_token_desk::kActions,
    .records = &EnergyVault::getPrepaidSubMeterTokenVends};

ZUVENIKA_DESK_RUN(kPrepaidKwhTokenDesk);

} // namespace zuvenika
