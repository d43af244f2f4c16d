// The chart of accounts with balances derived on demand from the operational records (documents,
// customers' and suppliers' opening balances, stock, expenses and bills, paid payroll) and the
// journals. The full computation reads everything again on each call; the one from the kept totals
// takes the documents' share from the totals their writers keep. The income statement of a period
// is read from the same postings, so the chart's earnings and every statement's profit agree.
#include "store/VaultCore.h"

#include "store/customers/Customer.h"
#include "store/ledger/ExpenseBill.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/DocumentPosting.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/ProfitFigures.h"
#include "store/payroll/PayrollRecord.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/ledger/Vendor.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace zuvenika {

namespace {

const QString kCash = QStringLiteral("1000");
const QString kBank = QStringLiteral("1010");
const QString kMobile = QStringLiteral("1020");
const QString kReceivables = QStringLiteral("1100");
const QString kInventory = QStringLiteral("1200");
const QString kPayables = QStringLiteral("2000");
const QString kSalesTax = QStringLiteral("2100");
const QString kPayrollAccount = QStringLiteral("2200");
const QString kUnearned = QStringLiteral("2400");
const QString kEquity = QStringLiteral("3000");
const QString kSales = QStringLiteral("4000");
const QString kServiceIncome = QStringLiteral("4100");
const QString kCostOfSales = QStringLiteral("5000");
const QString kSalaries = QStringLiteral("6200");

bool debitNatured(const LedgerAccount& a)
{
    return a.account_type == QLatin1String("Asset") || a.account_type == QLatin1String("COGS")
        || a.account_type == QLatin1String("Expense");
}

// The accounts being computed, addressed by code. An amount added to a code is a debit for a
// debit-natured account and a credit for a credit-natured one.
class Chart
{
public:
    explicit Chart(QList<LedgerAccount> active)
        : accounts(std::move(active))
    {
        // When two accounts share a code, the later one in code order receives its amounts.
        for (int i = 0; i < accounts.size(); ++i)
            byCode[accounts.at(i).code] = i;
    }

    bool has(const QString& code) const { return byCode.count(code) > 0; }

    // The account a code names, or null when the chart lacks it.
    const LedgerAccount* find(const QString& code) const
    {
        const auto it = byCode.find(code);
        return it == byCode.end() ? nullptr : &accounts.at(it->second);
    }

    bool hasDebitNatured(const QString& code) const
    {
        const auto it = byCode.find(code);
        return it != byCode.end() && debitNatured(accounts.at(it->second));
    }

    void add(const QString& code, double amount)
    {
        const auto it = byCode.find(code);
        if (it == byCode.end()) {
            if (amount != 0.0)
                missing.insert(code);
            return;
        }
        accounts[it->second].balance += amount;
    }

    // Posts a debit and a credit to the code, whatever its nature.
    void post(const QString& code, double debit, double credit)
    {
        const auto it = byCode.find(code);
        if (it == byCode.end()) {
            if (debit != credit)
                missing.insert(code);
            return;
        }
        LedgerAccount& a = accounts[it->second];
        a.balance += debitNatured(a) ? debit - credit : credit - debit;
    }

    QString settlementAccount(const QString& paymentMethod) const
    {
        const QString m = paymentMethod.trimmed().toLower();
        if (m.contains(QLatin1String("mpesa")) || m.contains(QLatin1String("m-pesa"))
            || m.contains(QLatin1String("mobile")))
            return has(kMobile) ? kMobile : kCash;
        for (const char* word : {"bank", "card", "cheque", "check", "eft"}) {
            if (m.contains(QLatin1String(word)))
                return has(kBank) ? kBank : kCash;
        }
        return kCash;
    }

    // Opening balances with their natural sign: debit-natured plus, credit-natured minus.
    double signedOpeningSum() const
    {
        double sum = 0.0;
        for (const LedgerAccount& a : accounts)
            sum += debitNatured(a) ? a.opening_balance : -a.opening_balance;
        return sum;
    }

    TrialBalanceCheck check() const
    {
        TrialBalanceCheck c;
        for (const LedgerAccount& a : accounts)
            (debitNatured(a) ? c.debit_total : c.credit_total) += a.balance;
        c.difference = c.debit_total - c.credit_total;
        for (const QString& code : missing)
            c.missing_codes.append(code);
        return c;
    }

