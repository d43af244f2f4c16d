/*
 * Shows all-time sales, VAT, stock and margin figures beside a currency converter and the table of
 * saved rates. The first showing runs ensureBuilt(), which lays out the widgets, arms the
 * scheduler and reads the store; until then the widget pointers are null. refresh() brings
 * figures, access rights, rates and the converted amount up to date together, and saving a rate or
 * working in the two currency desks leads back to it. recomputeFx() follows the converter's boxes
 * alone and leaves the cards as they are. Desks, studio and drill-downs run modally over the page.
 */
#include "pages/analytics/AnalyticsFxPage.h"

#include "core/AccessLevel.h"
#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "dialogs/kpi/KpiDetailDialog.h"
#include "pages/analytics/desks/ForeignBillsDeskDialog.h"
#include "pages/analytics/desks/FxBureauDeskDialog.h"
#include "pages/analytics/desks/ReferralAgentsDeskDialog.h"
#include "pages/analytics/insights/ExecutiveInsights.h"
#include "pages/analytics/insights/ExecutiveInsightsDialog.h"
#include "store/VaultDatabase.h"
#include "store/counter/CurrencyTotal.h"
#include "store/ledger/ProfitFigures.h"
#include "store/counter/FxRate.h"
#include "store/documents/SettledSaleTotals.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/CoalescedRefresh.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace zuvenika {

namespace {

// The combo offers the supported codes with current selected. A code outside that list leaves the
// first entry selected, which is what Qt picks when an empty combo is filled.
QComboBox* currencyPicker(QWidget* parent, const QString& current)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(supportedCurrencyCodes());
    const int at = combo->findText(current);
    if (at >= 0)
        combo->setCurrentIndex(at);
    return combo;
}

} // namespace

AnalyticsFxPage::AnalyticsFxPage(VaultDatabase* vault, QWidget* parent)
    : QWidget(parent)
    , vault(vault)
{
    // Only the scheduler is made here, with refresh() as its callback; it is armed once the
    // widgets exist. Should refresh() be called earlier, it builds the page first.
    scheduler = new CoalescedRefresh(this, vault, [this] { refresh(); });
}

// show() and hide() both go through this virtual, so the first showing is caught here. Building
// comes before the base call, so the page is laid out by the time Qt makes it visible; hiding
// builds nothing.
void AnalyticsFxPage::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void AnalyticsFxPage::ensureBuilt()
{
    if (built)
        return;
    // Set before the steps below, because refresh() on an unbuilt page calls back into this
    // method. Set at the end instead, the two would call each other without end.
    built = true;
    buildLayout();
    scheduler->arm();
    // With the store closed this returns at once and the cards stay unfilled until a later
    // refresh(), since the layout is not built a second time.
    refresh();
}

// Runs once, from ensureBuilt(): a widget holds one top-level layout. The converter card alone has
// a stretch factor, so spare height goes to the rates table inside it.
void AnalyticsFxPage::buildLayout()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 24, 28, 24);
    column->setSpacing(18);
    QHBoxLayout* actions = nullptr;
    // The header hands back its button row through actions, which is null until this call; both
    // buttons below are added to it.
    column->addWidget(UiKit::makePageHeader(
        QStringLiteral("Reports & Currency"),
        QStringLiteral("Executive category profit margins, staff sales leaderboard, dead-stock audit & multi-currency FX"),
        0xF201, QStringLiteral("#10B981"), this, &actions));
    // In a button's text "&&" shows as one ampersand, while a single "&" would turn the next
    // character into a shortcut. The tooltip needs no doubling.
    studioButton = UiKit::makeIconButton(this, QStringLiteral("  Executive Profit && Dead-Stock Studio"), 0xF521,
                                         QStringLiteral("#7C3AED"), 13,
                                         QStringLiteral("Category Gross Margins, Cashier / Sales Rep Leaderboard, Dead "
                                                        "Stock (60d+) & 1-Click Executive Board Pack PDF"));
    studioButton->setObjectName(QStringLiteral("ExecutiveStudioButton"));
    connect(studioButton, &QPushButton::clicked, this, &AnalyticsFxPage::openExecutiveInsightsDialog);
    actions->addWidget(studioButton);
    updateRateButton = UiKit::makeIconButton(this, QStringLiteral("  Update Exchange Rate"), 0xF0AC,
                                             QStringLiteral("#FFFFFF"), 14);
    updateRateButton->setObjectName(QStringLiteral("PrimaryBtn"));
    connect(updateRateButton, &QPushButton::clicked, this, &AnalyticsFxPage::addOrUpdateFxRate);
    actions->addWidget(updateRateButton);
    column->addWidget(buildKpiRow());
    column->addWidget(buildConverterCard(), 1);
}

