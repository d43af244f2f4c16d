#include "pages/accounting/AccountingPage.h"

#include "ui/widgets/ScrollingPage.h"

#include "core/AccessLevel.h"
#include "core/Clock.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "dialogs/QuickBooksImportDialog.h"
#include "pages/accounting/ExpenseTableModel.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "store/counter/CurrencyTotal.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/widgets/PageRefresh.h"
#include "ui/widgets/ScrollingPage.h"
#include "ui/widgets/SegmentedBar.h"

#include <QDate>
#include <QSet>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

constexpr int kFull = int(AccessLevel::FullAccess);

} // namespace

AccountingPage::AccountingPage(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent)
    : QWidget(parent)
    , db(store)
    , core(store)
    , sync(syncEngine)
{
    // The widgets and the first rebuild come with the first show (or the first use).
    refresher = new PageRefresh(this, [this] { return built; }, [this] { rebuildNow(); });
    if (db) {
        connect(core, &VaultCore::dataChanged, this, &AccountingPage::refresh);
        connect(db, &VaultDatabase::permissionsChanged, this, &AccountingPage::applyPermissions);
    }
}

AccountingPage::~AccountingPage() = default;

void AccountingPage::ensureBuilt() const
{
    if (!built)
        const_cast<AccountingPage*>(this)->buildContent();
}

void AccountingPage::buildContent()
{
    built = true;
    // On a low window the page scrolls; its tables keep five rows each.
    root = ScrollingPage::column(this);
    root->setContentsMargins(28, 22, 28, 22);
    root->setSpacing(16);
    buildHeader();
    buildCards();
    buildTabs();
    applyPermissions();
}

void AccountingPage::showEvent(QShowEvent* event)
{
    ensureBuilt();
    QWidget::showEvent(event);
    refresher->shown();
}

void AccountingPage::refresh()
{
    refresher->request();
}

void AccountingPage::rebuildNow()
{
    ensureBuilt();
    ++rebuilds;
    refresher->settled();
    tenant = db ? core->currentTenantId() : QString();
    if (db && !tenant.trimmed().isEmpty())
        core->ensureDefaultChartOfAccounts(tenant);
    // Seeding the chart announces a change; what it wrote is read below, so it asks for nothing more.
    refresher->settled();
    bills = db ? core->getExpensesAndBills(tenant, QString()) : QList<ExpenseBill>();
    vendors = db ? core->getVendors(tenant) : QList<Vendor>();
    chart = db ? core->computeChartOfAccountsWithBalances(tenant) : QList<LedgerAccount>();
    updateCards();
    rebuildExpensesTable();
    rebuildVendorsTable();
    rebuildCoaAndJournals();
    rebuildReconciliationTab();
}

void AccountingPage::updateCards()
{
    const QDate monthStart = Clock::today().addDays(1 - Clock::today().day());
    const QDate nextMonth = monthStart.addMonths(1);
    // Each bill's amounts in its own currency: two currencies are never added as numbers.
    CurrencyTotal monthly(currency()), vat(currency()), unpaid(currency());
    // Goods bought for stock (or any asset) are not spent until they are sold: no expense.
    QSet<QString> assetCodes{QStringLiteral("1200")};
    for (const LedgerAccount& a : std::as_const(chart))
        if (a.account_type == QLatin1String("Asset"))
            assetCodes.insert(a.code);
    for (const ExpenseBill& b : std::as_const(bills)) {
        if (b.status == QLatin1String("void"))
            continue;
        const QDate on = QDate::fromString(b.expense_date, QStringLiteral("yyyy-MM-dd"));
        // A date that does not read still counts: the record was made for some month, likely this one.
        if ((!on.isValid() || (on >= monthStart && on < nextMonth)) && !assetCodes.contains(b.expense_account_code))
            monthly.add(b.subtotal, b.currency);
        vat.add(b.tax_amount, b.currency);
        const double due = ExpenseTableModel::balanceDue(b);
        if (due > 0.005)
            unpaid.add(due, b.currency);
    }
    double liquid = 0.0;
    static const QStringList liquidCodes{QStringLiteral("1000"), QStringLiteral("1010"), QStringLiteral("1020")};
    static const QStringList liquidKinds{QStringLiteral("Cash"), QStringLiteral("Bank"), QStringLiteral("MobileMoney")};
    for (const LedgerAccount& a : std::as_const(chart))
        if (liquidCodes.contains(a.code) || liquidKinds.contains(a.sub_type))
            liquid += a.balance;
    UiKit::showCardTotals(CurrencyTotal::ratesHeldBy(*db),
                          {{monthlyValue, &monthly, "Recorded bills & direct expenses"},
                           {unpaidValue, &unpaid, "Unpaid supplier payables"},
                           {vatValue, &vat, "Tax credit on bills & expenses"}});
    liquidValue->setText(cardMoney(liquid));
}

QString AccountingPage::currency() const
{
    const QString code = db ? core->tenantConfig().base_currency.trimmed() : QString();
    return code.isEmpty() ? QStringLiteral("KES") : code;
}

QString AccountingPage::cardMoney(double amount) const
{
    return moneyText(amount, {.currency = currency()});
}

int AccountingPage::levelOf(const char* key) const
{
    return db ? int(core->activePermissions().effectiveLevel(QString::fromLatin1(key))) : 0;
}

void AccountingPage::pushSoon() const
{
    if (sync)
        sync->pushOutboxFast();
}

void AccountingPage::showNotSaved(QWidget* over, const QString& storeError)
{
    RegisterDialog::showNotSaved(over, storeError);
}

void AccountingPage::applyPermissions()
{
    // A page not made yet applies the rights as it is made.
    if (!built) {
        refresh();
        return;
    }
    const int expenses = levelOf("accounting.expenses");
    const int suppliers = levelOf("accounting.vendors");
    const int coa = levelOf("accounting.coa");
    const int reconcile = levelOf("accounting.reconcile");
    const int quickBooks = levelOf("accounting.quickbooks");
    const int levels[] = {expenses, suppliers, coa, reconcile};
    bool anyTab = false;
    for (int i = 0; i < 4; ++i) {
        tabs->setSegmentVisible(i, levels[i] >= 1);
        anyTab = anyTab || levels[i] >= 1;
    }
    // No tab at all: the bar and the stack give way to a notice.
    tabs->setVisible(anyTab);
    stack->setCurrentIndex(anyTab ? tabs->currentIndex() : 4);
    expenseButton->setVisible(expenses == kFull);
    addSupplierButton->setVisible(suppliers == kFull);
    addJournalButton->setVisible(coa == kFull);
    addAccountButton->setVisible(coa == kFull);
    finishReconciliationButton->setEnabled(reconcile == kFull);
    quickBooksButton->setVisible(quickBooks >= 1);
    importStatementButton->setVisible(quickBooks >= 1);
    refresh();
}

void AccountingPage::showTab(int index)
{
    // A hidden segment is not selected, so a card does not open a tab the role cannot see.
    tabs->setCurrentIndex(index);
}

void AccountingPage::openQuickBooksDialog()
{
    if (!db || levelOf("accounting.quickbooks") < 1)
        return;
    QuickBooksImportDialog dialog(db, sync, this);
    dialog.exec();
    refresh();
}

} // namespace zuvenika