    QList<LedgerAccount> accounts;

private:
    std::map<QString, int> byCode;
    std::set<QString> missing;
};

// The posting rules are written once, over a sink: the chart itself, or the income statement read
// from the same postings (ProfitTally). A sink has has, hasDebitNatured, settlementAccount, add and post.

// Money received lands on its own kind of account, or on cash when the chart lacks that account.
// The cost of the goods sold stands against equity, as the stock they left does.
template <typename Sink>
void postDocument(Sink& sink, const DocumentPosting& p, double costOfSales)
{
    sink.add(kCash, p.cash);
    sink.add(sink.has(kBank) ? kBank : kCash, p.bank);
    sink.add(sink.has(kMobile) ? kMobile : kCash, p.mobile);
    sink.add(kReceivables, p.receivables);
    // Service revenue to its own account, or with the sales where the chart lacks one.
    const bool ownServices = sink.has(kServiceIncome);
    sink.add(kSales, ownServices ? p.sales - p.services : p.sales);
    if (ownServices)
        sink.add(kServiceIncome, p.services);
    sink.add(kSalesTax, p.salesTax);
    sink.add(kUnearned, p.unearned);
    if (costOfSales != 0.0) {
        sink.add(kCostOfSales, costOfSales);
        sink.add(kEquity, costOfSales);
    }
}

template <typename Sink>
void postBill(Sink& sink, const ExpenseBill& bill)
{
    // A code the chart lacks (kept from a peer or a backup) is booked nowhere: the trial balance
    // names it.
    const QString& expenseCode = bill.expense_account_code;
    const double net = bill.total_amount - bill.tax_amount;
    if (expenseCode == kInventory)
        sink.post(kEquity, net, 0.0); // goods bought into stock are already in the stock value
    else
        sink.add(expenseCode, net);
    if (std::abs(bill.tax_amount) > 0.001)
        sink.add(kSalesTax, -bill.tax_amount);
    const double paid = bill.status == QLatin1String("paid")
        ? bill.total_amount
        : std::min(std::max(bill.amount_paid, 0.0), bill.total_amount);
    // What debit notes settled left no money account: it stays on payables for the return's
    // journal to take.
    const double money = std::max(paid - std::max(bill.credit_offset, 0.0), 0.0);
    if (money > 0.001) {
        // Money leaves a cash, bank or other asset account. A bill received with its goods names
        // payables as its account until it is paid; paying it must not draw on payables again.
        const QString from = sink.hasDebitNatured(bill.paid_from_account_code)
            ? bill.paid_from_account_code
            : sink.settlementAccount(bill.payment_method);
        sink.add(from, -money);
    }
    const double owed = std::max(bill.total_amount - money, 0.0);
    if (owed > 0.001)
        sink.add(kPayables, owed);
}

// Only salary actually paid out is an expense; drafts are still being prepared.
bool isPaidPayroll(const PayrollRecord& p)
{
    return p.status == QLatin1String("paid") && p.net_pay + p.deductions > 0.001;
}

template <typename Sink>
void postPayroll(Sink& sink, const PayrollRecord& p)
{
    sink.add(kSalaries, p.net_pay + p.deductions);
    sink.add(kBank, -p.net_pay);
    sink.add(kPayrollAccount, p.deductions);
}

// Inventory is the stock value, which already holds every quantity and cost change a journal on it
// records (a count, a write-off, a return): its lines stand against equity.
QString journalLineCode(const JournalLine& line)
{
    return line.account_code == kInventory ? kEquity : line.account_code;
}

// What the goods of one document cost: the costs its lines carry, and the lines written before
// costs were kept at their item's cost price now (a line of no item costs nothing).
double documentCost(const FinancialDocument& doc, const DocumentPosting& p, int costDirection,
                    const QHash<QString, double>& itemCost)
{
    double cost = p.costOfSales;
    DocumentPosting::forEachUncostedLine(doc, costDirection, [&](const QString& itemId, double quantity) {
        cost += quantity * itemCost.value(itemId, 0.0);
    });
    return cost;
}

// What the quantities sold on lines without a cost of their own cost at their items' prices now.
double costOf(const QHash<QString, double>& uncostedQuantities, const QHash<QString, double>& itemCost)
{
    double cost = 0;
    for (auto it = uncostedQuantities.cbegin(); it != uncostedQuantities.cend(); ++it)
        cost += it.value() * itemCost.value(it.key(), 0.0);
    return cost;
}

QHash<QString, double> costByItem(const QList<InventoryItem>& items)
{
    QHash<QString, double> out;
    out.reserve(items.size());
    for (const InventoryItem& item : items)
        out.insert(item.id, std::max(item.cost_price, 0.0));
    return out;
}

// The local day a stored time names; invalid when it does not read.
QDate localDayOf(const QString& iso)
{
    const QDateTime at = QDateTime::fromString(iso.trimmed(), Qt::ISODateWithMs);
    return at.isValid() ? at.toLocalTime().date() : QDate();
}

// The income statement as a sink of the posting rules: every amount that reaches an income,
// cost-of-sales or expense account of the chart is taken into the period of the record it comes
// from, under the line the record's kind gives it. Amounts to other accounts are not profit.
class ProfitTally
{
public:
    enum class Source { Receipt, Invoice, Return, Bill, Payroll, Journal };