// Each card takes the address of a label member and fills it in, which is how refresh() can later
// write to the labels. The inventory and profit cards share one drill-down; refresh() works both
// figures out from the same items.
QWidget* AnalyticsFxPage::buildKpiRow()
{
    // open(mode) returns a click handler that holds its own copy of the mode, so it still works
    // after this method and its locals are gone.
    const auto open = [this](int mode) { return [this, mode] { openKpiDetail(mode); }; };
    kpiRow = UiKit::makeKpiRow(
        this, {{"TOTAL PAID SALES", "Cash received: settled receipts & invoices", 0xF51E, "#10B981", &paidSalesValue,
                open(KpiDetailDialog::PaidSales)},
               {"VAT PAYABLE", "Output VAT less input VAT", 0xF19C, "#4F46E5", &taxValue,
                open(KpiDetailDialog::TaxCollected)},
               {"INVENTORY VALUE", "Stock valued at selling price", 0xF54E, "#0EA5E9", &inventoryValue,
                open(KpiDetailDialog::InventoryValuation)},
               {"POTENTIAL PROFIT", "Estimated margin on current stock", 0xE098, "#F59E0B", &profitValue,
                open(KpiDetailDialog::InventoryValuation)}});
    return kpiRow;
}

// The returned layout has no parent until buildConverterCard() adds it to the card's column. The
// labels and buttons are children of the card from the start.
QHBoxLayout* AnalyticsFxPage::converterHeader(QWidget* card)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(IconFont::makeGlyphLabel(0xF0AC, QStringLiteral("#0284C7"), 15, card));
    auto* title = new QLabel(QStringLiteral("Currency Converter"), card);
    title->setObjectName(QStringLiteral("SectionTitle"));
    header->addWidget(title);
    header->addStretch(1);
    auto* bills = UiKit::makeIconButton(card, QStringLiteral("  Foreign Bills && Realized FX (FX-SET)"), 0xF0AC,
                                        QStringLiteral("#0284C7"), 12);
    bills->setObjectName(QStringLiteral("ForeignBillsButton"));
    bills->setToolTip(QStringLiteral("Book USD/EUR/GBP/CNY supplier bills at spot rate, settle at wire-date rate & "
                                     "auto-post Realized FX Gain/Loss to GL"));
    connect(bills, &QPushButton::clicked, this, &AnalyticsFxPage::openForeignVendorBillsFxDialog);
    header->addWidget(bills);
    auto* agents = UiKit::makeIconButton(card, QStringLiteral("  Referral Agents && Brokers (AGT)"), 0xF0C0,
                                         QStringLiteral("#7C3AED"), 12);
    agents->setObjectName(QStringLiteral("ReferralAgentsButton"));
    agents->setToolTip(QStringLiteral("Track external referral brokers, architects, tour guides & clinicians with WHT "
                                      "deduction & commission payouts"));
    connect(agents, &QPushButton::clicked, this, &AnalyticsFxPage::openExternalReferralAgentsDialog);
    header->addWidget(agents);
    return header;
}

