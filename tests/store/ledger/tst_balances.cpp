// Balances derived from the records: the postings of sales, credits, repayments, bills, paid
// payroll, stock and journals to their accounts; inventory counted once; the debit-natured and
// credit-natured totals agreeing, and a difference that the records cannot place reported, not
// booked to equity.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "TempStore.h"

#include "store/customers/Customer.h"
#include "store/ledger/ExpenseBill.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/payroll/PayrollRecord.h"
#include "store/sales/PosReturnItem.h"
#include "store/stock/StockCountLine.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/ledger/Vendor.h"

#include <QMap>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The record builders below stamp this tenant and balances() computes for the same one, so a
// record given another tenant would drop out of the balances under test.
const QString kTenant = QStringLiteral("t1");

// "1020=1160 4000=1000" as a map of code to balance.
QMap<QString, double> parseBalances(const QString& text)
{
    // Skipping empty parts turns "" into an empty map, which mismatch() reads as every account at
    // 0. Each pair needs its "=": without one, kv.at(1) is out of range. A code written twice
    // keeps its last value.
    QMap<QString, double> out;
    for (const QString& pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(u'=');
        out.insert(kv.at(0), kv.at(1).toDouble());
    }
    return out;
}

// Empty when every account holds what is expected and all others hold 0; otherwise what differs.
QString mismatch(const QList<LedgerAccount>& accounts, const QString& expectedText)
{
    // Compares in both directions and collects all differences before returning, so one failing
    // run shows the whole wrong posting, for instance money on 1010 that was expected on 1020.
    const QMap<QString, double> expected = parseBalances(expectedText);
    QStringList problems;
    for (const LedgerAccount& a : accounts) {
        // A code left out of the expected text counts as 0, so a stray posting to an unlisted
        // account is caught as well.
        const double want = expected.value(a.code, 0.0);
        if (std::abs(a.balance - want) > 1e-6)
            problems << QStringLiteral("%1 is %2, expected %3").arg(a.code).arg(a.balance, 0, 'f', 2).arg(want, 0, 'f', 2);
    }
    // The loop above sees only accounts that were returned. An expected code missing from the
    // result, even one expected at 0, is found here.
    for (const QString& code : expected.keys()) {
        if (std::none_of(accounts.begin(), accounts.end(), [&](const LedgerAccount& a) { return a.code == code; }))
            problems << code + QStringLiteral(" is not in the result");
    }
    return problems.join(QStringLiteral("; "));
}

// The subtotal is derived, so grand 1160 with tax 160 posts 1000 to sales. Metadata is raw JSON
// text and stays empty when a row has nothing to say beyond the plain fields.
FinancialDocument document(const QString& type, const QString& status, double grand, double tax,
                           const QString& method, const QString& metadata = QString())
{
    // Static, so ids keep rising across tests and data rows, and two documents saved in one test
    // never share an id or a number. The id must be built first: it raises the counter that the
    // number then reuses.
    static int serial = 0;
    FinancialDocument d;
    d.id = QStringLiteral("doc-%1").arg(++serial);
    d.tenant_id = kTenant;
    d.doc_type = type;
    d.doc_number = QStringLiteral("N-%1").arg(serial);
    d.status = status;
    d.subtotal = grand - tax;
    d.tax_total = tax;
    d.grand_total = grand;
    d.payment_method = method;
    d.metadata = metadata;
    return d;
}

// The amounts are fixed at 1000 plus 160 tax. No id is set, so a test that refers to its bill
// later must give it one.
ExpenseBill bill(const QString& status, double amountPaid, const QString& expenseCode, const QString& paidFrom)
{
    ExpenseBill b;
    b.tenant_id = kTenant;
    b.record_type = "bill";
    b.status = status;
    b.total_amount = 1160;
    b.tax_amount = 160;
    b.subtotal = 1000;
    b.amount_paid = amountPaid;
    b.expense_account_code = expenseCode;
    b.paid_from_account_code = paidFrom;
    // Matters when the paying account cannot be used: the rows paid from 1999 or 2000 then expect
    // the money to leave 1020, the account this method settles on.
    b.payment_method = "M-Pesa";
    return b;
}

// The id doubles as name and SKU. The price is twice the cost, so stock wrongly valued at selling
// price would show: 10 units at cost 50 must give 500, not 1000.
InventoryItem item(const QString& id, double qty, double cost, bool tracked = true, bool active = true)
{
    InventoryItem i = makeItem(kTenant, id, id, qty, cost * 2, cost);
    i.sku = id;
    i.track_inventory = tracked;
    i.is_active = active;
    return i;
}

// One debit and one credit of the same amount, so the entry balances in itself. A difference in
// the trial balance can then come only from a code that the chart cannot place.
JournalEntry journal(const QString& debitCode, const QString& creditCode, double amount)
{
    JournalEntry e;
    e.tenant_id = kTenant;
    e.lines = {JournalLine{debitCode, QString(), amount, 0.0, QString()},
               JournalLine{creditCode, QString(), 0.0, amount, QString()}};
    return e;
}

