// The chart of accounts with balances derived on demand from the operational records (documents,
// customers' and suppliers' opening balances, stock, expenses and bills, paid payroll) and the
// journals. The full computation reads everything again on each call; the one from the kept totals
// takes the documents' share from the totals their writers keep.
#include "store/VaultDatabase.h"

#include "store/customers/Customer.h"
#include "store/ledger/ExpenseBill.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/DocumentPosting.h"
#include "store/ledger/LedgerAccount.h"
#include "store/payroll/PayrollRecord.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/ledger/Vendor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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
const QString kFallbackExpense = QStringLiteral("6000");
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

// Money received lands on its own kind of account, or on cash when the chart lacks that account.
void applyPosting(Chart& chart, const DocumentPosting& p)
{
    chart.add(kCash, p.cash);
    chart.add(chart.has(kBank) ? kBank : kCash, p.bank);
    chart.add(chart.has(kMobile) ? kMobile : kCash, p.mobile);
    chart.add(kReceivables, p.receivables);
    chart.add(kSales, p.sales);
    chart.add(kSalesTax, p.salesTax);
    chart.add(kUnearned, p.unearned);
}

void postBill(Chart& chart, const ExpenseBill& bill)
{
    const QString expenseCode = chart.has(bill.expense_account_code) ? bill.expense_account_code : kFallbackExpense;
    const double net = bill.total_amount - bill.tax_amount;
    if (expenseCode == kInventory)
        chart.post(kEquity, net, 0.0); // goods bought into stock are already in the stock value
    else
        chart.add(expenseCode, net);
    if (std::abs(bill.tax_amount) > 0.001)
        chart.add(kSalesTax, -bill.tax_amount);
    const double paid = bill.status == QLatin1String("paid")
        ? bill.total_amount
        : std::min(std::max(bill.amount_paid, 0.0), bill.total_amount);
    // What debit notes settled left no money account: it stays on payables for the return's
    // journal to take.
    const double money = std::max(paid - std::max(bill.credit_offset, 0.0), 0.0);
    if (money > 0.001) {
        // Money leaves a cash, bank or other asset account. A bill received with its goods names
        // payables as its account until it is paid; paying it must not draw on payables again.
        const QString from = chart.hasDebitNatured(bill.paid_from_account_code)
            ? bill.paid_from_account_code
            : chart.settlementAccount(bill.payment_method);
        chart.add(from, -money);
    }
    const double owed = std::max(bill.total_amount - money, 0.0);
    if (owed > 0.001)
        chart.add(kPayables, owed);
}

// The whole chart; postDocuments adds what the documents post.
QList<LedgerAccount> chartWithBalances(const VaultDatabase& store, const QString& tenantId, TrialBalanceCheck* check,
                                       const std::function<void(Chart&)>& postDocuments)
{
    if (check)
        *check = TrialBalanceCheck();
    Chart chart(store.getLedgerAccounts(tenantId, true));
    if (chart.accounts.isEmpty())
        return {};
    for (LedgerAccount& a : chart.accounts)
        a.balance = a.opening_balance;

    // Opening balances that do not balance among themselves stand against opening equity; the
    // equity account's own opening balance counts, so balanced openings add nothing.
    const double opening = chart.signedOpeningSum();
    if (std::abs(opening) > 0.005)
        chart.add(kEquity, opening);

    postDocuments(chart);

    // Debt brought forward is a receivable from the start, repaid by the repayment receipts.
    for (const Customer& c : store.getCustomers(tenantId)) {
        if (c.opening_debt > 0.001) {
            chart.add(kReceivables, c.opening_debt);
            chart.add(kEquity, c.opening_debt);
        }
    }

    // Stock on hand is the inventory, counted once: purchases received into stock and stock-count
    // corrections are already in it.
    double stockValue = 0.0;
    for (const InventoryItem& item : store.getInventoryItems(tenantId, true)) {
        if (item.track_inventory && item.stock_qty > 0.0 && item.cost_price > 0.0)
            stockValue += item.stock_qty * item.cost_price;
    }
    if (stockValue > 0.001) {
        chart.add(kInventory, stockValue);
        chart.add(kEquity, stockValue);
    }

    for (const Vendor& v : store.getVendors(tenantId)) {
        if (std::abs(v.opening_balance) > 0.001) {
            chart.add(kPayables, v.opening_balance);
            chart.add(kEquity, -v.opening_balance);
        }
    }

    for (const ExpenseBill& bill : store.getExpensesAndBills(tenantId, QString())) {
        if (bill.status != QLatin1String("void"))
            postBill(chart, bill);
    }

    // Only salary actually paid out is an expense; drafts are still being prepared.
    for (const PayrollRecord& p : store.getPayrollRecords(tenantId)) {
        if (p.status != QLatin1String("paid"))
            continue;
        const double gross = p.net_pay + p.deductions;
        if (gross > 0.001) {
            chart.add(kSalaries, gross);
            chart.add(kBank, -p.net_pay);
            chart.add(kPayrollAccount, p.deductions);
        }
    }

    for (const JournalEntry& entry : store.getJournalEntries(tenantId)) {
        for (const JournalLine& line : entry.lines) {
            // Inventory is the stock value, which already holds every quantity and cost change a
            // journal on it records (a count, a write-off, a return): its lines stand against equity.
            const QString code = line.account_code == kInventory ? kEquity : line.account_code;
            chart.post(code, line.debit, line.credit);
        }
    }

    // Whatever is left between debits and credits is reported, never booked to equity.
    if (check)
        *check = chart.check();
    return chart.accounts;
}

} // namespace

QList<LedgerAccount> VaultDatabase::computeChartOfAccountsWithBalances(const QString& tenantId,
                                                                        TrialBalanceCheck* check) const
{
    return chartWithBalances(*this, tenantId, check, [&](Chart& chart) {
        for (const FinancialDocument& doc : getDocuments(tenantId, QString()))
            applyPosting(chart, DocumentPosting::of(doc));
    });
}

QList<LedgerAccount> VaultDatabase::computeChartOfAccountsFromKeptTotals(const QString& tenantId) const
{
    DocumentPosting totals;
    if (!keptDocumentTotals(tenantId, &totals))
        return computeChartOfAccountsWithBalances(tenantId);
    return chartWithBalances(*this, tenantId, nullptr, [&](Chart& chart) { applyPosting(chart, totals); });
}

} // namespace zuvenika