    ProfitTally(const Chart& chart, const QDate& from, const QDate& to)
        : chart(chart), from(from), to(to)
    {
    }

    // The record whose postings follow: its kind, its day and the label of its line.
    ProfitFigures& begin(Source s, const QDate& day, const QString& lineLabel = QString())
    {
        source = s;
        label = lineLabel;
        // A record whose date does not read counts in the period asked for.
        current = !day.isValid() ? &periods.within
            : day < from         ? &periods.before
            : day > to           ? &periods.after
                                 : &periods.within;
        return *current;
    }

    bool has(const QString& code) const { return chart.has(code); }
    const LedgerAccount* account(const QString& code) const { return chart.find(code); }
    bool hasDebitNatured(const QString& code) const { return chart.hasDebitNatured(code); }
    QString settlementAccount(const QString& method) const { return chart.settlementAccount(method); }

    void add(const QString& code, double amount)
    {
        const LedgerAccount* account = chart.find(code);
        if (!account || amount == 0.0)
            return;
        const QString& type = account->account_type;
        if (type == QLatin1String("Income"))
            income(*account, amount);
        else if (type == QLatin1String("COGS") || type == QLatin1String("Expense"))
            cost(*account, amount, type == QLatin1String("COGS"));
    }

    void post(const QString& code, double debit, double credit)
    {
        const LedgerAccount* account = chart.find(code);
        if (account)
            add(code, debitNatured(*account) ? debit - credit : credit - debit);
    }

    ProfitPeriods periods;

private:
    QString accountLabel(const LedgerAccount& a) const { return a.code + QStringLiteral(" · ") + a.name; }

    void income(const LedgerAccount& account, double amount)
    {
        ProfitFigures& f = *current;
        switch (source) {
        case Source::Receipt:
            f.receiptSales += amount;
            return;
        case Source::Invoice:
            f.invoiceSales += amount;
            return;
        case Source::Return:
            f.returns -= amount;
            return;
        default:
            f.otherIncomeLines[label.isEmpty() ? accountLabel(account) : label] += amount;
            return;
        }
    }

    void cost(const LedgerAccount& account, double amount, bool ofSales)
    {
        ProfitFigures& f = *current;
        switch (source) {
        case Source::Receipt:
        case Source::Invoice:
        case Source::Return:
            f.costOfGoodsSold += amount;
            return;
        case Source::Payroll:
            f.payroll += amount;
            f.payrollLabel = accountLabel(account);
            return;
        case Source::Bill:
            if (ofSales) {
                // Stock billed straight to the cost of sales, under its account's own line.
                f.costLines[accountLabel(account)] += amount;
                return;
            }
            f.expenseLines[label] += amount;
            return;
        default:
            (ofSales ? f.costLines : f.expenseLines)[label.isEmpty() ? accountLabel(account) : label] += amount;
            return;
        }
    }