// The boxes get their starting values before any signal is connected, so building sets off no
// conversion. The first result comes from the refresh() that ends the build.
QWidget* AnalyticsFxPage::buildConverterCard()
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    converterCard = card;
    auto* body = new QVBoxLayout(card);
    body->setContentsMargins(20, 18, 20, 16);
    body->setSpacing(14);

    body->addLayout(converterHeader(card));

    auto* panel = new QFrame(card);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(10);
    row->addWidget(new QLabel(QStringLiteral("Amount:"), panel));
    amountSpin = new TypedNumberBox(panel);
    // The range comes before the value: a QDoubleSpinBox stops at 99.99 by default and would cut
    // 10000 down to that.
    amountSpin->setRange(0, 1000000000000.0);
    amountSpin->setDecimals(2);
    amountSpin->setGroupSeparatorShown(true);
    amountSpin->setValue(10000);
    amountSpin->setMinimumWidth(140);
    row->addWidget(amountSpin);
    fromCombo = currencyPicker(panel, QStringLiteral("KES"));
    row->addWidget(fromCombo);
    auto* swap = UiKit::makeIconButton(panel, QString(), 0xF362, QStringLiteral("#6366F1"), 13,
                                       QStringLiteral("Swap currencies"));
    swap->setObjectName(QStringLiteral("TableActionBtn"));
    swap->setFixedSize(36, 36);
    row->addWidget(swap);
    toCombo = currencyPicker(panel, QStringLiteral("USD"));
    row->addWidget(toCombo);
    row->addSpacing(16);
    // A placeholder until recomputeFx() first runs with a store.
    resultLabel = new QLabel(QStringLiteral("= USD 0.00"), panel);
    resultLabel->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 800; color: #10B981;"));
    row->addWidget(resultLabel, 1);
    body->addWidget(panel);

    connect(amountSpin, &QDoubleSpinBox::valueChanged, this, &AnalyticsFxPage::recomputeFx);
    connect(fromCombo, &QComboBox::currentTextChanged, this, &AnalyticsFxPage::recomputeFx);
    connect(toCombo, &QComboBox::currentTextChanged, this, &AnalyticsFxPage::recomputeFx);
    connect(swap, &QPushButton::clicked, this, [this] {
        // Both codes are read before either box changes, or the second box would be given back its
        // own code. KES to USD passes through USD to USD and ends as USD to KES; each change fires
        // recomputeFx(), and the last result stays.
        const QString from = fromCombo->currentText();
        const QString to = toCombo->currentText();
        fromCombo->setCurrentText(to);
        toCombo->setCurrentText(from);
    });

    ratesStack = new TableViewStack(card);
    ratesTable = new QTableWidget(0, 4, ratesStack);
    ratesTable->setHorizontalHeaderLabels({QStringLiteral("From Currency"), QStringLiteral("To Currency"),
                                           QStringLiteral("Exchange Rate"), QStringLiteral("Last Updated")});
    UiKit::styleTable(ratesTable, 46);
    ratesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ratesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* empty = new EmptyStateWidget(0xF0AC, QStringLiteral("#0EA5E9"), QStringLiteral("No saved exchange rates yet"),
                                       QStringLiteral("Sync online or add your preferred currency conversion rates "
                                                      "manually."),
                                       QStringLiteral("Set Exchange Rate"), ratesStack);
    // The same slot as the header button, but refresh() does not disable this one by access level.
    // The check inside addOrUpdateFxRate() is what stops a view-only role here.
    connect(empty, &EmptyStateWidget::actionClicked, this, &AnalyticsFxPage::addOrUpdateFxRate);
    ratesStack->setViews(ratesTable, empty);
    body->addWidget(ratesStack, 1);
    return card;
}

// A null vault and a blank or all-space setting both fall back to the application's default. The
// cards are totalled in this currency, and the rate dialog starts from it.
QString AnalyticsFxPage::baseCurrency() const
{
    const QString code = vault ? vault->tenantConfig().base_currency.trimmed() : QString();
    return code.isEmpty() ? AppConstants::defaultCurrency() : code;
}

