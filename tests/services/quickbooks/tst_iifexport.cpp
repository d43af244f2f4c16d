// The desktop interchange (IIF) export: an empty store's seven header lines, a seeded store's file
// against a golden file kept here, every block summing to 0 (checked by the test's own reading of
// the file), the edge cases of values and types, the documents that go out as sales and credits in
// both exports, files written whole or not at all, and the file read back by the program's reader.
#include "TestRegistry.h"

#include "ExportBooks.h"
#include "ExportFixture.h"
#include "services/quickbooks/QuickBooksImporter.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A line that starts with "!" names the fields of the rows beginning with the same word, so the
// cells in the expected rows below follow this order. The AMOUNT field is the sixth in both TRNS
// and SPL, which unbalancedBlocks relies on.
const QByteArray kIifHeaders = "!ACCNT\tNAME\tACCNTTYPE\tACCNUM\tOBAMOUNT\n"
                               "!CUST\tNAME\tCOMPANYNAME\tPHONE1\tEMAIL\tRESALENUM\n"
                               "!VEND\tNAME\tPRINTAS\tCONT1\tPHONE1\tEMAIL\tTAXID\tTERMS\tOBAMOUNT\n"
                               "!INVITEM\tNAME\tINVITEMTYPE\tDESC\tACCNT\tASSETACCNT\tCOGSACCNT\tPRICE\tCOST\tQNTY\tTAXABLE\n"
                               "!TRNS\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\n"
                               "!SPL\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tQNTY\tPRICE\tINVITEM\tMEMO\n"
                               "!ENDTRNS\n";

// The blocks of an IIF text as this test reads them: the AMOUNT field (the sixth) of each TRNS and
// SPL line, in cents, summed per block; a block that never ends is reported by its TRNS line.
QStringList unbalancedBlocks(const QString& text, int* blocks)
{
    // An empty result means that the blocks balance. The number of blocks goes out through the
    // pointer, since a text without any block balances as well.
    QStringList faults;
    // Whole cents in an integer, because a sum of binary fractions may miss 0 by a tiny amount. A
    // discounted sale gives 106000 - 100000 - 16000 + 10000 = 0.
    qint64 sum = 0;
    QString open;
    *blocks = 0;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'\t');
        // The header lines begin with "!TRNS" and "!SPL" and do not match. A TRNS while another
        // block is open reports the earlier one and starts again from 0, so its remainder does not
        // spoil the next sum.
        if (f.first() == QLatin1String("TRNS")) {
            if (!open.isEmpty())
                faults << QStringLiteral("not ended: ") + open;
            open = line;
            sum = 0;
        }
        if (f.first() == QLatin1String("TRNS") || f.first() == QLatin1String("SPL")) {
            bool ok = false;
            // value(5) gives an empty text for a line that is too short; that fails the conversion
            // and is reported instead of reading past the list.
            const double amount = f.value(5).toDouble(&ok);
            if (!ok)
                faults << QStringLiteral("no amount: ") + line;
            // Rounding is needed because the product can fall just below the whole number: 1.15 *
            // 100 is slightly under 115 in binary and would be cut to 114.
            sum += std::llround(amount * 100);
        }
        if (f.first() == QLatin1String("ENDTRNS")) {
            ++*blocks;
            if (sum != 0)
                faults << QStringLiteral("sums to %1 cents: ").arg(sum) + open;
            // An empty open text stands for "no block open", both for the next TRNS and for the
            // check after the loop.
            open.clear();
        }
    }
    if (!open.isEmpty())
        faults << QStringLiteral("not ended: ") + open;
    return faults;
}

// The lines of the text that begin with the word and a tab.
QStringList linesOf(const QString& text, const QString& word)
{
    QStringList out;
    // The tab makes the word match the whole first field, and the header lines stay out because
    // they start with "!".
    for (const QString& line : text.split(u'\n'))
        if (line.startsWith(word + u'\t'))
            out << line;
    return out;
}

} // namespace

// The tests share one fixture for the store and the paths. They either save one record under an
// empty tenant or seed the full books, call exported(), and then look at the lines of the text;
// two of them also run the CSV bundle export on the same record, to hold both formats to the same
// choice of documents.
class TstIifExport : public QObject
{
    Q_OBJECT

    ExportFixture fx;

    QString path(const QString& name) const { return fx.path(name); }
    VaultCore& db() { return fx.db(); }

    QString exported()
    {
        QString error;
        // A failed export is returned as text, which fits no expected content and so brings the
        // reason into the test's output.
        if (!QuickBooksImporter::exportToQuickBooksIif(db(), path("books.iif"), &error))
            return "(export failed: " + error + ")";
        return QString::fromUtf8(ExportFixture::bytesAt(path("books.iif")));
    }
    void emptyTenant() { QVERIFY(fx.useEmptyTenant(QStringLiteral("t-iif-empty"))); }

private slots:
    void initTestCase() { fx.startClass(); }
    void cleanupTestCase() { fx.endClass(); }
    // Called before each data row, so one row's records are not meant to be seen by the next.
    void init() { QVERIFY(fx.startTest()); }
    void cleanup() { fx.endTest(); }