    const Chart& chart;
    QDate from;
    QDate to;
    Source source = Source::Journal;
    QString label;
    ProfitFigures* current = nullptr;
};

// A bill's line on the statement: the account it lands on under the chart's own name, never the
// name the bill was written with (a code the chart lacks lands on no line).
QString billLineLabel(const ProfitTally& tally, const ExpenseBill& bill)
{
    const LedgerAccount* account = tally.account(bill.expense_account_code);
    return account ? account->code + QStringLiteral(" · ") + account->name : QString();
}

// A record's share of the income statement, as the chart posts it.
void tallyBill(ProfitTally& tally, const ExpenseBill& bill)
{
    ProfitFigures& f = tally.begin(ProfitTally::Source::Bill,
                                   QDate::fromString(bill.expense_date, QStringLiteral("yyyy-MM-dd")),
                                   billLineLabel(tally, bill));
    f.inputVat += bill.tax_amount;
    postBill(tally, bill);
}

void tallyPayroll(ProfitTally& tally, const PayrollRecord& pay)
{
    tally.begin(ProfitTally::Source::Payroll, localDayOf(pay.paid_at));
    postPayroll(tally, pay);
}

void tallyJournal(ProfitTally& tally, const JournalEntry& entry)
{
    const QDate day = QDate::fromString(entry.entry_date.left(10), QStringLiteral("yyyy-MM-dd"));
    for (const JournalLine& line : entry.lines) {
        tally.begin(ProfitTally::Source::Journal, day);
        tally.post(journalLineCode(line), line.debit, line.credit);
    }
}

using DocumentPoster = std::function<void(Chart&, const QHash<QString, double>&, ProfitTally*)>;

// The whole chart; postDocuments adds what the documents post. With periods, the income statement
// of from..to is read in the same pass from the same records (postDocuments feeds it the documents).
QList<LedgerAccount> chartWithBalances(const VaultCore& store, const QString& tenantId, TrialBalanceCheck* check,
                                       const DocumentPoster& postDocuments, ProfitPeriods* periods = nullptr,
                                       const QDate& from = QDate(), const QDate& to = QDate())
{
    if (check)
        *check = TrialBalanceCheck();
    if (periods)
        *periods = ProfitPeriods();
    Chart chart(store.getLedgerAccounts(tenantId, true));
    if (chart.accounts.isEmpty())
        return {};
    std::optional<ProfitTally> tally;
    if (periods)
        tally.emplace(chart, from, to);
    for (LedgerAccount& a : chart.accounts)
        a.balance = a.opening_balance;

    // Opening balances that do not balance among themselves stand against opening equity; the
    // equity account's own opening balance counts, so balanced openings add nothing.
    const double opening = chart.signedOpeningSum();
    if (std::abs(opening) > 0.005)
        chart.add(kEquity, opening);

    // Every item, inactive ones too: a sale of an item since retired still cost what it cost.
    const QList<InventoryItem> items = store.getInventoryItems(tenantId, false);
    postDocuments(chart, costByItem(items), tally ? &*tally : nullptr);

    // Debt brought forward is a receivable from the start, repaid by the repayment receipts.
    for (const Customer& c : store.getCustomers(tenantId)) {
        if (c.opening_debt > 0.001) {
            chart.add(kReceivables, c.opening_debt);
            chart.add(kEquity, c.opening_debt);
        }
    }

    // Stock on hand is the inventory, counted once: purchases received into stock and stock-count
    // corrections are already in it. A count below 0 (units sold beyond it) lowers it, as it lowers
    // the stock valuation: the cost of those units is already in the cost of sales.
    double stockValue = 0.0;
    for (const InventoryItem& item : items) {
        if (item.is_active && item.track_inventory && item.stock_qty != 0.0 && item.cost_price > 0.0)
            stockValue += item.stock_qty * item.cost_price;
    }
    if (std::abs(stockValue) > 0.001) {
        chart.add(kInventory, stockValue);
        chart.add(kEquity, stockValue);
    }

    for (const Vendor& v : store.getVendors(tenantId)) {
        if (std::abs(v.opening_balance) > 0.001) {
            chart.add(kPayables, v.opening_balance);
            chart.add(kEquity, -v.opening_balance);
        }
    }

    for (const ExpenseBill& stored : store.getExpensesAndBills(tenantId, QString())) {
        if (stored.status == QLatin1String("void"))
            continue;
        const ExpenseBill bill = BooksCurrency::billInBooks(stored);
        postBill(chart, bill);
        if (tally)
            tallyBill(*tally, bill);
    }

    for (const PayrollRecord& p : store.getPayrollRecords(tenantId))
        if (isPaidPayroll(p)) {
            postPayroll(chart, p);
            if (tally)
                tallyPayroll(*tally, p);
        }

    for (const JournalEntry& entry : store.getJournalEntries(tenantId)) {
        for (const JournalLine& line : entry.lines)
            chart.post(journalLineCode(line), line.debit, line.credit);
        if (tally)
            tallyJournal(*tally, entry);
    }

    // Whatever is left between debits and credits is reported, never booked to equity.
    if (check)
        *check = chart.check();
    if (periods)
        *periods = tally->periods;
    return chart.accounts;
}

} // namespace

QList<LedgerAccount> VaultCore::computeChartOfAccountsWithBalances(const QString& tenantId,
                                                                   TrialBalanceCheck* check) const
{
    return chartWithBalances(*this, tenantId, check, [&](Chart& chart, const QHash<QString, double>& itemCost,
                                                         ProfitTally*) {
        for (const FinancialDocument& doc : getDocuments(tenantId, QString())) {
            int direction = 0;
            const DocumentPosting p = DocumentPosting::of(doc, &direction);
            postDocument(chart, p, documentCost(doc, p, direction, itemCost));
        }
    });
}

