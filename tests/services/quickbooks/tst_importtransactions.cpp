// The tabular import of transaction lists and bank statements: document types and statuses, bills
// and expenses, statement payments and deposits, numbers made from what the batch holds across
// tables and files, and one date order per date column.
#include "TestRegistry.h"

#include "ImportTableText.h"
#include "QuickBooksImporterTestAccess.h"
#include "core/Clock.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Also the format label the batch is expected to list, which numbersAcrossTables compares.
const QString kStatementLabel = QStringLiteral("Microsoft Excel (.XLSX)");

// Adds one table to the batch and keeps what is already there, so several calls on one batch stand
// for several tables of one import. The name export.csv passed here is the one the expected
// warnings begin with.
void readInto(QuickBooksImportBatch& batch, const QString& text, const QString& account = QStringLiteral("1010"))
{
    QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(tableOf(text), QStringLiteral("export.csv"),
                                                            QStringLiteral("KES"), account, batch, kStatementLabel);
}

// Builds the line describeBatch is expected to give for a document with a single line item:
// quantity 1, the full amount as price, no tax. The default texts and the fixed hour 10:00 are
// what the import fills in itself. A partly paid invoice has one more part, which the case
// appends.
QString document(const QString& type, const QString& number, const QString& status, const QString& customer,
                 const QString& amount, const QString& line = QStringLiteral("Imported Line Item"),
                 const QString& date = QStringLiteral("2024-01-31"), const QString& notes = QString())
{
    return QStringList{"document",
                       type,
                       number,
                       status,
                       customer,
                       amount,
                       QStringLiteral("%1 1x%2 tax 0").arg(line, amount),
                       date + "T10:00:00Z",
                       "notes=" + notes}
        .join(" | ");
}

// Builds the expected line for a bill or expense. The defaults are what the import uses when the
// vendor, account or due date is blank. The bill date and the paying account 1010 are fixed, so a
// table compared through this helper must use 2024-01-31 and the default account of readInto.
QString bill(const QString& type, const QString& number, const QString& status, const QString& amount,
             const QString& paid, const QString& vendor = QStringLiteral("QuickBooks Supplier"),
             const QString& account = QStringLiteral("6600 Repairs, Maintenance & Misc"),
             const QString& due = QStringLiteral("2024-01-31"), const QString& notes = QString())
{
    return QStringList{"bill",
                       type,
                       number,
                       status,
                       vendor,
                       account,
                       "from 1010 Bank Transfer",
                       amount + " paid " + paid,
                       "2024-01-31 due " + due,
                       "notes=" + notes}
        .join(" | ");
}

} // namespace

