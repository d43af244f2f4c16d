#include "pages/pos/industry/hospitality/StudioGearRentalDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika {

namespace studio_gear_desk {

using Rental = StudioGearRentalCheckout;
enum Field { Client, Kit, Days, Rate, Deposit, Checkout };
enum Column { Number, ClientKit, BaseFee, Held, Status, Settlement };

bool returned(const Rental& r)
{
    return r.status == QLatin1String(kStudioGearRentalCheckoutReturnedSettled);
}

bool out(const Rental& r)
{
    return !returned(r);
}

// A clean return charges nothing: the whole deposit goes back on the store's credit note, which the
// toast names, the way it was taken; no way is asked.
bool cleanReturn(RegisterDialog& d, Rental& r, QString* posted, QString* error)
{
    if (!d.face<HospitalityVault>().returnStudioGearAndSettleCharges(d.tenant(), r.id, 0, 0, QString(), nullptr, error))
        return false;
    posted->clear();
    for (const Rental& stored : d.face<HospitalityVault>().getStudioGearRentals(d.tenant()))
        if (stored.id == r.id)
            *posted = stored.deposit_refund_doc;
    return true;
}

// clang-format off
constexpr RegisterAction kCheckout = industry::primaryAction("  Checkout Kit && Receipt");
constexpr RegisterAction kReturn{.text = "Clean Return", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Production Crew / Client Name", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough to show the kit's serials whole; the rate and the deposit in whole shillings, so
    // that the row still fits a laptop's screen.
    {.value = "Sony FX6 + 24-70 GM II + Aputure 600d", .stretch = 1, .minimumWidth = 300},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 90, .start = 3, .suffix = " days", .caption = "Days"},
    {.kind = FieldKind::Number, .text = "Day Rate: ", .minimum = 500, .maximum = 500000, .start = 18000, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Deposit: ", .maximum = 1000000, .start = 30000, .decimals = 0},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kCheckout}};
constexpr RecordBinding<Rental> kBindings[] = {
    {Client, &Rental::production_client_name}, {Kit, &Rental::gear_kit_and_serials},
    {Days, &Rental::rental_days_booked}, {Rate, &Rental::daily_rental_rate},
    {Deposit, &Rental::security_deposit_held}, {RecordSource::Currency, &Rental::currency}};
constexpr RecordColumn<Rental> kColumns[] = {
    {{"Rental #"}, {.member = &Rental::rental_number}},
    {{"Client & Serialized Kit", ColumnFit::Stretch},
     {.member = &Rental::production_client_name, .joined = &Rental::gear_kit_and_serials}},
    {{"Base Fee"}, {.text = &industry::amountCell<Rental, industry::kStudioGearPolicy>}},
    {{"Deposit Held"}, {.text = [](const Rental& r) { return industry::money(r.security_deposit_held, r.currency); }}},
    {{"Status"}, {.text = [](const Rental& r) {
         return returned(r) ? QStringLiteral("\u2713 Refund ") + moneyText(studioGearRefundableDeposit(r), {.decimals = 0})
                            : QStringLiteral("Checked Out"); }}},
    {{"Return Settlement"}, {.text = [](const Rental& r) {
         return returned(r) ? QStringLiteral("\u2713 ") + r.settlement_doc_number : QString(); }}}};
constexpr RecordAction<Rental> kActions[] = {
    {.button = &kCheckout, .post = &industry::paidPost<&HospitalityVault::checkOutStudioGearKit>, .refusedTitle = "Checkout Blocked",
     .doneTitle = {"Kit Checked Out \u2014 %1", &Rental::rental_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kReturn, .column = Settlement, .offered = &out, .keepRows = true, .post = &cleanReturn,
     .refusedTitle = "Return Blocked", .doneTitle = {"Gear Kit Returned Clean"},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Rental&, const QString& note) {
         return note.isEmpty() ? QStringLiteral("Full security deposit released")
                               : QStringLiteral("Full security deposit refunded on ") + note; }}}};
// clang-format on

} // namespace studio_gear_desk

constinit const RecordRegister<StudioGearRentalCheckout> kStudioGearRentalDesk{
    .frame = industry::compactFrame({.open = {980, 600},
                                     .form = {.fields = studio_gear_desk::kInputs},
                                     .family = &FamilyRegistry::studioGearRentals}),
    .columns = studio_gear_desk::kColumns,
    .form = studio_gear_desk::kBindings,
    .actions = studio_gear_desk::kActions,
    .records = &HospitalityVault::getStudioGearRentals,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kStudioGearRentalDesk);

} // namespace zuvenika
