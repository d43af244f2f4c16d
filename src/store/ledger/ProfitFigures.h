#pragma once

#include <QString>

#include <map>

namespace zuvenika {

// The income statement of one period, read from the same postings as the chart of accounts, so
// that every statement, tile and studio tells one profit: a sale counts in the period of its
// document, settled or not; goods bought for stock are stock until they are sold.
struct ProfitFigures
{
    // Net of VAT. Receipts at the counter, invoices and debit notes (settled or not), and credit
    // notes (a positive amount, taken off).
    double receiptSales = 0;
    double invoiceSales = 0;
    double returns = 0;
    // Each sold line's quantity times its unit cost when sold, less what returns put back on the shelf.
    double costOfGoodsSold = 0;
    // Other costs of sales by "code · name": bills and journals booked to cost-of-sales accounts.
    std::map<QString, double> costLines;
    // Paid salaries (net pay and deductions), and the line of the account they land on.
    double payroll = 0;
    QString payrollLabel;
    // Bills, expenses and journals booked to expense accounts, by their line label.
    std::map<QString, double> expenseLines;
    // Journals (and bills) on income accounts: revenue a schedule recognises, other income.
    std::map<QString, double> otherIncomeLines;
    // Output VAT of the sales (credit notes taken off) and input VAT of the bills.
    double outputVat = 0;
    double inputVat = 0;
    // Discounts given on the sales (a memo, already out of their totals).
    double discounts = 0;

    double netSales() const { return receiptSales + invoiceSales - returns; }
    double costOfSales() const { return costOfGoodsSold + sumOf(costLines); }
    double grossProfit() const { return netSales() - costOfSales(); }
    double otherIncome() const { return sumOf(otherIncomeLines); }
    double expenses() const { return payroll + sumOf(expenseLines); }
    double netProfit() const { return grossProfit() + otherIncome() - expenses(); }
    // Below 0 it is a credit.
    double vatPayable() const { return outputVat - inputVat; }

    static double sumOf(const std::map<QString, double>& lines)
    {
        double sum = 0;
        for (const auto& [label, amount] : lines)
            sum += amount;
        return sum;
    }
};

// One period's figures with what fell before and after it, from one reading of the records: the
// three together are every dated posting (a record whose date does not read counts in the period).
struct ProfitPeriods
{
    ProfitFigures before;
    ProfitFigures within;
    ProfitFigures after;
};

} // namespace zuvenika
