/*
 * Four registers are described as data for the shared register dialog: auction lots, solar
 * projects, waste skips and land plots. Three of them work in two steps: the input row opens a
 * record, and a row button then asks for evidence in a sheet and has the store settle, certify or
 * transfer it. Waste skips are logged and invoiced in one step and have no row button. Handlers
 * only carry values between record and store; the store makes the checks and returns the document
 * whose number the toast shows. A status string marks a finished record and withdraws its button.
 */
#include "pages/documents/industry/AuctionSolarSkipPlotRegisters.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "store/VaultDatabase.h"

#include <QLineEdit>

#include <algorithm>

namespace zuvenika {

namespace {

// The evidence prompts open wide enough for a deed, certificate or beacon reference to show whole.
constexpr int kAuctionSolarSkipPlotPromptWidth = 440;

// An amount with its thousands grouped, whole, without the currency.
QString auctionSolarSkipPlotGrouped(double amount)
{
    return moneyText(amount, {.decimals = 0});
}

} // namespace

namespace auction_lots {

using Lot = AuctionConsignmentLot;
// Positions in kInputs, which kBindings uses to tie an input to a record member. Reordering the
// inputs without this list would write values into the wrong members.
enum Field { Seller, Description, Reserve, Catalogue };
// Only Action is used, to put the hammer button in the sixth column. The names differ from those
// in Field because both enums are unscoped and share this namespace.
enum Column { Number, SellerLot, ReserveFloor, Hammer, Commission, Action };

// A lot counts as open until it has exactly this status, so the hammer button goes away only once
// the store has settled the sale.
bool open(const Lot& l)
{
    return l.status != QLatin1String("sold_hammer_settled");
}

// Works out the figure for the commission cell from the lot itself; it is not read from the
// receipt. Negative prices or rates count as zero, so the result cannot fall below zero.
double commission(const Lot& l)
{
    const double hammer = std::max(l.hammer_price, 0.0);
    // Both rates apply to the same hammer price and are not compounded. A hammer price of 100,000
    // with a 10 percent premium and 5 percent seller commission gives 10,000 + 5,000 = 15,000.
    return hammer * std::max(l.buyers_premium_percent, 0.0) / 100
        + hammer * std::max(l.seller_commission_percent, 0.0) / 100;
}

// The bidder and the price the auctioneer entered, never a price made up from the reserve: the
// store's reserve gate then tests what was really bid.
bool knockDown(RegisterDialog& d, Lot& l, QString* posted, QString* error)
{
    // Filled by the store; only its number is kept, for the "Commission %1" toast. The settlement
    // is passed as paid by M-Pesa, since the sheet has no field for the payment method.
    FinancialDocument receipt;
    const bool stored = d.store().knockDownHammerAndSettleLot(d.tenant(), l.id, l.winning_bidder_name, l.hammer_price,
                                                              QString::fromUtf8(industry::kMPesa), &receipt, error);
    *posted = receipt.doc_number;
    // The outcome is this flag alone: the document number above is copied on a refusal too.
    return stored;
}

// clang-format off
constexpr RegisterAction kCatalogue = industry::primaryAction("  + Catalogue Lot");
constexpr RegisterAction kHammer{.text = "Hammer +15%", .look = RegisterAction::Look::TableAction};
constexpr RegisterField kInputs[] = {
    {.text = "Consignor / Seller Name", .stretch = 1, .clearedAfterWrite = true},
    {.value = "Salvage Pickup / Boran Bull Lot", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Reserve: ", .minimum = 1000, .maximum = 100000000, .start = 500000},
    {.kind = FieldKind::Action, .action = &kCatalogue}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Seller, &Lot::consignor_seller_name}, {Description, &Lot::lot_description},
    {Reserve, &Lot::reserve_price_floor}, {RecordSource::Currency, &Lot::currency}};
constexpr RegisterField kHammerFields[] = {
    {.label = "Winning bidder:"},
    {.label = "Hammer price:", .minimum = 0.01, .maximum = 999999999}};
constexpr RegisterSheet kHammerSheet{
    .openWidth = kAuctionSolarSkipPlotPromptWidth,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kHammerFields}, .evidence = true};
// Indexes into the hammer sheet, not into Field. knockDown reads the bidder and the price from
// these two members, so a new sheet field needs a binding here before a handler can see it.
constexpr RecordBinding<Lot> kHammerBindings[] = {{0, &Lot::winning_bidder_name}, {1, &Lot::hammer_price}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Lot #"}, {.member = &Lot::lot_number, .look = CellLook::Number}},
    {{"Seller & Lot Description", ColumnFit::Stretch},
     {.member = &Lot::consignor_seller_name, .joined = &Lot::lot_description}},
    {{"Reserve Floor"}, {.text = [](const Lot& l) { return industry::money(l.reserve_price_floor, l.currency); }}},
    {{"Hammer Price"}, {.text = [](const Lot& l) {
         return l.hammer_price > 0.01 ? industry::money(l.hammer_price, l.currency) : QStringLiteral("Open"); }}},
    {{"House Commission"}, {.text = [](const Lot& l) {
         // The receipt number decides what is shown: without one the cell is a dash, even if the
         // lot already has a hammer price.
         return l.commission_receipt_doc.isEmpty() ? QStringLiteral("-")
             : QStringLiteral("%1 (%2)").arg(l.commission_receipt_doc, auctionSolarSkipPlotGrouped(commission(l))); }}},
    {{"Action", ColumnFit::Painted}, {}}};
constexpr RecordAction<Lot> kActions[] = {
    {.button = &kCatalogue, .saveWithError = &VaultDatabase::registerAuctionConsignmentLot,
     .refusedTitle = "Catalogue Blocked", .doneTitle = {"Lot Catalogued \u2014 %1", &Lot::lot_number},
     .doneDetail = {"%1", &Lot::lot_description}},
    {.button = &kHammer, .column = Action, .offered = &open, .doneText = "\u2713 Sold", .keepRows = true,
     .sheet = &kHammerSheet, .sheetForm = kHammerBindings, .post = &knockDown, .refusedTitle = "Reserve Gate Blocked",
     .doneTitle = {"Lot Knocked Down"}, .doneDetail = {.format = "Commission %1", .posted = true},
     .pageChanges = true}};

const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Auction House, Livestock Mart & Salvage Hammer Commission Desk (AUC-LOT)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::auctionConsignmentLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getAuctionConsignmentLots},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace auction_lots