    void emptyStoreGivesTheSevenHeaderLines()
    {
        emptyTenant();
        // A successful export must leave the caller's error text as it was, so it starts with a
        // marker.
        QString error = "untouched";
        QVERIFY(QuickBooksImporter::exportToQuickBooksIif(db(), path("books.iif"), &error));
        QCOMPARE(error, QStringLiteral("untouched"));
        QCOMPARE(ExportFixture::bytesAt(path("books.iif")), kIifHeaders);
    }

    // The seeded books, byte for byte as the golden file holds them; every block sums to 0.
    void seededBooksMatchTheGoldenFile()
    {
        QString failed;
        QVERIFY2(seedExportBooks(db(), &failed), qPrintable(failed));
        const QString text = exported();
        const QByteArray golden = ExportFixture::bytesAt(QStringLiteral(EXPORT_GOLDEN_DIR "/books.iif"));
        QCOMPARE(text.toUtf8(), golden);
        // From here on the golden file is checked rather than the export. The two are equal by
        // now, but a golden file renewed with carriage returns, a byte order mark or a block that
        // does not balance is caught here.
        QVERIFY(!golden.contains('\r'));
        QVERIFY(!golden.startsWith("\xEF\xBB\xBF"));
        int blocks = 0;
        QCOMPARE(unbalancedBlocks(QString::fromUtf8(golden), &blocks), QStringList());
        // The count guards the check above, which a file without any block would also pass.
        QCOMPARE(blocks, 11); // six documents, five bills and expenses
    }

