// The desktop accounting package's IIF files: headers and their columns in any case, a later
// header for the lines after it, the lists (accounts, customers, suppliers, items) with their
// defaults, and TRNS blocks into documents, bills and expenses, and journal entries, with the
// numbers made for blocks without one and the placement of journal accounts.
#include "TestRegistry.h"

#include "ImportTableText.h"
#include "QuickBooksImporterTestAccess.h"
#include "core/Clock.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Lines are "|"-separated cells written as tabs, so a case reads as its file.
QString iif(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).replace(QLatin1Char('|'), QLatin1Char('\t'));
}

QuickBooksImportBatch read(const QString& text, QuickBooksImportBatch batch = {})
{
    QuickBooksImporterTestAccess::parseIifIntoBatch(text, QStringLiteral("KES"), batch);
    return batch;
}

QString money(double v)
{
    return importNumber(v);
}

// The totals of documents and bills, which describeBatch leaves out.
QStringList totalsOf(const QuickBooksImportBatch& b)
{
    QStringList out;
    for (const FinancialDocument& d : b.documents)
        out << QStringLiteral("document %1 sub %2 tax %3 total %4")
                   .arg(d.doc_number, money(d.subtotal), money(d.tax_total), money(d.grand_total));
    for (const ExpenseBill& e : b.expenseBills)
        out << QStringLiteral("bill %1 sub %2 tax %3 total %4")
                   .arg(e.ref_number, money(e.subtotal), money(e.tax_amount), money(e.total_amount));
    return out;
}

const QString kTrnsHeader = QStringLiteral("!TRNS|TRNSTYPE|DATE|ACCNT|NAME|AMOUNT|DOCNUM|MEMO");
const QString kSplHeader = QStringLiteral("!SPL|TRNSTYPE|DATE|ACCNT|NAME|AMOUNT|DOCNUM|MEMO|INVITEM|QNTY|PRICE");

QuickBooksImportBatch withDocuments(int n)
{
    QuickBooksImportBatch b;
    for (int i = 0; i < n; ++i)
        b.documents.append(FinancialDocument());
    return b;
}

QuickBooksImportBatch withBills(int n)
{
    QuickBooksImportBatch b;
    for (int i = 0; i < n; ++i)
        b.expenseBills.append(ExpenseBill());
    return b;
}

} // namespace