namespace solar_projects {

using Project = SolarEpcCocProject;
// The second input, Inverter, is left blank in kInputs and filled by sampleInverter, which finds
// it by this position.
enum Field { Premises, Inverter, Capacity, Turnkey, Open };
// CapacityColumn carries the longer name because Capacity is already taken by the unscoped Field
// enum above. Only Commissioning is used, to place the sign-off button.
enum Column { Number, PremisesInverter, CapacityColumn, Contract, Coc, Commissioning };

// Drives three things together: the certificate cell, the invoice shown in the last column and,
// through installing, the button.
bool commissioned(const Project& p)
{
    return p.status == QLatin1String("coc_commissioned_billed");
}

bool installing(const Project& p)
{
    return !commissioned(p);
}

// Half the contract is billed as the deposit at opening.
bool withDeposit(RegisterDialog&, Project& p)
{
    // Set on the record before it is posted, so the store receives the deposit with the project.
    // The starting contract value of 1,450,000 gives a deposit of 725,000. Returning true lets the
    // action go on.
    p.deposit_billed_amount = p.total_turnkey_contract_amount * 0.5;
    return true;
}

// The inverter input starts at the sample serial a new project carries.
bool sampleInverter(RegisterDialog& d)
{
    // The pointer is used unchecked, so Inverter must keep naming an input that has a line edit.
    QLineEdit* edit = d.fields().edit(Inverter);
    // A default-constructed project supplies the text, so the sample serial is written in one
    // place only.
    edit->setText(Project{}.inverter_serial_number);
    // Setting the text leaves the cursor at its end, which would scroll a long serial out of view
    // in a narrow input. Moving it to the front shows the beginning.
    edit->setCursorPosition(0);
    return true;
}

// The certificate and the engineer as entered for this project.
bool certify(RegisterDialog& d, Project& p, QString* posted, QString* error)
{
    // Certification and the closing invoice are one store call, so this handler has no state of
    // its own to undo when the call is refused.
    FinancialDocument invoice;
    const bool stored = d.store().certifySolarCocAndBillCommissioning(d.tenant(), p.id, p.coc_certificate_ref,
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
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 5000, .start = 10, .suffix = " kWp"},
    {.kind = FieldKind::Number, .text = "Turnkey: ", .minimum = 10000, .maximum = 500000000, .start = 1450000},
    {.kind = FieldKind::Action, .action = &kOpen}};
constexpr RecordBinding<Project> kBindings[] = {
    {Premises, &Project::client_premises_name}, {Inverter, &Project::inverter_serial_number},
    {Capacity, &Project::system_capacity_kwp}, {Turnkey, &Project::total_turnkey_contract_amount},
    {RecordSource::Currency, &Project::currency}};
constexpr RegisterField kSignFields[] = {{.label = "CoC certificate ref:"}, {.label = "Licensed electrical engineer:"}};
constexpr RegisterSheet kSignSheet{
    .openWidth = kAuctionSolarSkipPlotPromptWidth,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kSignFields}, .evidence = true};