    // One record at a time in a store of its own: the lines it gives, and texts that must not appear.
    void edgeCases_data()
    {
        // The fields column holds only what differs from the defaults set in edgeCases. Each text
        // in lines must appear as a whole line of the file; absent, when not empty, must appear
        // nowhere in it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("absent");
        const QString ar = "Accounts Receivable (Customers)";
        const QString revenue = "Product & Retail Sales Revenue";
        const QString vat = "VAT / Sales Tax Payable";
        // Cells are joined by tabs, so an empty string stands for an empty field and has to be
        // kept for the ones after it to stay in their columns.
        const auto line = [](const QStringList& f) { return f.join(u'\t'); };
        // The blanks are trimmed away, yet the customer still gets a row, with an empty name.
        QTest::newRow("a customer name of blanks") << "customer" << QVariantMap{{"name", "   "}}
                                                   << QStringList{line({"CUST", "", "", "", "", ""})} << "";
        // The walk-in name replaces only an empty customer name. A name of blanks counts as given
        // and comes out empty, while the next row shows the replacement.
        QTest::newRow("a document for a customer name of blanks")
            << "document" << QVariantMap{{"customer", "  "}}
            << QStringList{line({"TRNS", "INVOICE", "05/02/2025", ar, "", "100.00", "D-1", ""})} << "Walk-in";
        QTest::newRow("a document without a customer")
            << "document" << QVariantMap{{"customer", ""}}
            << QStringList{line({"TRNS", "INVOICE", "05/02/2025", ar, "Walk-in Customer", "100.00", "D-1", ""})} << "";
        // The test sets no terms and no opening balance for a vendor; "Net 30" and 0.00 are what
        // such a vendor goes out with.
        QTest::newRow("a vendor name of blanks")
            << "vendor" << QVariantMap{{"name", "  "}}
            << QStringList{line({"VEND", "", "", "", "", "", "", "Net 30", "0.00"})}
            << "";
        // The tabs around the absent word make it a whole field. Without them it would also be
        // found inside "Accounts Payable (Suppliers)", which is in every expected line here.
        QTest::newRow("a bill for a vendor name of blanks")
            << "bill" << QVariantMap{{"vendor", " \t"}}
            << QStringList{line({"TRNS", "BILL", "04/18/2025", "Accounts Payable (Suppliers)", "", "-100.00", "B-1", "Power"})}
            << "\tSupplier\t";
        // As with the names, a SKU of blanks becomes an empty field and does not fall back to the
        // item's name; only an empty SKU does, as the next row shows.
        QTest::newRow("a SKU of blanks") << "item" << QVariantMap{{"sku", "  "}}
                                         << QStringList{line({"INVITEM", "", "INVENTORY", "Sugar 1kg", revenue,
                                                              "Merchandise Inventory Asset",
                                                              "Cost of Goods Sold (Purchases)", "150.00", "120.00",
                                                              "4.50", "Y"})}
                                         << "";
        // Four choices in one row: an empty SKU takes the item's name, an item without stock
        // tracking is SERV, an untaxed one has N, and an inactive item is still written, unlike an
        // inactive account.
        QTest::newRow("no SKU: the item's name")
            << "item" << QVariantMap{{"sku", ""}, {"tracked", false}, {"taxable", false}, {"active", false}}
            << QStringList{line({"INVITEM", "Sugar 1kg", "SERV", "Sugar 1kg", revenue, "Merchandise Inventory Asset",
                                 "Cost of Goods Sold (Purchases)", "150.00", "120.00", "4.50", "N"})}
            << "";
        // Tab, carriage return and line feed each become one blank, so CR LF leaves two blanks
        // before "three"; the blank at the end is trimmed. A raw tab or line feed here would shift
        // the fields or break the row.
        QTest::newRow("a note of tab, CR LF and a trailing blank")
            << "document" << QVariantMap{{"notes", "one\ttwo\r\nthree "}}
            << QStringList{line({"TRNS", "INVOICE", "05/02/2025", ar, "Walk-in Customer", "100.00", "D-1",
                                 "one two  three"})}
            << "";
        // The limit itself still counts as no tax. No accounts are stored in this case, so the tax
        // account's name could only come from a tax line.
        QTest::newRow("tax 0.005: no tax line") << "document" << QVariantMap{{"tax", 0.005}, {"total", 100.0}}
                                                << QStringList{} << vat;
        // Just above the limit the tax rounds to 0.01 and the total of 100.0051 to 100.01, so
        // 100.01 - 100.00 - 0.01 is 0 and no discount line is needed.
        QTest::newRow("tax 0.0051: a tax line")
            << "document" << QVariantMap{{"tax", 0.0051}, {"total", 100.0051}}
            << QStringList{line({"SPL", "INVOICE", "05/02/2025", vat, "Walk-in Customer", "-0.01", "-1", "0.01", "",
                                 "Output VAT"})}
            << "Discount";
        // A partly paid invoice goes to receivables with its full total; only the status "paid"
        // turns it into a cash sale, as the next row shows.
        QTest::newRow("partial: an invoice on receivables")
            << "document" << QVariantMap{{"status", "partial"}}
            << QStringList{line({"TRNS", "INVOICE", "05/02/2025", ar, "Walk-in Customer", "100.00", "D-1", ""})} << "";
        QTest::newRow("paid: a cash sale in the drawer")
            << "document" << QVariantMap{{"status", "paid"}}
            << QStringList{line({"TRNS", "CASH SALE", "05/02/2025", "Cash Drawer & Petty Cash", "Walk-in Customer",
                                 "100.00", "D-1", ""})}
            << "";
        // This checks a split line, so the shift to the local day is seen to reach the SPL rows as
        // well as the TRNS row.
        QTest::newRow("23:30 UTC on 1 May is 2 May here")
            << "document" << QVariantMap{{"created", "2025-05-01T23:30:00.000Z"}}
            << QStringList{line({"SPL", "INVOICE", "05/02/2025", revenue, "Walk-in Customer", "-100.00", "-1",
                                 "100.00", "", "Sales Revenue"})}
            << "";
        // The date field stays empty for a document, whereas a bill with an unreadable date gets
        // the current day.
        QTest::newRow("a creation time that does not read: no date")
            << "document" << QVariantMap{{"created", "yesterday"}}
            << QStringList{line({"TRNS", "INVOICE", "", ar, "Walk-in Customer", "100.00", "D-1", ""})} << "";
        // Subtotal and tax make 1160 against a total of 1060. The missing 100 is posted back to
        // revenue as a positive split: 1060 - 1000 - 160 + 100 = 0.
        QTest::newRow("a discount: the block sums to 0")
            << "document" << QVariantMap{{"subtotal", 1000.0}, {"tax", 160.0}, {"total", 1060.0}}
            << QStringList{line({"TRNS", "INVOICE", "05/02/2025", ar, "Walk-in Customer", "1060.00", "D-1", ""}),
                           line({"SPL", "INVOICE", "05/02/2025", revenue, "Walk-in Customer", "-1000.00", "-1",
                                 "1000.00", "", "Sales Revenue"}),
                           line({"SPL", "INVOICE", "05/02/2025", vat, "Walk-in Customer", "-160.00", "-1", "160.00",
                                 "", "Output VAT"}),
                           line({"SPL", "INVOICE", "05/02/2025", revenue, "Walk-in Customer", "100.00", "", "", "",
                                 "Discount"})}
            << "";
        QTest::newRow("a block that sums to 0 has no discount line") << "document" << QVariantMap{} << QStringList{}
                                                                     << "Discount";
        // The signs are those of a purchase: -110 on payables and +100 for the expense leave -10,
        // which the adjustment of 10.00 on the same expense account closes.
        QTest::newRow("a bill whose parts fall short: an adjustment")
            << "bill" << QVariantMap{{"total", 110.0}}
            << QStringList{line({"SPL", "BILL", "04/18/2025", "Electricity & Water", "Grid Power", "10.00", "", "", "",
                                 "Adjustment"})}
            << "";
        // Tax on a bill goes to the same tax account as tax on a sale, but with a positive amount.
        // 84 + 16 equals the default total of 100, so no adjustment may appear.
        QTest::newRow("a bill with tax") << "bill" << QVariantMap{{"subtotal", 84.0}, {"tax", 16.0}}
                                         << QStringList{line({"SPL", "BILL", "04/18/2025", "Electricity & Water",
                                                              "Grid Power", "84.00", "1", "84.00", "", "Power"}),
                                                        line({"SPL", "BILL", "04/18/2025", vat, "Grid Power", "16.00",
                                                              "1", "16.00", "", "Input VAT"})}
                                         << "Adjustment";
        // The status changes both the kind of block and the account it is posted against: bank
        // instead of payables.
        QTest::newRow("a paid bill: a cheque from the bank")
            << "bill" << QVariantMap{{"status", "paid"}}
            << QStringList{line({"TRNS", "CHECK", "04/18/2025", "Business Bank Account (Checking)", "Grid Power",
                                 "-100.00", "B-1", "Power"})}
            << "";
        // "Today" is the tests' fixed clock, 20 May 2026, which keeps the expected line stable.
        // The CSV bundle treats the same stored date differently and writes it unchanged.
        QTest::newRow("a bill date not in ISO form: today")
            << "bill" << QVariantMap{{"date", "18/04/2025"}}
            << QStringList{line({"TRNS", "BILL", "05/20/2026", "Accounts Payable (Suppliers)", "Grid Power", "-100.00",
                                 "B-1", "Power"})}
            << "";
        // The account type is looked at before the sub type: under Asset the payable sub type is
        // ignored and OCASSET is written, while under Liability the same sub type gives AP.
        QTest::newRow("Asset with the payable sub type") << "account"
                                                         << QVariantMap{{"type", "Asset"}, {"sub", "AccountsPayable"}}
                                                         << QStringList{line({"ACCNT", "Odd", "OCASSET", "1999", "7.50"})}
                                                         << "";
        QTest::newRow("the payable sub type elsewhere") << "account"
                                                        << QVariantMap{{"type", "Liability"}, {"sub", "AccountsPayable"}}
                                                        << QStringList{line({"ACCNT", "Odd", "AP", "1999", "7.50"})}
                                                        << "";
        // EXP is the fallback for a type that is not recognised, so the account is still written
        // with its balance.
        QTest::newRow("a type no rule names") << "account" << QVariantMap{{"type", "Memo"}, {"sub", ""}}
                                              << QStringList{line({"ACCNT", "Odd", "EXP", "1999", "7.50"})} << "";
        QTest::newRow("an inactive account is left out")
            << "account" << QVariantMap{{"type", "Asset"}, {"sub", "Cash"}, {"active", false}} << QStringList{}
            << "Odd";
    }
    void edgeCases()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fields);
        QFETCH(QStringList, lines);
        QFETCH(QString, absent);
        emptyTenant();
        const QString tenant = db().currentTenantId();
        // The fallback is used only when the key is missing. A key given as an empty text or as
        // false is taken as it stands, which is how the rows for an empty SKU and for an untracked
        // item work.
        const auto value = [&](const char* key, const QVariant& fallback) { return fields.value(key, fallback); };
        if (kind == "customer") {
            Customer c;
            c.id = VaultCore::newUuid();
            c.tenant_id = tenant;
            c.name = value("name", "Someone").toString();
            QVERIFY(db().upsertCustomer(c, false));
        } else if (kind == "vendor") {
            // Unlike the other records built here, the vendor is saved without an id set by the
            // test.
            Vendor v;
            v.tenant_id = tenant;
            v.name = value("name", "Someone").toString();
            QVERIFY(db().upsertVendor(v, false));
        } else if (kind == "item") {
            InventoryItem i;
            i.id = VaultCore::newUuid();
            i.tenant_id = tenant;
            i.name = "Sugar 1kg";
            i.sku = value("sku", "SG-1").toString();
            i.track_inventory = value("tracked", true).toBool();
            i.is_taxable = value("taxable", true).toBool();
            i.is_active = value("active", true).toBool();
            i.unit_price = 150;
            i.cost_price = 120;
            i.stock_qty = 4.5;
            QVERIFY(db().upsertInventoryItem(i, false));
        } else if (kind == "document") {
            // The defaults make a balanced invoice, 100 with no tax, for no named customer. Rows
            // that do not override them therefore expect "Walk-in Customer" and receivables.
            FinancialDocument d;
            d.id = VaultCore::newUuid();
            d.local_uuid = d.id;
            d.tenant_id = tenant;
            d.doc_type = "invoice";
            d.doc_number = "D-1";
            d.status = value("status", "sent").toString();
            d.customer_name = value("customer", "").toString();
            d.notes = value("notes", "").toString();
            d.subtotal = value("subtotal", 100.0).toDouble();
            d.tax_total = value("tax", 0.0).toDouble();
            d.grand_total = value("total", 100.0).toDouble();
            // The default lies late on 1 May in UTC, which is why the document rows above expect
            // 05/02/2025 even where the date is not their subject.
            d.created_at = value("created", "2025-05-01T23:30:00.000Z").toString();
            QVERIFY(db().saveDocument(d, false));
        } else if (kind == "bill") {
            ExpenseBill b;
            b.id = VaultCore::newUuid();
            b.tenant_id = tenant;
            b.record_type = "bill";
            b.ref_number = "B-1";
            b.status = value("status", "unpaid").toString();
            b.vendor_name = value("vendor", "Grid Power").toString();
            // Subtotal and total are equal and the tax is 0, so a row that changes only one of
            // them creates a difference the export has to make up.
            b.subtotal = value("subtotal", 100.0).toDouble();
            b.tax_amount = value("tax", 0.0).toDouble();
            b.total_amount = value("total", 100.0).toDouble();
            b.expense_date = value("date", "2025-04-18").toString();
            b.expense_account_code = "6100";
            b.expense_account_name = "Electricity & Water";
            b.notes = "Power";
            QVERIFY(db().upsertExpenseBill(b, false));
        } else if (kind == "account") {
            LedgerAccount a;
            a.id = VaultCore::newUuid();
            a.tenant_id = tenant;
            a.code = "1999";
            a.name = "Odd";
            a.account_type = value("type", "").toString();
            a.sub_type = value("sub", "").toString();
            // Comes out as "7.50" in the account rows, which shows the fixed two decimals.
            a.opening_balance = 7.5;
            a.is_active = value("active", true).toBool();
            QVERIFY(db().upsertLedgerAccount(a, false));
        }
        const QString text = exported();
        const QStringList written = text.split(u'\n');
        // Whole lines are looked up, not parts of the text, and their order is not checked. On
        // failure the message shows the missing line followed by the full file.
        for (const QString& l : lines)
            QVERIFY2(written.contains(l), qPrintable(l + "\n-- in --\n" + text));
        if (!absent.isEmpty())
            QVERIFY2(!text.contains(absent), qPrintable(text));
        int blocks = 0;
        // Runs for every row, so a value that rounds badly fails here even when the row's own
        // lines are right. The number of blocks is not checked, since customers, items and
        // accounts give none.
        QCOMPARE(unbalancedBlocks(text, &blocks), QStringList());
    }

    // Which documents go out, and as what, in the IIF file and in the bundle's transactions.
    void salesOnlyInBothExports_data()
    {
        // An empty type means that the document must be missing from that export. The two columns
        // are empty in the same rows: both formats carry the same documents, though under
        // different names.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("iifType");
        QTest::addColumn<QString>("csvType");
        QTest::newRow("invoice sent") << "invoice" << "sent" << "" << "INVOICE" << "Invoice";
        QTest::newRow("invoice partial") << "invoice" << "partial" << "" << "INVOICE" << "Invoice";
        // The formats differ here: payment turns the invoice into a cash sale in the IIF file,
        // while in the bundle it stays an invoice with nothing left open.
        QTest::newRow("invoice paid") << "invoice" << "paid" << "" << "CASH SALE" << "Invoice";
        QTest::newRow("receipt paid") << "receipt" << "paid" << "" << "CASH SALE" << "Sales Receipt";
        QTest::newRow("invoice void") << "invoice" << "void" << "" << "" << "";
        QTest::newRow("invoice draft") << "invoice" << "draft" << "" << "" << "";
        QTest::newRow("receipt void") << "receipt" << "void" << "" << "" << "";
        QTest::newRow("receipt draft") << "receipt" << "draft" << "" << "" << "";
        // A receipt that is not a sale would be counted as revenue if it went out, so each of the
        // three metadata keys keeps a document out. The two rows on invoices show that the rule is
        // not tied to receipts.
        QTest::newRow("receipt repaying a debt") << "receipt" << "paid" << "{\"is_debt_repayment\":true}" << "" << "";
        QTest::newRow("receipt topping up a wallet") << "receipt" << "paid" << "{\"is_wallet_topup\":true}" << "" << "";
        QTest::newRow("receipt for deferred revenue")
            << "receipt" << "paid" << "{\"deferred_schedule_id\":\"ds-1\"}" << "" << "";
        QTest::newRow("invoice marked as a debt repayment")
            << "invoice" << "sent" << "{\"is_debt_repayment\":true}" << "" << "";
        QTest::newRow("invoice for deferred revenue")
            << "invoice" << "sent" << "{\"deferred_schedule_id\":\"ds-2\"}" << "" << "";
        // The values count, not the presence of the keys: false and an empty schedule id leave the
        // receipt an ordinary sale.
        QTest::newRow("receipt, flags false") << "receipt" << "paid"
                                              << "{\"is_debt_repayment\":false,\"deferred_schedule_id\":\"\"}"
                                              << "CASH SALE" << "Sales Receipt";
        // Being paid does not change a credit note's kind, unlike an invoice's; void and draft
        // ones are left out in the same way.
        QTest::newRow("credit note") << "credit_note" << "sent" << "" << "CREDIT MEMO" << "Credit Memo";
        QTest::newRow("credit note paid") << "credit_note" << "paid" << "" << "CREDIT MEMO" << "Credit Memo";
        QTest::newRow("credit note void") << "credit_note" << "void" << "" << "" << "";
        QTest::newRow("credit note draft") << "credit_note" << "draft" << "" << "" << "";
        // These kinds are neither sales nor credits. They stay out although "sent" would let an
        // invoice through, and the purchase order after the loop stays out when paid too.
        for (const char* other : {"proforma_invoice", "purchase_order", "quote", "delivery_note", "grn",
                                  "payment_voucher", "financial_statement"})
            QTest::newRow(other) << other << "sent" << "" << "" << "";
        QTest::newRow("purchase order paid") << "purchase_order" << "paid" << "" << "" << "";
    }
    void salesOnlyInBothExports()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, metadata);
        QFETCH(QString, iifType);
        QFETCH(QString, csvType);
        emptyTenant();
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.local_uuid = d.id;
        d.tenant_id = db().currentTenantId();
        d.doc_type = type;
        d.doc_number = "DOC-1";
        d.status = status;
        d.metadata = metadata;
        d.customer_name = "Jane Wanjiku";
        d.subtotal = 1000;
        d.tax_total = 160;
        d.grand_total = 1160;
        // 09:00 UTC is still 30 April in the local time used for the dates, so the day does not
        // shift and this test depends on the document's kind and status alone.
        d.created_at = "2025-04-30T09:00:00.000Z";
        QVERIFY(db().saveDocument(d, false));

        const QString text = exported();
        const QStringList trns = linesOf(text, "TRNS");
        const QStringList spl = linesOf(text, "SPL");
        if (iifType.isEmpty()) {
            // Both lists are checked, so a split line without its TRNS line would be noticed as
            // well.
            QCOMPARE(trns, QStringList());
            QCOMPARE(spl, QStringList());
        } else {
            const QString start = "\t" + iifType + "\t04/30/2025\t";
            const QString account = iifType == "CASH SALE" ? "Cash Drawer & Petty Cash" : "Accounts Receivable (Customers)";
            // A credit memo mirrors a sale. The sale has 1160 on the TRNS line and -1000, -160 on
            // the splits with quantity -1; the memo has -1160 against +1000 and +160 with quantity
            // 1. The price stays positive in both.
            const bool credit = iifType == "CREDIT MEMO";
            QCOMPARE(trns, QStringList{"TRNS" + start + account + "\tJane Wanjiku\t" + (credit ? "-" : "")
                                       + "1160.00\tDOC-1\t"});
            const QString q = credit ? "1" : "-1";
            const QString sign = credit ? "" : "-";
            QCOMPARE(spl, (QStringList{"SPL" + start + "Product & Retail Sales Revenue\tJane Wanjiku\t" + sign
                                           + "1000.00\t" + q + "\t1000.00\t\tSales Revenue",
                                       "SPL" + start + "VAT / Sales Tax Payable\tJane Wanjiku\t" + sign + "160.00\t" + q
                                           + "\t160.00\t\tOutput VAT"}));
        }

        QList<QString> paths;
        QString error;
        QVERIFY2(QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(db(), path("bundle"), &paths, &error),
                 qPrintable(error));
        const QStringList rows =
            QString::fromUtf8(ExportFixture::bytesAt(path("bundle/QBO_Transactions_Journal.csv"))).split(u'\n', Qt::SkipEmptyParts);
        // The header is one row by itself, so an excluded document leaves a count of 1.
        QCOMPARE(rows.size(), csvType.isEmpty() ? 1 : 2);
        if (!csvType.isEmpty()) {
            // Paid documents and receipts have nothing open. A sent credit note keeps its full
            // 1160.00, and its amounts carry no minus sign in the bundle, unlike in the IIF file.
            const QString open = status == "paid" || type == "receipt" ? "0.00" : "1160.00";
            QCOMPARE(rows.at(1), csvType + ",2025-04-30,DOC-1,Jane Wanjiku,Product & Retail Sales Revenue,,1160.00,"
                         + open + ",2025-04-30");
        }
    }

    // A debit note the shop raised on a supplier is never silently missing: each export carries it
    // as the package's vendor credit (the supplier's payables debited, the goods returned off stock
    // with their input tax), void and draft notes left out as other documents are.
    void debitNotesGoOutAsVendorCredits_data()
    {
        // The open column concerns only the bundle's row. The IIF lines are the same for a sent
        // and for a settled note, as that file has no field for an open balance.
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("open");
        QTest::newRow("sent") << "sent" << true << "1160.00";
        QTest::newRow("settled") << "paid" << true << "0.00";
        QTest::newRow("void") << "void" << false << "";
        QTest::newRow("draft") << "draft" << false << "";
    }
    void debitNotesGoOutAsVendorCredits()
    {
        QFETCH(QString, status);
        QFETCH(bool, written);
        QFETCH(QString, open);
        emptyTenant();
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.local_uuid = d.id;
        d.tenant_id = db().currentTenantId();
        d.doc_type = "debit_note";
        d.doc_number = "DBN-202504-0001";
        d.status = status;
        // The supplier's name is held in customer_name, as a debit note is stored in the same
        // record type as a sale.
        d.customer_name = "Rift Valley Millers";
        d.notes = "Short-shipped maize flour";
        d.subtotal = 1000;
        d.tax_total = 160;
        d.grand_total = 1160;
        d.created_at = "2025-04-30T09:00:00.000Z";
        QVERIFY(db().saveDocument(d, false));

        const QString text = exported();
        // The vendor credit uses the type BILL with the signs turned round: an ordinary bill has a
        // negative TRNS amount, the credit has 1160.00 there and -1000.00 and -160.00 on its
        // splits. A settled note stays BILL on payables and does not become a cheque like a paid
        // bill.
        const QString start = QStringLiteral("\tBILL\t04/30/2025\t");
        QCOMPARE(linesOf(text, "TRNS"),
                 written ? QStringList{"TRNS" + start + "Accounts Payable (Suppliers)\tRift Valley Millers\t1160.00\t"
                                                         "DBN-202504-0001\tShort-shipped maize flour"}
                         : QStringList());
        QCOMPARE(linesOf(text, "SPL"),
                 (written ? QStringList{"SPL" + start + "Merchandise Inventory Asset\tRift Valley Millers\t-1000.00\t-1\t"
                                                        "1000.00\t\tVendor Credit",
                                       "SPL" + start + "VAT / Sales Tax Payable\tRift Valley Millers\t-160.00\t-1\t"
                                                        "160.00\t\tInput VAT"}
                          : QStringList()));

        QList<QString> paths;
        QString error;
        QVERIFY2(QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(db(), path("bundle"), &paths, &error),
                 qPrintable(error));
        const QStringList rows = QString::fromUtf8(ExportFixture::bytesAt(path("bundle/QBO_Transactions_Journal.csv")))
                                     .split(u'\n', Qt::SkipEmptyParts);
        // Dropping the header leaves an empty list for void and draft notes, so one comparison
        // covers both outcomes. The last field, the due date, repeats the note's own date.
        QCOMPARE(rows.mid(1), written ? QStringList{"Vendor Credit,2025-04-30,DBN-202504-0001,Rift Valley Millers,"
                                                    "Merchandise Inventory Asset,Short-shipped maize flour,1160.00,"
                                                    + open + ",2025-04-30"}
                                      : QStringList());
    }

    // An export that cannot be written whole leaves what was at the path as it was.
    void writesWholeOrNothing_data()
    {
        // The setUp column names the obstacle placed before the export, and earlier holds the
        // bytes of the file already at the target; empty bytes go with the rows that have no such
        // file.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("message");
        const QString open = "Could not open file for writing: ";
        // The IIF export does not make a missing folder but reports that the file cannot be
        // opened, whereas the CSV bundle makes its folder and the parents.
        QTest::newRow("a folder that does not exist") << "missing/books.iif" << QByteArray() << "" << open;
        QTest::newRow("an existing read-only file") << "books.iif" << QByteArray("earlier export") << "read-only"
                                                    << open;
        QTest::newRow("a folder in the file's place") << "books.iif" << QByteArray() << "folder" << open;
        // A failure while writing has a message of its own, apart from a failure to open, so a
        // caller can tell which of the two steps went wrong. The row after it has no earlier file.
        QTest::newRow("a write that fails") << "books.iif" << QByteArray("earlier export") << "write fails"
                                            << "Could not write file: ";
        QTest::newRow("a write that fails, no earlier file") << "new.iif" << QByteArray() << "write fails"
                                                             << "Could not write file: ";
    }
    void writesWholeOrNothing()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, earlier);
        QFETCH(QString, setUp);
        QFETCH(QString, message);
        QString failed;
        QVERIFY2(seedExportBooks(db(), &failed), qPrintable(failed));
        // The steps common to such tests are in the fixture; this test hands over the export as a
        // function of path and error text. What comes back is a description of the first thing
        // found wrong, and an empty text means success.
        const QString fault = fx.wholeOrNothingFault(target, earlier, setUp, message, "!ACCNT\t",
                                                     [this](const QString& file, QString* error) {
                                                         return QuickBooksImporter::exportToQuickBooksIif(db(), file,
                                                                                                          error);
                                                     });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The file read back by the program's reader: the same lists, and the same totals of sales and
    // bills; the credit memo blocks are no record the reader takes.
    void readsBackThroughTheImporter()
    {
        QString failed;
        QVERIFY2(seedExportBooks(db(), &failed), qPrintable(failed));
        // This call writes the file that parseFiles reads next, so it cannot be dropped. If the
        // export failed, the text would begin with "(export failed" and stop the test here.
        QVERIFY(exported().startsWith("!ACCNT"));
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles({path("books.iif")}, "KES", "1010");
        QCOMPARE(batch.detectedFormats, QStringList{"QuickBooks Desktop (.IIF)"});
        // The credit memo is named, with its amount.
        QCOMPARE(batch.warnings, QStringList{"1 IIF CREDIT MEMO of 116.00 not imported: this kind is not read"});
        const QString tenant = db().currentTenantId();
        // Repeats on the stored names what the export does to a field: tab, carriage return and
        // line feed become blanks, and the ends are trimmed. A name changed on the way out would
        // otherwise not match the one read back.
        const auto clean = [](QString s) {
            s.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
            return s.trimmed();
        };

        QStringList stored;
        QStringList read;
        // Balances are part of this comparison, as text with two decimals, which is the precision
        // the file holds. The order of the accounts counts as well.
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances(tenant))
            stored << a.code + ' ' + clean(a.name) + ' ' + QString::number(a.opening_balance, 'f', 2);
        for (const LedgerAccount& a : batch.ledgerAccounts)
            read << a.code + ' ' + a.name + ' ' + QString::number(a.opening_balance, 'f', 2);
        QCOMPARE(read, stored);

        stored.clear();
        read.clear();
        for (const Customer& c : db().getCustomers(tenant))
            stored << QStringList{clean(c.name), c.phone, c.email, c.tax_id}.join('|');
        for (const Customer& c : batch.customers)
            read << QStringList{c.name, c.phone, c.email, c.tax_id}.join('|');
        QCOMPARE(read, stored);

        stored.clear();
        read.clear();
        // The supplier's email is left out of this comparison. Names are compared as stored, so
        // the seeded ones must not hold tabs, line breaks or outer blanks.
        for (const Vendor& v : db().getVendors(tenant))
            stored << QStringList{v.name, v.contact_person, v.phone, v.tax_id, v.payment_terms,
                                  QString::number(v.opening_balance, 'f', 2)}
                          .join('|');
        for (const Vendor& v : batch.vendors)
            read << QStringList{v.name, v.contact_person, v.phone, v.tax_id, v.payment_terms,
                                QString::number(v.opening_balance, 'f', 2)}
                        .join('|');
        QCOMPARE(read, stored);

        stored.clear();
        read.clear();
        // The file has one name field, filled with the SKU or, without one, the item's name; the
        // expected text makes the same choice. The last part shows that stock tracking survives
        // the way through INVENTORY and SERV.
        for (const InventoryItem& i : db().getInventoryItems(tenant, false))
            stored << QStringList{i.sku.isEmpty() ? i.name : i.sku, i.name, QString::number(i.unit_price, 'f', 2),
                                  QString::number(i.cost_price, 'f', 2), QString::number(i.stock_qty, 'f', 2),
                                  i.track_inventory ? "stock" : "service"}
                          .join('|');
        for (const InventoryItem& i : batch.inventoryItems)
            read << QStringList{i.sku, i.name, QString::number(i.unit_price, 'f', 2),
                                QString::number(i.cost_price, 'f', 2), QString::number(i.stock_qty, 'f', 2),
                                i.track_inventory ? "stock" : "service"}
                        .join('|');
        QCOMPARE(read, stored);

        double storedSales = 0;
        QStringList storedNumbers;
        // Picks the documents the reader is expected to return, in the store's order. Credit notes
        // fail the test on the type, which agrees with the warning expected above.
        for (const FinancialDocument& d : db().getDocuments(tenant, QString()))
            if (d.status != "void" && d.status != "draft" && (d.doc_type == "invoice" || d.doc_type == "receipt")
                && !d.metadata.contains("is_debt_repayment")) {
                storedSales += d.grand_total;
                storedNumbers << d.doc_number;
            }
        double readSales = 0;
        QStringList readNumbers;
        for (const FinancialDocument& d : batch.documents) {
            readSales += d.grand_total;
            readNumbers << d.doc_number;
        }
        // The numbers are compared first, so a missing, extra or misplaced document is named
        // directly instead of appearing only as a difference in the totals.
        QCOMPARE(readNumbers, storedNumbers);
        // Sums of doubles added up separately may differ in their last bits, so they are compared
        // as text with two decimals.
        QCOMPARE(QString::number(readSales, 'f', 2), QString::number(storedSales, 'f', 2));

        double storedBills = 0;
        // Void bills are left out of the stored total because they are not exported; bills and
        // expenses are added up together whatever their status.
        for (const ExpenseBill& b : db().getExpensesAndBills(tenant, QString()))
            if (b.status != "void")
                storedBills += b.total_amount;
        double readBills = 0;
        for (const ExpenseBill& b : batch.expenseBills)
            readBills += b.total_amount;
        // A count of its own, since an empty list on both sides would also give equal totals. The
        // five are the bill and expense blocks counted in the golden file.
        QCOMPARE(batch.expenseBills.size(), 5);
        QCOMPARE(QString::number(readBills, 'f', 2), QString::number(storedBills, 'f', 2));
        // No block may end up as a general journal entry; it would otherwise be booked in addition
        // to the sale or bill it describes.
        QCOMPARE(batch.journalEntries.size(), 0);
    }
};

// The generated moc source has to be included after the class, because it needs the full
// definition, and the Q_OBJECT class does not link without it.
ZUVENIKA_TEST_GUILESS_MAIN(TstIifExport)
#include "tst_iifexport.moc"