class TstImportIif : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    void lists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("keywords and columns in any case, values trimmed")
            << iif({"!cust| name |phone1", " cust |  Kito  Traders  |0722"})
            << QStringList{"customer | Kito  Traders | 0722 |  | "}
            << QStringList();
        QTest::newRow("quotes and commas stay") << iif({"!CUST|NAME", "CUST|\"Acme, Ltd\""})
                                                << QStringList{"customer | \"Acme, Ltd\" |  |  | "}
            << QStringList();
        QTest::newRow("company name, else name; both empty give none")
            << iif({"!CUST|NAME|COMPANYNAME|EMAIL|RESALENUM", "CUST|Duka Stores||d@x.ke|P051", "CUST||", "CUST|Ann|Ann Co"})
            << QStringList{"customer | Duka Stores |  | d@x.ke | P051", "customer | Ann Co |  |  | "}
            << QStringList{"1 IIF CUST line not imported: it has no name"};
        QTest::newRow("PHONE1 absent takes BADDR3; present and empty stays empty")
            << iif({"!CUST|NAME|BADDR3|PHONE1", "CUST|A|0711", "CUST|B|0711|"})
            << QStringList{"customer | A | 0711 |  | ", "customer | B |  |  | "}
            << QStringList();
        QTest::newRow("tax id from TAXITEM when RESALENUM is absent")
            << iif({"!CUST|NAME|TAXITEM", "CUST|A|VAT16"}) << QStringList{"customer | A |  |  | VAT16"}
            << QStringList();
        QTest::newRow("supplier terms default, print name first")
            << iif({"!VEND|NAME|PRINTAS|CONT1|PHONE1|EMAIL|TAXID|TERMS|OBAMOUNT", "VEND|V1||Ann|07|v@x|P1||-50",
                    "VEND|V2|Vee Two||||||", "VEND|V3|||||| Net 15 |", "VEND|V4"})
            << QStringList{"vendor | V1 | Ann | 07 | v@x | P1 | Net 30 | -50", "vendor | Vee Two |  |  |  |  | Net 30 | 0",
                           "vendor | V3 |  |  |  |  | Net 15 | 0", "vendor | V4 |  |  |  |  | Net 30 | 0"}
            << QStringList();
        QTest::newRow("account codes: own number, else prefix and one counter")
            << iif({"!ACCNT|NAME|ACCNTTYPE|DESC|ACCNUM|OBAMOUNT", "ACCNT|Till|BANK|M-Pesa Till||5",
                    "ACCNT|Shop|BANK|||", "ACCNT|Owner|EQUITY||3100|", "ACCNT|Sales|INC|||-7", "ACCNT||BANK|||"})
            << QStringList{"account | 1021 | Till | Asset/MobileMoney | KES | 5", "account | 1012 | Shop | Asset/Bank | KES | 0",
                           "account | 3100 | Owner | Equity/Equity | KES | 0", "account | 4003 | Sales | Income/Sales | KES | -7"}
            << QStringList{"1 IIF ACCNT line not imported: it has no name"};
        QTest::newRow("M-Pesa Till placed by DESC, not by NAME")
            << iif({"!ACCNT|NAME|ACCNTTYPE|DESC", "ACCNT|M-Pesa Till|BANK|"})
            << QStringList{"account | 1011 | M-Pesa Till | Asset/Bank | KES | 0"}
            << QStringList();
        QTest::newRow("OBAMOUNT empty is 0; no OBAMOUNT takes BALANCE")
            << iif({"!ACCNT|NAME|ACCNUM|OBAMOUNT|BALANCE", "ACCNT|A|1|", "!ACCNT|NAME|ACCNUM|BALANCE", "ACCNT|B|2|900"})
            << QStringList{"account | 1 | A | Expense/OperatingExpense | KES | 0",
                           "account | 2 | B | Expense/OperatingExpense | KES | 900"}
            << QStringList();
        QTest::newRow("a second ACCNT header for the lines after it")
            << iif({"!ACCNT|NAME|ACCNUM", "ACCNT|First|1000", "!ACCNT|ACCNUM|NAME", "ACCNT|2000|Second"})
            << QStringList{"account | 1000 | First | Expense/OperatingExpense | KES | 0",
                           "account | 2000 | Second | Expense/OperatingExpense | KES | 0"}
            << QStringList();
        QTest::newRow("a line before its header, or a list not read, gives nothing")
            << iif({"ACCNT|Early|1000", "!HDR|PROD|VER", "HDR|QuickBooks|2024", "!CLASS|NAME", "CLASS|Retail"})
            << QStringList()
            << QStringList{"1 IIF ACCNT line not imported: no !ACCNT header comes before it", "1 IIF CLASS line not imported: this list is not read"};
        QTest::newRow("CR-only lines and blank lines")
            << QStringLiteral("!CUST\tNAME\r\rCUST\tA\r\n\r\nCUST\tB\r") << QStringList{"customer | A |  |  | ",
                                                                                       "customer | B |  |  | "}
            << QStringList();
    }
    void lists()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QFETCH(QStringList, warnings);
        const QuickBooksImportBatch batch = read(text);
        QCOMPARE(describeBatch(batch), records);
        QCOMPARE(batch.detectedFormats, QStringList{"QuickBooks Desktop (.IIF)"});
        QCOMPARE(batch.warnings, warnings);
    }

    void items_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("taxRate");
        const QString name30 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
        QTest::newRow("30-character name, empty DESC")
            << "INVITEM|" + name30 + "|INVENTORY||100|60|3|5|Y"
            << "item | ABCDEFGHIJKLMNOPQRSTUVWX | " + name30 + " |  | pcs | 100 | 60 | 3 | 5 | stock" << 16.0;
        QTest::newRow("TAXABLE n, negative QNTY and PRICE, REORDERPT 0")
            << "INVITEM|Rice|part|Rice 1kg|-250||-5|0|n"
            << "item | Rice | Rice 1kg |  | pcs | 250 | 0 | 0 | 10 | stock" << 0.0;
        QTest::newRow("SERV without stock is a service")
            << "INVITEM|Fix|SERV|Repair|500||0||yes" << "item | Fix | Repair |  | pcs | 500 | 0 | 0 | 10 | service" << 16.0;
        QTest::newRow("SERV with stock is tracked")
            << "INVITEM|Fix|SERV|Repair|500||3||" << "item | Fix | Repair |  | pcs | 500 | 0 | 3 | 10 | stock" << 16.0;
    }
    void items()
    {
        QFETCH(QString, line);
        QFETCH(QString, item);
        QFETCH(double, taxRate);
        const QuickBooksImportBatch batch =
            read(iif({"!INVITEM|NAME|INVITEMTYPE|DESC|PRICE|COST|QNTY|REORDERPT|TAXABLE", line}));
        QCOMPARE(describeBatch(batch), QStringList{item});
        QCOMPARE(batch.inventoryItems.first().tax_rate, taxRate);
        QCOMPARE(batch.inventoryItems.first().is_taxable, taxRate > 0);
        QCOMPARE(batch.inventoryItems.first().currency, QStringLiteral("KES"));
    }

    void taxItemsAndNoTaxableColumn()
    {
        const QuickBooksImportBatch batch = read(iif({"!INVITEM|NAME|INVITEMTYPE", "INVITEM|VAT|STAX",
                                                      "INVITEM|Group|comptax", "INVITEM|Nails|INVENTORY"}));
        QCOMPARE(batch.inventoryItems.size(), 1);
        QCOMPARE(batch.inventoryItems.first().tax_rate, 16.0);
    }

    // A second file read into the same batch numbers its accounts from 1 again.
    void counterPerFile()
    {
        const QString text = iif({"!ACCNT|NAME|ACCNTTYPE", "ACCNT|Till|BANK"});
        const QuickBooksImportBatch batch = read(text, read(text));
        QCOMPARE(batch.ledgerAccounts.size(), 2);
        QCOMPARE(batch.ledgerAccounts.at(1).code, QStringLiteral("1011"));
        QCOMPARE(batch.detectedFormats, QStringList{"QuickBooks Desktop (.IIF)"});
        QVERIFY(batch.ledgerAccounts.at(0).id != batch.ledgerAccounts.at(1).id);
    }

    void transactions_data()
    {
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<int>("documentsBefore");
        QTest::addColumn<int>("billsBefore");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("totals");
        const QStringList invoiceSpl{"SPL|INVOICE|03/07/2025|Sales||-1000|||Widget|-2|500",
                                     "SPL|INVOICE|03/07/2025|VAT Payable||-160||||||"};
        QTest::newRow("invoice 42 of 1,160")
            << QStringList{"TRNS|INVOICE|03/07/2025|Accounts Receivable|Kito|1160|42|"} + invoiceSpl + QStringList{"ENDTRNS"}
            << 0 << 0
            << QStringList{"document | invoice | 42 | sent | Kito | 1160 | Widget 2x500 tax 0 | 2025-03-07T10:00:00Z | notes="}
            << QStringList{"document 42 sub 1000 tax 160 total 1160"};
        QTest::newRow("cash sale after two documents: QB-RCP-1003")
            << QStringList{"TRNS|CASH SALE|03/07/2025|Cash||1160||"} + invoiceSpl << 2 << 0
            << QStringList{"document | receipt | QB-RCP-1003 | paid | QuickBooks Customer | 1160 | Widget 2x500 tax 0 | "
                           "2025-03-07T10:00:00Z | notes="}
            << QStringList{"document QB-RCP-1003 sub 1000 tax 160 total 1160"};
        QTest::newRow("0.0005 is neither line nor tax; tax-only block")
            << QStringList{"TRNS|SALE|2025-03-07|Cash||16||", "SPL|SALE|2025-03-07|Sales||-0.0005||||||",
                           "SPL|SALE|2025-03-07|Output VAT||-16||||||"}
            << 0 << 0
            << QStringList{"document | receipt | QB-RCP-1001 | paid | QuickBooks Customer | 16 | QuickBooks Sales Entry "
                           "1x16 tax 0 | 2025-03-07T10:00:00Z | notes="}
            << QStringList{"document QB-RCP-1001 sub 16 tax 16 total 16"};
        // A TRNS of 0 over lines of -348 does not balance: it is named and left out, not summed.
        QTest::newRow("TRNS 0 over lines of 348 is left out; TRNS 0 alone is dropped")
            << QStringList{"TRNS|INVOICE|2025-03-07|AR||0|7|", "SPL|INVOICE|2025-03-07|Income||-300|7|Labour||||",
                           "SPL|INVOICE|2025-03-07|Sales Tax||-48||||||", "ENDTRNS", "TRNS|INVOICE|2025-03-07|AR||0|8|"}
            << 0 << 0 << QStringList() << QStringList();
        QTest::newRow("90 over QNTY 4, and 90 without QNTY")
            << QStringList{"TRNS|INVOICE|2025-03-07|AR||180|9|", "SPL|INVOICE|2025-03-07|Sales||-90|||Nails|4|",
                           "SPL|INVOICE|2025-03-07|Sales||-90|||||", "ENDTRNS"}
            << 0 << 0
            << QStringList{"document | invoice | 9 | sent | QuickBooks Customer | 180 | Nails 4x22.5 tax 0; Imported "
                           "QuickBooks Item 1x90 tax 0 | 2025-03-07T10:00:00Z | notes="}
            << QStringList{"document 9 sub 180 tax 0 total 180"};
        QTest::newRow("bill QB-BILL-101 due 2025-02-14")
            << QStringList{"TRNS|BILL|2025-01-15|Accounts Payable|Rift Millers|-500||Maize flour",
                           "SPL|BILL|2025-01-15|Cost of Goods Sold||500||||||"}
            << 0 << 0
            << QStringList{"bill | bill | QB-BILL-101 | unpaid | Rift Millers | 5000 Cost of Goods Sold | from 1010 Bank "
                           "Transfer | 500 paid 0 | 2025-01-15 due 2025-02-14 | notes=Maize flour"}
            << QStringList{"bill QB-BILL-101 sub 500 tax 0 total 500"};
        QTest::newRow("credit card, and a cheque after one bill: QB-EXPENSE-102")
            << QStringList{"TRNS|CHEQUE|2025-01-15|Bank||-80||Fuel for the van", "SPL|CHEQUE|2025-01-15|||80||||||",
                           "ENDTRNS",
                           "TRNS|CREDIT CARD|2025-01-16|Card|Shell|-40|C1|", "SPL|CREDIT CARD|2025-01-16|Fuel||40||||||"}
            << 0 << 1
            << QStringList{"bill | expense | QB-EXPENSE-102 | paid | QuickBooks Supplier | 6300 Transport, Delivery & Fuel | "
                           "from 1010 Bank Transfer | 80 paid 80 | 2025-01-15 due 2025-01-15 | notes=Fuel for the van",
                           "bill | expense | C1 | paid | Shell | 6300 Fuel | from 1010 Card | 40 paid 40 | 2025-01-16 due "
                           "2025-01-16 | notes="}
            << QStringList{"bill QB-EXPENSE-102 sub 80 tax 0 total 80", "bill C1 sub 40 tax 0 total 40"};
        QTest::newRow("a split check: Office Supplies 100 and Input VAT 16")
            << QStringList{"TRNS|CHECK|2025-01-15|Bank|Stationers|-116|501|",
                           "SPL|CHECK|2025-01-15|Office Supplies||100||||||", "SPL|CHECK|2025-01-15|Input VAT||16||||||"}
            << 0 << 0
            << QStringList{"bill | expense | 501 | paid | Stationers | 6400 Office Supplies | from 1010 Bank Transfer | 116 "
                           "paid 116 | 2025-01-15 due 2025-01-15 | notes="}
            << QStringList{"bill 501 sub 100 tax 16 total 116"};
        QTest::newRow("Taxes & Licenses is tax; the account comes from the memo")
            << QStringList{"TRNS|EXPENSE|2025-01-15|Bank|County|-70|502|Rent for the stall",
                           "SPL|EXPENSE|2025-01-15|Taxes & Licenses||70||||||"}
            << 0 << 0
            << QStringList{"bill | expense | 502 | paid | County | 6000 Rent & Lease | from 1010 Bank Transfer | 70 paid 70 | "
                           "2025-01-15 due 2025-01-15 | notes=Rent for the stall"}
            << QStringList{"bill 502 sub 0 tax 70 total 70"};
        QTest::newRow("journal QB-JRN-0001, general journal, deposit; transfer dropped")
            << QStringList{"TRNS|JOURNAL|2025-02-01|Checking||500||", "SPL|JOURNAL|2025-02-01|Owner's Capital||-500||||||",
                           "TRNS|GENERAL JOURNAL|2025-02-02|Petty Cash||20|GJ7|Float",
                           "SPL|GENERAL JOURNAL|2025-02-02|||-20||||||", "TRNS|DEPOSIT|2025-02-03|Cash in Bank||100||",
                           "SPL|DEPOSIT|2025-02-03|Accounts Receivable||-100||||||",
                           "TRNS|TRANSFER|2025-02-04|Bank||100||", "SPL|TRANSFER|2025-02-04|Cash||-100||||||"}
            << 0 << 0
            << QStringList{"journal | QB-JRN-0001 | 2025-02-01 | quickbooks_import | Imported QuickBooks JOURNAL | 1010 "
                           "Checking Dr 500 Cr 0 | 3000 Owner's Capital Dr 0 Cr 500",
                           "journal | GJ7 | 2025-02-02 | quickbooks_import | Float | 1000 Petty Cash Dr 20 Cr 0 | 6600 "
                           "General Ledger Dr 0 Cr 20",
                           "journal | QB-JRN-0003 | 2025-02-03 | quickbooks_import | Imported QuickBooks DEPOSIT | 1010 "
                           "Cash in Bank Dr 100 Cr 0 | 1100 Accounts Receivable Dr 0 Cr 100"}
            << QStringList();
        // A journal whose lines are half a cent or more apart is named and left out whole; within
        // that a line under half a cent is no line.
        QTest::newRow("journals out of balance are left out; a 0.004 line is dropped")
            << QStringList{"TRNS|JOURNAL|2025-02-01|Bank||100.04|J1|", "SPL|JOURNAL|2025-02-01|Sales||-100||||||",
                           "TRNS|JOURNAL|2025-02-01|Bank||100.06|J2|", "SPL|JOURNAL|2025-02-01|Sales||-100||||||",
                           "TRNS|JOURNAL|2025-02-01|Bank||100|J3|", "SPL|JOURNAL|2025-02-01|Sales||-100||||||",
                           "SPL|JOURNAL|2025-02-01|Sales||-0.004||||||"}
            << 0 << 0
            << QStringList{"journal | J3 | 2025-02-01 | quickbooks_import | Imported QuickBooks JOURNAL | 1010 Bank Dr "
                           "100 Cr 0 | 4000 Sales Dr 0 Cr 100"}
            << QStringList();
        QTest::newRow("a bare TRNS keeps its SPL lines to itself")
            << QStringList{"TRNS", "SPL|INVOICE|2025-03-07|Sales||-100||||||", "ENDTRNS",
                           "SPL|INVOICE|2025-03-07|Sales||-5||||||", "TRNS|INVOICE|2025-03-07|AR||0|1|", "ENDTRNS"}
            << 0 << 0 << QStringList() << QStringList();
        QTest::newRow("a TRNS closes the open block; the file's end closes the last")
            << QStringList{"TRNS|BILL|2025-01-15|AP|A|-10|B1|", "SPL|BILL|2025-01-15|||10||||||",
                           "TRNS|BILL|2025-01-15|AP|B|-20|B2|", "SPL|BILL|2025-01-15|||20||||||"}
            << 0 << 0
            << QStringList{"bill | bill | B1 | unpaid | A | 6600 Repairs, Maintenance & Misc | from 1010 Bank Transfer | 10 "
                           "paid 0 | 2025-01-15 due 2025-02-14 | notes=",
                           "bill | bill | B2 | unpaid | B | 6600 Repairs, Maintenance & Misc | from 1010 Bank Transfer | 20 "
                           "paid 0 | 2025-01-15 due 2025-02-14 | notes="}
            << QStringList{"bill B1 sub 10 tax 0 total 10", "bill B2 sub 20 tax 0 total 20"};
    }
    void transactions()
    {
        QFETCH(QStringList, blocks);
        QFETCH(int, documentsBefore);
        QFETCH(int, billsBefore);
        QFETCH(QStringList, records);
        QFETCH(QStringList, totals);
        QuickBooksImportBatch before = withDocuments(documentsBefore);
        before.expenseBills = withBills(billsBefore).expenseBills;
        QuickBooksImportBatch batch = read(iif(QStringList{kTrnsHeader, kSplHeader, "!ENDTRNS"} + blocks), before);
        batch.documents.remove(0, documentsBefore);
        batch.expenseBills.remove(0, billsBefore);
        QCOMPARE(describeBatch(batch), records);
        QCOMPARE(totalsOf(batch), totals);
        for (const FinancialDocument& d : batch.documents) {
            QCOMPARE(d.local_uuid, d.id);
            QCOMPARE(d.payment_method, QStringLiteral("Bank Transfer"));
            QCOMPARE(d.currency, QStringLiteral("KES"));
        }
    }

    // What no reader takes is counted by kind, with its money, and a block whose lines do not sum
    // to 0 is named with its two figures; nothing of either reaches the batch.
    void leftOutAndSaid_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("warnings");
        // Two payments of 53.50 and 20.00 (73.50), a credit memo of 116.00, an estimate of 300.00 and
        // a transfer of 1,000.00: kinds no reader takes, each block balanced.
        QTest::newRow("kinds not read, by kind and sum")
            << QStringList{"TRNS|PAYMENT|2025-03-01|Undeposited Funds|Kito|53.50||", "SPL|PAYMENT|2025-03-01|AR|Kito|-53.50||",
                           "ENDTRNS", "TRNS|CREDIT MEMO|2025-03-02|AR|Kito|-116||",
                           "SPL|CREDIT MEMO|2025-03-02|Sales||116||", "ENDTRNS",
                           "TRNS|PAYMENT|2025-03-03|Undeposited Funds|Ann|20||", "SPL|PAYMENT|2025-03-03|AR|Ann|-20||",
                           "ENDTRNS", "TRNS|ESTIMATE|2025-03-04|AR|Ann|300||", "SPL|ESTIMATE|2025-03-04|Sales||-300||",
                           "ENDTRNS", "TRNS|TRANSFER|2025-03-05|Bank||-1000||", "SPL|TRANSFER|2025-03-05|Cash||1000||",
                           "ENDTRNS"}
            << QStringList{"2 IIF PAYMENT of 73.50 not imported: this kind is not read",
                           "1 IIF CREDIT MEMO of 116.00 not imported: this kind is not read",
                           "1 IIF ESTIMATE of 300.00 not imported: this kind is not read",
                           "1 IIF TRANSFER of 1000.00 not imported: this kind is not read"};
        // A bill of -500.00 whose split says 450.00: 50.00 apart.
        QTest::newRow("a bill that does not balance")
            << QStringList{"TRNS|BILL|2025-01-15|Accounts Payable|Rift|-500|B9|", "SPL|BILL|2025-01-15|Flour||450||", "ENDTRNS"}
            << QStringList{"IIF BILL of 2025-01-15 (number B9) not imported: its TRNS line gives -500.00 and its SPL "
                           "lines 450.00, which do not sum to 0."};
        // The file ends inside an invoice: 1,160.00 over the 1,000.00 that made it into the file.
        QTest::newRow("a file cut inside an invoice")
            << QStringList{"TRNS|INVOICE|2025-03-07|AR|Kito|1160||", "SPL|INVOICE|2025-03-07|Sales||-1000||"}
            << QStringList{"IIF INVOICE of 2025-03-07 not imported: its TRNS line gives 1160.00 and its SPL lines "
                           "-1000.00, which do not sum to 0."};
        QTest::newRow("a check without an amount, an SPL outside a block")
            << QStringList{"SPL|CHECK|2025-01-15|Fuel||80||", "TRNS|CHECK|2025-01-15|Bank|Shell|||", "ENDTRNS"}
            << QStringList{"1 IIF SPL line not imported: it stands outside a TRNS block",
                           "1 IIF CHECK not imported: it has no amount"};
        QTest::newRow("lists not read: OTHERNAME, EMP, a COMPTAX and a STAX item")
            << QStringList{"!OTHERNAME|NAME", "OTHERNAME|Owner", "!EMP|NAME", "EMP|Ann", "EMP|Joe",
                           "!INVITEM|NAME|INVITEMTYPE", "INVITEM|VAT 16|COMPTAX", "INVITEM|Levy|STAX"}
            << QStringList{"1 IIF OTHERNAME line not imported: this list is not read",
                           "2 IIF EMP lines not imported: this list is not read",
                           "1 IIF INVITEM COMPTAX line not imported: a sales-tax item is a rate, not goods",
                           "1 IIF INVITEM STAX line not imported: a sales-tax item is a rate, not goods"};
    }
    void leftOutAndSaid()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, warnings);
        const QuickBooksImportBatch batch = read(iif(QStringList{kTrnsHeader, kSplHeader, "!ENDTRNS"} + lines));
        QCOMPARE(batch.warnings, warnings);
        QCOMPARE(describeBatch(batch), QStringList());
    }

    // Without a "!TRNS" header a block has no columns and imports nothing.
    void blockWithoutHeader()
    {
        const QuickBooksImportBatch batch = read(iif({"TRNS|INVOICE|2025-03-07|AR||100|1|", "ENDTRNS"}));
        QVERIFY(batch.documents.isEmpty());
        QCOMPARE(batch.detectedFormats, QStringList{"QuickBooks Desktop (.IIF)"});
    }

    void accountCodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("Sales Tax Payable") << "Sales Tax Payable" << "2100";
        QTest::newRow("Output VAT") << "Output VAT" << "2100";
        QTest::newRow("VAT Payable") << "VAT Payable" << "2100";
        QTest::newRow("Income tax liability") << "Income tax liability" << "2100";
        QTest::newRow("Accounts Payable") << "Accounts Payable" << "2000";
        QTest::newRow("Taxes & Licenses") << "Taxes & Licenses" << "6600";
        QTest::newRow("Cash in Bank") << "Cash in Bank" << "1010";
        QTest::newRow("Petty Cash") << "Petty Cash" << "1000";
        QTest::newRow("Accounts Receivable") << "Accounts Receivable" << "1100";
        QTest::newRow("Sales") << "Sales" << "4000";
        QTest::newRow("Retained Equity") << "Retained Equity" << "3000";
        // Words, not letters inside them: "Private" holds no "VAT", "Wholesales" no "Sales".
        QTest::newRow("Private Equity") << "Private Equity" << "3000";
        QTest::newRow("Private Capital Reserve") << "Private Capital Reserve" << "3000";
        QTest::newRow("a name with its code") << "1200 · Merchandise Inventory Asset" << "1200";
        QTest::newRow("a code and a word") << "6100 Power" << "6100";
        QTest::newRow("Rent") << "Shop rent" << "6000";
    }
    void accountCodes()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(QuickBooksImporterTestAccess::iifAccountToChartCode(name), code);
    }

    // A journal's tax account lands on the tax liability, and a bill's tax split is unchanged by it.
    void taxLinesOfJournalsAndBills()
    {
        const QuickBooksImportBatch batch =
            read(iif({kTrnsHeader, kSplHeader, "TRNS|JOURNAL|2025-02-01|Bank||116|J1|",
                      "SPL|JOURNAL|2025-02-01|Sales||-100||||||", "SPL|JOURNAL|2025-02-01|Output VAT||-16||||||",
                      "TRNS|BILL|2025-02-01|Accounts Payable|S|-116|B1|", "SPL|BILL|2025-02-01|Office Supplies||100||||||",
                      "SPL|BILL|2025-02-01|Input VAT||16||||||"}));
        QCOMPARE(batch.journalEntries.size(), 1);
        QCOMPARE(batch.journalEntries.first().lines.at(2).account_code, QStringLiteral("2100"));
        QCOMPARE(totalsOf(batch), QStringList{"bill B1 sub 100 tax 16 total 116"});
    }
};

ZUVENIKA_TEST_MAIN(TstImportIif)
#include "tst_importiif.moc"