// Each data row reads into a new batch, so made-up numbers start again from 1001, 101 or 1 in each
// case. Tests that look at what happens across tables reuse one batch on purpose.
class TstImportTransactions : public QObject
{
    Q_OBJECT

private slots:
    // The fixed day lies well away from the 2023 to 2024 range of the tables, so a date taken from
    // the clock shows at once as 2026-05-20.
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    void transactions_data()
    {
        // clang-format off
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("records");
        // A made number is 1001 plus the documents already in the batch, whatever their prefix:
        // the invoice finds none and gets 1001, the receipt finds one and gets 1002. The third row
        // keeps its own CS-7. Blank name and memo cells in the second row give the default
        // customer and line text.
        QTest::newRow("numbers made from the batch")
            << "Transaction Type|Date|Num|Name|Memo|Amount\n"
               "Invoice|2024-01-31||Jane Wanjiku|Rice|1,160.00\nSales Receipt|2024-01-31|||| 500\n"
               "Cash Sale|2024-01-31|CS-7|Walk-in||20"
            << QStringList{document("invoice", "QBO-INV-1001", "sent", "Jane Wanjiku", "1160", "Rice", "2024-01-31", "Rice"),
                           document("receipt", "QBO-RCP-1002", "paid", "QuickBooks Customer", "500"),
                           document("receipt", "CS-7", "paid", "Walk-in", "20")};
        // The paid part is the amount less the open balance: 1000 - 400 gives partial with 600
        // paid, 1000 - 1000 gives sent, 1000 - 0 gives paid. With 999.995 open only 0.005 is paid,
        // too little to count as a partial payment.
        QTest::newRow("invoice statuses by open balance")
            << "Transaction Type|Date|Num|Name|Amount|Open Balance\n"
               "Invoice|2024-01-31|INV-1|Jane|1,000|400\nInvoice|2024-01-31|INV-2|Jane|1,000|1,000\n"
               "Invoice|2024-01-31|INV-3|Jane|1,000|0\nInvoice|2024-01-31|INV-4|Jane|1,000|999.995"
            << QStringList{document("invoice", "INV-1", "partial", "Jane", "1000") + " | {\"amount_paid\":600}",
                           document("invoice", "INV-2", "sent", "Jane", "1000"),
                           document("invoice", "INV-3", "paid", "Jane", "1000"),
                           document("invoice", "INV-4", "sent", "Jane", "1000")};
        // Only a plain invoice gets its status from the open balance; the proforma and the credit
        // note with 40 open stay sent. Purchase orders, also when written LPO, have their own
        // prefix and the party Supplier. The running number is shared, so it goes from 1001 to
        // 1007 across both prefixes.
        QTest::newRow("document types")
            << "Transaction Type|Date|Amount|Open Balance\n"
               "Proforma Invoice|2024-01-31|100|40\nEstimate|2024-01-31|100|\nPurchase Order|2024-01-31|100|\n"
               "Credit Note|2024-01-31|100|40\nDelivery Note|2024-01-31|100|\nDebit Note|2024-01-31|100|\n"
               "LPO|2024-01-31|100|"
            << QStringList{document("proforma_invoice", "QBO-RCP-1001", "sent", "QuickBooks Customer", "100"),
                           document("quote", "QBO-RCP-1002", "sent", "QuickBooks Customer", "100"),
                           document("purchase_order", "QBO-LPO-1003", "sent", "Supplier", "100"),
                           document("credit_note", "QBO-RCP-1004", "sent", "QuickBooks Customer", "100"),
                           document("delivery_note", "QBO-RCP-1005", "sent", "QuickBooks Customer", "100"),
                           document("debit_note", "QBO-RCP-1006", "sent", "QuickBooks Customer", "100"),
                           document("purchase_order", "QBO-LPO-1007", "sent", "Supplier", "100")};
        // A missing column is not an open balance of zero, which would make the invoice paid.
        QTest::newRow("an invoice without an open-balance column")
            << "Transaction Type|Date|Amount\nInvoice|2024-01-31|100"
            << QStringList{document("invoice", "QBO-INV-1001", "sent", "QuickBooks Customer", "100")};
        // Made numbers are 101 plus the bills held, and B-2 counts too, so the next one is 103. A
        // bill follows its open balance: 5000 - 2000 gives 3000 paid. Expenses, checks and
        // purchases are paid in full whatever the balance says, as the rows with 700 and 5 open
        // show. A bill payment is stored as a bill. A blank due date becomes the bill date.
        QTest::newRow("bills and expenses")
            << "Transaction Type|Date|Num|Name|Account|Memo|Amount|Open Balance|Due Date\n"
               "Bill|2024-01-31||Rift Valley Millers|||5,000|5,000|2024-02-29\n"
               "Bill|2024-01-31|B-2||||5,000|2,000|\nExpense|2024-01-31|||||700|700|\n"
               "Check|2024-01-31|||||300||\nCheque|2024-01-31|||||310|5|\nPurchase|2024-01-31|||||250||\n"
               "Bill Payment|2024-01-31|||||100|0|"
            << QStringList{bill("bill", "QBO-BILL-101", "unpaid", "5000", "0", "Rift Valley Millers",
                                "6600 Repairs, Maintenance & Misc", "2024-02-29"),
                           bill("bill", "B-2", "partial", "5000", "3000"),
                           bill("expense", "QBO-EXPENSE-103", "paid", "700", "700"),
                           bill("expense", "QBO-EXPENSE-104", "paid", "300", "300"),
                           bill("expense", "QBO-EXPENSE-105", "paid", "310", "310"),
                           bill("expense", "QBO-EXPENSE-106", "paid", "250", "250"),
                           bill("bill", "QBO-BILL-107", "paid", "100", "100")};
        // The first row has an account name, which is kept and given a code; the second has none,
        // so the account comes from the memo. Without an open-balance column the bill counts as
        // unpaid and the expense as paid.
        QTest::newRow("a bill's own account name and the code from its words")
            << "Transaction Type|Date|Account|Memo|Amount\nBill|2024-01-31|Office Supplies|Toner|4,500\n"
               "Expense|2024-01-31||KPLC token|1,200"
            << QStringList{bill("bill", "QBO-BILL-101", "unpaid", "4500", "0", "QuickBooks Supplier",
                                "6400 Office Supplies", "2024-01-31", "Toner"),
                           bill("expense", "QBO-EXPENSE-102", "paid", "1200", "1200", "QuickBooks Supplier",
                                "6100 Utilities, Power & Internet", "2024-01-31", "KPLC token")};
        // Rows drop out for several reasons: a type that is not imported, no type, an amount of 0
        // or as small as 0.001, an amount that is no number (1.2.3), or a type cell that begins
        // with Total.
        QTest::newRow("rows not imported")
            << "Transaction Type|Date|Amount\nPayment|2024-01-31|100\nJournal Entry|2024-01-31|100\n"
               "Deposit|2024-01-31|100\nTransfer|2024-01-31|100\nInvoice|2024-01-31|0\nInvoice|2024-01-31|0.001\n"
               "|2024-01-31|100\nInvoice|2024-01-31|1.2.3\nTotal Invoice|2024-01-31|100"
            << QStringList{};
        // A blank date falls back to the clock, unlike a date that has text but cannot be read,
        // which drops its row.
        QTest::newRow("an empty date is today")
            << "Transaction Type|Date|Amount\nInvoice||100"
            << QStringList{document("invoice", "QBO-INV-1001", "sent", "QuickBooks Customer", "100",
                                    "Imported Line Item", "2026-05-20")};
        // clang-format on
    }
    void transactions()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, records);
        QuickBooksImportBatch batch;
        readInto(batch, table);
        QCOMPARE(describeBatch(batch), records);
        // No tax is split off an imported amount, so subtotal and total must agree. Both loops run
        // over whatever the batch holds and do nothing for the case that imports no rows.
        for (const FinancialDocument& d : batch.documents) {
            QCOMPARE(d.payment_method, QStringLiteral("Bank Transfer"));
            QCOMPARE(d.currency, QStringLiteral("KES"));
            QCOMPARE(d.subtotal, d.grand_total);
            QCOMPARE(d.local_uuid, d.id);
        }
        for (const ExpenseBill& e : batch.expenseBills) {
            QCOMPARE(e.subtotal, e.total_amount);
            QCOMPARE(e.tax_amount, 0.0);
            // The vendor is known by name only; the import links no vendor record.
            QVERIFY(e.vendor_id.isEmpty());
        }
    }

    // A date that cannot be read is never taken as today's: its row is left out, and the batch's
    // warnings name the table, the row as the sheet numbers it, and the text; the rows around it
    // are read.
    void anUnreadableDateLeavesItsRowOut_data()
    {
        // clang-format off
        QTest::addColumn<QString>("table");
        // Documents and bills counted together, since the cases produce either kind.
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("warnings");
        // The heading is row 1, so the bad date in the second data row is reported as row 3. The
        // rows before and after it make the two that are kept.
        QTest::newRow("a date in words") << "Transaction Type|Date|Amount\nInvoice|2024-01-31|100\n"
                                            "Invoice|31 Febtember 2024|200\nInvoice|Feb 5, 2024|300"
                                         << 2 << QStringList{"export.csv, row 3: the date \"31 Febtember 2024\" cannot be read; "
                                                             "the row was left out."};
        // The form is readable but the day does not exist; it is not carried over into March.
        QTest::newRow("a day the month has not") << "Transaction Type|Date|Amount\nInvoice|Feb 30, 2024|200"
                                                 << 0 << QStringList{"export.csv, row 2: the date \"Feb 30, 2024\" cannot be "
                                                                     "read; the row was left out."};
        QTest::newRow("a word for a date") << "Transaction Type|Date|Amount\nInvoice|sometime|100"
                                           << 0 << QStringList{"export.csv, row 2: the date \"sometime\" cannot be read; "
                                                               "the row was left out."};
        // The bill's own date is fine, yet the unreadable due date drops the whole bill. A blank
        // due date would have taken the bill date instead.
        QTest::newRow("a bill's due date") << "Transaction Type|Date|Amount|Due Date\nBill|2024-01-31|100|next month"
                                           << 0 << QStringList{"export.csv, row 2: the date \"next month\" cannot be read; "
                                                               "the row was left out."};
        // Statement rows follow the same rule and the same row count as transaction rows.
        QTest::newRow("a statement line") << "Date|Details|Withdrawn\n2024-01-31|a|1\nmid-Jan|b|1"
                                          << 1 << QStringList{"export.csv, row 3: the date \"mid-Jan\" cannot be read; "
                                                              "the row was left out."};
        // clang-format on
    }
    void anUnreadableDateLeavesItsRowOut()
    {
        QFETCH(QString, table);
        QFETCH(int, kept);
        QFETCH(QStringList, warnings);
        QuickBooksImportBatch batch;
        readInto(batch, table);
        QCOMPARE(int(batch.documents.size() + batch.expenseBills.size()), kept);
        QCOMPARE(batch.warnings, warnings);
        // Today is fixed at 2026-05-20, so a kept document that had fallen back to the clock would
        // be caught here.
        for (const FinancialDocument& d : batch.documents)
            QVERIFY2(!d.created_at.startsWith(QStringLiteral("2026-05-20")), qPrintable(d.created_at));
    }

    void statements_data()
    {
        // clang-format off
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("records");
        // Money out becomes a paid expense. The description serves as payee, as notes and as the
        // source of the account, the time of day is dropped, and account 1020 makes the payment
        // method M-Pesa.
        QTest::newRow("mobile money payment")
            << "1020" << "Completion Time|Details|Paid In|Withdrawn\n2024-01-31 14:02:11|Merchant Payment to KPLC||1,200.00"
            << QStringList{"bill | expense | STM-EXP-1 | paid | Merchant Payment to KPLC | 6100 Utilities, Power & Internet | "
                           "from 1020 M-Pesa | 1200 paid 1200 | 2024-01-31 due 2024-01-31 | notes=Merchant Payment to KPLC"};
        // Money in becomes a journal entry, not a document: 3000 debited to the statement account
        // and 3000 credited to sales. The receipt number takes the place of a made STM-DEP number.
        QTest::newRow("deposit under its receipt number")
            << "1020"
            << "Receipt No.|Completion Time|Details|Paid In|Withdrawn\nQX12AB|2024-01-31 09:00:00|Funds received|3,000|"
            << QStringList{"journal | QX12AB | 2024-01-31 | bank_feed | Funds received | "
                           "1020 M-Pesa / Mobile Money Till Dr 3000 Cr 0 | 4000 Product & Retail Sales Revenue Dr 0 Cr 3000"};
        // With the in and out cells blank the sign of Amount decides: -250 is an expense of 250,
        // and 250 is a deposit. The zero line and the TOTAL line give nothing. An empty statement
        // account is read as 1010.
        QTest::newRow("one signed amount, empty statement account")
            << "" << "Date|Description|Money In|Money Out|Amount\n2024-01-31|Fuel|||-250\n2024-01-31|Sales|||250\n"
                     "2024-01-31|Nothing|||0\nTOTAL||||0"
            << QStringList{"bill | expense | STM-EXP-1 | paid | Fuel | 6300 Transport, Delivery & Fuel | "
                           "from 1010 Bank Transfer | 250 paid 250 | 2024-01-31 due 2024-01-31 | notes=Fuel",
                           "journal | STM-DEP-1 | 2024-01-31 | bank_feed | Sales | 1010 Business Bank Account Dr 250 Cr 0 | "
                           "4000 Product & Retail Sales Revenue Dr 0 Cr 250"};
        // The description has 12 + 48 = 60 characters. The payee keeps the first 48, which are the
        // 12 a's and 36 b's, while the notes keep all 60.
        QTest::newRow("a long description names the payee in 48 characters")
            << "1010" << "Date|Description|Withdrawn\n2024-01-31|" + QString(12, 'a') + QString(48, 'b') + "|100"
            << QStringList{"bill | expense | STM-EXP-1 | paid | " + QString(12, 'a') + QString(36, 'b')
                           + " | 6600 Repairs, Maintenance & Misc | from 1010 Bank Transfer | 100 paid 100 | "
                             "2024-01-31 due 2024-01-31 | notes="
                           + QString(12, 'a') + QString(48, 'b')};
        // The amount in brackets is taken as 35, and the 500 on the same line gives no deposit.
        QTest::newRow("money in and out on one line is the payment")
            << "1010" << "Date|Description|Paid In|Withdrawn\n2024-01-31|Bank charges|500|(35)"
            << QStringList{"bill | expense | STM-EXP-1 | paid | Bank charges | 6500 Bank & Mobile Money Charges | "
                           "from 1010 Bank Transfer | 35 paid 35 | 2024-01-31 due 2024-01-31 | notes=Bank charges"};
        // Banks' own words for the two columns: rent paid out and takings deposited, each its line.
        QTest::newRow("paid out and deposits, as banks head them")
            << "1010" << "Date|Description|Paid Out|Deposits\n2024-01-31|Shop rent|1,200.00|\n2024-01-31|Takings||800"
            << QStringList{"bill | expense | STM-EXP-1 | paid | Shop rent | 6000 Rent & Lease | "
                           "from 1010 Bank Transfer | 1200 paid 1200 | 2024-01-31 due 2024-01-31 | notes=Shop rent",
                           "journal | STM-DEP-1 | 2024-01-31 | bank_feed | Takings | 1010 Business Bank Account Dr 800 Cr 0 | "
                           "4000 Product & Retail Sales Revenue Dr 0 Cr 800"};
        QTest::newRow("withdrawals and credits")
            << "1010" << "Date|Description|Withdrawals|Credits\n2024-01-31|Bank charges|35|"
            << QStringList{"bill | expense | STM-EXP-1 | paid | Bank charges | 6500 Bank & Mobile Money Charges | "
                           "from 1010 Bank Transfer | 35 paid 35 | 2024-01-31 due 2024-01-31 | notes=Bank charges"};
        // The second line's debit is no number, so it gives no record. Account 2000 keeps its code
        // but gets the general bank account name, and the missing description is replaced by
        // Statement Entry.
        QTest::newRow("debit and credit columns, no description")
            << "2000" << "Value Date|Debit|Credit\n2024-01-31||1,500\n2024-01-31|abc|"
            << QStringList{"journal | STM-DEP-1 | 2024-01-31 | bank_feed | Statement Entry | "
                           "2000 Business Bank Account Dr 1500 Cr 0 | 4000 Product & Retail Sales Revenue Dr 0 Cr 1500"};
        // clang-format on
    }
    void statements()
    {
        QFETCH(QString, account);
        QFETCH(QString, table);
        QFETCH(QStringList, records);
        QuickBooksImportBatch batch;
        readInto(batch, table, account);
        QCOMPARE(describeBatch(batch), records);
        // A deposit entry has its debit line first and its credit line second, and the totals must
        // match them.
        for (const JournalEntry& j : batch.journalEntries) {
            QCOMPARE(j.total_debit, j.lines.at(0).debit);
            QCOMPARE(j.total_credit, j.lines.at(1).credit);
        }
    }

    // Numbers count what the batch holds, so they go on across the tables and files of one batch.
    void numbersAcrossTables()
    {
        // Documents, bills and journal entries are counted separately. Jane and Mary get opening
        // balances 1001 and 1002; Peter owes 0 and uses up no number, so the invoice is 1003 and
        // the receipt 1004.
        QuickBooksImportBatch batch;
        readInto(batch, "Customer|Open Balance\nJane|2,500\nPeter|0\nMary|300");
        readInto(batch, "Transaction Type|Date|Amount\nInvoice|2024-01-31|100\nBill|2024-01-31|50");
        // Called directly, not through readInto, to give this table another file name and format
        // label.
        QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(
            tableOf("Transaction Type|Date|Amount\nSales Receipt|2024-01-31|10\nExpense|2024-01-31|20"), "second.csv",
            "KES", "1010", batch, "QuickBooks Online / Desktop (.CSV)");
        // The batch already holds two bills, so the fuel payment is STM-EXP-3: statement numbers
        // use the same count of bills but start from 1, not 101. The two deposits count journal
        // entries, hence STM-DEP-1 here and STM-DEP-2 in the next table.
        readInto(batch, "Date|Details|Paid In|Withdrawn\n2024-01-31|Till|40|\n2024-01-31|Fuel||30");
        readInto(batch, "Date|Details|Deposit\n2024-01-31|Till|45");
        QStringList numbers;
        // Numbers are gathered by kind, not in the order they were read, and the expected list
        // follows that.
        for (const FinancialDocument& d : batch.documents)
            numbers << d.doc_number;
        for (const ExpenseBill& e : batch.expenseBills)
            numbers << e.ref_number;
        for (const JournalEntry& j : batch.journalEntries)
            numbers << j.entry_number;
        QCOMPARE(numbers,
                 (QStringList{"QBO-BAL-1001", "QBO-BAL-1002", "QBO-INV-1003", "QBO-RCP-1004", "QBO-BILL-101",
                              "QBO-EXPENSE-102", "STM-EXP-3", "STM-DEP-1", "STM-DEP-2"}));
        // Four tables came in under the first label, yet it is listed once; the labels stand in
        // the order they were first used.
        QCOMPARE(batch.detectedFormats,
                 (QStringList{kStatementLabel, QStringLiteral("QuickBooks Online / Desktop (.CSV)")}));
    }

    // One date order per column: a column that shows itself day first is read day first throughout;
    // any other keeps month first where a value reads both ways.
    void dateOrderPerColumn_data()
    {
        // clang-format off
        QTest::addColumn<QString>("table");
        // Each text is the expense date and the due date of one bill. Statement lines have no due
        // date of their own, so both are the same there.
        QTest::addColumn<QStringList>("dates");
        // 31 cannot be a month, so the column is day first and 03/04 is read as 3 April, 12/05 as
        // 12 May.
        QTest::newRow("a column that shows day first")
            << "Date|Details|Withdrawn\n31/01/2024|a|1\n03/04/2024|b|1\n12/05/2024|c|1"
            << QStringList{"2024-01-31 2024-01-31", "2024-04-03 2024-04-03", "2024-05-12 2024-05-12"};
        // No value has a part above 12, so nothing shows the order and 03/04 is 4 March.
        QTest::newRow("a column of values that read both ways")
            << "Date|Details|Withdrawn\n03/04/2024|a|1\n05/06/2024|b|1"
            << QStringList{"2024-03-04 2024-03-04", "2024-05-06 2024-05-06"};
        // 31/01 and 01/31 can each be read in one way only and both give 31 January. They
        // contradict each other, so the column is not day first and 03/04 falls back to 4 March.
        QTest::newRow("a column that shows both orders")
            << "Date|Details|Withdrawn\n31/01/2024|a|1\n01/31/2024|b|1\n03/04/2024|c|1"
            << QStringList{"2024-01-31 2024-01-31", "2024-01-31 2024-01-31", "2024-03-04 2024-03-04"};
        // 31/01 makes the Date column day first, so its 03/04 is 3 April. The Due Date column has
        // no such value, and the same text there is 4 March.
        QTest::newRow("the due date decided apart from the date")
            << "Transaction Type|Date|Amount|Due Date\nBill|31/01/2024|1|03/04/2024\nBill|03/04/2024|1|05/06/2024"
            << QStringList{"2024-01-31 2024-03-04", "2024-04-03 2024-05-06"};
        // The 30/06 that decides stands below the 05/06 it affects, which becomes 5 June. The
        // column has to be looked through before its first row is read.
        QTest::newRow("a due-date column that shows day first")
            << "Transaction Type|Date|Amount|Due Date\nBill|03/04/2024|1|05/06/2024\nBill|03/04/2024|1|30/06/2024"
            << QStringList{"2024-03-04 2024-06-05", "2024-03-04 2024-06-30"};
        // The column's order applies only to values written with slashes, including the two-digit
        // year in 03/04/24. Year-first dates, named months and the 14-digit form are read by their
        // own pattern, so 2024-02-03 stays 3 February.
        QTest::newRow("other forms in a day-first column")
            << "Date|Details|Withdrawn\n31/01/2024|a|1\n2024-02-03|b|1\n31 Jan 2024|c|1\n20240203120000|d|1\n"
               "Feb 5, 2024|e|1\n03/04/24|f|1\n2024-02-03T10:00:00Z|g|1"
            << QStringList{"2024-01-31 2024-01-31", "2024-02-03 2024-02-03", "2024-01-31 2024-01-31",
                           "2024-02-03 2024-02-03", "2024-02-05 2024-02-05", "2024-04-03 2024-04-03",
                           "2024-02-03 2024-02-03"};
        // If the Total line were consulted, its 31/01 would make the column day first and turn 4
        // March into 3 April.
        QTest::newRow("a Total row does not decide")
            << "Date|Details|Withdrawn\n03/04/2024|a|1\nTotal 31/01/2024||2" << QStringList{"2024-03-04 2024-03-04"};
        // clang-format on
    }
    void dateOrderPerColumn()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, dates);
        QuickBooksImportBatch batch;
        readInto(batch, table);
        QStringList got;
        // Every case uses bills or money paid out, so the bills alone give one entry per imported
        // row.
        for (const ExpenseBill& e : batch.expenseBills)
            got << e.expense_date + QLatin1Char(' ') + e.due_date;
        QCOMPARE(got, dates);
    }

    // Transaction documents and statement deposits take the same column decision.
    void dateOrderOfDocumentsAndDeposits()
    {
        // The two tables are decided separately: 13/02 settles the first, and 25/12, in the row
        // after the one checked, settles the second. Both checks look at 03/04, which must come
        // out as 3 April.
        QuickBooksImportBatch batch;
        readInto(batch, "Transaction Type|Date|Amount\nInvoice|13/02/2024|1\nInvoice|03/04/2024|1");
        readInto(batch, "Date|Details|Paid In\n03/04/2024|a|1\n25/12/2024|b|1");
        QCOMPARE(batch.documents.at(1).created_at, QStringLiteral("2024-04-03T10:00:00Z"));
        QCOMPARE(batch.journalEntries.at(0).entry_date, QStringLiteral("2024-04-03"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstImportTransactions)
#include "tst_importtransactions.moc"
