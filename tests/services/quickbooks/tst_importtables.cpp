// The import batch and the tabular import of lists: the header row found under a report title,
// the table kind from the header and the label, and accounts, customers (with their opening
// balances), suppliers and items read from their columns; bad tables add nothing and never fail.
#include "TestRegistry.h"

#include "ImportTableText.h"
#include "QuickBooksImporterTestAccess.h"
#include "RawSqlite.h"
#include "TempStore.h"
#include "core/Clock.h"

#include <QSet>
#include <QTest>
#include <QUuid>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The label handed to the parser and expected back unchanged; another spelling or case counts as
// another label.
const QString kCsv = QStringLiteral("QuickBooks Online / Desktop (.CSV)");

// Reads one table into a new batch. The text form has a bar between cells and a line break between
// rows. The label plays the part of the file or sheet name: it can decide the kind of table, and
// it appears in the warnings, so rows choose it with care.
QuickBooksImportBatch imported(const QString& label, const QString& text,
                               const QString& account = QStringLiteral("1010"))
{
    QuickBooksImportBatch batch;
    QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(tableOf(text), label, QStringLiteral("KES"), account, batch,
                                                            kCsv);
    return batch;
}

// Looks at labels and warnings as well as records, because a table that is too short must leave no
// trace of either.
bool emptyBatch(const QuickBooksImportBatch& b)
{
    return b.sourceFiles.isEmpty() && b.detectedFormats.isEmpty() && b.warnings.isEmpty() && b.ledgerAccounts.isEmpty()
        && b.customers.isEmpty() && b.vendors.isEmpty() && b.inventoryItems.isEmpty() && b.documents.isEmpty()
        && b.expenseBills.isEmpty() && b.journalEntries.isEmpty();
}

} // namespace

// Most tests pair a small table and a label with the lines describeBatch should give, and compare
// the warnings where skipped rows matter. The others check what those lines cannot show: ids,
// copies, labels, and that the database stays as it was. Rows sharing the same columns under
// different labels belong together, since they show when the label decides.
class TstImportTables : public QObject
{
    Q_OBJECT

private slots:
    // Set once for the class, so nothing that reads Clock depends on the real date;
    // cleanupTestCase clears it.
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    // Also the baseline for shortTables, which can only tell "nothing added" if a new batch passes
    // emptyBatch.
    void defaultBatchIsEmpty() { QVERIFY(emptyBatch(QuickBooksImportBatch())); }

    // Every record of a table has an id of its own; a copy of a batch lives on its own.
    void recordIdsAndCopies()
    {
        // Both customers have a balance above 0.01, so each also yields an opening balance
        // document. That gives two customers and two documents, four records in all.
        QuickBooksImportBatch batch = imported(QStringLiteral("customers.csv"),
                                               QStringLiteral("Customer|Phone|Email|Open Balance\n"
                                                              "Jane Wanjiku|0712 000111|jane@example.com|2,500.00\n"
                                                              "Peter Otieno|0733 222333||900"));
        QCOMPARE(batch.customers.size(), 2);
        QCOMPARE(batch.documents.size(), 2);
        // A set drops duplicates, so its size reaches four only if ids differ across customers and
        // documents as well as within each list.
        QSet<QString> ids;
        for (const Customer& c : batch.customers)
            ids << c.id;
        for (int i = 0; i < batch.documents.size(); ++i) {
            const FinancialDocument& d = batch.documents.at(i);
            // Document i can be matched with customer i only because both rows have a balance; a
            // customer without one would shift the documents.
            ids << d.id;
            QCOMPARE(d.local_uuid, d.id);
            QCOMPARE(d.customer_phone, batch.customers.at(i).phone);
            QCOMPARE(d.currency, QStringLiteral("KES"));
            // An opening balance is taken whole, with no tax split off.
            QCOMPARE(d.subtotal, d.grand_total);
            // Parsing does not know the tenant, so the field is still empty at this stage.
            QVERIFY(d.tenant_id.isEmpty());
        }
        QCOMPARE(ids.size(), 4);
        // QUuid::fromString accepts ids with or without braces, so the brace needs a check of its
        // own; the null test catches text that is no UUID.
        for (const QString& id : ids)
            QVERIFY2(!QUuid::fromString(id).isNull() && !id.startsWith(QLatin1Char('{')), qPrintable(id));
        QCOMPARE(batch.documents.at(0).customer_email, QStringLiteral("jane@example.com"));

        // Qt's lists share their data until one side writes. The new vendor and the changed name
        // must therefore show up in the copy and leave the first batch alone.
        QuickBooksImportBatch copy = batch;
        QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(tableOf("Vendor|Phone\nRift Valley Millers|0720"),
                                                                "vendors.csv", "KES", "1010", copy,
                                                                "Microsoft Excel (.XLSX)");
        copy.customers[0].name = QStringLiteral("Changed");
        QCOMPARE(copy.vendors.size(), 1);
        QCOMPARE(batch.vendors.size(), 0);
        QCOMPARE(batch.customers.at(0).name, QStringLiteral("Jane Wanjiku"));
        QCOMPARE(batch.detectedFormats, QStringList{kCsv});
        // Labels keep the order in which they were first seen.
        QCOMPARE(copy.detectedFormats, (QStringList{kCsv, QStringLiteral("Microsoft Excel (.XLSX)")}));
    }

