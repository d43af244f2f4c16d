// Files as banks and accounting programs write them, each read through parseFiles, committed into
// a fresh store and read again: OFX 1 (SGML, leaf tags never closed) with decimal commas, CDATA
// payees and a Windows-1252 charset; OFX 2 (XML, CRLF) cut short; a Web Connect download; IIF with
// CRLF, quoted prices, a two-digit year, blocks no reader takes and a block cut short;
// bank CSVs with one signed amount column (with a running balance, with decimal commas) and one
// saved in Windows-1252. Each case gives the records read, the warnings, what the store holds
// after the commit, that a second import adds nothing and, for files whose transactions carry
// their own numbers, that the same file picked twice in one import gives each transaction once.
// A statement in another currency goes in only when the shop holds a rate for it, and posts at it.
#include "TestRegistry.h"

#include "ImportTableText.h"

#include "TempStore.h"
#include "XlsxParts.h"
#include "ZipFixture.h"
#include "core/Clock.h"
#include "services/quickbooks/QuickBooksImporter.h"
#include "store/counter/FxRate.h"
#include "store/ledger/BooksCurrency.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QString bankMoney(double v)
{
    return QString::number(v, 'f', 2);
}

QString bankDocLine(const FinancialDocument& d)
{
    return QStringLiteral("doc %1 %2 %3 %4 %5 %6")
        .arg(d.doc_type, d.doc_number, d.status, d.customer_name, bankMoney(d.grand_total), d.created_at.left(10));
}

QString bankBillLine(const ExpenseBill& b)
{
    return QStringLiteral("bill %1 %2 %3 %4 %5 from %6 %7 %8")
        .arg(b.record_type, b.ref_number, b.vendor_name, bankMoney(b.total_amount), b.expense_account_code,
             b.paid_from_account_code, b.currency, b.expense_date);
}

QString bankJournalLine(const JournalEntry& e)
{
    QStringList postings;
    for (const JournalLine& l : e.lines)
        postings << (l.debit > 0 ? QStringLiteral("Dr ") : QStringLiteral("Cr ")) + l.account_code;
    return QStringLiteral("journal %1 %2 %3 %4 memo=%5")
        .arg(e.entry_number, e.entry_date, bankMoney(e.total_debit), postings.join(u','), e.memo);
}

// The transactions of a batch, one line each, sorted (the store lists them in its own order).
QStringList bankTransactionsOf(const QuickBooksImportBatch& b)
{
    QStringList out;
    for (const FinancialDocument& d : b.documents)
        out << bankDocLine(d);
    for (const ExpenseBill& x : b.expenseBills)
        out << bankBillLine(x);
    for (const JournalEntry& e : b.journalEntries)
        out << bankJournalLine(e);
    out.sort();
    return out;
}

QStringList bankMastersOf(const QuickBooksImportBatch& b)
{
    QStringList out;
    for (const LedgerAccount& a : b.ledgerAccounts)
        out << QStringLiteral("account %1 %2").arg(a.code, a.name);
    for (const Customer& c : b.customers)
        out << QStringLiteral("customer ") + c.name;
    for (const Vendor& v : b.vendors)
        out << QStringLiteral("supplier ") + v.name;
    for (const InventoryItem& i : b.inventoryItems)
        out << QStringLiteral("item %1 %2").arg(i.name, bankMoney(i.unit_price));
    return out;
}

QStringList bankStoredTransactions(VaultCore& store)
{
    const QString tenant = store.currentTenantId();
    QStringList out;
    for (const FinancialDocument& d : store.getDocumentHeads(tenant))
        out << bankDocLine(d);
    for (const ExpenseBill& b : store.getExpensesAndBills(tenant, QString()))
        out << bankBillLine(b);
    for (const JournalEntry& e : store.getJournalEntries(tenant))
        out << bankJournalLine(e);
    out.sort();
    return out;
}

