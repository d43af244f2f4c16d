// The online accounting package's JSON export (the four lists under "QueryResponse" or at the top,
// names, codes, balances and SKUs by the members' JSON types) and bank statements (closed and
// unclosed transaction blocks, payments and deposits, references from the bank's ids, the
// statement account and currency).
#include "TestRegistry.h"

#include "ImportTableText.h"
#include "QuickBooksImporterTestAccess.h"
#include "core/Clock.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Compared for equality with detectedFormats, so both labels must match the importer's own strings
// to the letter.
const QString kJson = QStringLiteral("QuickBooks Online (.JSON)");
const QString kOfx = QStringLiteral("QuickBooks Web Connect (.QBO / .OFX)");

// Makes n blank accounts whose only use is to raise the account count before parsing. Codes made
// for accounts without a usable number follow that count, so a batch that started empty would not
// show whether earlier files are taken into account.
QuickBooksImportBatch withAccounts(int n)
{
    QuickBooksImportBatch b;
    for (int i = 0; i < n; ++i)
        b.ledgerAccounts.append(LedgerAccount());
    return b;
}

// The batch comes in by value: the parser adds to that copy and the copy is returned. The caller's
// batch stays as it was, so calls can be nested to read two files into one batch. KES is the
// currency of the import.
QuickBooksImportBatch jsonBatch(const QString& text, QuickBooksImportBatch batch = {})
{
    QuickBooksImporterTestAccess::parseQboJsonIntoBatch(text, QStringLiteral("KES"), batch);
    return batch;
}

// Works on a copy as jsonBatch does, so a test that builds up a batch has to assign the result
// back. The account is the ledger code the statement belongs to, and it ends up in the payment
// source of bills and in the bank line of journals.
QuickBooksImportBatch ofx(const QString& text, const QString& account = QStringLiteral("1010"),
                          QuickBooksImportBatch batch = {})
{
    QuickBooksImporterTestAccess::parseOfxIntoBatch(text, QStringLiteral("KES"), account, batch);
    return batch;
}

// One SGML transaction block without its end tag, fields in the order given.
QString sgmlBlock(const QString& amount, const QString& fitid, const QString& name, const QString& memo = QString())
{
    // The date carries a time and a zone suffix, while xmlBlock writes the eight digits alone;
    // both must come out as 2025-01-15. The missing end tag is the point of this helper, so do not
    // add one.
    QString b = QStringLiteral("<STMTTRN>\n<TRNTYPE>OTHER\n<DTPOSTED>20250115120000[0:GMT]\n<TRNAMT>%1\n").arg(amount);
    // An empty argument leaves the whole tag out, so rows built this way test an absent field and
    // not an empty value.
    if (!fitid.isEmpty())
        b += QStringLiteral("<FITID>%1\n").arg(fitid);
    if (!name.isEmpty())
        b += QStringLiteral("<NAME>%1\n").arg(name);
    if (!memo.isEmpty())
        b += QStringLiteral("<MEMO>%1\n").arg(memo);
    return b;
}

// Unlike sgmlBlock, this writes all the tags even for empty arguments, so a row without a memo has
// an empty MEMO element. The block is closed, which changes how the blocks around it are read.
QString xmlBlock(const QString& amount, const QString& fitid, const QString& name, const QString& memo = QString())
{
    return QStringLiteral("<STMTTRN><TRNTYPE>OTHER</TRNTYPE><DTPOSTED>20250115</DTPOSTED><TRNAMT>%1</TRNAMT>"
                          "<FITID>%2</FITID><NAME>%3</NAME><MEMO>%4</MEMO></STMTTRN>\n")
        .arg(amount, fitid, name, memo);
}

// Wraps blocks of either style unchanged; they bring their own line breaks. CURDEF is written
// without an end tag even around XML blocks, so its value has to end at the line break.
QString statement(const QString& blocks, const QString& curdef = QStringLiteral("KES"))
{
    // Both values go through one arg() call, which replaces the markers in a single pass, so a
    // percent sign inside the blocks is not taken for a marker.
    return QStringLiteral("OFXHEADER:100\nDATA:OFXSGML\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>%1\n"
                          "<BANKTRANLIST>\n%2</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n")
        .arg(curdef, blocks);
}

} // namespace