QList<LedgerAccount> VaultCore::computeChartOfAccountsFromKeptTotals(const QString& tenantId) const
{
    DocumentPosting totals;
    QHash<QString, double> uncosted;
    if (!keptDocumentTotals(tenantId, &totals, &uncosted))
        return computeChartOfAccountsWithBalances(tenantId);
    return chartWithBalances(*this, tenantId, nullptr,
                             [&](Chart& chart, const QHash<QString, double>& itemCost, ProfitTally*) {
                                 postDocument(chart, totals, totals.costOfSales + costOf(uncosted, itemCost));
                             });
}

QList<LedgerAccount> VaultCore::computeChartOfAccountsFromKeptTotals(const QString& tenantId, const QDate& from,
                                                                     const QDate& to, ProfitPeriods* periods) const
{
    // The documents' share of each period from the kept rows, by the time each document was made;
    // the other records are read once for the chart and the periods together.
    std::array<DocumentPosting, 3> shares;
    std::array<QHash<QString, double>, 3> uncosted;
    if (!keptDocumentShares(tenantId, from, to, &shares, &uncosted)) {
        if (periods)
            *periods = computeProfitFigures(tenantId, from, to);
        return computeChartOfAccountsWithBalances(tenantId);
    }
    return chartWithBalances(
        *this, tenantId, nullptr,
        [&](Chart& chart, const QHash<QString, double>& itemCost, ProfitTally* tally) {
            const QDate days[3] = {from.addDays(-1), from, to.addDays(1)};
            for (std::size_t i = 0; i < shares.size(); ++i) {
                const double cost = shares[i].costOfSales + costOf(uncosted[i], itemCost);
                postDocument(chart, shares[i], cost);
                if (tally) {
                    // A period's sales as one figure: the kept rows do not tell receipts from invoices.
                    tally->begin(ProfitTally::Source::Invoice, days[i]).outputVat += shares[i].salesTax;
                    postDocument(*tally, shares[i], cost);
                }
            }
        },
        periods, from, to);
}

ProfitPeriods VaultCore::computeProfitFiguresFromKeptTotals(const QString& tenantId, const QDate& from,
                                                            const QDate& to) const
{
    ProfitPeriods periods;
    if (computeChartOfAccountsFromKeptTotals(tenantId, from, to, &periods).isEmpty())
        return computeProfitFigures(tenantId, from, to);
    return periods;
}

ProfitPeriods VaultCore::computeProfitFigures(const QString& tenantId, const QDate& from, const QDate& to) const
{
    const QString tenant = tenantOr(tenantId);
    // A business without a chart of its own yet reads its profit by the default chart, as the one
    // it gets on opening.
    QList<LedgerAccount> accounts = getLedgerAccounts(tenant, true);
    if (accounts.isEmpty())
        accounts = defaultChartAccounts();
    const Chart chart(accounts);
    ProfitTally tally(chart, from, to);
    const QHash<QString, double> itemCost = costByItem(getInventoryItems(tenant, false));

    using Source = ProfitTally::Source;
    for (const FinancialDocument& doc : getDocuments(tenant, QString())) {
        int direction = 0;
        const DocumentPosting p = DocumentPosting::of(doc, &direction);
        if (p.sales == 0.0 && p.salesTax == 0.0 && direction == 0)
            continue;
        const bool creditNote = doc.doc_type == QLatin1String("credit_note");
        ProfitFigures& f = tally.begin(creditNote ? Source::Return
                                           : doc.doc_type == QLatin1String("receipt") ? Source::Receipt
                                                                                      : Source::Invoice,
                                       localDayOf(doc.created_at));
        f.outputVat += p.salesTax;
        if (!creditNote && doc.discount_amt != 0.0)
            f.discounts += BooksCurrency::toBooks(doc.discount_amt, BooksCurrency::storedRate(doc));
        postDocument(tally, p, documentCost(doc, p, direction, itemCost));
    }
    for (const ExpenseBill& bill : getExpensesAndBills(tenant, QString()))
        if (bill.status != QLatin1String("void"))
            tallyBill(tally, BooksCurrency::billInBooks(bill));
    for (const PayrollRecord& pay : getPayrollRecords(tenant))
        if (isPaidPayroll(pay))
            tallyPayroll(tally, pay);
    for (const JournalEntry& entry : getJournalEntries(tenant))
        tallyJournal(tally, entry);
    return tally.periods;
}

} // namespace zuvenika