    // A label is recorded once, however many tables carry it, exactly as written.
    void formatLabelsOnce()
    {
        QuickBooksImportBatch batch;
        const QList<QStringList> table = tableOf(QStringLiteral("Customer|Phone\nJane|0712"));
        // Four passes over the same table: the CSV label twice, the Excel one, and the CSV label
        // in upper case. That makes three distinct labels but four customers, since only labels
        // are held once and records are not.
        for (const QString& label : {kCsv, QStringLiteral("Microsoft Excel (.XLSX)"), kCsv, kCsv.toUpper()})
            QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(table, "a.csv", "KES", "1010", batch, label);
        QCOMPARE(batch.detectedFormats, (QStringList{kCsv, QStringLiteral("Microsoft Excel (.XLSX)"), kCsv.toUpper()}));
        // The method the parser's labels must agree with is called directly here: a label already
        // in the list changes nothing.
        batch.addDetectedFormat(kCsv);
        QCOMPARE(batch.detectedFormats.size(), 3);
        QCOMPARE(batch.customers.size(), 4);
    }

    void lists_data()
    {
        // clang-format off
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("warnings");
        // The header is the third line, below a title and an empty row, and neither of those may
        // become a customer. The empty balance gives no invoice.
        QTest::newRow("report title and a blank line above the header")
            << "Customer Balance Detail.csv"
            << "Customer Balance Detail\n\nCustomer|Phone|Email|Open Balance\nJane Wanjiku|0712 000111|jane@example.com|"
            << QStringList{"customer | Jane Wanjiku | 0712 000111 | jane@example.com | "}
            << QStringList{};
        // A row with a phone but no name is skipped and counted, while the spaces around "Baraka
        // Stores" are trimmed.
        QTest::newRow("customers named in a client column")
            << "clients.csv" << "Client|Mobile\nAcme Traders|0722 111222\n|0733 000000\n  Baraka Stores  |"
            << QStringList{"customer | Acme Traders | 0722 111222 |  | ", "customer | Baraka Stores |  |  | "}
            << QStringList{"1 row of clients.csv not imported: no customer name"};
        // Only Jane's 2,500.00 becomes an invoice. Peter's 0.01 is not above the limit, Mary's
        // -300 is negative, and Joy's 1.2.3 does not read as a number. All four are still imported
        // as customers, and none of this causes a warning.
        QTest::newRow("opening balances above 0.01 only")
            << "customers.csv"
            << "Customer|Phone|Email|Tax ID|Open Balance\nJane|0712|j@example.com|A001|2,500.00\nPeter|0733|||0.01\n"
               "Mary|0744|||-300\nJoy||||1.2.3"
            << QStringList{"customer | Jane | 0712 | j@example.com | A001", "customer | Peter | 0733 |  | ",
                           "customer | Mary | 0744 |  | ",       "customer | Joy |  |  | ",
                           balanceInvoice("QBO-BAL-1001", "Jane", "2500")}
            << QStringList{};
        // Total rows are recognised whatever their case, with leading spaces or a final colon, and
        // "Total Sales" goes with them. They are dropped without a warning, unlike rows that lack
        // a name.
        QTest::newRow("TOTAL and Totals: rows")
            << "customers.csv" << "Customer|Open Balance\nJane|100\nTOTAL|100\n  Totals:|100\nTotal Sales|5"
            << QStringList{"customer | Jane |  |  | ", balanceInvoice("QBO-BAL-1001", "Jane", "100")}
            << QStringList{};
        // The label says nothing here, so the columns must identify the list. A generated code is
        // a base for the kind of account plus a counter: Main Bank is 1010 + 1 and Shop Rent 6000
        // + 2. The nameless row between them uses up no number. Parentheses mean a negative
        // balance, so (150.00) is -150.
        QTest::newRow("accounts by their columns")
            << "export.csv"
            << "Account|Type|Detail Type|Description|Balance\nMain Bank|BANK|Checking||1,000\n|EXP|Rent||5\n"
               "Shop Rent|Expense|Rent or lease||(150.00)\nTOTAL||||850"
            << QStringList{"account | 1011 | Main Bank | Asset/Bank | KES | 1000",
                           "account | 6002 | Shop Rent | Expense/OperatingExpense | KES | -150"}
            << QStringList{"1 row of export.csv not imported: no account name"};
        // These columns alone are not enough, as unrecognisedTables shows with the label
        // export.csv. The counter runs on across the kinds: 1000 + 1, 4000 + 2, 6000 + 3. Cash
        // Float is filed as Cash although its type says BANK, and an empty balance is 0.
        QTest::newRow("accounts by the label, one counter for the table")
            << "Chart of Accounts.csv" << "Account|Type|Balance\nCash Float|BANK|500\nSales|INC|0\nShop Rent|EXP|"
            << QStringList{"account | 1001 | Cash Float | Asset/Cash | KES | 500",
                           "account | 4002 | Sales | Income/Sales | KES | 0",
                           "account | 6003 | Shop Rent | Expense/OperatingExpense | KES | 0"}
            << QStringList{};
        // Numbers given in the table are kept, and the counter moves only for generated ones:
        // Petty Cash is the second row but still gets 1000 + 1. It has no type, so its name has to
        // place it under Cash.
        QTest::newRow("accounts with their own numbers")
            << "coa.csv" << "Number|Account|Type\n1010|Equity Bank|Bank\n|Petty Cash|\n4100|Consulting|Income"
            << QStringList{"account | 1010 | Equity Bank | Asset/Bank | KES | 0",
                           "account | 1001 | Petty Cash | Asset/Cash | KES | 0",
                           "account | 4100 | Consulting | Income/Sales | KES | 0"}
            << QStringList{};
        // The missing SKU is made from the first 18 characters of the name in upper case, whereas
        // the JSON import takes 16 as written. A price in parentheses loses its sign, so (150.00)
        // is 150, and a stock of -4 becomes 0. An empty reorder point becomes 10, but the given 5
        // is kept.
        QTest::newRow("products")
            << "sheet1"
            << "Product/Service|SKU|Type|Sales Price|Cost|Quantity On Hand|Reorder Point\n"
               "Premium Long Grain Basmati Rice 5kg||Inventory|(150.00)|120|-4|\n"
               "Delivery Fee|DLV|Service|500|0|0|5\n"
               "||Inventory|10|5|1|1\nTotal||||||"
            << QStringList{"item | PREMIUM LONG GRAIN | Premium Long Grain Basmati Rice 5kg | General | pcs | 150 | 120 | "
                           "0 | 10 | stock",
                           "item | DLV | Delivery Fee | General | pcs | 500 | 0 | 0 | 5 | service"}
            << QStringList{"1 row of sheet1 not imported: no product name"};
        QTest::newRow("items by the label, named by their description")
            << "Stock list.xlsx" << "Code|Description|Category|Unit|Price|Quantity\nBP-1|Blue Pen|Stationery|box|20|12"
            << QStringList{"item | BP-1 | Blue Pen | Stationery | box | 20 | 0 | 12 | 10 | stock"}
            << QStringList{};
        // Without a Vendor column the name is taken from Company, and missing terms become Net 30.
        QTest::newRow("suppliers by the label, named by Company")
            << "vendors.csv" << "Company|Phone\nRift Valley Millers|0720 555000\n|0711"
            << QStringList{"vendor | Rift Valley Millers |  | 0720 555000 |  |  | Net 30 | 0"}
            << QStringList{"1 row of vendors.csv not imported: no supplier name"};
        // Balances written with a decimal comma are read so, one form for the whole column.
        QTest::newRow("account balances with decimal commas")
            << "Chart of Accounts.csv" << "Account|Type|Balance\nMain Bank|BANK|1.000,50\nLoan|LTLIAB|-250,00"
            << QStringList{"account | 1011 | Main Bank | Asset/Bank | KES | 1000.5",
                           "account | 2302 | Loan | Liability/CurrentLiability | KES | -250"}
            << QStringList{};
        // Here 1.250,00 is 1250 and 12,5 is 12.5, while 2,500.00 in the customer rows is 2500. No
        // locale is passed in, so the values themselves have to show which mark is the decimal
        // one.
        QTest::newRow("supplier balances with decimal commas")
            << "vendors.csv" << "Company|Open Balance\nRift|1.250,00\nMillers|12,5"
            << QStringList{"vendor | Rift |  |  |  |  | Net 30 | 1250", "vendor | Millers |  |  |  |  | Net 30 | 12.5"}
            << QStringList{};
        // A supplier keeps a negative balance, so (2,000.00) is -2000. The unreadable 1.2.3
        // becomes 0, and the supplier is imported without a warning.
        QTest::newRow("suppliers with every column")
            << "export.csv"
            << "Vendor|Contact|Phone|Email|Tax ID|Terms|Open Balance\n"
               "Rift Valley Millers|Ann Chebet|0720|ann@rvm.co.ke|P051|Net 15|(2,000.00)\nKisumu Oils||||||1.2.3"
            << QStringList{"vendor | Rift Valley Millers | Ann Chebet | 0720 | ann@rvm.co.ke | P051 | Net 15 | -2000",
                           "vendor | Kisumu Oils |  |  |  |  | Net 30 | 0"}
            << QStringList{};
        // The label makes this a supplier list, so the row is counted as nameless and the table is
        // not called unrecognised. A contact person does not stand in for the supplier's name.
        QTest::newRow("supplier file without a name column")
            << "suppliers.csv" << "Contact|Phone\nJohn|0711" << QStringList{}
            << QStringList{"1 row of suppliers.csv not imported: no supplier name"};
        // The Deposit column outweighs both the label and the Customer column: no customer is
        // created, and Jane does not appear in the entry. The STM prefix sets these numbers apart
        // from the QBO ones of OFX statements.
        QTest::newRow("a Deposit column makes a statement")
            << "customers.csv" << "Customer|Deposit|Date\nJane|1,000|2024-01-31"
            << QStringList{"journal | STM-DEP-1 | 2024-01-31 | bank_feed | Statement Entry | "
                           "1010 Business Bank Account Dr 1000 Cr 0 | 4000 Product & Retail Sales Revenue Dr 0 Cr 1000"}
            << QStringList{};
        // clang-format on
    }
    void lists()
    {
        QFETCH(QString, label);
        QFETCH(QString, table);
        QFETCH(QStringList, records);
        QFETCH(QStringList, warnings);
        const QuickBooksImportBatch batch = imported(label, table);
        QCOMPARE(describeBatch(batch), records);
        QCOMPARE(batch.detectedFormats, QStringList{kCsv});
        // Compared even when empty, so a row that is dropped silently, such as a total, cannot
        // start to warn unnoticed.
        QCOMPARE(batch.warnings, warnings);
    }

