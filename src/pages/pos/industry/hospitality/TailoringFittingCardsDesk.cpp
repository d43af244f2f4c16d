/*
 * Lets a tailor's shop save measurement cards with a fee and deposit, then move each card through
 * fitting to collection. The form's fields are bound to a Card, save stores it through
 * HospitalityVault, and the stored cards come back as the rows of the table. Both row buttons go
 * through the same vault call, which is told the status to reach; only collection passes a way of
 * paying and takes a receipt back. A card's status decides which buttons its row offers. The
 * tables in tailoring_desk are tied together in the register at the end.
 */
#include "pages/pos/industry/hospitality/TailoringFittingCardsDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "ui/StatusWords.h"

#include <algorithm>

namespace zuvenika {

namespace tailoring_desk {

using Card = TailoringMeasurementFittingCard;
// These are positions in kInputs, used by the bindings, the live label and f.value(). A field
// added or moved there must move here too, or the fee would be read from another box.
enum Field { Client, Garment, Fabric, Measurements, Fee, Deposit, Balance, Mode, Save };
// Positions in kColumns; the row actions use Action to name the cell that holds their buttons.
enum Column { Number, ClientGarment, MeasurementsFabric, PriceBalance, Status, Action };

// What the client still owes at collection: the fee less what was paid down, never below nothing
// (a deposit stored negative takes nothing off).
double balance(const Card& c)
{
    // A fee of 18500 with 8000 paid leaves 10500; a deposit of 20000 leaves 0, and one of -500
    // counts as 0, leaving 18500.
    return std::max(c.agreed_tailoring_price - std::max(c.deposit_paid, 0.0), 0.0);
}

// Gates the Ready Fit button, which is therefore offered in this one status and goes once the card
// moves on.
bool sewing(const Card& c)
{
    return c.status == QLatin1String(kTailoringMeasurementFittingCardCuttingSewing);
}

// Collect & Pay is offered to every card for which this is false, so a card still in sewing shows
// both buttons and can be collected without passing through a fitting.
bool collected(const Card& c)
{
    return c.status == QLatin1String(kTailoringMeasurementFittingCardCollected);
}

// Works from the boxes as typed, before any card exists, whereas balance() reads a stored card.
// The starting fee of 18500 and deposit of 8000 show 10500.
QString balanceDue(const RegisterDialog& d, const RegisterFormFields& f)
{
    return QStringLiteral("Balance Due on Collection: ")
        + industry::money(std::max(f.value(Fee) - f.value(Deposit), 0.0), d.currency());
}

// The deposit is receipted the way the form shows at the click, held until the collection.
bool save(RegisterDialog& d, Card& c, QString* error)
{
    return d.face<HospitalityVault>().createTailoringFittingCard(d.tenant(), c, industry::chosenMethod(d, industry::kMPesa), error);
}

// No money changes hands at this step, so the way of paying is empty and the receipt pointer null.
bool readyForFitting(RegisterDialog& d, Card& c, QString* error)
{
    if (!d.face<HospitalityVault>().advanceOrCollectTailoringCard(d.tenant(), c.id,
                                                 QString::fromLatin1(kTailoringMeasurementFittingCardReadyForFitting),
                                                 QString(), nullptr, error))
        return false;
    // Set only after the vault has accepted the change, so a refusal leaves the row's card with
    // its old status.
    c.status = QString::fromLatin1(kTailoringMeasurementFittingCardReadyForFitting);
    return true;
}

// Takes the balance under the payment method chosen on the form, not one asked for at the row, and
// hands the receipt's number back through posted for the closing message. The card passed in is
// not changed here.
bool collect(RegisterDialog& d, Card& c, QString* posted, QString* error)
{
    FinancialDocument receipt;
    if (!d.face<HospitalityVault>().advanceOrCollectTailoringCard(d.tenant(), c.id,
                                                 QString::fromLatin1(kTailoringMeasurementFittingCardCollected),
                                                 industry::chosenMethod(d, industry::kMPesa), &receipt, error))
        return false;
    *posted = receipt.doc_number;
    return true;
}

// clang-format off
constexpr RegisterAction kSave{.text = "  Save Fitting Card", .glyph = 0xF067};
constexpr RegisterAction kReady{.text = "Ready Fit", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// The doubled ampersand is Qt's escape on a button: a single one would be taken as a shortcut mark
// and not shown.
constexpr RegisterAction kCollect{.text = "Collect && Pay"};
// Entries stand in the order of Field. Fee and Deposit share one grid cell, as do the payment
// choice and the save button, so moving one of a pair means moving both. The fabric, fee and
// deposit boxes are not marked to be cleared after a write.
constexpr RegisterField kInputs[] = {
    {.text = "Client Full Name", .label = "Client Name *:", .column = 1, .clearedAfterWrite = true},
    {.text = "e.g. 3-Piece Wedding Suit / Kitenge Dress", .label = "Garment *:", .column = 3,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .label = "Fabric Used:", .column = 5, .minimum = 0.5, .maximum = 999, .start = 3.5,
     .decimals = 1, .suffix = " m"},
    {.text = "e.g. Chest 42, Waist 34, Sleeve 25, Length 31", .label = "Measurements:", .row = 1, .column = 1,
     .columnSpan = 3, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .text = "", .label = "Fee & Deposit:", .row = 1, .column = 5, .minimum = 100,
     .maximum = 9999999, .start = 18500, .decimals = 0},
    {.kind = FieldKind::Money, .text = "", .row = 1, .column = 5, .maximum = 9999999, .start = 8000, .decimals = 0, .caption = "Deposit"},
    {.kind = FieldKind::Label, .row = 2, .column = 0, .columnSpan = 4,
     .style = "font-size: 12px; font-weight: 800; color: #9333EA; background: transparent;"},
    {.kind = FieldKind::Choice, .name = industry::kPayModeName, .row = 2, .column = 4, .columnSpan = 2,
     .choices = industry::kPayByMPesa, .alignRight = true, .caption = "Paid by"},
    {.kind = FieldKind::Action, .row = 2, .column = 4, .columnSpan = 2, .alignRight = true, .action = &kSave}};
// The boxes whose edits refresh the balance label; any other field that balanceDue comes to read
// has to be listed here as well.
constexpr int kWatched[] = {Fee, Deposit};
constexpr RecordSteps::Live kLive[] = {{Balance, kWatched, &balanceDue}};
// Balance and Mode have no binding: the first is worked out from two other fields, the second is
// read by chosenMethod when a button is pressed.
constexpr RecordBinding<Card> kBindings[] = {
    {Client, &Card::client_name}, {Garment, &Card::garment_description}, {Fabric, &Card::fabric_yardage_meters},
    {Measurements, &Card::measurements_summary}, {Fee, &Card::agreed_tailoring_price},
    {Deposit, &Card::deposit_paid}, {RecordSource::Currency, &Card::currency}};
constexpr RecordColumn<Card> kColumns[] = {
    {{"Card #"}, {.member = &Card::fitting_card_number, .look = CellLook::Number}},
    {{"Client & Garment", ColumnFit::Stretch}, {.member = &Card::client_name, .joined = &Card::garment_description,
                                                .separator = " \u2014 "}},
    {{"Measurements & Fabric", ColumnFit::Stretch}, {.text = [](const Card& c) {
         // One decimal and no grouping, so 3.5 reads as "(3.5 m)" after the measurements.
         return QStringLiteral("%1 (%2 m)")
             .arg(c.measurements_summary, moneyText(c.fabric_yardage_meters, {.decimals = 1, .grouped = false})); }}},
    {{"Price / Balance"}, {.text = [](const Card& c) {
         return QStringLiteral("%1 (Bal: %2)").arg(industry::money(c.agreed_tailoring_price, c.currency),
                                                    moneyText(balance(c), {.decimals = 0})); }}},
    {{"Status"}, {.text = [](const Card& c) { return StatusWords::of(c.status); }}},
    {{"Action", ColumnFit::Actions}, {.text = [](const Card& c) {
         // A collected card shows its receipt number here; until then the text is empty and the
         // cell is left to the buttons.
         return collected(c) ? QStringLiteral("\u2713 ") + c.collection_receipt_number : QString(); }},
     RecordSteps::Buttons::Packed}};
// An action without a column belongs to the form, one with a column to each row that its offered
// test accepts. Collection uses post rather than store because its message needs the document
// number.
constexpr RecordAction<Card> kActions[] = {
    {.button = &kSave, .store = &save,
     .refusedTitle = "Fitting Card Blocked", .doneTitle = {"Fitting Card Saved \u2014 %1", &Card::fitting_card_number},
     .doneDetail = {"%1", &Card::client_name}},
    // The refreshed row (its status moved on, the button gone) is all the feedback a fitting needs.
    {.button = &kReady, .column = Action, .offered = &sewing, .keepRows = true, .store = &readyForFitting,
     .fallback = "The change could not be stored."},
    {.button = &kCollect, .column = Action, .offered = [](const Card& c) { return !collected(c); },
     .keepRows = true, .post = &collect, .fallback = "The change could not be stored.",
     .doneTitle = {"Garment Collected \u2014 %1", &Card::fitting_card_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// Weights for grid columns 0 to 3 only; the last two, holding fabric, money and the save button,
// are given none.
constexpr int kStretch[] = {1, 1, 3, 2};
// clang-format on

} // namespace tailoring_desk

// Being constinit, the register is complete before any code runs, so its tables must stay constant
// expressions.
constinit const RecordRegister<TailoringMeasurementFittingCard> kTailoringFittingCardsDesk{
    .frame = industry::cardFrame(
        {// Wider and taller where the screen has the room: a long garment or measurement wraps
         // to two lines, and the form's hints show whole.
         .minimum = {1020, 640},
         .open = {1240, 720},
         .header = RegisterFrame::Header::Guide,
         .headerText = "Tailoring, Bespoke Apparel & Fitting Measurement Cards",
         .captionText = "Record client body measurements, fabric yardage, agreed tailoring fee, and advance deposit "
                        "\u2014 then track cutting, fitting, and final pickup billing.",
         .guideSteps = "Save a measurement card below \u2192 mark 'Ready Fit' once sewn \u2192 click 'Collect & Pay' "
                       "to generate the final balance receipt.",
         .badgeGlyph = 0xF0C4,
         .accent = "#9333EA",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = tailoring_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = tailoring_desk::kStretch},
         .rowHeight = 44,
         .family = &FamilyRegistry::tailoringFittingCards}),
    .columns = tailoring_desk::kColumns,
    .form = tailoring_desk::kBindings,
    .actions = tailoring_desk::kActions,
    .records = &HospitalityVault::getTailoringFittingCards,
    .live = tailoring_desk::kLive};

ZUVENIKA_DESK_RUN(kTailoringFittingCardsDesk);

} // namespace zuvenika