// The figures must agree with each other: 48000 + 2000 gives a gross of 50000, and less 5000
// deductions a net pay of 45000. The expected postings use all three of gross, net and deductions.
PayrollRecord payroll(const QString& id, const QString& status)
{
    PayrollRecord p;
    p.id = id;
    p.tenant_id = kTenant;
    p.staff_member_id = "s-1";
    p.staff_name = "Wanjiru";
    p.pay_period = "2026-12";
    p.basic_salary = 48000;
    p.allowances = 2000;
    p.deductions = 5000;
    p.net_pay = 45000;
    p.status = status;
    return p;
}

} // namespace

// Each test writes records through the store, has the balances computed and compares the entire
// chart with a short text of expected codes. Qt Test runs the private slots, pairs a slot with the
// _data slot of the same name, and calls init() and cleanup() around each data row, so no row sees
// the records of another. The members above the slots are helpers, not tests. Balances are signed
// by the account's nature, so a negative figure means the account stands on its opposite side.
class TstBalances : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Valid only between init() and cleanup(), since the pointer is null outside them.
    VaultCore& store() { return t->store(); }

    VaultDatabase& whole() { return t->whole(); }

    // Pass a check to receive the totals, the difference and the unplaced codes along with the
    // accounts.
    QList<LedgerAccount> balances(TrialBalanceCheck* check = nullptr)
    {
        return store().computeChartOfAccountsWithBalances(kTenant, check);
    }

    // A failed check in here returns only from this helper. The test is marked as failed, but its
    // caller runs on with the account unchanged.
    void setAccount(const QString& code, double opening, bool active = true)
    {
        // The loop takes a copy, so the changes reach the store only through the upsert. The other
        // fields of the account go back as they were read.
        for (LedgerAccount a : store().getLedgerAccounts(kTenant, false)) {
            if (a.code == code) {
                a.opening_balance = opening;
                a.is_active = active;
                QVERIFY(store().upsertLedgerAccount(a, false));
                return;
            }
        }
        // Reached when no account has the code, so a mistyped code fails the test instead of
        // leaving it to run on the default chart.
        QFAIL("no such account");
    }