    // A table of no list the import knows, whatever its label, adds nothing but the warning that
    // names it: never customers named by its first cells.
    void unrecognisedTables_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("warning");
        // The same columns are accepted under "Chart of Accounts.csv" in lists; only the label
        // differs. The warning quotes the header so that the user can tell which table was left
        // out.
        QTest::newRow("account columns in export.csv")
            << "export.csv" << "Account|Type|Balance\nCash Float|BANK|500\nSales|INC|0"
            << "export.csv: a table of the columns \"Account, Type, Balance\" is not recognised as any list; "
               "nothing of it was imported.";
        QTest::newRow("a stock count by bins")
            << "count.csv" << "Location|Bin|Counted\nStore A|A-01|14\nStore A|A-02|9"
            << "count.csv: a table of the columns \"Location, Bin, Counted\" is not recognised as any list; "
               "nothing of it was imported.";
    }
    void unrecognisedTables()
    {
        QFETCH(QString, label);
        QFETCH(QString, table);
        QFETCH(QString, warning);
        const QuickBooksImportBatch batch = imported(label, table);
        QCOMPARE(describeBatch(batch), QStringList());
        QCOMPARE(batch.warnings, QStringList{warning});
    }

    // The header lines of the five files of the online CSV bundle.
    void onlineBundle_data()
    {
        // clang-format off
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("records");
        // The balance column has a longer title here and must still be found. Kind and subtype are
        // spelled out in Type and Detail Type, and the accounts keep the numbers of the file.
        QTest::newRow("accounts")
            << "QBO_Chart_of_Accounts.csv"
            << "Number|Account|Type|Detail Type|QuickBooks Balance\n"
               "1010|Business Bank Account (Checking)|Asset|Bank|12500.00\n"
               "4000|Product & Retail Sales Revenue|Income|Sales|0.00\n6000|Rent & Lease|Expense|OperatingExpense|-150.00"
            << QStringList{"account | 1010 | Business Bank Account (Checking) | Asset/Bank | KES | 12500",
                           "account | 4000 | Product & Retail Sales Revenue | Income/Sales | KES | 0",
                           "account | 6000 | Rent & Lease | Expense/OperatingExpense | KES | -150"};
        // "Tax Resale No." has to be read as the tax id, which other tables call "Tax ID".
        QTest::newRow("customers")
            << "QBO_Customers.csv"
            << "Customer|Phone|Email|Tax Resale No.\nJane Wanjiku|0712000111|jane@example.com|A001234567Z"
            << QStringList{"customer | Jane Wanjiku | 0712000111 | jane@example.com | A001234567Z"};
        QTest::newRow("vendors")
            << "QBO_Vendors_Suppliers.csv"
            << "Vendor|Contact|Phone|Email|Tax ID|Terms|Open Balance\n"
               "Rift Valley Millers|Ann Chebet|0720555000|ann@rvm.co.ke|P051234567Q|Net 15|2000.00"
            << QStringList{"vendor | Rift Valley Millers | Ann Chebet | 0720555000 | ann@rvm.co.ke | P051234567Q | "
                           "Net 15 | 2000"};
        // "Sales Price/Rate" and "Purchase Cost" are other titles for price and cost. A reorder
        // point of 0.00 is treated like an empty one, so Delivery gets 10 while the rice keeps its
        // 12.
        QTest::newRow("products")
            << "QBO_Products_and_Services.csv"
            << "Product/Service|SKU|Type|Sales Price/Rate|Purchase Cost|Quantity On Hand|Reorder Point\n"
               "Basmati Rice 5kg|RICE-5|Inventory|950.00|780.00|40.00|12.00\nDelivery|DLV|Service|200.00|0.00|0.00|0.00"
            << QStringList{"item | RICE-5 | Basmati Rice 5kg | General | pcs | 950 | 780 | 40 | 12 | stock",
                           "item | DLV | Delivery | General | pcs | 200 | 0 | 0 | 10 | service"};
        // The paid part is the amount less the open balance: the invoice has 1160 - 160 = 1000
        // paid and is partial, the bill 5000 - 5000 = 0 and is unpaid, the expense 1500 - 0 = 1500
        // and is paid. Account names without numbers are matched to their codes, here 5000 and
        // 6100.
        QTest::newRow("transactions")
            << "QBO_Transactions_Journal.csv"
            << "Transaction Type|Date|Num|Name|Account|Memo/Description|Amount|Open Balance|Due Date\n"
               "Invoice|2025-03-07|INV-0001|Jane Wanjiku|Product & Retail Sales Revenue|Rice|1160.00|160.00|2025-03-07\n"
               "Bill|2025-03-08|BILL-0001|Rift Valley Millers|Cost of Goods Sold (Purchases)|Flour|5000.00|5000.00|"
               "2025-04-07\n"
               "Expense|2025-03-09|EXP-0001|KPLC|Utilities, Power & Internet|Token|1500.00|0.00|2025-03-09"
            << QStringList{"document | invoice | INV-0001 | partial | Jane Wanjiku | 1160 | Rice 1x1160 tax 0 | "
                           "2025-03-07T10:00:00Z | notes=Rice | {\"amount_paid\":1000}",
                           "bill | bill | BILL-0001 | unpaid | Rift Valley Millers | 5000 Cost of Goods Sold (Purchases) | "
                           "from 1010 Bank Transfer | 5000 paid 0 | 2025-03-08 due 2025-04-07 | notes=Flour",
                           "bill | expense | EXP-0001 | paid | KPLC | 6100 Utilities, Power & Internet | "
                           "from 1010 Bank Transfer | 1500 paid 1500 | 2025-03-09 due 2025-03-09 | notes=Token"};
        // clang-format on
    }
    void onlineBundle()
    {
        QFETCH(QString, label);
        QFETCH(QString, table);
        QFETCH(QStringList, records);
        QCOMPARE(describeBatch(imported(label, table)), records);
    }

    // A table too short to hold a header and a row adds nothing, not even its label.
    void shortTables_data()
    {
        // clang-format off
        QTest::addColumn<QString>("table");
        // A null string, which the test turns into a table with no rows at all.
        QTest::newRow("no rows") << QString();
        QTest::newRow("a header alone") << "Customer|Phone|Open Balance";
        QTest::newRow("one data-like row") << "Jane|0712|2500";
        // clang-format on
    }
    void shortTables()
    {
        QFETCH(QString, table);
        QuickBooksImportBatch batch;
        // isNull() is true for a default QString but not for an empty literal, so only the "no
        // rows" case skips tableOf.
        const QList<QStringList> rows = table.isNull() ? QList<QStringList>() : tableOf(table);
        // The label names a known list, and even so a single line must not be read, whether it
        // looks like a header or like data.
        QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(rows, "customers.csv", "KES", "1010", batch, kCsv);
        QVERIFY(emptyBatch(batch));
    }

    // Reading tables touches no store: the batch stays in memory until it is committed.
    void nothingReachesTheStore()
    {
        TempStore t;
        QVERIFY(t.open());
        // Creates the default accounts before the first count, so that they cannot be mistaken for
        // rows added by parsing.
        t.store().ensureDefaultChartOfAccounts(t.store().currentTenantId());
        // Opens the database file by its path on each call, so it counts what is stored there and
        // not what the store object may hold. Table names are part of the result, so an added
        // table would show as well.
        const auto counts = [&] {
            RawSqlite raw(t.dbPath(), true);
            QStringList out;
            for (const QString& table : raw.tables())
                out << table + QLatin1Char('=')
                        + raw.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toString();
            return out;
        };
        const QStringList before = counts();
        // Guards the final comparison: if the counting returned nothing, before and after would be
        // equal and the test would prove nothing.
        QVERIFY(before.contains(QStringLiteral("ledger_accounts=25")));
        QuickBooksImportBatch batch = imported("Chart of Accounts.csv", "Account|Type|Balance\nCash Float|BANK|500");
        // Goes into the batch that already holds the account, so both a list and transactions have
        // been read by the time the tables are counted again.
        QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(
            tableOf("Transaction Type|Date|Amount\nInvoice|2024-01-31|100\nBill|someday|50"), "t.csv", "KES", "1010",
            batch, kCsv);
        QCOMPARE(batch.ledgerAccounts.size(), 1);
        QCOMPARE(batch.documents.size(), 1);
        // A bill whose date does not read is left out (and said), never dated today.
        QVERIFY(batch.expenseBills.isEmpty());
        // Row numbers include the header: the header is row 1, the invoice row 2 and the bill row
        // 3.
        QCOMPARE(batch.warnings,
                 QStringList{"t.csv, row 3: the date \"someday\" cannot be read; the row was left out."});
        QCOMPARE(counts(), before);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstImportTables)
#include "tst_importtables.moc"