// The sheet writes both values into the row's record, where certify picks them up.
constexpr RecordBinding<Project> kSignBindings[] = {
    {0, &Project::coc_certificate_ref}, {1, &Project::epra_licensed_engineer}};
constexpr RecordColumn<Project> kColumns[] = {
    {{"EPC #"}, {.member = &Project::epc_number, .look = CellLook::Number}},
    {{"Premises & Inverter", ColumnFit::Stretch}, {.text = [](const Project& p) {
         // Both texts go into one arg call on purpose. Chained calls would substitute again inside
         // the first text, so a premises name containing "%2" would be garbled.
         return QStringLiteral("%1 (%2)").arg(p.client_premises_name, p.inverter_serial_number); }}},
    {{"Capacity"}, {.text = [](const Project& p) { return industry::fixed(p.system_capacity_kwp, 1) + QStringLiteral(" kWp"); }}},
    {{"Contract Value"}, {.text = [](const Project& p) {
         return industry::money(p.total_turnkey_contract_amount, p.currency); }}},
    {{"CoC Status"}, {.text = [](const Project& p) {
         return commissioned(p) ? QStringLiteral("\u2713 CoC ") + p.coc_certificate_ref : QStringLiteral("Installing"); }}},
    {{"Commissioning", ColumnFit::Painted}, {.text = [](const Project& p) {
         // The cell is empty while the project is installing, when the sign-off button is offered
         // in this column, and shows the final invoice afterwards.
         return commissioned(p) ? industry::documentMark(p.commissioning_invoice_doc) : QString(); }}}};
// The prepare hook here belongs to the opening action and sets the deposit on the record. The one
// in kSpec belongs to the dialog and sets the inverter text.
constexpr RecordAction<Project> kActions[] = {
    {.button = &kOpen, .prepare = &withDeposit,
     .post = &postWithDocument<&VaultDatabase::openSolarEpcProjectAndBillDeposit, &FinancialDocument::doc_number>,
     .refusedTitle = "Solar EPC Blocked", .doneTitle = {"EPC Project Opened \u2014 %1", &Project::epc_number},
     .doneDetail = {.format = "Deposit %1", .posted = true}, .pageChanges = true},
    {.button = &kSign, .column = Commissioning, .offered = &installing, .keepRows = true, .sheet = &kSignSheet,
     .sheetForm = kSignBindings, .post = &certify, .refusedTitle = "CoC Gate Blocked",
     .doneTitle = {"CoC Certified & Commissioned"}, .doneDetail = {.format = "Final Invoice %1", .posted = true},
     .pageChanges = true}};

const industry::DialogSpec<Project> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Solar EPC & Electrical Contractor CoC Sign-Off & Milestone Billing (EPC-SOL)",
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::solarEpcCocProjects}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getSolarEpcCocProjects, .prepare = &sampleInverter},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace solar_projects

