/*
 * Books subdivision plots on a deposit and later takes the balance and transfers the title.
 * Booking goes from the form through paidPost to the vault. A transfer runs from the row's button
 * through a sheet for the beacon and deed, then a payment question if a balance is owed, and ends
 * in payAndTransfer. The row's status decides whether that button is offered and what the last two
 * columns show, so both stages live in one table.
 */
#include "pages/documents/industry/construction/LandPlotsRegister.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace land_plots {

using Sale = LandSubdivisionPlotSale;
// Buyer to Deposit are positions 0 to 3 in kInputs, and kBindings and the startingTexts<Plot> step
// rely on them.
enum Field { Buyer, Plot, Price, Deposit, Book };
// Follows the order of kColumns. Transfer is 5, the sixth column, and kActions uses it to place
// the row's button.
enum Column { Number, BuyerPlot, Paid, Balance, Status, Transfer };

bool transferred(const Sale& s)
{
    return s.status == QLatin1String(kLandSubdivisionPlotSaleTitleTransferredCleared);
}

// Whatever status is not the transferred one counts as still paying, so an unfamiliar status keeps
// its transfer button.
bool paying(const Sale& s)
{
    return !transferred(s);
}

// The balance as the row showed it when it was filled, paid with the surveyor's beacon and the
// deed as entered; the store refuses a balance that has changed since.
bool payAndTransfer(RegisterDialog& d, Sale& s, std::span<const RecordSteps::Answer> given, QString* posted,
                    QString* error)
{
    // Stays as constructed unless the store fills it, so posted means something only when the
    // result is true.
    FinancialDocument invoice;
    // The answer at index 0 is read even when kPaidBy had nothing to ask, so the caller has to
    // supply an entry for it then too. A second prompt placed ahead of it would shift the index.
    const bool stored = d.face<ConstructionVault>().recordPlotInstallmentOrTransferTitleDeed(
        d.tenant(), s.id, landPlotBalance(s), s.surveyor_beacon_ref, s.title_deed_number, true, given[0].text,
        &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
// After the beacon and the deed: how the balance is paid, asked only while one is owed, opening
// on the way the deposit was paid.
constexpr RecordPrompt<Sale> kPaidBy[] = {industry::payPrompt<Sale>(
    {"Pay Bal & Transfer \u2014 %1", &Sale::plot_sale_number},
    [](const RegisterDialog&, const Sale& s) {
        // Both values go in with one arg call, so a percent sign and digit inside a buyer's name
        // is not taken for a placeholder. The 0.01 limit below keeps a rounding remainder from
        // raising the question: a balance of 0.01 is not asked about, one of 0.02 is.
        return QStringLiteral("Balance due %1 (%2), paid by:")
            .arg(industry::money(landPlotBalance(s), s.currency, 2), s.buyer_full_name_and_id); },
    &industry::documentMethodOf<Sale, &Sale::last_receipt_doc, industry::kReceiptType>,
    [](const Sale& s) { return landPlotBalance(s) > 0.01; }, industry::kBankTransfer)};
constexpr RegisterAction kBook = industry::primaryAction("  + Book Plot && Receipt");
constexpr RegisterAction kTransfer{.text = "Pay Bal && Transfer", .look = RegisterAction::Look::TableAction};
// The plot is given as a value, text already in the field, while the buyer's text is only a hint.
// The payment fields and the button come after the four bound inputs, which keeps those positions
// unchanged.
constexpr RegisterField kInputs[] = {
    {.text = "Buyer Full Name & National ID", .stretch = 1, .clearedAfterWrite = true},
    {.value = "Konza Phase 3 \u00B7 Plot 42 (50x100ft)", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Price: ", .minimum = 10000, .maximum = 500000000, .start = 850000},
    {.kind = FieldKind::Number, .text = "Deposit: ", .maximum = 500000000, .start = 350000},
    industry::paidByRoom(), industry::payModeField(industry::kBankTransfer, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBook}};
constexpr RecordBinding<Sale> kBindings[] = {
    {Buyer, &Sale::buyer_full_name_and_id}, {Plot, &Sale::project_and_plot_beacon_ref},
    {Price, &Sale::agreed_plot_price}, {Deposit, &Sale::amount_paid_to_date},
    {RecordSource::Currency, &Sale::currency}};
constexpr RegisterField kTransferFields[] = {{.label = "Surveyor beacon ref:"}, {.label = "Title deed number:"}};
constexpr RegisterSheet kTransferSheet{
    .openWidth = 440, // a deed, certificate or beacon reference shows whole
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kTransferFields}, .evidence = true};
// These positions count within kTransferFields and not kInputs. The answers land in the row's copy
// of the sale, from which payAndTransfer reads them.
constexpr RecordBinding<Sale> kTransferBindings[] = {
    {0, &Sale::surveyor_beacon_ref}, {1, &Sale::title_deed_number}};
constexpr RecordColumn<Sale> kColumns[] = {
    {{"Plot Sale #"}, {.member = &Sale::plot_sale_number, .look = CellLook::Number}},
    {{"Buyer & Subdivision Beacon", ColumnFit::Stretch},
     {.member = &Sale::buyer_full_name_and_id, .joined = &Sale::project_and_plot_beacon_ref}},
    {{"Paid / Agreed"}, {.text = [](const Sale& s) {
         // The last percent sign has no digit after it and so prints as it is.
         return QStringLiteral("%1 / %2 (%3%)").arg(moneyText(s.amount_paid_to_date, {.decimals = 0}),
             moneyText(s.agreed_plot_price, {.decimals = 0}), industry::fixed(landPlotPaidPercent(s), 0)); }}},
    {{"Balance Due"}, {.text = [](const Sale& s) { return industry::money(landPlotBalance(s), s.currency); }}},
    {{"Status"}, {.text = [](const Sale& s) {
         return transferred(s) ? QStringLiteral("\u2713 Deed ") + s.title_deed_number : QStringLiteral("Paying"); }}},
    {{"Title Transfer", ColumnFit::Painted}, {.text = [](const Sale& s) {
         return transferred(s) ? industry::documentMark(s.transfer_invoice_doc) : QString(); }}}};
// The transfer uses answered in place of post because its function needs the replies to the
// prompts besides the record.
constexpr RecordAction<Sale> kActions[] = {
    {.button = &kBook,
     .post = &industry::paidPost<&ConstructionVault::openLandPlotSaleAndReceiptDeposit, industry::kBankTransfer>,
     .refusedTitle = "Plot Sale Blocked", .doneTitle = {"Plot Booked \u2014 %1", &Sale::plot_sale_number},
     .doneDetail = {.format = "Deposit %1", .posted = true}, .pageChanges = true},
    {.button = &kTransfer, .column = Transfer, .offered = &paying, .keepRows = true, .sheet = &kTransferSheet,
     .sheetForm = kTransferBindings, .refusedTitle = "Title Transfer Blocked",
     .doneTitle = {"Title Deed Transferred"}, .doneDetail = {.format = "Stamp Duty Invoice %1", .posted = true},
     .pageChanges = true, .prompts = kPaidBy, .answered = &payAndTransfer}};

constinit const industry::DialogSpec<Sale> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::landPlotSales}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &ConstructionVault::sharedLandPlotSales, .prepare = &industry::startingTexts<Plot>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace land_plots

const industry::DialogSpec<LandSubdivisionPlotSale>& kLandPlotsRegister = land_plots::kSpec;

ZUVENIKA_REGISTER_RUN(kLandPlotsRegister);

} // namespace zuvenika
