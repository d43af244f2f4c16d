/*
 * Describes the dialog that logs an animal's vaccination or treatment and receipts the fee. The
 * form fills a VeterinaryVaccinationCard, and the button posts it to AgroVault together with the
 * payment. The table lists the stored cards with the date from which milk and meat are safe, the
 * next booster and the receipt. No refresh of the page behind the dialog is set up.
 */
#include "pages/inventory/industry/agro/VaccinationCardsRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace vaccination_cards {

using Card = VeterinaryVaccinationCard;
enum Field { Owner, Animal, Vaccine, Withdraw, Fee, Log };

// clang-format off
constexpr RegisterAction kLog = industry::primaryAction("  Log && Receipt");
// The withdrawal box sets no minimum and so takes the field type's default, while its maximum is
// 90 days. The payment fields follow Fee, which keeps the bound inputs at positions 0 to 4.
constexpr RegisterField kInputs[] = {
    {.text = "Farmer / Pet Owner Name", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Animal / Herd ID (e.g. Friesian #FC-19)", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Vaccine / Treatment (e.g. FMD / ECF / Rabies)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Withdraw: ", .maximum = 90, .start = 14, .suffix = "d"},
    {.kind = FieldKind::Number, .text = "Fee: ", .minimum = 50, .maximum = 999999, .start = 2500, .decimals = 0},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kLog}};
// The booster date and the receipt number are not bound to any input, although the table shows
// both.
constexpr RecordBinding<Card> kBindings[] = {
    {Owner, &Card::owner_name}, {Animal, &Card::animal_or_herd_id}, {Vaccine, &Card::vaccine_or_treatment_name},
    {Withdraw, &Card::meat_milk_withdrawal_days}, {Fee, &Card::consultation_and_dose_fee},
    {RecordSource::Currency, &Card::currency}};
constexpr RecordColumn<Card> kColumns[] = {
    {{"Card #"}, {.member = &Card::card_number, .look = CellLook::Number}},
    {{"Owner & Animal/Herd", ColumnFit::Stretch}, {.member = &Card::owner_name, .joined = &Card::animal_or_herd_id}},
    {{"Vaccine & Safe Milk/Meat Date", ColumnFit::Stretch}, {.text = [](const Card& c) {
         // The safe date is asked from the card's own function when the cell is drawn, so this
         // table does not work out the withdrawal period itself.
         return c.vaccine_or_treatment_name + QStringLiteral(" (Safe: ") + Card::safeMilkMeatDate(c) + u')'; }}},
    {{"Next Booster"}, {.member = &Card::next_booster_due_date}},
    {{"Fee Receipt"}, {.text = [](const Card& c) {
         return industry::money(c.consultation_and_dose_fee, c.currency) + QStringLiteral(" (") + c.receipt_doc_number
             + u')'; }}}};
// The paid post is used here in place of a gated one, and the number it returns is shown as the
// receipt.
constexpr RecordAction<Card> kActions[] = {{.button = &kLog,
    .post = &industry::paidPost<&AgroVault::recordVeterinaryVaccinationCard>, .refusedTitle = "Vet Card Blocked",
    .doneTitle = {"Vet Card Issued \u2014 %1", &Card::card_number},
    .doneDetail = {.format = "Receipt %1", .posted = true}}};

// The tables are held here by address or view, so they must keep static lifetime; a local array
// would leave the dialog pointing at dead memory.
constinit const industry::DialogSpec<Card> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {1000, 620},
        .headerText = "Livestock & Pet Vaccination Batch Logs, Milk/Meat Withdrawal Days & Booster Due Alerts",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
        .rowHeight = 42, .family = &FamilyRegistry::veterinaryVaccinationCards}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getVeterinaryVaccinationCards},
    .guard = industry::Guard::Open};
// clang-format on

} // namespace vaccination_cards

const industry::DialogSpec<VeterinaryVaccinationCard>& kVaccinationCardsRegister = vaccination_cards::kSpec;

ZUVENIKA_REGISTER_RUN(kVaccinationCardsRegister);

} // namespace zuvenika