// Each test with a _data partner runs once per row of that table. The rows hold input text and the
// expected lines of describeBatch, which turns a batch into readable text, so a change in how a
// record is read shows up as a changed line. Parsing goes through the test access class straight
// into a batch in memory; no store is involved.
class TstImportJsonOfx : public QObject
{
    Q_OBJECT

private slots:
    // A fixed clock keeps whatever reads Clock independent of the day the tests run. It is set
    // once for the class and cleared in cleanupTestCase.
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    void jsonFiles_data()
    {
        QTest::addColumn<QString>("text");
        // How many blank accounts the batch holds before the text is parsed; they are taken out
        // again before the records are compared.
        QTest::addColumn<int>("accountsBefore");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QStringList>("warnings");
        // The fields are name, phone, email and tax id. The last is empty because the customer
        // below has no tax identifier.
        const QStringList customer{"customer | Kito Traders | 0722 000111 | kito@example.com | "};
        // Has both names so that the rows show DisplayName winning over CompanyName. Phone and
        // email sit in nested objects, as the reader expects them.
        const QString kito = QStringLiteral("{\"DisplayName\":\"Kito Traders\",\"CompanyName\":\"Kito Ltd\","
                                            "\"PrimaryPhone\":{\"FreeFormNumber\":\"0722 000111\"},"
                                            "\"PrimaryEmailAddr\":{\"Address\":\"kito@example.com\"}}");
        QTest::newRow("under QueryResponse") << "{\"QueryResponse\":{\"Customer\":[" + kito + "]}}" << 0 << customer
                                             << QStringList{kJson} << QStringList{};
        QTest::newRow("at the top level")
            << "{\"Customer\":[" + kito + "]}" << 0 << customer << QStringList{kJson} << QStringList{};
        // Only the first entry has a usable name, through the fallback to CompanyName. The bare 5,
        // the empty DisplayName and the numeric DisplayName are the three in the warning: a number
        // is not turned into a name.
        QTest::newRow("company name; no phone; not an object; no name")
            << "{\"Customer\":[{\"CompanyName\":\"Duka\"},5,{\"DisplayName\":\"\"},{\"DisplayName\":7}]}" << 0
            << QStringList{"customer | Duka |  |  | "} << QStringList{kJson}
            << QStringList{"3 JSON Customer entries not imported: no name"};
        // An absent Name falls back to FullyQualifiedName, but an empty one does not, so the first
        // entry is skipped. Types matter too: the numeric AcctNum 1000 and the text balance "900"
        // are both ignored, while the text "3100" is used as the code. With four accounts in
        // front, Checking is the fifth and gets 1010 + 5 = 1015, and Till, the sixth, gets 1016.
        QTest::newRow("account names, codes and balances")
            << "{\"Account\":[{\"Name\":\"\",\"FullyQualifiedName\":\"Skipped\"},"
               "{\"FullyQualifiedName\":\"Checking\",\"AccountType\":\"Bank\",\"CurrentBalance\":1500.5},"
               "{\"Name\":\"Till\",\"AccountType\":\"Bank\",\"AcctNum\":1000,\"CurrentBalance\":\"900\"},"
               "{\"Name\":\"Owner\",\"AccountType\":\"Equity\",\"AcctNum\":\"3100\"}]}"
            << 4
            << QStringList{"account | 1015 | Checking | Asset/Bank | KES | 1500.5",
                           "account | 1016 | Till | Asset/Bank | KES | 0",
                           "account | 3100 | Owner | Equity/Equity | KES | 0"}
            << QStringList{kJson} << QStringList{"1 JSON Account entry not imported: no name"};
        // The balance keeps its sign, and a vendor without terms gets Net 30.
        QTest::newRow("vendor with tax id and balance")
            << "{\"Vendor\":[{\"DisplayName\":\"Rift Millers\",\"TaxIdentifier\":\"P051\",\"Balance\":-20}]}" << 0
            << QStringList{"vendor | Rift Millers |  |  |  | P051 | Net 30 | -20"} << QStringList{kJson}
            << QStringList{};
        // The cut is made at exactly 16 characters with no trimming or change of case, so "Maize
        // Flour 2kg " keeps its final space and the expected line shows two spaces before the bar.
        // A SKU does not stand in for a missing name, so the third item is counted as skipped.
        QTest::newRow("item SKU: own, else the first 16 characters")
            << "{\"Item\":[{\"Name\":\"Maize Flour 2kg Premium Grade\",\"UnitPrice\":180,\"PurchaseCost\":150,"
               "\"QtyOnHand\":12},{\"Name\":\"Tea\",\"Sku\":\"T-1\"},{\"Sku\":\"none\"}]}"
            << 0
            << QStringList{"item | Maize Flour 2kg  | Maize Flour 2kg Premium Grade |  | pcs | 180 | 150 | 12 | 10 | "
                           "stock",
                           "item | T-1 | Tea |  | pcs | 0 | 0 | 0 | 10 | stock"}
            << QStringList{kJson} << QStringList{"1 JSON Item entry not imported: no name"};
        // The text is a JSON object, so the label is recorded although nothing is read, and the
        // list is reported by name with its number of entries.
        QTest::newRow("none of the lists")
            << "{\"Invoice\":[{\"DocNumber\":\"1\"}]}" << 0 << QStringList() << QStringList{kJson}
            << QStringList{"1 JSON Invoice entry not imported: this list is not read"};
        // An array has no named lists, so there is nothing to read and nothing to count in a
        // warning. The two rows after it get no label at all: one text does not parse, the other
        // is neither an object nor an array.
        QTest::newRow("a top-level array: the label only")
            << "[{\"DisplayName\":\"Kito\"}]" << 0 << QStringList() << QStringList{kJson} << QStringList{};
        QTest::newRow("not JSON") << "{\"Customer\":[" << 0 << QStringList() << QStringList() << QStringList{};
        QTest::newRow("a bare number") << "42" << 0 << QStringList() << QStringList() << QStringList{};
    }
    void jsonFiles()
    {
        QFETCH(QString, text);
        QFETCH(int, accountsBefore);
        QFETCH(QStringList, records);
        QFETCH(QStringList, formats);
        QFETCH(QStringList, warnings);
        QuickBooksImportBatch batch = jsonBatch(text, withAccounts(accountsBefore));
        // The blank accounts may go only after parsing, since the generated codes depend on them.
        // Left in, they would appear as extra lines in the description.
        batch.ledgerAccounts.remove(0, accountsBefore);
        QCOMPARE(describeBatch(batch), records);
        QCOMPARE(batch.detectedFormats, formats);
        QCOMPARE(batch.warnings, warnings);
        // The item lines of describeBatch do not show the currency, so it is checked here on the
        // records themselves.
        for (const InventoryItem& i : batch.inventoryItems)
            QCOMPARE(i.currency, QStringLiteral("KES"));
    }