void AnalyticsFxPage::refresh()
{
    if (!built) {
        ensureBuilt(); // the build ends in this refresh
        return;
    }
    if (!vault || !vault->isOpen())
        return;
    // Marked and counted only after the store is known to be open, so calls turned away above do
    // not show in refreshCount().
    scheduler->markFresh();
    ++refreshes;

    // Rights are read anew on each refresh, so a changed role takes effect without rebuilding. For
    // the currency part, Locked hides the card and the rate button, a level above it shows both,
    // and only FullAccess enables the button.
    const PermissionMatrix rights = vault->activePermissions();
    const AccessLevel fx = rights.effectiveLevel(QStringLiteral("analytics.fx"));
    const bool revenue = rights.effectiveLevel(QStringLiteral("analytics.revenue")) > AccessLevel::Locked;
    kpiRow->setVisible(revenue);
    studioButton->setVisible(revenue);
    converterCard->setVisible(fx > AccessLevel::Locked);
    updateRateButton->setVisible(fx > AccessLevel::Locked);
    updateRateButton->setEnabled(fx == AccessLevel::FullAccess);
    updateRateButton->setToolTip(fx == AccessLevel::FullAccess ? QString()
                                                               : QStringLiteral("View-only access for your current role"));

    const QString tenantId = vault->currentTenantId();
    const QString currency = baseCurrency();
    const SettledSaleTotals sales = vault->settledSaleTotals(tenantId);
    // A selling price in the item's own currency, its cost in the shop's: two currencies are never
    // added as numbers.
    CurrencyTotal atPrice(currency);
    // Price and cost go in as separate entries. In a KES shop, 10 pieces priced USD 5 and costing
    // KES 400 add USD 50 and take off KES 4,000; at 130 KES per USD that makes 6,500 less 4,000,
    // or KES 2,500.
    CurrencyTotal margin(currency);
    for (const InventoryItem& item : vault->getInventoryItems(tenantId, true)) {
        atPrice.add(item.stock_qty * item.unit_price, item.currency);
        margin.add(item.stock_qty * item.unit_price, item.currency);
        margin.add(-item.stock_qty * item.cost_price, currency);
    }
    // The statements' one VAT figure over all the books, not the VAT of what was settled; the
    // documents' share read from the kept totals, so the page never reads every document for it.
    const ProfitPeriods books =
        vault->computeProfitFiguresFromKeptTotals(tenantId, QDate(1, 1, 1), QDate(9999, 12, 31));
    // The output VAT in each document's own currency (the bills' input VAT is the books', in the
    // shop's): converted at the stored rates, or each currency its own figure.
    CurrencyTotal vat(currency);
    // If the kept totals by currency cannot be had, the books' output VAT in the shop's currency
    // takes their place, so input VAT is not set against nothing. Output of 1,600 and input of 600
    // give 1,000; more input than output gives a figure below 0.
    if (!vault->keptSalesTaxByCurrency(tenantId, &vat))
        vat.add(books.within.outputVat, currency);
    vat.add(-books.within.inputVat, currency);
    const CurrencyTotal::Shown vatShown = vat.shown(*vault);
    const CurrencyTotal::Shown paid = sales.grand_total.shown(*vault);
    const CurrencyTotal::Shown stock = atPrice.shown(*vault);
    const CurrencyTotal::Shown profit = margin.shown(*vault, {.noneBelowZero = true});
    // The captions repeat those in buildKpiRow(), so a change of wording belongs in both places.
    for (auto [label, shown, plain] : {std::tuple{paidSalesValue, paid, "Cash received: settled receipts & invoices"},
                                       std::tuple{taxValue, vatShown, "Output VAT less input VAT"},
                                       std::tuple{inventoryValue, stock, "Stock valued at selling price"},
                                       std::tuple{profitValue, profit, "Estimated margin on current stock"}})
        UiKit::showCardTotal(label, shown.text, shown.converted, QString::fromUtf8(plain));

    fillRates();
    // The saved rates may have changed although no box of the converter did, so its result is
    // worked out again.
    recomputeFx();
}

// Called from refresh() alone, which has already made sure of an open store and built widgets;
// there is no check here.
void AnalyticsFxPage::fillRates()
{
    const std::vector<FxRate> rates = vault->getFxRates(QString());
    // Dropping to no rows deletes the old items, so nothing of an earlier, longer list remains.
    ratesTable->setRowCount(0);
    ratesTable->setRowCount(int(rates.size()));
    for (int r = 0; r < ratesTable->rowCount(); ++r) {
        const FxRate& rate = rates.at(size_t(r));
        ratesTable->setItem(r, 0, new QTableWidgetItem(rate.base_currency));
        ratesTable->setItem(r, 1, new QTableWidgetItem(rate.target_currency));
        // Four decimals here against six in the dialog: a rate saved as 0.007752 is listed as
        // 0.0078, while the stored value keeps its digits.
        auto* value = new QTableWidgetItem(QString::number(rate.rate, 'f', 4));
        QFont font = value->font();
        font.setWeight(QFont::DemiBold);
        value->setFont(font);
        ratesTable->setItem(r, 2, value);
        // The stamp is shown in local time. One that does not parse appears as stored rather than
        // as an empty cell.
        const QDateTime at = QDateTime::fromString(rate.cached_at, Qt::ISODateWithMs);
        ratesTable->setItem(r, 3,
                            new QTableWidgetItem(at.isValid()
                                                     ? QLocale::c().toString(at.toLocalTime(), QStringLiteral("dd MMM yyyy, HH:mm"))
                                                     : rate.cached_at));
    }
    // Comes after the rows are in, as the choice between the table and the "No saved exchange
    // rates yet" view depends on them.
    ratesStack->syncState();
}

void AnalyticsFxPage::recomputeFx()
{
    // A public slot can be called before the page is built, when the combos are still null.
    if (!vault || !built)
        return;
    const QString from = fromCombo->currentText();
    const QString to = toCombo->currentText();
    // No figure without a rate: the amount as it stands is no conversion.
    double factor = 0;
    // The lookup decides whether there is a figure to show; the amount itself is then worked out
    // by convertCurrency().
    if (!vault->findExchangeRate(from, to, &factor)) {
        resultLabel->setText(QStringLiteral("No saved %1 → %2 rate").arg(from, to));
        return;
    }
    resultLabel->setText(QStringLiteral("= ") + moneyText(vault->convertCurrency(amountSpin->value(), from, to), {to}));
}