namespace waste_skips {

using Manifest = WasteSkipDisposalManifest;
// There is no matching Column enum, because no action in this register sits in a table column.
enum Field { Client, Ticket, Swaps, Tonnes, Bill };

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify Ticket && Invoice");
constexpr RegisterField kInputs[] = {
    {.text = "Client Estate / Commercial Factory", .stretch = 1, .clearedAfterWrite = true},
    // The gate reads it: empty until the landfill's ticket is typed, the sample only its hint.
    {.text = "NEMA-DND-2026-8812"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 100, .start = 2, .suffix = " swaps"},
    {.kind = FieldKind::Number, .maximum = 500, .start = 8.5, .suffix = " t"},
    {.kind = FieldKind::Action, .action = &kBill}};
// The ticket goes into the record exactly as the input holds it; the sample reference is not a
// value and so cannot reach the store by itself.
constexpr RecordBinding<Manifest> kBindings[] = {
    {Client, &Manifest::client_estate_or_factory}, {Ticket, &Manifest::nema_disposal_ticket_ref},
    {Swaps, &Manifest::skip_swaps_count}, {Tonnes, &Manifest::landfill_tipping_tonnes},
    {RecordSource::Currency, &Manifest::currency}};
// The skip size and truck are shown but not bound to an input, so the row shows what the record
// carries. The amount is worked out from the manifest by wasteSkipAmount when the cell is filled.
constexpr RecordColumn<Manifest> kColumns[] = {
    {{"Manifest #"}, {.member = &Manifest::manifest_number}},
    {{"Client & Skip Truck", ColumnFit::Stretch},
     {.member = &Manifest::client_estate_or_factory, .joined = &Manifest::skip_bin_size_and_truck}},
    {{"Swaps + Tipping"}, {.text = [](const Manifest& m) { return industry::money(wasteSkipAmount(m), m.currency); }}},
    {{"NEMA Ticket"}, {.member = &Manifest::nema_disposal_ticket_ref}},
    {{"Invoice"}, {.text = &industry::documentCell<Manifest, &Manifest::invoice_doc_number>}}};
// This is the register's only action. A manifest is entered and billed together, so a refusal
// leaves no row button to finish the job: the entry has to be submitted again.
constexpr RecordAction<Manifest> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&VaultDatabase::logAndInvoiceWasteSkipDisposal>,
    .refusedTitle = "Waste Disposal Blocked",
    .doneTitle = {"Skip Manifest Billed \u2014 %1", &Manifest::manifest_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

const industry::DialogSpec<Manifest> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Commercial Waste Collection, Skip-Bin Swap & Weighbridge Landfill Tipping (WST-SKP)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::wasteSkipManifests}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getWasteSkipManifests},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace waste_skips