    void jsonTwoFilesOneLabel()
    {
        const QString text = QStringLiteral("{\"Customer\":[{\"DisplayName\":\"A\"}]}");
        // The inner call reads the text first and its batch is handed to the outer call, as if two
        // files had been picked.
        const QuickBooksImportBatch batch = jsonBatch(text, jsonBatch(text));
        QCOMPARE(batch.detectedFormats, QStringList{kJson});
        // Parsing does not merge customers of the same name: both are kept, each with an id of its
        // own, and only the label is held once.
        QCOMPARE(batch.customers.size(), 2);
        QVERIFY(batch.customers.at(0).id != batch.customers.at(1).id);
    }

    void statements_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("warnings");
        // The sign decides the kind of record. -250.00 becomes an expense bill of 250, paid in
        // full and due on its own date; 1200 becomes a journal entry that debits the statement
        // account and credits 4000. A zero amount is neither, so it is only counted in a warning.
        QTest::newRow("three closed XML blocks: -250, 1200 and 0")
            << statement(xmlBlock("-250.00", "FT1", "KPLC", "Power token") + xmlBlock("1200", "FT2", "Jane", "")
                         + xmlBlock("0.00", "FT3", "Zero"))
            << "1010"
            << QStringList{"bill | expense | QBO-FT1 | paid | KPLC | 6100 Utilities, Power & Internet | from 1010 Bank "
                           "Transfer | 250 paid 250 | 2025-01-15 due 2025-01-15 | notes=Power token",
                           "journal | QBO-FT2 | 2025-01-15 | bank_feed | Jane | 1010 Business Bank Account Dr 1200 Cr 0 | "
                           "4000 Product & Retail Sales Revenue Dr 0 Cr 1200"}
            << QStringList{"1 OFX transaction not imported: its amount is 0"};
        // With no end tag in the text, each block ends where the next one starts, and the last is
        // read as well. The records are not in statement order: describeBatch lists bills before
        // journal entries, so A3 comes before A2.
        QTest::newRow("unclosed blocks each run to the next")
            << statement(sgmlBlock("-10", "A1", "One") + sgmlBlock("20", "A2", "Two") + sgmlBlock("-30", "A3", "Three"))
            << "1010"
            << QStringList{"bill | expense | QBO-A1 | paid | One | 6600 Repairs, Maintenance & Misc | from 1010 Bank "
                           "Transfer | 10 paid 10 | 2025-01-15 due 2025-01-15 | notes=",
                           "bill | expense | QBO-A3 | paid | Three | 6600 Repairs, Maintenance & Misc | from 1010 Bank "
                           "Transfer | 30 paid 30 | 2025-01-15 due 2025-01-15 | notes=",
                           "journal | QBO-A2 | 2025-01-15 | bank_feed | Two | 1010 Business Bank Account Dr 20 Cr 0 | 4000 "
                           "Product & Retail Sales Revenue Dr 0 Cr 20"}
            << QStringList();
        // The same kind of open block is read in the row above. Here a closed block shows that the
        // statement uses end tags, so the open one counts as incomplete and is reported instead of
        // being read with fields that may be missing.
        QTest::newRow("a last unclosed block after closed ones is not read, and said")
            << statement(xmlBlock("-5", "C1", "Closed") + sgmlBlock("-7", "U1", "Open")) << "1010"
            << QStringList{"bill | expense | QBO-C1 | paid | Closed | 6600 Repairs, Maintenance & Misc | from 1010 Bank "
                           "Transfer | 5 paid 5 | 2025-01-15 due 2025-01-15 | notes="}
            << QStringList{"1 OFX transaction not imported: it has no end tag (the file may be cut short)"};
        // Without a FITID the number is the record's position in its own list: R is the third
        // bill, hence QBO-EXP-3, and S the first journal entry, hence QBO-DEP-1. NAME and MEMO are
        // joined with a dash in the journal text, and account 1020 changes the payment source to
        // M-Pesa.
        QTest::newRow("FITIDs of ten and of eight characters kept whole; none; M-Pesa")
            << statement(sgmlBlock("-1", "ABCDEFGHIJ", "P") + sgmlBlock("-2", "12345678", "Q") + sgmlBlock("-3", "", "R")
                         + sgmlBlock("4", "", "S", "Till"))
            << "1020"
            << QStringList{"bill | expense | QBO-ABCDEFGHIJ | paid | P | 6600 Repairs, Maintenance & Misc | from 1020 M-Pesa | "
                           "1 paid 1 | 2025-01-15 due 2025-01-15 | notes=",
                           "bill | expense | QBO-12345678 | paid | Q | 6600 Repairs, Maintenance & Misc | from 1020 M-Pesa | "
                           "2 paid 2 | 2025-01-15 due 2025-01-15 | notes=",
                           "bill | expense | QBO-EXP-3 | paid | R | 6600 Repairs, Maintenance & Misc | from 1020 M-Pesa | "
                           "3 paid 3 | 2025-01-15 due 2025-01-15 | notes=",
                           "journal | QBO-DEP-1 | 2025-01-15 | bank_feed | S — Till | 1020 M-Pesa / Mobile Money Till Dr 4 "
                           "Cr 0 | 4000 Product & Retail Sales Revenue Dr 0 Cr 4"}
            << QStringList();
        // With neither field the payee is "Bank Feed Entry", and the expense goes to 6500 instead
        // of the 6600 that other payees here get. A MEMO alone serves as the name and is still
        // added as the memo, which gives "Float — Float".
        QTest::newRow("no NAME or MEMO; only a MEMO; cash drawer")
            << statement(sgmlBlock("-9", "N1", "") + sgmlBlock("6", "N2", "", "Float")) << "1000"
            << QStringList{"bill | expense | QBO-N1 | paid | Bank Feed Entry | 6500 Bank & Mobile Money Charges | from 1000 "
                           "Bank Transfer | 9 paid 9 | 2025-01-15 due 2025-01-15 | notes=",
                           "journal | QBO-N2 | 2025-01-15 | bank_feed | Float — Float | 1000 Business Bank Account Dr 6 Cr 0 "
                           "| 4000 Product & Retail Sales Revenue Dr 0 Cr 6"}
            << QStringList();
        QTest::newRow("no statement account is 1010")
            << statement(sgmlBlock("-9", "E1", "Shop")) << ""
            << QStringList{"bill | expense | QBO-E1 | paid | Shop | 6600 Repairs, Maintenance & Misc | from 1010 Bank "
                           "Transfer | 9 paid 9 | 2025-01-15 due 2025-01-15 | notes="}
            << QStringList();
        // Parsing keeps both on purpose of the batch staying a plain reading of the file;
        // duplicates are settled at commit, where TstImportReimport expects such a pair to be
        // stored once.
        QTest::newRow("the same FITID twice gives two records")
            << statement(sgmlBlock("-9", "SAME", "A") + sgmlBlock("-9", "SAME", "A")) << "1010"
            << QStringList{"bill | expense | QBO-SAME | paid | A | 6600 Repairs, Maintenance & Misc | from 1010 Bank "
                           "Transfer | 9 paid 9 | 2025-01-15 due 2025-01-15 | notes=",
                           "bill | expense | QBO-SAME | paid | A | 6600 Repairs, Maintenance & Misc | from 1010 Bank "
                           "Transfer | 9 paid 9 | 2025-01-15 due 2025-01-15 | notes="}
            << QStringList();
        // An XML statement closes its values, so a block of it without its end tag is cut short.
        QTest::newRow("an XML statement cut inside its only transaction")
            << QStringLiteral("<OFX><CURDEF>KES</CURDEF><BANKTRANLIST><STMTTRN><TRNTYPE>POS</TRNTYPE><DTPOSTED>20250115"
                              "</DTPOSTED><TRNAMT>-72.00</TRNAMT><FITID>X")
            << "1010" << QStringList()
            << QStringList{"1 OFX transaction not imported: it has no end tag (the file may be cut short)"};
        // The label depends on the text being a statement, not on any transaction being found in
        // it.
        QTest::newRow("a statement without blocks: the label only") << statement("") << "1010" << QStringList()
            << QStringList();
    }
    void statements()
    {
        QFETCH(QString, text);
        QFETCH(QString, account);
        QFETCH(QStringList, records);
        QFETCH(QStringList, warnings);
        const QuickBooksImportBatch batch = ofx(text, account);
        QCOMPARE(describeBatch(batch), records);
        // Holds for rows without records too, so a cut or empty statement must still be recognised
        // as this format.
        QCOMPARE(batch.detectedFormats, QStringList{kOfx});
        QCOMPARE(batch.warnings, warnings);
    }

    void statementCurrency_data()
    {
        QTest::addColumn<QString>("curdef");
        QTest::addColumn<QString>("currency");
        QTest::newRow("lower case is upper-cased") << "ugx" << "UGX";
        QTest::newRow("none takes the import's") << "" << "KES";
    }
    void statementCurrency()
    {
        QFETCH(QString, curdef);
        QFETCH(QString, currency);
        // For an empty curdef the CURDEF element is left out altogether. This text also has no
        // list and no closing tags, so its single open block runs to the end of the text.
        const QString text = curdef.isEmpty() ? QStringLiteral("<OFX>") + sgmlBlock("-1", "X", "Y")
                                              : statement(sgmlBlock("-1", "X", "Y"), curdef);
        // first() needs a bill in the list; the amount of -1 provides it, since only negative
        // amounts become bills.
        QCOMPARE(ofx(text).expenseBills.first().currency, currency);
    }

    // Numbers without FITID continue what other files put in the batch; two statements, one label.
    void numbersContinueTheBatch()
    {
        QuickBooksImportBatch batch;
        // Two blank bills stand for records of another file. The first statement's bill is then
        // number 2 + 1 = 3 and the second's 3 + 1 = 4; a counter that started again with each
        // statement would give both the same reference.
        batch.expenseBills = {ExpenseBill(), ExpenseBill()};
        batch = ofx(statement(sgmlBlock("-3", "", "R")), "1010", batch);
        batch = ofx(statement(sgmlBlock("-3", "", "R")), "1010", batch);
        QCOMPARE(batch.expenseBills.at(2).ref_number, QStringLiteral("QBO-EXP-3"));
        QCOMPARE(batch.expenseBills.at(3).ref_number, QStringLiteral("QBO-EXP-4"));
        QCOMPARE(batch.detectedFormats, QStringList{kOfx});
    }
};

ZUVENIKA_TEST_MAIN(TstImportJsonOfx)
#include "tst_importjsonofx.moc"