void AnalyticsFxPage::addOrUpdateFxRate()
{
    if (!vault || !vault->isOpen())
        return;
    // Checked again at the click, since the button's state dates from the last refresh() and the
    // empty view's button is not tied to the role.
    if (vault->activePermissions().effectiveLevel(QStringLiteral("analytics.fx")) != AccessLevel::FullAccess) {
        UiKit::showToast(this, QStringLiteral("View-only access"),
                         QStringLiteral("Your current role can convert currencies, but cannot update saved exchange "
                                        "rates."),
                         true);
        return;
    }
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("FxRateDialog"));
    dialog.setWindowTitle(QStringLiteral("Update Exchange Rate"));
    dialog.setMinimumWidth(380);
    auto* root = new QVBoxLayout(&dialog);
    root->setContentsMargins(24, 22, 24, 20);
    root->setSpacing(14);
    auto* form = new QFormLayout;
    form->setSpacing(10);
    QComboBox* from = currencyPicker(&dialog, baseCurrency());
    from->setObjectName(QStringLiteral("FxFrom"));
    QComboBox* to = currencyPicker(&dialog, QStringLiteral("USD"));
    to->setObjectName(QStringLiteral("FxTo"));
    auto* rate = new TypedNumberBox(&dialog);
    rate->setObjectName(QStringLiteral("FxRateValue"));
    // Decimals are set before range and value, because the spin box rounds both to its decimals.
    // With two, the minimum of 0.000001 would become 0 and the starting 0.00775 would become 0.01.
    rate->setDecimals(6);
    rate->setRange(0.000001, 1000000000.0);
    rate->setValue(0.00775);
    form->addRow(QStringLiteral("From Currency:"), from);
    form->addRow(QStringLiteral("To Currency:"), to);
    form->addRow(QStringLiteral("Exchange Rate:"), rate);
    root->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    auto* save = new QPushButton(QStringLiteral("Save"), &dialog);
    save->setObjectName(QStringLiteral("PrimaryBtn"));
    save->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    root->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(save, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The dialog lives on the stack until this method returns, so its boxes can still be read
    // after exec() has closed it.
    FxRate saved;
    saved.base_currency = from->currentText();
    saved.target_currency = to->currentText();
    saved.rate = rate->value();
    // Stored as UTC; fillRates() turns it into local time for the table.
    saved.cached_at = Clock::nowUtc().toString(Qt::ISODate);
    if (!vault->upsertFxRate(saved)) {
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The change could not be stored."), true);
        return;
    }
    // Rereads the table and recomputes the converter, so the new rate is in use before the message
    // appears. After a failed save the page is left as it was.
    refresh();
    UiKit::showToast(this, QStringLiteral("Exchange rate saved"),
                     saved.base_currency + QStringLiteral(" → ") + saved.target_currency);
}

// mode must be a value of KpiDetailDialog::Mode, as the cards pass it, since the cast does not
// check. A request to go to another page is passed on as this page's own signal while the dialog
// runs.
void AnalyticsFxPage::openKpiDetail(int mode)
{
    KpiDetailDialog dialog(KpiDetailDialog::Mode(mode), vault, nullptr, this);
    connect(&dialog, &KpiDetailDialog::navigateRequested, this, &AnalyticsFxPage::navigateRequested);
    dialog.exec();
}

void AnalyticsFxPage::openExecutiveInsightsDialog()
{
    if (!vault)
        return;
    // The dialog shows the figures read at this moment; an export from it reads the store again,
    // so the PDF can hold later figures than the screen.
    ExecutiveInsightsDialog studio(ExecutiveInsights::read(vault),
                                   [this](const QString& path) { return exportExecutiveBoardPackPdf(path); }, this);
    studio.exec();
}

bool AnalyticsFxPage::exportExecutiveBoardPackPdf(const QString& path) const
{
    if (!vault || path.trimmed().isEmpty())
        return false;
    return ExecutiveInsights::read(vault).writeBoardPack(path);
}

void AnalyticsFxPage::openFxBureauCounterDeskDialog()
{
    runRecordRegister(kFxBureauDesk, vault, this, [this] { refresh(); });
}

// The bureau desk opens only after this one has closed with the header button's result. Closing it
// any other way returns to the page.
void AnalyticsFxPage::openForeignVendorBillsFxDialog()
{
    if (runRecordRegister(kForeignBillsDesk, vault, this, [this] { refresh(); }) == kForeignBillsOpenBureau)
        openFxBureauCounterDeskDialog();
}

// Unlike the two currency desks, this one gets no refresh hook, and its result is not used.
void AnalyticsFxPage::openExternalReferralAgentsDialog()
{
    runRecordRegister(kReferralAgentsDesk, vault, this);
}

} // namespace zuvenika