private slots:
    // The order matters: the store must be open before the chart is written, and without the chart
    // there would be no accounts for the records to post to.
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        QVERIFY(store().ensureDefaultChartOfAccounts(kTenant));
    }
    // Runs after a failed test too, so the store is dropped before the next init() makes a new
    // one.
    void cleanup() { t.reset(); }

    void defaultChartWithoutRecordsIsAllZero()
    {
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        // The size and the two end codes pin the default chart and its order. openingBalances()
        // relies on that order when it picks an account by position.
        QCOMPARE(accounts.size(), 25);
        QCOMPARE(accounts.first().code, QStringLiteral("1000"));
        QCOMPARE(accounts.last().code, QStringLiteral("6900"));
        QVERIFY2(mismatch(accounts, "").isEmpty(), qPrintable(mismatch(accounts, "")));
        QVERIFY(check.balanced());

        // A tenant without a chart gets an empty list, not an error.
        QVERIFY(store().computeChartOfAccountsWithBalances("no-accounts").isEmpty());
        // Closing comes last because the store cannot be read afterwards; a closed store must also
        // answer with an empty list.
        t->store().close();
        QVERIFY(store().computeChartOfAccountsWithBalances(kTenant).isEmpty());
    }

    void openingBalances_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<double>("equity");
        QTest::addColumn<QString>("expected");
        // Cash of 10000 has nothing against it, so equity takes the 10000 that makes the two sides
        // agree.
        QTest::newRow("cash only") << 10000.0 << 0.0 << "1000=10000 3000=10000";
        // Openings that already balance add nothing to equity.
        QTest::newRow("cash against equity") << 10000.0 << 10000.0 << "1000=10000 3000=10000";
        // The correction works downwards too: 10000 of assets against 12000 of equity differs by
        // -2000, and 12000 - 2000 leaves equity at 10000.
        QTest::newRow("equity above cash") << 10000.0 << 12000.0 << "1000=10000 3000=10000";
    }
    void openingBalances()
    {
        QFETCH(double, cash);
        QFETCH(double, equity);
        QFETCH(QString, expected);
        setAccount("1000", cash);
        setAccount("3000", equity);
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY2(mismatch(accounts, expected).isEmpty(), qPrintable(mismatch(accounts, expected)));
        QVERIFY(check.balanced());
        // The opening balances themselves are returned as stored.
        QCOMPARE(accounts.at(11).code, QStringLiteral("3000"));
        // The 2000 taken off in the last row must show in the balance alone. Writing it back into
        // opening_balance would change what the user entered.
        QCOMPARE(accounts.at(11).opening_balance, equity);
    }

    // In the expected text, accounts from 1000, 5000 and 6000 up count on the debit side, those
    // from 2000, 3000 and 4000 up on the credit side. A row balances when both sums agree:
    // 1020=1160 against 4000=1000 plus 2100=160.
    void documents_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("grand");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("expected");
        const QString sale = QStringLiteral("1020=1160 4000=1000 2100=160");
        QTest::newRow("paid receipt by M-Pesa") << "receipt" << "paid" << 1160.0 << 160.0 << "M-Pesa" << "" << sale;
        // A receipt is itself proof of payment, so the full 1160 is posted as money even though
        // the status is not "paid".
        QTest::newRow("receipt by mobile money, any status")
            << "receipt" << "issued" << 1160.0 << 160.0 << "Mobile Money" << "" << sale;
        QTest::newRow("paid invoice by bank")
            << "invoice" << "paid" << 1160.0 << 160.0 << "Bank Transfer" << "" << "1010=1160 4000=1000 2100=160";
        QTest::newRow("paid invoice in cash")
            << "invoice" << "paid" << 1160.0 << 160.0 << "Cash" << "" << "1000=1160 4000=1000 2100=160";
        // Only the 500 received goes to the card's account, 1010. The remaining 1160 - 500 = 660
        // is receivable, while sales and tax are posted in full whatever has been paid.
        QTest::newRow("invoice partly paid by card")
            << "invoice" << "unpaid" << 1160.0 << 160.0 << "Card" << R"({"amount_paid":500})"
            << "1010=500 1100=660 4000=1000 2100=160";
        // Nothing has been paid, so the whole 232 is owed by the customer, split into 200 of sales
        // and 32 of tax.
        QTest::newRow("debit note on credit")
            << "debit_note" << "unpaid" << 232.0 << 32.0 << "Credit" << "" << "1100=232 4000=200 2100=32";
        // Without a refund_method in the metadata no money has moved, so the credit comes off
        // receivables although the document's own payment method says Cash.
        QTest::newRow("credit note") << "credit_note" << "paid" << 116.0 << 16.0 << "Cash" << ""
                                     << "4000=-100 2100=-16 1100=-116";
        // A refund paid back in money leaves the money account it was paid from; one set against
        // the customer's account stays on receivables.
        QTest::newRow("refund in cash") << "credit_note" << "paid" << 116.0 << 16.0 << "Cash"
                                        << R"({"refund_method":"Cash"})" << "4000=-100 2100=-16 1000=-116";
        QTest::newRow("refund by M-Pesa") << "credit_note" << "paid" << 116.0 << 16.0 << "M-Pesa"
                                          << R"({"refund_method":"M-Pesa"})" << "4000=-100 2100=-16 1020=-116";
        QTest::newRow("refund by card") << "credit_note" << "paid" << 116.0 << 16.0 << "Card"
                                        << R"({"refund_method":"Card"})" << "4000=-100 2100=-16 1010=-116";
        // The raw string needs its own delimiter, j, because the text holds a closing bracket
        // followed by a quote, which would end a plain raw string early.
        QTest::newRow("refund to the customer's account")
            << "credit_note" << "paid" << 116.0 << 16.0 << "Credit Account ('Deni' Offset)"
            << R"j({"refund_method":"Credit Account ('Deni' Offset)"})j" << "4000=-100 2100=-16 1100=-116";
        // Matching the method must ignore letter case and surrounding spaces. Otherwise this text
        // would be taken for money and 116 would leave a money account.
        QTest::newRow("refund on credit, in other case")
            << "credit_note" << "paid" << 116.0 << 16.0 << " ON CREDIT " << R"({"refund_method":" ON CREDIT "})"
            << "4000=-100 2100=-16 1100=-116";
        // Counted once, by the credit note: credit held in the wallet is owed there, not off receivables.
        QTest::newRow("credit note into the wallet")
            << "credit_note" << "paid" << 100.0 << 0.0 << "Cash" << R"({"settlement_mode":"credit_wallet"})"
            << "4000=-100 2400=100";
        // Only the money received: what credit notes offset stays receivable until their own posting.
        QTest::newRow("invoice settled by credit, part in cash")
            << "invoice" << "paid" << 1160.0 << 160.0 << "Cash" << R"({"amount_paid":160,"credit_applied":1000})"
            << "1000=160 1100=1000 4000=1000 2100=160";
        // The debt was recognised earlier, so neither sales nor tax moves: 300 comes in and
        // receivables fall by 300. They end below zero here only because no opening debt is stored
        // in this row.
        QTest::newRow("opening debt repayment")
            << "receipt" << "paid" << 300.0 << 0.0 << "M-Pesa" << R"({"is_debt_repayment":true})" << "1020=300 1100=-300";
        // A prepayment is owed to the customer until it is spent: it stands on unearned revenue, and
        // the sale it later pays draws from there instead of bringing money in.
        QTest::newRow("wallet top-up, owed until spent")
            << "receipt" << "paid" << 1500.0 << 0.0 << "M-Pesa" << R"({"is_wallet_topup":true})" << "1020=1500 2400=1500";
        // No top-up is stored in this row, so 2400 goes to -1160. The credit side still sums to 0
        // (-1160 + 1000 + 160), matching a debit side without any money.
        QTest::newRow("sale paid from the wallet, owed no more")
            << "receipt" << "paid" << 1160.0 << 160.0 << "wallet" << "" << "2400=-1160 4000=1000 2100=160";
        // These types post nothing, even when marked paid with an amount and a method. The type
        // also serves as the row's name.
        for (const char* type : {"quote", "proforma_invoice", "purchase_order", "delivery_note", "grn",
                                 "financial_statement"})
            QTest::newRow(type) << type << "paid" << 1160.0 << 160.0 << "Cash" << "" << "";
        // Void overrides the rest: the amount and the cash method are still on the document, yet
        // no account moves.
        QTest::newRow("void invoice") << "invoice" << "void" << 1160.0 << 160.0 << "Cash" << "" << "";
        QTest::newRow("void credit note") << "credit_note" << "void" << 116.0 << 16.0 << "Cash" << "" << "";
        QTest::newRow("draft invoice") << "invoice" << "draft" << 1160.0 << 160.0 << "Cash" << "" << "";
        // An invoice tied to a deferral schedule is not posted from the document at all, neither
        // its income nor its money.
        QTest::newRow("deferred invoice") << "invoice" << "paid" << 1160.0 << 160.0 << "Cash"
                                          << R"({"deferred_schedule_id":"sch-1"})" << "";
        // The key's presence is not enough. With an empty id the invoice must post like an
        // ordinary one, or its 1160 would vanish from the books.
        QTest::newRow("empty deferral is no deferral") << "invoice" << "paid" << 1160.0 << 160.0 << "Cash"
                                                       << R"({"deferred_schedule_id":""})"
                                                       << "1000=1160 4000=1000 2100=160";
    }
    void documents()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(double, grand);
        QFETCH(double, tax);
        QFETCH(QString, method);
        QFETCH(QString, metadata);
        QFETCH(QString, expected);
        QString error;
        // The error text is passed as the failure message, so a row refused by the store explains
        // itself before any balance is compared.
        QVERIFY2(store().saveDocument(document(type, status, grand, tax, method, metadata), false, &error),
                 qPrintable(error));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY2(mismatch(accounts, expected).isEmpty(), qPrintable(mismatch(accounts, expected)));
        // Checked for each row as well as the accounts: two matching mistakes in the expected text
        // and the posting could agree with each other, but they would still have to balance.
        QVERIFY(check.balanced());
    }

    // A sale of 5 at 100 with 16% tax (580), 2 of them brought back (232): the refund comes off the
    // money account the cashier paid it from, or off what the customer owes for an unpaid invoice.
    void aReturnRefundedInMoneyLeavesItsMoneyAccount_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("refundMethod");
        QTest::addColumn<QString>("expected");
        // Sale less refund on each account: cash 580 - 232 = 348, sales 500 - 200 = 300, tax 80 -
        // 32 = 48.
        QTest::newRow("cash") << "receipt" << "Cash" << "1000=348 4000=300 2100=48";
        // The sale was paid in cash but refunded by M-Pesa, so the two do not net: 580 stays in
        // cash and 1020 goes down by 232.
        QTest::newRow("M-Pesa") << "receipt" << "M-Pesa" << "1000=580 1020=-232 4000=300 2100=48";
        QTest::newRow("card") << "receipt" << "Card" << "1000=580 1010=-232 4000=300 2100=48";
        // No money moved either way, so the return lowers the debt from 580 to 348.
        QTest::newRow("unpaid invoice to the account")
            << "invoice" << "Credit Account ('Deni' Offset)" << "1100=348 4000=300 2100=48";
    }
    void aReturnRefundedInMoneyLeavesItsMoneyAccount()
    {
        QFETCH(QString, saleType);
        QFETCH(QString, refundMethod);
        QFETCH(QString, expected);
        // Ten in stock cover the sale of five. The expected texts name neither 1200 nor 3000, so
        // this item must add no stock value; giving it a cost would change each row.
        QVERIFY(store().upsertInventoryItem(makeItem(kTenant, "soap", "Soap", 10, 100), false));
        // The totals passed here must agree with the line added below: 5 × 100 = 500, plus 16% =
        // 80, makes 580.
        FinancialDocument sale = document(saleType, saleType == "receipt" ? "paid" : "unpaid", 580, 80,
                                          saleType == "receipt" ? "Cash" : "Credit");
        DocumentLineItem line;
        line.item_id = "soap";
        line.name = "Soap";
        line.quantity = 5;
        line.unit_price = 100;
        line.tax_rate = 16;
        sale.line_items = {line};
        QVERIFY(store().saveDocument(sale, false));
        // The returned line gives no price or tax, so the store has to work out the note's total
        // itself: 2 × 100 = 200, plus 32 tax, is the 232 checked below.
        PosReturnItem back;
        back.item_id = "soap";
        back.name = "Soap";
        back.quantity = 2;
        FinancialDocument note;
        QString error;
        QVERIFY2(store().processPosReturn(kTenant, sale, {back}, refundMethod, "Wrong size", &note, &error),
                 qPrintable(error));
        QCOMPARE(note.grand_total, 232.0);
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY2(mismatch(accounts, expected).isEmpty(), qPrintable(mismatch(accounts, expected)));
        QVERIFY(check.balanced());
    }

    void settlementFallsBackToCashWithoutItsAccount()
    {
        // Bank transfers normally settle on 1010. With that account switched off the money must
        // land on 1000, because dropping it would leave the sale without its debit side.
        setAccount("1010", 0, false);
        QVERIFY(store().saveDocument(document("receipt", "paid", 1160, 160, "Bank Transfer"), false));
        const QList<LedgerAccount> accounts = balances();
        QVERIFY2(mismatch(accounts, "1000=1160 4000=1000 2100=160").isEmpty(),
                 qPrintable(mismatch(accounts, "1000=1160 4000=1000 2100=160")));
        // mismatch() looks only at accounts that are returned and at expected codes, so it would
        // not notice an inactive account listed at 0. This check does.
        QVERIFY(std::none_of(accounts.begin(), accounts.end(), [](const LedgerAccount& a) { return a.code == "1010"; }));
    }

    void bills_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("amountPaid");
        QTest::addColumn<QString>("expenseCode");
        QTest::addColumn<QString>("paidFrom");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("missing"); // the code the trial balance names as not in the chart
        // The bill's 1160 splits into 1000 of cost and 160 of input tax, which lowers the tax
        // owed. Of the total, 400 leaves 1010 and 760 stays payable.
        QTest::newRow("partly paid") << "partial" << 400.0 << "6100"
                                     << "1010"
                                     << "6100=1000 2100=-160 1010=-400 2000=760"
                                     << "";
        // The status decides here: the bill counts as paid in full, 1160, although its amount_paid
        // is 0.
        QTest::newRow("paid") << "paid" << 0.0 << "6100"
                              << "1010"
                              << "6100=1000 2100=-160 1010=-1160"
                              << "";
        // The payment is capped at the bill's total. Posting 5000 would take too much from 1010
        // and push payables to -3840.
        QTest::newRow("overpaid counts as paid") << "partial" << 5000.0 << "6100"
                                                 << "1010"
                                                 << "6100=1000 2100=-160 1010=-1160"
                                                 << "";
        // Kept as it came (from a peer or a backup): booked nowhere, never as rent; the trial
        // balance names it.
        QTest::newRow("unknown expense account") << "unpaid" << 0.0 << "6999"
                                                 << "1010"
                                                 << "2100=-160 2000=1160"
                                                 << "6999";
        // With 1999 not in the chart, the bill's M-Pesa method picks 1020. The unknown code is not
        // listed as missing, since the amount found a place.
        QTest::newRow("unknown paying account") << "paid" << 0.0 << "6100"
                                                << "1999"
                                                << "6100=1000 2100=-160 1020=-1160"
                                                << "";
        // Payables is where the money is owed, never where it is paid from.
        QTest::newRow("paid from payables") << "paid" << 0.0 << "6100"
                                            << "2000"
                                            << "6100=1000 2100=-160 1020=-1160"
                                            << "";
        // The fallback applies to the paid part alone: 400 leaves 1020 and the open 760 stays on
        // 2000.
        QTest::newRow("partly paid from payables") << "partial" << 400.0 << "6100"
                                                   << "2000"
                                                   << "6100=1000 2100=-160 1020=-400 2000=760"
                                                   << "";
        QTest::newRow("void") << "void" << 0.0 << "6100"
                              << "1010"
                              << ""
                              << "";
    }
    void bills()
    {
        QFETCH(QString, status);
        QFETCH(double, amountPaid);
        QFETCH(QString, expenseCode);
        QFETCH(QString, paidFrom);
        QFETCH(QString, expected);
        QFETCH(QString, missing);
        QVERIFY(store().upsertExpenseBill(bill(status, amountPaid, expenseCode, paidFrom), false));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY2(mismatch(accounts, expected).isEmpty(), qPrintable(mismatch(accounts, expected)));
        QCOMPARE(check.missing_codes, missing.isEmpty() ? QStringList() : QStringList{missing});
        // An unplaced code also means an unbalanced result. In the 6999 row the debit side is 0
        // and the credit side is 1160 - 160 = 1000, so the books are out by the cost that was not
        // booked.
        QCOMPARE(check.balanced(), missing.isEmpty());
    }

    void onlyPaidPayrollIsPosted_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("expected");
        // The gross of 50000 is the cost, the net of 45000 leaves the bank, and the 5000 deducted
        // is still owed to others on 2200.
        QTest::newRow("paid") << "paid" << "6200=50000 1010=-45000 2200=5000";
        QTest::newRow("draft") << "draft" << "";
        // A missing status must not be read as paid, or unfinished payroll would reach the books.
        QTest::newRow("no status") << "" << "";
    }
    void onlyPaidPayrollIsPosted()
    {
        QFETCH(QString, status);
        QFETCH(QString, expected);
        QVERIFY(store().upsertPayrollRecord(payroll("p1", status), false));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY2(mismatch(accounts, expected).isEmpty(), qPrintable(mismatch(accounts, expected)));
        QVERIFY(check.balanced());
    }

    // One item meets all the conditions and gives 10 × 50 = 500; each of the others fails one. No
    // record explains where the stock came from, so equity carries the other side.
    void stockOnHandIsInventoryAgainstEquity()
    {
        QVERIFY(store().upsertInventoryItem(item("counted", 10, 50), false));
        // This item and the inactive one would each add another 500 if their flags were ignored.
        QVERIFY(store().upsertInventoryItem(item("untracked", 10, 50, false), false));
        QVERIFY(store().upsertInventoryItem(item("inactive", 10, 50, true, false), false));
        QVERIFY(store().upsertInventoryItem(item("empty", 0, 50), false));
        QVERIFY(store().upsertInventoryItem(item("no-cost", 10, 0), false));
        const QList<LedgerAccount> accounts = balances();
        QVERIFY2(mismatch(accounts, "1200=500 3000=500").isEmpty(), qPrintable(mismatch(accounts, "1200=500 3000=500")));
    }

    void goodsBilledIntoStockAreCountedOnce_data()
    {
        QTest::addColumn<double>("payment");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<double>("offset");
        // Inventory shows 4 × 25 = 100 from the stock itself. Adding the bill's 100 on top would
        // give 200, with equity wrongly making up the difference.
        QTest::newRow("unpaid") << 0.0 << "1200=100 2100=-16 2000=116" << 0.0;
        QTest::newRow("partly paid in cash") << 50.0 << "1200=100 2100=-16 2000=66 1000=-50" << 0.0;
        QTest::newRow("paid in cash") << 116.0 << "1200=100 2100=-16 1000=-116" << 0.0;
        // A debit note's offset is no money: it stays on payables for the return's journal to take.
        QTest::newRow("settled in part by a debit note") << 0.0 << "1200=100 2100=-16 2000=116" << 50.0;
        // Only the 50 in cash lowers payables, 116 - 50 = 66. Taking off the offset as well would
        // leave 16 and count it again once the return's journal is posted.
        QTest::newRow("by a debit note and in cash") << 50.0 << "1200=100 2100=-16 2000=66 1000=-50" << 50.0;
    }
    void goodsBilledIntoStockAreCountedOnce()
    {
        QFETCH(double, payment);
        QFETCH(QString, expected);
        QFETCH(double, offset);
        // Four units received at 25 and their supplier bill booked to inventory, owed to payables
        // until paid, as a goods receipt leaves it.
        QVERIFY(store().upsertInventoryItem(item("received", 4, 25), false));
        ExpenseBill b = bill("unpaid", 0, "1200", "2000");
        // The id is needed because the payment below finds the bill by it.
        b.id = "goods-bill";
        b.total_amount = 116;
        b.tax_amount = 16;
        b.subtotal = 100;
        // The offset stands in both fields: amount_paid holds whatever has settled the bill, and
        // credit_offset tells how much of that was not money.
        b.amount_paid = offset;
        b.credit_offset = offset;
        if (offset > 0)
            b.status = "partial";
        QVERIFY(store().upsertExpenseBill(b, false));
        // Paying through the store, after the bill is saved, lets the cash method choose account
        // 1000. The bill itself names 2000, which is never paid from.
        if (payment > 0)
            QVERIFY(store().recordBillPayment(kTenant, "goods-bill", payment, "Cash", QString()));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY2(mismatch(accounts, expected).isEmpty(), qPrintable(mismatch(accounts, expected)));
        QVERIFY(check.balanced());
    }

    void stockCountCorrectionIsCountedOnce()
    {
        QVERIFY(store().upsertInventoryItem(item("counted", 10, 50), false));
        // The count finds 8 where the records say 10, so 2 × 50 = 100 is lost.
        StockCountLine line;
        line.item_id = "counted";
        line.system_qty = 10;
        line.counted_qty = 8;
        line.unit_cost = 50;
        QString error;
        QVERIFY2(store().commitPhysicalStockTake(kTenant, {line}, "Year-end count", nullptr, &error), qPrintable(error));
        // The shrinkage is a cost; the stock on hand already shows the two units gone.
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        // Equity stays at the 500 held before the count: 400 still on the shelf plus 100 of cost.
        // Taking the correction off inventory a second time would show 300.
        QVERIFY2(mismatch(accounts, "1200=400 5000=100 3000=500").isEmpty(),
                 qPrintable(mismatch(accounts, "1200=400 5000=100 3000=500")));
        QVERIFY(check.balanced());
    }

    // A variant counted short: the item's stock (its variants' total) and the inventory account move
    // together, the shrinkage at the item's cost.
    void aVariantCountIsCountedOnce()
    {
        // The item's own quantity of 10 must equal the sum of its variants, 4 and 6, the last
        // value in each initializer below.
        InventoryItem shirt = item("shirt", 10, 50);
        shirt.variants = {ProductVariant{"v-s", "Small", "", "", 80, 0, 0, 0, 4},
                          ProductVariant{"v-l", "Large", "", "", 80, 0, 0, 0, 6}};
        QVERIFY(store().upsertInventoryItem(shirt, false));
        // No unit cost is given on this line, so the loss has to be valued at the item's cost: 3
        // missing × 50 = 150.
        StockCountLine line;
        line.item_id = "shirt";
        line.variant_id = "v-s";
        line.system_qty = 4;
        line.counted_qty = 1;
        QString error;
        QVERIFY2(store().commitPhysicalStockTake(kTenant, {line}, "", nullptr, &error), qPrintable(error));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        // Seven shirts remain in total, 1 small and 6 large, so inventory is 7 × 50 = 350 and
        // equity keeps the original 500.
        QVERIFY2(mismatch(accounts, "1200=350 5000=150 3000=500").isEmpty(),
                 qPrintable(mismatch(accounts, "1200=350 5000=150 3000=500")));
        QVERIFY(check.balanced());
    }

    // Any journal on inventory, not only a count's, records a change the stock value already holds.
    void aManualJournalOnInventoryIsNotCountedTwice()
    {
        QVERIFY(store().upsertInventoryItem(item("kept", 6, 50), false));
        // The entry credits inventory with 100, yet 1200 must stay at 6 × 50 = 300, the value of
        // the stock on hand. Equity becomes 300 + 100 = 400, what was held before the loss.
        JournalEntry e = journal("6600", "1200", 100);
        e.source = "manual";
        QVERIFY(store().upsertJournalEntry(e, false));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY2(mismatch(accounts, "1200=300 6600=100 3000=400").isEmpty(),
                 qPrintable(mismatch(accounts, "1200=300 6600=100 3000=400")));
        QVERIFY(check.balanced());
    }

    void openingDebtRepaymentReducesReceivables()
    {
        Customer c;
        c.id = "c-1";
        c.tenant_id = kTenant;
        c.name = "Baraka Stores";
        c.opening_debt = 800;
        // The customer must be stored first, since the payment is recorded against the id.
        QVERIFY(store().upsertCustomer(c, false));
        QVERIFY(store().recordCustomerDebtPayment(kTenant, "c-1", 300, "Cash", "REF-1"));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        // The opening debt of 800 stands against equity and stays there. The payment only moves
        // 300 of it from receivables to cash.
        QVERIFY2(mismatch(accounts, "1100=500 1000=300 3000=800").isEmpty(),
                 qPrintable(mismatch(accounts, "1100=500 1000=300 3000=800")));
        QVERIFY(check.balanced());
    }

    // A debt brought forward with no asset behind it turns equity negative, so the two credit-side
    // balances cancel out and agree with a debit side of 0.
    void supplierOpeningBalanceIsPayable()
    {
        Vendor v;
        v.tenant_id = kTenant;
        v.name = "Bidco";
        v.opening_balance = 2500;
        QVERIFY(store().upsertVendor(v, false));
        const QList<LedgerAccount> accounts = balances();
        QVERIFY2(mismatch(accounts, "2000=2500 3000=-2500").isEmpty(), qPrintable(mismatch(accounts, "2000=2500 3000=-2500")));
    }

    // The first entry moves value between two debit accounts, +250 and -250. The second raises a
    // debit and a credit account together, so a credit line adds to 2500 but takes away from 1000.
    void journalLinesFollowTheAccountsNature()
    {
        QVERIFY(store().upsertJournalEntry(journal("6500", "1000", 250), false));
        QVERIFY(store().upsertJournalEntry(journal("1010", "2500", 1000), false));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY2(mismatch(accounts, "6500=250 1000=-250 1010=1000 2500=1000").isEmpty(),
                 qPrintable(mismatch(accounts, "6500=250 1000=-250 1010=1000 2500=1000")));
        QVERIFY(check.balanced());
    }

    void unplacedAmountsAreReportedNotBookedToEquity_data()
    {
        QTest::addColumn<QString>("inactiveCode");
        QTest::addColumn<QString>("expected");
        // Debit total minus credit total. In the first row only the credit to cash is placed,
        // giving -250. In the second, debits are 1160 - 250 = 910 and credits 160, a difference of
        // 750: the 1000 of sales without an account less the 250 of the lost journal debit.
        QTest::addColumn<double>("difference");
        QTest::addColumn<QString>("missing");
        // A journal line to a code the chart does not have.
        QTest::newRow("unknown journal code") << "" << "1000=-250" << -250.0 << "6999";
        // A sale while the sales account is switched off.
        QTest::newRow("inactive sales account") << "4000" << "1000=-250 1020=1160 2100=160" << 750.0 << "4000 6999";
    }
    void unplacedAmountsAreReportedNotBookedToEquity()
    {
        QFETCH(QString, inactiveCode);
        QFETCH(QString, expected);
        QFETCH(double, difference);
        QFETCH(QString, missing);
        if (!inactiveCode.isEmpty()) {
            // Switched off before the sale is saved, so the receipt's money and tax are placed but
            // its 1000 of sales is not.
            setAccount(inactiveCode, 0, false);
            QVERIFY(store().saveDocument(document("receipt", "paid", 1160, 160, "M-Pesa"), false));
        }
        QVERIFY(store().upsertJournalEntry(journal("6999", "1000", 250), false));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY2(mismatch(accounts, expected).isEmpty(), qPrintable(mismatch(accounts, expected)));
        QVERIFY(!check.balanced());
        QCOMPARE(check.difference, difference);
        QCOMPARE(check.debit_total - check.credit_total, difference);
        // The codes are compared as one joined text, so their order counts: 4000 comes before
        // 6999.
        QCOMPARE(check.missing_codes.join(u' '), missing);
    }

    void aFullSetOfBooksBalances()
    {
        // These openings alone leave 20000 + 150000 - 60000 = 110000 for equity to take up.
        setAccount("1000", 20000);
        setAccount("1500", 150000);
        setAccount("2500", 60000);
        Customer c;
        c.id = "c-1";
        c.tenant_id = kTenant;
        c.name = "Baraka Stores";
        c.opening_debt = 4000;
        QVERIFY(store().upsertCustomer(c, false));
        Vendor v;
        v.tenant_id = kTenant;
        v.name = "Bidco";
        v.opening_balance = 7500;
        QVERIFY(store().upsertVendor(v, false));
        // The quantities and costs give values such as 40.25 × 130.1 = 5236.525, finer than a
        // cent. Rounding one side and not the other would show as a difference.
        QVERIFY(store().upsertInventoryItem(item("unga", 120, 95.5), false));
        QVERIFY(store().upsertInventoryItem(item("sugar", 40.25, 130.1), false));
        QVERIFY(store().saveDocument(document("receipt", "paid", 3480.4, 480.06, "M-Pesa"), false));
        QVERIFY(store().saveDocument(document("invoice", "partial", 11600, 1600, "Cheque", R"({"amount_paid":3333.33})"),
                                     false));
        QVERIFY(store().saveDocument(document("credit_note", "paid", 580, 80, "Cash"), false));
        QVERIFY(store().recordCustomerDebtPayment(kTenant, "c-1", 1500, "Bank", "REF"));
        QVERIFY(store().upsertExpenseBill(bill("partial", 999.99, "6300", "1000"), false));
        // A bill booked to inventory with no matching stock item: the books must balance even
        // though the stock value does not rise with it.
        QVERIFY(store().upsertExpenseBill(bill("unpaid", 0, "1200", "2000"), false));
        QVERIFY(store().upsertPayrollRecord(payroll("p1", "paid"), false));
        // Stored beside the paid record to show that a draft does not disturb the totals.
        QVERIFY(store().upsertPayrollRecord(payroll("p2", "draft"), false));
        QVERIFY(store().upsertJournalEntry(journal("3100", "1000", 1234.56), false));

        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = balances(&check);
        QVERIFY(!accounts.isEmpty());
        // This test checks the totals, not individual accounts, so the difference is printed with
        // six decimals to help trace a failure.
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference, 'f', 6)));
        QVERIFY(check.missing_codes.isEmpty());
        // Guards against an empty success, since two totals of 0 would also agree. The opening
        // balance on 1500 is 150000 by itself.
        QVERIFY(check.debit_total > 150000);
        // Compares the two totals directly, so the test does not rest on balanced() alone.
        QVERIFY(std::abs(check.debit_total - check.credit_total) < 1e-6);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it;
// without that the class's meta-object code would be missing at link time.
ZUVENIKA_TEST_GUILESS_MAIN(TstBalances)
#include "tst_balances.moc"