namespace land_plots {

using Sale = LandSubdivisionPlotSale;
// Book is the button's position. It is listed to keep the names in step with kInputs, and no
// binding uses it.
enum Field { Buyer, Plot, Price, Deposit, Book };
enum Column { Number, BuyerPlot, Paid, Balance, Status, Transfer };

// The final status of a sale. It puts the deed number in the Status cell and the invoice in the
// last column, and ends the offer to pay.
bool transferred(const Sale& s)
{
    return s.status == QLatin1String("title_transferred_cleared");
}

// Covers every status but the final one, so the balance can be settled from any stage before the
// transfer.
bool paying(const Sale& s)
{
    return !transferred(s);
}

// The balance as the row showed it when it was filled, paid with the surveyor's beacon and the
// deed as entered; the store refuses a balance that has changed since.
bool payAndTransfer(RegisterDialog& d, Sale& s, QString* posted, QString* error)
{
    // Receives the invoice that the toast calls the stamp duty invoice. The sheet asks for neither
    // an amount nor a payment method: the balance comes from the record and the method is fixed as
    // bank transfer.
    FinancialDocument invoice;
    const bool stored = d.store().recordPlotInstallmentOrTransferTitleDeed(
        d.tenant(), s.id, landPlotBalance(s), s.surveyor_beacon_ref, s.title_deed_number, true,
        QString::fromUtf8(industry::kBankTransfer), &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kBook = industry::primaryAction("  + Book Plot && Receipt");
constexpr RegisterAction kTransfer{.text = "Pay Bal && Transfer", .look = RegisterAction::Look::TableAction};
constexpr RegisterField kInputs[] = {
    {.text = "Buyer Full Name & National ID", .stretch = 1, .clearedAfterWrite = true},
    {.value = "Konza Phase 3 \u00B7 Plot 42 (50x100ft)", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Price: ", .minimum = 10000, .maximum = 500000000, .start = 850000},
    {.kind = FieldKind::Number, .text = "Dep: ", .maximum = 500000000, .start = 350000},
    {.kind = FieldKind::Action, .action = &kBook}};
// The deposit typed at booking becomes the amount paid to date, which the Paid / Agreed column
// then shows against the agreed price.
constexpr RecordBinding<Sale> kBindings[] = {
    {Buyer, &Sale::buyer_full_name_and_id}, {Plot, &Sale::project_and_plot_beacon_ref},
    {Price, &Sale::agreed_plot_price}, {Deposit, &Sale::amount_paid_to_date},
    {RecordSource::Currency, &Sale::currency}};
constexpr RegisterField kTransferFields[] = {{.label = "Surveyor beacon ref:"}, {.label = "Title deed number:"}};
constexpr RegisterSheet kTransferSheet{
    .openWidth = kAuctionSolarSkipPlotPromptWidth,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kTransferFields}, .evidence = true};
// payAndTransfer reads the beacon and the deed number from these members, and the Status cell
// later shows the same deed number.
constexpr RecordBinding<Sale> kTransferBindings[] = {
    {0, &Sale::surveyor_beacon_ref}, {1, &Sale::title_deed_number}};
constexpr RecordColumn<Sale> kColumns[] = {
    {{"Plot Sale #"}, {.member = &Sale::plot_sale_number, .look = CellLook::Number}},
    {{"Buyer & Subdivision Beacon", ColumnFit::Stretch},
     {.member = &Sale::buyer_full_name_and_id, .joined = &Sale::project_and_plot_beacon_ref}},
    {{"Paid / Agreed"}, {.text = [](const Sale& s) {
         // The three texts are substituted in one call. The last percent sign has no digit after
         // it, so it stays as written: a value of 41 reads "(41%)".
         return QStringLiteral("%1 / %2 (%3%)").arg(auctionSolarSkipPlotGrouped(s.amount_paid_to_date),
             auctionSolarSkipPlotGrouped(s.agreed_plot_price), industry::fixed(landPlotPaidPercent(s), 0)); }}},
    {{"Balance Due"}, {.text = [](const Sale& s) { return industry::money(landPlotBalance(s), s.currency); }}},
    {{"Status"}, {.text = [](const Sale& s) {
         return transferred(s) ? QStringLiteral("\u2713 Deed ") + s.title_deed_number : QStringLiteral("Paying"); }}},
    {{"Title Transfer", ColumnFit::Painted}, {.text = [](const Sale& s) {
         return transferred(s) ? industry::documentMark(s.transfer_invoice_doc) : QString(); }}}};
// Both actions pay by bank transfer, the booking through a template argument and the transfer
// inside its handler. A change of method has to be made in both places.
constexpr RecordAction<Sale> kActions[] = {
    {.button = &kBook,
     .post = &industry::paidPost<&VaultDatabase::openLandPlotSaleAndReceiptDeposit, industry::kBankTransfer>,
     .refusedTitle = "Plot Sale Blocked", .doneTitle = {"Plot Booked \u2014 %1", &Sale::plot_sale_number},
     .doneDetail = {.format = "Deposit %1", .posted = true}, .pageChanges = true},
    {.button = &kTransfer, .column = Transfer, .offered = &paying, .keepRows = true, .sheet = &kTransferSheet,
     .sheetForm = kTransferBindings, .post = &payAndTransfer, .refusedTitle = "Title Transfer Blocked",
     .doneTitle = {"Title Deed Transferred"}, .doneDetail = {.format = "Stamp Duty Invoice %1", .posted = true},
     .pageChanges = true}};

// The rows come through the shared hook here, where the other three registers fill the records
// hook.
const industry::DialogSpec<Sale> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Real Estate Land Subdivision Plot Installments, Survey Title-Deed Gate & Stamp Duty (LND-PLT)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::landPlotSales}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedLandPlotSales, .prepare = &industry::startingTexts<true, Plot>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace land_plots

// The specs are const and so private to this source file; these references are the names other
// files can link to. They refer to the same objects, so a change to a spec above needs nothing
// here.
const industry::DialogSpec<AuctionConsignmentLot>& kAuctionLotsRegister = auction_lots::kSpec;
const industry::DialogSpec<SolarEpcCocProject>& kSolarProjectsRegister = solar_projects::kSpec;
const industry::DialogSpec<WasteSkipDisposalManifest>& kWasteSkipsRegister = waste_skips::kSpec;
const industry::DialogSpec<LandSubdivisionPlotSale>& kLandPlotsRegister = land_plots::kSpec;

} // namespace zuvenika
