/*
 * Describes the auction dialog as constant tables, with a few functions for what tables can't
 * express. A new lot goes from the boxes in kInputs through kBindings into a Lot, which AgroVault
 * then registers. A row's hammer action fills the bidder and price through kHammerSheet, asks the
 * kPaidBy question and ends in knockDown, which settles the lot in the vault. The order matters,
 * because the question already quotes a commission worked out from the price just entered.
 */
#include "pages/documents/industry/agro/AuctionLotsRegister.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/agro/AgroVault.h"

#include <algorithm>

namespace zuvenika {

namespace auction_lots {

using Lot = AuctionConsignmentLot;
// Positions in kInputs, which kBindings uses to find a box. Reordering the inputs without this
// list would put values into the wrong lot members.
enum Field { Seller, Description, Reserve, Catalogue };
// Follows the order of kColumns. The hammer button is placed by Action, so a column inserted
// before it must be added here as well.
enum Column { Number, SellerLot, ReserveFloor, Hammer, Commission, Action };

bool open(const Lot& l)
{
    // Any status other than the settled one counts as open, so a blank or unfamiliar status still
    // offers the hammer button.
    return l.status != QLatin1String(kAuctionConsignmentLotSoldHammerSettled);
}

double commission(const Lot& l)
{
    // Negative prices and percentages count as zero, so neither part can reduce the other. A
    // hammer of 600,000 with a 10% premium and 5% seller commission gives 60,000 + 30,000 =
    // 90,000.
    const double hammer = std::max(l.hammer_price, 0.0);
    return hammer * std::max(l.buyers_premium_percent, 0.0) / 100
        + hammer * std::max(l.seller_commission_percent, 0.0) / 100;
}

// The bidder and the price the auctioneer entered, never a price made up from the reserve: the
// store's reserve gate then tests what was really bid.
bool knockDown(RegisterDialog& d, Lot& l, std::span<const RecordSteps::Answer> given, QString* posted,
               QString* error)
{
    FinancialDocument receipt;
    // given[0] is the answer to the one prompt in kPaidBy, so the action must keep at least that
    // prompt. The bidder and price come from the lot, where kHammerBindings put them.
    const bool stored = d.face<AgroVault>().knockDownHammerAndSettleLot(d.tenant(), l.id, l.winning_bidder_name, l.hammer_price,
                                                              given[0].text, &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
// After the bidder and the price: how the house's commission is paid.
constexpr RecordPrompt<Lot> kPaidBy[] = {industry::payPrompt<Lot>(
    {"Hammer +15% \u2014 %1", &Lot::lot_number},
    [](const RegisterDialog& d, const Lot& l) {
        return QStringLiteral("Commission %1 (%2), paid by:").arg(industry::money(commission(l), d.currency(), 2),
                                                                   l.winning_bidder_name); },
    nullptr)};
constexpr RegisterAction kCatalogue = industry::primaryAction("  + Catalogue Lot");
constexpr RegisterAction kHammer{.text = "Hammer +15%", .look = RegisterAction::Look::TableAction};
// Same order as Field. Only the seller box is cleared after a write, so the description and
// reserve can carry over to the next lot.
constexpr RegisterField kInputs[] = {
    {.text = "Consignor / Seller Name", .stretch = 1, .clearedAfterWrite = true},
    {.value = "Salvage Pickup / Boran Bull Lot", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Reserve: ", .minimum = 1000, .maximum = 100000000, .start = 500000},
    {.kind = FieldKind::Action, .action = &kCatalogue}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Seller, &Lot::consignor_seller_name}, {Description, &Lot::lot_description},
    {Reserve, &Lot::reserve_price_floor}, {RecordSource::Currency, &Lot::currency}};
// The price box starts at 0.01, so a knock-down can't be entered at zero. The reserve is not
// tested here but in the vault.
constexpr RegisterField kHammerFields[] = {
    {.label = "Winning bidder:"},
    {.label = "Hammer price:", .minimum = 0.01, .maximum = 999999999}};
constexpr RegisterSheet kHammerSheet{
    .openWidth = 440, // a deed, certificate or beacon reference shows whole
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kHammerFields}, .evidence = true};
// The numbers are positions in kHammerFields, not in the main form's Field list: 0 is the bidder
// and 1 is the price.
constexpr RecordBinding<Lot> kHammerBindings[] = {{0, &Lot::winning_bidder_name}, {1, &Lot::hammer_price}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Lot #"}, {.member = &Lot::lot_number, .look = CellLook::Number}},
    {{"Seller & Lot Description", ColumnFit::Stretch},
     {.member = &Lot::consignor_seller_name, .joined = &Lot::lot_description}},
    {{"Reserve Floor"}, {.text = [](const Lot& l) { return industry::money(l.reserve_price_floor, l.currency); }}},
    {{"Hammer Price"}, {.text = [](const Lot& l) {
         return l.hammer_price > 0.01 ? industry::money(l.hammer_price, l.currency) : QStringLiteral("Open"); }}},
    {{"House Commission"}, {.text = [](const Lot& l) {
         // The receipt number decides whether anything is shown. The amount beside it is worked
         // out again from the lot's price and percentages, without decimals, while the payment
         // prompt shows two.
         return l.commission_receipt_doc.isEmpty() ? QStringLiteral("-")
             : QStringLiteral("%1 (%2)").arg(l.commission_receipt_doc, moneyText(commission(l), {.decimals = 0})); }}},
    {{"Action", ColumnFit::Painted}, {}}};
// The two actions take different routes: cataloguing saves the form's lot directly, while the
// hammer works on an existing row through a sheet, a prompt and knockDown. Only the hammer sets
// pageChanges, as it is the one that brings back a receipt.
constexpr RecordAction<Lot> kActions[] = {
    {.button = &kCatalogue, .saveWithError = &AgroVault::registerAuctionConsignmentLot,
     .refusedTitle = "Catalogue Blocked", .doneTitle = {"Lot Catalogued \u2014 %1", &Lot::lot_number},
     .doneDetail = {"%1", &Lot::lot_description}},
    {.button = &kHammer, .column = Action, .offered = &open, .doneText = "\u2713 Sold", .keepRows = true,
     .sheet = &kHammerSheet, .sheetForm = kHammerBindings, .refusedTitle = "Reserve Gate Blocked",
     .doneTitle = {"Lot Knocked Down"}, .doneDetail = {.format = "Commission %1", .posted = true},
     .pageChanges = true, .prompts = kPaidBy, .answered = &knockDown}};

// constinit makes the build fail if any part of the spec stops being a compile-time constant, so
// the spec is complete before any run-time initialisation can use it.
constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::auctionConsignmentLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getAuctionConsignmentLots},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace auction_lots

const industry::DialogSpec<AuctionConsignmentLot>& kAuctionLotsRegister = auction_lots::kSpec;

ZUVENIKA_REGISTER_RUN(kAuctionLotsRegister);

} // namespace zuvenika