int bankTransactionCount(const QuickBooksImportSummary& s)
{
    return s.documentsImported + s.billsImported + s.journalEntriesImported;
}

// Text as bytes one for one (the cases write their Windows-1252 bytes as \xNN).
QByteArray bankBytesOf(const char* text)
{
    return QByteArray(text);
}

} // namespace

class TstImportBankFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes) { return writeImportFile(QDir(dir.path()), name, bytes); }

private slots:
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    void realFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("masters");
        QTest::addColumn<QStringList>("transactions");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<bool>("ownNumbers");

        // OFX 1 from a French bank: SGML header with CHARSET:1252, leaf tags never closed, amounts
        // with a decimal comma, payees in CDATA with é (0xE9) and ’ (0x92). TRNAMT -200,00 is a
        // payment of 200.00 (not 20,000), -300,00 one of 300.00, 1250,50 a deposit of 1,250.50.
        // Neither payee names a known expense, so both go to 6600.
        QTest::newRow("OFX 1 SGML, decimal commas, CDATA payees, CHARSET:1252")
            << "releve-janvier.ofx"
            << bankBytesOf("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
                       "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
                       "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20250131120000"
                       "<LANGUAGE>FRA</SONRS></SIGNONMSGSRSV1>\r\n<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0"
                       "<SEVERITY>INFO</STATUS>\r\n<STMTRS><CURDEF>KES<BANKACCTFROM><BANKID>30004<ACCTID>000123456"
                       "<ACCTTYPE>CHECKING</BANKACCTFROM>\r\n<BANKTRANLIST><DTSTART>20250101<DTEND>20250131\r\n"
                       "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20250106<TRNAMT>-200,00<FITID>202501060001"
                       "<NAME><![CDATA[Caf\xe9 du March\xe9]]><MEMO>CARTE 05/01</STMTTRN>\r\n"
                       "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20250114<TRNAMT>-300,00<FITID>202501140002"
                       "<NAME><![CDATA[ L\x92""Atelier & Fils ]]></STMTTRN>\r\n"
                       "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20250120<TRNAMT>1250,50<FITID>202501200003"
                       "<NAME>VIR SEPA KAMAU</STMTTRN>\r\n"
                       "</BANKTRANLIST><LEDGERBAL><BALAMT>750,50<DTASOF>20250131</LEDGERBAL></STMTRS></STMTTRNRS>"
                       "</BANKMSGSRSV1></OFX>\r\n")
            << QStringList()
            << QStringList{QString::fromUtf8("bill expense QBO-202501060001 Café du Marché 200.00 6600 from 1010 KES "
                                             "2025-01-06"),
                           QString::fromUtf8("bill expense QBO-202501140002 L’Atelier & Fils 300.00 6600 from 1010 KES "
                                             "2025-01-14"),
                           "journal QBO-202501200003 2025-01-20 1250.50 Dr 1010,Cr 4000 memo=VIR SEPA KAMAU"}
            << QStringList() << true;

        // OFX 2 (XML, CRLF) cut inside its fourth transaction. Two card purchases of 13.00 on one
        // day whose FITIDs differ only before their last eight characters ("50303001") are two
        // purchases; the deposit of 5,000.00 reads NAME then MEMO. The cut one is named.
        QTest::newRow("OFX 2 XML CRLF, cut short, FITIDs alike in their last 8")
            << "statement-march.ofx"
            << bankBytesOf("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
                       "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" "
                       "NEWFILEUID=\"NONE\"?>\r\n<OFX>\r\n<BANKMSGSRSV1>\r\n<STMTTRNRS>\r\n<STMTRS>\r\n"
                       "<CURDEF>KES</CURDEF>\r\n<BANKTRANLIST>\r\n"
                       "<STMTTRN>\r\n<TRNTYPE>POS</TRNTYPE>\r\n<DTPOSTED>20250303093000.000[+3:EAT]</DTPOSTED>\r\n"
                       "<TRNAMT>-13.00</TRNAMT>\r\n<FITID>A1-000000020250303001</FITID>\r\n<NAME>Java House</NAME>\r\n"
                       "</STMTTRN>\r\n"
                       "<STMTTRN>\r\n<TRNTYPE>POS</TRNTYPE>\r\n<DTPOSTED>20250303141500.000[+3:EAT]</DTPOSTED>\r\n"
                       "<TRNAMT>-13.00</TRNAMT>\r\n<FITID>B7-000000020250303001</FITID>\r\n<NAME>Java House</NAME>\r\n"
                       "</STMTTRN>\r\n"
                       "<STMTTRN>\r\n<TRNTYPE>DEP</TRNTYPE>\r\n<DTPOSTED>20250304</DTPOSTED>\r\n"
                       "<TRNAMT>5000.00</TRNAMT>\r\n<FITID>C3-000000020250304002</FITID>\r\n"
                       "<NAME>M-PESA TILL 55221</NAME>\r\n<MEMO>Daily takings</MEMO>\r\n</STMTTRN>\r\n"
                       "<STMTTRN>\r\n<TRNTYPE>POS</TRNTYPE>\r\n<DTPOSTED>20250305</DTPOSTED>\r\n<TRNAMT>-72")
            << QStringList()
            << QStringList{"bill expense QBO-A1-000000020250303001 Java House 13.00 6600 from 1010 KES 2025-03-03",
                           "bill expense QBO-B7-000000020250303001 Java House 13.00 6600 from 1010 KES 2025-03-03",
                           QString::fromUtf8("journal QBO-C3-000000020250304002 2025-03-04 5000.00 Dr 1010,Cr 4000 "
                                             "memo=M-PESA TILL 55221 — Daily takings")}
            << QStringList{"1 OFX transaction not imported: it has no end tag (the file may be cut short)"} << true;

        // A Web Connect download (.qfx, INTU.BID in the sign-on, LF): a power token of 1,850.00
        // (KPLC: 6100), a fee written without an amount (named, not taken) and a deposit of 12,000.
        QTest::newRow("Web Connect QFX, a transaction without an amount")
            << "webconnect.qfx"
            << bankBytesOf("OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\nCHARSET:1252\n"
                       "COMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n<SIGNONMSGSRSV1>\n<SONRS>\n"
                       "<STATUS>\n<CODE>0\n<SEVERITY>INFO\n</STATUS>\n<DTSERVER>20250410\n<LANGUAGE>ENG\n"
                       "<INTU.BID>3000\n</SONRS>\n</SIGNONMSGSRSV1>\n<BANKMSGSRSV1>\n<STMTTRNRS>\n<TRNUID>0\n"
                       "<STMTRS>\n<CURDEF>KES\n<BANKACCTFROM>\n<BANKID>01\n<ACCTID>0110234567\n<ACCTTYPE>CHECKING\n"
                       "</BANKACCTFROM>\n<BANKTRANLIST>\n<DTSTART>20250401\n<DTEND>20250410\n"
                       "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20250402\n<TRNAMT>-1850.00\n<FITID>90412\n"
                       "<NAME>KPLC PREPAID\n<MEMO>Token 5521\n</STMTTRN>\n"
                       "<STMTTRN>\n<TRNTYPE>FEE\n<DTPOSTED>20250403\n<TRNAMT>\n<FITID>90413\n<NAME>LEDGER FEE\n"
                       "</STMTTRN>\n"
                       "<STMTTRN>\n<TRNTYPE>CREDIT\n<DTPOSTED>20250405\n<TRNAMT>12000.00\n<FITID>90414\n"
                       "<NAME>Wanjiru Stores\n</STMTTRN>\n"
                       "</BANKTRANLIST>\n</STMTRS>\n</STMTTRNRS>\n</BANKMSGSRSV1>\n</OFX>\n")
            << QStringList()
            << QStringList{"bill expense QBO-90412 KPLC PREPAID 1850.00 6100 from 1010 KES 2025-04-02",
                           "journal QBO-90414 2025-04-05 12000.00 Dr 1010,Cr 4000 memo=Wanjiru Stores"}
            << QStringList{"1 OFX transaction not imported: it has no readable amount"} << true;

        // IIF of a desktop package (CRLF, prices in quotes as they hold a thousands comma): a
        // cash sale of 7/16/98 (1998, not 2098): 2 blenders at 1,200.00 = 2,400.00 plus 384.00 tax
        // = 2,784.00, its lines summing to 0. A customer PAYMENT of 53.50 and two CLASS lines are
        // kinds no reader takes; the check to the county has no amount: each is named.
        QTest::newRow("IIF CRLF, quoted prices, two-digit year, PAYMENT, CLASS, empty check")
            << "books.iif"
            << bankBytesOf("!ACCNT\tNAME\tACCNTTYPE\tACCNUM\r\nACCNT\tRetail Sales\tINC\t4010\r\n"
                       "!CUST\tNAME\tPHONE1\r\nCUST\tPeter Kamau\t0722000111\r\n"
                       "!INVITEM\tNAME\tINVITEMTYPE\tPRICE\r\nINVITEM\tBlender\tINVENTORY\t\"1,200.00\"\r\n"
                       "!CLASS\tNAME\r\nCLASS\tShop Floor\r\nCLASS\tWarehouse\r\n"
                       "!TRNS\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\r\n"
                       "!SPL\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\tQNTY\tPRICE\tINVITEM\r\n!ENDTRNS\r\n"
                       "TRNS\tCASH SALE\t7/16/98\tUndeposited Funds\tPeter Kamau\t\"2,784.00\"\t1001\tBlenders\r\n"
                       "SPL\tCASH SALE\t7/16/98\tRetail Sales\t\t\"-2,400.00\"\t1001\t\t-2\t\"1,200.00\"\tBlender\r\n"
                       "SPL\tCASH SALE\t7/16/98\tSales Tax Payable\t\t-384.00\t1001\t\t\t\t\r\nENDTRNS\r\n"
                       "TRNS\tPAYMENT\t7/20/98\tUndeposited Funds\tPeter Kamau\t53.50\t\t\r\n"
                       "SPL\tPAYMENT\t7/20/98\tAccounts Receivable\tPeter Kamau\t-53.50\t\t\r\nENDTRNS\r\n"
                       "TRNS\tCHECK\t7/21/98\tChecking\tCounty Council\t\t2207\tMarket fee\r\n"
                       "SPL\tCHECK\t7/21/98\tMarket Fees\t\t\t2207\t\r\nENDTRNS\r\n")
            << QStringList{"account 4010 Retail Sales", "customer Peter Kamau", "item Blender 1200.00"}
            << QStringList{"doc receipt 1001 paid Peter Kamau 2784.00 1998-07-16"}
            << QStringList{"2 IIF CLASS lines not imported: this list is not read",
                           "1 IIF PAYMENT of 53.50 not imported: this kind is not read",
                           "1 IIF CHECK not imported: it has no amount"}
            << true;

        // IIF cut inside a cash sale: its TRNS line says 1,969.98 but the lines that made it into
        // the file sum to -1,934.00 (the tax line lost its amount), so none of it is taken. The
        // invoice before it is whole: 500.00 + 80.00 VAT = 580.00, dated 03/07/25 (2025-03-07).
        QTest::newRow("IIF cut inside a cash sale")
            << "cut.iif"
            << bankBytesOf("!TRNS\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\r\n"
                       "!SPL\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\r\n!ENDTRNS\r\n"
                       "TRNS\tINVOICE\t03/07/25\tAccounts Receivable\tWanjiru Stores\t580.00\t77\r\n"
                       "SPL\tINVOICE\t03/07/25\tSales\t\t-500.00\t77\r\nSPL\tINVOICE\t03/07/25\tVAT Payable\t\t-80.00\t77\r\n"
                       "ENDTRNS\r\nTRNS\tCASH SALE\t03/08/25\tUndeposited Funds\tWalk-in\t1969.98\t78\r\n"
                       "SPL\tCASH SALE\t03/08/25\tSales\t\t-1934.00\t78\r\nSPL\tCASH SALE\t03/08/25\tVAT Pay")
            << QStringList()
            << QStringList{"doc invoice 77 sent Wanjiru Stores 580.00 2025-03-07"}
            << QStringList{"IIF CASH SALE of 2025-03-08 (number 78) not imported: its TRNS line gives 1969.98 and its "
                           "SPL lines -1934.00, which do not sum to 0."}
            << true;

        // A bank CSV with a running balance: the balance is no amount and no one is a customer.
        // -1,500.00 at a supermarket ("purchase": 5000), +2,500.00 in, -35.00 bank charges (6500).
        QTest::newRow("bank CSV: Date, Description, Amount, Balance")
            << "account-statement.csv"
            << bankBytesOf("Date,Description,Amount,Balance\r\n2024-11-01,POS PURCHASE NAIVAS,-1500.00,48500.00\r\n"
                       "2024-11-02,MPESA DEPOSIT WANJIKU,2500.00,51000.00\r\n2024-11-03,BANK CHARGES,-35.00,50965.00\r\n")
            << QStringList()
            << QStringList{"bill expense STM-EXP-1 POS PURCHASE NAIVAS 1500.00 5000 from 1010 KES 2024-11-01",
                           "bill expense STM-EXP-2 BANK CHARGES 35.00 6500 from 1010 KES 2024-11-03",
                           "journal STM-DEP-1 2024-11-02 2500.00 Dr 1010,Cr 4000 memo=MPESA DEPOSIT WANJIKU"}
            << QStringList() << false;

        // date, amount, payee, notes with decimal commas: "-45,50" is 45.50 out, "1.250,00" is 1,250.00
        // in (described by its notes, as it has no payee), "-12,5" is 12.50 out to Safaricom (6100).
        QTest::newRow("bank CSV: date, amount, payee, notes with decimal commas")
            << "export.csv"
            << bankBytesOf("date,amount,payee,notes\n2019-01-23,\"-45,50\",Shell Ngong Road,fuel\n"
                       "2019-01-24,\"1.250,00\",,refund from supplier\n2019-01-25,\"-12,5\",Safaricom,\n")
            << QStringList()
            << QStringList{"bill expense STM-EXP-1 Shell Ngong Road 45.50 6600 from 1010 KES 2019-01-23",
                           "bill expense STM-EXP-2 Safaricom 12.50 6100 from 1010 KES 2019-01-25",
                           "journal STM-DEP-1 2019-01-24 1250.00 Dr 1010,Cr 4000 memo=refund from supplier"}
            << QStringList() << false;

        // A CSV saved in Windows-1252 without a word about it: é is 0xE9, the dash 0x96, ’ 0x92;
        // 0x81 has no character in that charset. The header is 25 bytes with its CRLF, the first
        // row 38, and the 0x81 stands 15 bytes into the second: byte 90 of the file.
        QTest::newRow("bank CSV in Windows-1252 with a byte it cannot read")
            << "bank-1252.csv"
            << bankBytesOf("Date,Description,Amount\r\n2025-02-03,Caf\xe9 Tamu \x96 lunch,-850.00\r\n"
                       "2025-02-04,Deposit from Ng\x81""ang\x92""a,3000.00\r\n")
            << QStringList()
            << QStringList{QString::fromUtf8("bill expense STM-EXP-1 Café Tamu – lunch 850.00 6600 from 1010 KES 2025-02-03"),
                           QString::fromUtf8("journal STM-DEP-1 2025-02-04 3000.00 Dr 1010,Cr 4000 memo=Deposit from "
                                             "Ng\uFFFDang’a")}
            << QStringList{QString::fromUtf8("bank-1252.csv: 1 byte could not be read as Windows-1252 and became “\uFFFD” "
                                             "(the first is byte 90 of the file).")}
            << false;
    }
    void realFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, masters);
        QFETCH(QStringList, transactions);
        QFETCH(QStringList, warnings);
        QFETCH(bool, ownNumbers);
        const QString path = write(name, bytes);
        QVERIFY(!path.isEmpty());

        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles({path}, QStringLiteral("KES"), QStringLiteral("1010"));
        QCOMPARE(bankMastersOf(batch), masters);
        QCOMPARE(bankTransactionsOf(batch), transactions);
        QCOMPARE(batch.warnings, warnings);

        TempStore t;
        QVERIFY(t.open());
        const QuickBooksImportSummary first = QuickBooksImporter::commitBatch(t.store(), batch, QuickBooksImportOptions());
        QVERIFY2(first.errorText.isEmpty(), qPrintable(first.errorText));
        QCOMPARE(first.refusalTexts, QStringList());
        QCOMPARE(bankTransactionCount(first), transactions.size());
        QCOMPARE(bankStoredTransactions(t.store()), transactions);

        const QuickBooksImportSummary again = QuickBooksImporter::commitBatch(
            t.store(), QuickBooksImporter::parseFiles({path}, QStringLiteral("KES"), QStringLiteral("1010")),
            QuickBooksImportOptions());
        QVERIFY2(again.errorText.isEmpty(), qPrintable(again.errorText));
        QCOMPARE(again.recordsImported(), 0);
        QCOMPARE(again.recordsAlreadyPresent, transactions.size());
        QCOMPARE(bankStoredTransactions(t.store()), transactions);

        if (!ownNumbers)
            return;
        // The same file picked twice in one import: each transaction once.
        TempStore twice;
        QVERIFY(twice.open());
        const QuickBooksImportSummary both = QuickBooksImporter::commitBatch(
            twice.store(), QuickBooksImporter::parseFiles({path, path}, QStringLiteral("KES"), QStringLiteral("1010")),
            QuickBooksImportOptions());
        QVERIFY2(both.errorText.isEmpty(), qPrintable(both.errorText));
        QCOMPARE(bankTransactionCount(both), transactions.size());
        QCOMPARE(both.recordsAlreadyPresent, transactions.size());
        QCOMPARE(bankStoredTransactions(twice.store()), transactions);
    }

    // Files in Canadian dollars for a shop kept in shillings, one of each reader kind that names a
    // currency: an OFX statement (CURDEF), a bank CSV and a workbook with a currency column, and the
    // online package's JSON (CurrencyRef). Without a rate for CAD every record of the file is left
    // out, each named with the currency and where its rate is set, and the review says so before
    // the commit; with a rate held the records go in at it, a payment keeping its currency.
    // The statements hold a payment of 42.10 (Tim Hortons) and a deposit of 500.00. At 95.5 KES a
    // dollar the payment keeps 42.10 CAD and the rate, and posts 42.10 x 95.5 = 4,020.55 KES to
    // 6600; the deposit is written as 500.00 x 95.5 = 47,750.00 KES, its memo naming the dollars and
    // the rate; the bank account holds 47,750.00 - 4,020.55 = 43,729.45.
    // The transaction list an invoice of 100.00 to Maple Foods: at the rate it keeps its dollars
    // and posts 9,550.00 KES to receivables (1100) and to sales.
    // The JSON holds a dollar account (1015) opening at 500.00 and a supplier owed 42.10: in the
    // books 47,750.00 and 4,020.55 KES (payable, 2000), opening equity (3000) the difference,
    // 43,729.45.
    void otherCurrency_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("rateHeld");
        QTest::addColumn<int>("imported");
        QTest::addColumn<QStringList>("review");
        QTest::addColumn<QStringList>("refusals");
        QTest::addColumn<QStringList>("stored"); // bills and documents, with their currency and rate
        QTest::addColumn<QStringList>("journals");
        QTest::addColumn<QStringList>("books");
        const QString why = QStringLiteral("in CAD and no exchange rate from CAD to KES is held; set one under Reports & "
                                           "Currency (Update Exchange Rate), then import the file again.");
        const QByteArray ofx =
            "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nCHARSET:1252\n\n<OFX><BANKMSGSRSV1><STMTTRNRS>"
            "<STMTRS><CURDEF>CAD<BANKTRANLIST>\n<STMTTRN><TRNTYPE>POS<DTPOSTED>20250210"
            "<TRNAMT>-42.10<FITID>7001<NAME>TIM HORTONS #2291</STMTTRN>\n<STMTTRN><TRNTYPE>CREDIT"
            "<DTPOSTED>20250211<TRNAMT>500.00<FITID>7002<NAME>E-TRANSFER</STMTTRN>\n"
            "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
        const QByteArray csv =
            "Date,Description,Amount,Currency,Reference\r\n2025-02-10,TIM HORTONS #2291,-42.10,cad,7001"
            "\r\n2025-02-11,E-TRANSFER,500.00,CAD,7002\r\n";
        ZipFixture zip;
        zip.add("xl/workbook.xml", xlsxWorkbook({"Statement"}));
        zip.add("xl/worksheets/sheet1.xml",
                xlsxWorksheet(xlsxRow(1, {"Date", "Description", "Amount", "Currency", "Reference"})
                              + xlsxRow(2, {"2025-02-10", "TIM HORTONS #2291", "-42.10", "CAD", "7001"})
                              + xlsxRow(3, {"2025-02-11", "E-TRANSFER", "500.00", "CAD", "7002"})));
        const QByteArray json = R"({"QueryResponse": {"Account": [{"Name": "Chequing CAD", "AcctNum": "1015",
            "AccountType": "Bank", "CurrentBalance": 500.00, "CurrencyRef": {"value": "CAD"}}],
            "Vendor": [{"DisplayName": "Tim Hortons", "Balance": 42.10, "CurrencyRef": {"value": "CAD"}}]}})";
        const struct
        {
            const char* kind;
            QString name;
            QByteArray bytes;
            QString ref; // how the statement's own numbers stand in the records
        } statements[] = {{"OFX", "chequing-cad.qfx", ofx, "QBO-"},
                          {"CSV", "chequing-cad.csv", csv, ""},
                          {"workbook", "chequing-cad.xlsx", zip.build(), ""}};
        for (const auto& f : statements) {
            QTest::addRow("%s, no rate held for CAD", f.kind)
                << f.name << f.bytes << false << 0 << QStringList{"2 records will not be imported: they are " + why}
                << QStringList{"Expense " + f.ref + "7001: it is " + why,
                               "Journal entry " + f.ref + "7002: it is " + why}
                << QStringList() << QStringList() << QStringList();
            QTest::addRow("%s, a rate held for CAD", f.kind)
                << f.name << f.bytes << true << 2 << QStringList() << QStringList()
                << QStringList{"expense " + f.ref + "7001 CAD 42.10 at 95.5"}
                << QStringList{"journal " + f.ref
                               + "7002 2025-02-11 47750.00 Dr 1010,Cr 4000 memo=E-TRANSFER (500.00 CAD at 95.5)"}
                << QStringList{"1010 43729.45", "4000 47750.00", "6600 4020.55"};
        }
        const QByteArray sales =
            "Transaction Type,Date,Num,Name,Amount,Currency\r\nInvoice,2025-02-12,INV-9,Maple Foods,"
            "100.00,CAD\r\n";
        QTest::newRow("transaction list, no rate held for CAD")
            << "sales-cad.csv" << sales << false << 0 << QStringList{"1 record will not be imported: it is " + why}
            << QStringList{"Invoice INV-9: it is " + why} << QStringList() << QStringList() << QStringList();
        QTest::newRow("transaction list, a rate held for CAD")
            << "sales-cad.csv" << sales << true << 1 << QStringList() << QStringList()
            << QStringList{"invoice INV-9 CAD 100.00 at 95.5"} << QStringList()
            << QStringList{"1100 9550.00", "4000 9550.00"};
        QTest::newRow("JSON, no rate held for CAD")
            << "company-cad.json" << json << false << 0
            << QStringList{"2 records will not be imported: they are " + why}
            << QStringList{"Account 1015: it is " + why, "Supplier Tim Hortons: it is " + why} << QStringList()
            << QStringList() << QStringList();
        QTest::newRow("JSON, a rate held for CAD")
            << "company-cad.json" << json << true << 2 << QStringList() << QStringList() << QStringList()
            << QStringList() << QStringList{"1015 47750.00", "2000 4020.55", "3000 43729.45"};
    }
    void otherCurrency()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, rateHeld);
        QFETCH(int, imported);
        QFETCH(QStringList, review);
        QFETCH(QStringList, refusals);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, journals);
        QFETCH(QStringList, books);
        const QString path = write(name, bytes);
        TempStore t;
        QVERIFY(t.open());
        if (rateHeld)
            QVERIFY(t.store().upsertFxRate(FxRate{QStringLiteral("CAD"), QStringLiteral("KES"), 95.5, QString()}));
        for (int round = 0; round < 2; ++round) {
            const QuickBooksImportBatch batch =
                QuickBooksImporter::parseFiles({path}, QStringLiteral("KES"), QStringLiteral("1010"));
            QCOMPARE(batch.warnings, QStringList());
            QCOMPARE(QuickBooksImporter::currencyRefusals(t.store(), batch), review);
            const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(t.store(), batch, QuickBooksImportOptions());
            QVERIFY2(s.errorText.isEmpty(), qPrintable(s.errorText));
            QCOMPARE(s.refusalTexts, refusals);
            QCOMPARE(s.recordsRefused, refusals.size());
            QCOMPARE(s.recordsImported(), round == 0 ? imported : 0);
            QCOMPARE(s.recordsAlreadyPresent, round == 0 ? 0 : stored.size() + journals.size());
        }
        QStringList records;
        for (const ExpenseBill& b : t.store().getExpensesAndBills(t.store().currentTenantId(), QString()))
            records << QStringLiteral("%1 %2 %3 %4 at %5")
                           .arg(b.record_type, b.ref_number, b.currency, bankMoney(b.total_amount),
                                QString::number(b.exchange_rate));
        for (const FinancialDocument& d : t.store().getDocuments(t.store().currentTenantId(), QString()))
            records << QStringLiteral("%1 %2 %3 %4 at %5")
                           .arg(d.doc_type, d.doc_number, d.currency, bankMoney(d.grand_total),
                                QString::number(BooksCurrency::storedRate(d)));
        QCOMPARE(records, stored);
        QStringList storedJournals;
        for (const JournalEntry& e : t.store().getJournalEntries(t.store().currentTenantId()))
            storedJournals << bankJournalLine(e);
        QCOMPARE(storedJournals, journals);
        QStringList chart;
        for (const LedgerAccount& a : t.store().computeChartOfAccountsWithBalances(t.store().currentTenantId()))
            if (std::abs(a.balance) > 0.005)
                chart << a.code + u' ' + bankMoney(a.balance);
        QCOMPARE(chart, books);
        if (name.endsWith(QLatin1String(".json"))) {
            const QList<Vendor> vendors = t.store().getVendors(t.store().currentTenantId());
            QCOMPARE(vendors.size(), rateHeld ? 1 : 0);
            if (rateHeld)
                QCOMPARE(bankMoney(vendors.first().opening_balance), QStringLiteral("4020.55"));
        }
    }
};

ZUVENIKA_TEST_MAIN(TstImportBankFiles)
#include "tst_importbankfiles.moc"
