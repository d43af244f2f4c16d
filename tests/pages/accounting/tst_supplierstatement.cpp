// The supplier statement: its lines and totals on screen, the summary shown as the name's own
// text, the PDF read back by poppler (escaped markup, the empty statement), the proposed file name
// and a write that fails leaving an earlier file as it was.
#include "AccountingFixture.h"
#include "OutputReaders.h"
#include "RecordingUrlHandler.h"
#include "TestRegistry.h"
#include "ModalDriver.h"

#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Holds plain copies of what the dialog showed, so the checks can run after it has closed. The
// format starts as AutoText, which differs from the value the plain-text test expects, so a label
// that was never read cannot pass there.
struct StatementSeen
{
    QString title;
    QString summary;
    Qt::TextFormat format = Qt::AutoText;
    QStringList rows; // cells joined by "|"
};

// Opens the statement and copies title, summary and table out of it. A statement without lines
// gives an empty list of rows.
StatementSeen showStatement(AccountingFixture& f, const Vendor& v)
{
    StatementSeen seen;
    f.driveForm([&] { f.page().openVendorStatementDialog(v); },
                [&](QDialog* d) {
                    seen.title = d->windowTitle();
                    auto* label = d->findChild<QLabel*>(QStringLiteral("CardTitle"));
                    seen.summary = label->text();
                    seen.format = label->textFormat();
                    auto* table = d->findChild<QTableWidget*>();
                    for (int r = 0; r < table->rowCount(); ++r) {
                        QStringList cells;
                        // QTableWidget returns null for a cell that was never given an item, so
                        // the dialog has to fill every cell, those showing a dash included.
                        for (int c = 0; c < table->columnCount(); ++c)
                            cells << table->item(r, c)->text();
                        seen.rows << cells.join(u'|');
                    }
                },
                QStringLiteral("Close"));
    return seen;
}

// The opening line takes its date from updated_at, which is why a fixed value is set: it appears
// as 2026-01-31 in the expected row.
Vendor statementSupplier(AccountingFixture& f, double opening)
{
    return f.vendor(QStringLiteral("Mombasa Traders"), [&](Vendor& v) {
        v.opening_balance = opening;
        v.updated_at = QStringLiteral("2026-01-31T08:00:00.000Z");
    });
}

} // namespace

// The temporary folder is shared by all the slots of the one test object, so each PDF written
// there has a name of its own.
class TstSupplierStatement : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void linesAndTotals_data()
    {
        QTest::addColumn<double>("opening");
        // The setup writes the bills of a row once the fixture is open, since the table is built
        // before any books exist. An empty one stands for no bills and is skipped.
        QTest::addColumn<BooksSetup>("setup");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("totals"); // billed, paid, payable
        QTest::newRow("nothing at all") << 0.0 << BooksSetup() << QStringList() << "0.00|0.00|0.00";
        // Such a small amount is dropped from the totals as well as from the lines.
        QTest::newRow("an opening balance of 0.005 has no line")
            << 0.005 << BooksSetup() << QStringList() << "0.00|0.00|0.00";
        // The balance runs from 12,000, stays there over the bill of 5,800 paid in full, and ends
        // at 14,000 with the unpaid 2,000. Billed counts the opening balance too: 12,000 + 5,800 +
        // 2,000 = 19,800, less 5,800 paid leaves 14,000.
        QTest::newRow("opening, a paid and an unpaid bill")
            << 12000.0 << BooksSetup([](AccountingFixture& f) {
                   f.bill("Mombasa Traders", 5800, "paid", [](ExpenseBill& b) {
                       b.expense_date = QStringLiteral("2026-02-14");
                       b.ref_number = QStringLiteral("BILL-202602-0001");
                       b.notes = QStringLiteral("Cement, 40 bags");
                   });
                   // The small first letter and the blank at the end are deliberate: the bill must
                   // still be found as this supplier's. It has no notes, so its line falls back to
                   // the name of the account.
                   f.bill("mombasa traders ", 2000, "unpaid", [](ExpenseBill& b) {
                       b.expense_date = QStringLiteral("2026-03-02");
                       b.ref_number = QStringLiteral("BILL-202603-0002");
                   });
                   // A void bill must show up neither as a line nor in a total.
                   f.bill("Mombasa Traders", 700, "void", [](ExpenseBill& b) { b.ref_number = QStringLiteral("V-1"); });
               })
            << QStringList{"2026-01-31|BAL-B/F|Opening Supplier Payable Balance Brought Forward|KES "
                           "12,000.00|\u2014|KES "
                           "12,000.00",
                           "2026-02-14|BILL-202602-0001|Cement, 40 bags|KES 5,800.00|KES 5,800.00|KES 12,000.00",
                           "2026-03-02|BILL-202603-0002|Supplier Bill (Cost of Goods Sold (Purchases))|KES "
                           "2,000.00|\u2014|"
                           "KES 14,000.00"}
            << "19,800.00|5,800.00|14,000.00";
        // Of the 1,500 paid only 1,000 counts, so the balance ends at 0.00 and not at -500.00. A
        // record of type expense without notes is described by its payment method.
        QTest::newRow("paid above the total counts up to it") << 0.0 << BooksSetup([](AccountingFixture& f) {
            f.bill("Mombasa Traders", 1000, "partial", [](ExpenseBill& b) {
                b.amount_paid = 1500;
                b.ref_number = QStringLiteral("BILL-1");
                b.record_type = QStringLiteral("expense");
                b.payment_method = QStringLiteral("M-Pesa");
            });
        }) << QStringList{"2026-03-05|BILL-1|Direct Supplier Purchase (M-Pesa)|KES 1,000.00|KES 1,000.00|KES 0.00"}
                                                              << "1,000.00|1,000.00|0.00";
        // A supplier who starts in credit gets no opening line, and the 500 does not lower the
        // payable balance.
        QTest::newRow("a negative opening balance counts as 0")
            << -500.0 << BooksSetup() << QStringList() << "0.00|0.00|0.00";
    }
    void linesAndTotals()
    {
        QFETCH(double, opening);
        QFETCH(BooksSetup, setup);
        QFETCH(QStringList, rows);
        QFETCH(QString, totals);
        AccountingFixture f;
        QVERIFY(f.open());
        const Vendor v = statementSupplier(f, opening);
        if (setup)
            setup(f);
        const StatementSeen seen = showStatement(f, v);
        QCOMPARE(seen.title, QStringLiteral("Supplier Creditors Statement \u2014 Mombasa Traders"));
        QCOMPARE(seen.rows, rows);
        // The three totals travel as one text, in the order the summary names them: billed, paid,
        // payable.
        const QStringList t = totals.split(u'|');
        QCOMPARE(seen.summary,
                 QStringLiteral("Mombasa Traders  \u2022  Total Billed: KES %1  \u2022  Paid: KES %2  \u2022  "
                                "Payable Balance: KES %3")
                     .arg(t[0], t[1], t[2]));
    }

    void theSummaryIsPlainText()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        const Vendor v = f.vendor(QStringLiteral("<b>Tools</b> & Co"));
        const StatementSeen seen = showStatement(f, v);
        // The format is what proves the point, because text() returns the tags unchanged even for
        // a label that would draw them in bold.
        QCOMPARE(seen.format, Qt::PlainText);
        QVERIFY(seen.summary.startsWith(QStringLiteral("<b>Tools</b> & Co  \u2022")));
    }

    void thePdfReadsBack()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // The stored settings are read, changed in one field and saved whole, so the rest of the
        // shop's settings stay as the fixture made them.
        TenantConfig shop = f.store().tenantConfig();
        shop.name = QStringLiteral("Duka <Mama> & Sons");
        QVERIFY(f.store().saveTenantConfig(shop));
        // Shop, supplier, terms, bill number and notes all carry markup characters, since each
        // reaches the page by its own way and could be left unescaped on its own.
        const Vendor v = f.vendor(QStringLiteral("Tools <&> Co"), [](Vendor& s) {
            s.payment_terms = QStringLiteral("Net <30> & on");
            s.opening_balance = 1500;
        });
        f.bill(QStringLiteral("Tools <&> Co"), 2500, "unpaid", [](ExpenseBill& b) {
            b.ref_number = QStringLiteral("BILL-<7>&");
            b.notes = QStringLiteral("Bolts & <nuts>");
        });
        const QString path = dir.filePath(QStringLiteral("statement.pdf"));
        QVERIFY(f.page().exportVendorStatementPdf(v, path));
        // A4 measures about 595.28 by 841.89 points, and toSize rounds that to whole numbers
        // before the comparison.
        QCOMPARE(pdfPageSizePoints(path).toSize(), QSize(595, 842)); // A4
        const QString text = pdfText(path);
        // The opening 1,500 and the bill of 2,500 make 4,000. The last part spans a whole table
        // row, so it also checks that note, amount, dash and balance come out next to each other
        // in that order. On failure the missing part is printed with the full text.
        for (const QString& part :
             {QStringLiteral("Duka <Mama> & Sons \u2014 SUPPLIER ACCOUNT STATEMENT"),
              QStringLiteral("Supplier: Tools <&> Co | Terms: Net <30> & on | Date: 2026-03-10"),
              QStringLiteral("Total Billed: KES 4,000.00"), QStringLiteral("Total Paid: KES 0.00"),
              QStringLiteral("Closing Payable Balance: KES 4,000.00"), QStringLiteral("BILL-<7>&"),
              QStringLiteral("Bolts & <nuts> 2,500.00 \u2014 4,000.00")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in: ") + text));
    }

    void anEmptyStatementSaysSo()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // With an opening balance of 0 and no bills there is no line to print, so the page carries
        // a sentence instead of a bare table.
        const Vendor v = statementSupplier(f, 0);
        const QString path = dir.filePath(QStringLiteral("empty.pdf"));
        QVERIFY(f.page().exportVendorStatementPdf(v, path));
        QVERIFY(pdfText(path).contains(QStringLiteral("No supplier transactions recorded yet.")));
    }

    void theProposedFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // The slash becomes one underscore, and the two blanks together become one as well.
        QTest::newRow("slash and two blanks") << "A/B  Traders"
                                              << "Supplier_Statement_A_B_Traders.pdf";
        // Blanks at either end are dropped, not turned into underscores.
        QTest::newRow("blanks in a row") << "  Mama   Mboga Ltd "
                                         << "Supplier_Statement_Mama_Mboga_Ltd.pdf";
        // Unlike blanks, forbidden characters are replaced one by one: colon, blank and quote give
        // the three underscores after Star, and the five characters after the 1 give the five at
        // the end.
        QTest::newRow("characters no file name holds") << "Star: \"Best\" <1>|?*\\"
                                                       << "Supplier_Statement_Star___Best"
                                                          "___1_____.pdf";
        QTest::newRow("a tab is a blank") << "Kisumu\tSupplies"
                                          << "Supplier_Statement_Kisumu_Supplies.pdf";
    }
    void theProposedFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        // The name is worked out from the supplier alone by a static function, so this test needs
        // neither a page nor a store.
        Vendor v;
        v.name = name;
        QCOMPARE(AccountingPage::proposedStatementFileName(v), file);
    }

    void theDialogExportsAndOpensTheFile()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        const Vendor v = f.vendor(QStringLiteral("A/B  Traders"));
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath(QStringLiteral("from-dialog.pdf"));
        QString proposed;
        f.driveForm([&] { f.page().openVendorStatementDialog(v); },
                    [&](QDialog* d) {
                        // The answer to the file dialog is set up before the export button is
                        // clicked, because the dialog would otherwise wait with nobody to close
                        // it.
                        whenModalShows<QFileDialog>([&](QFileDialog* save) {
                            proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                            chooseFile(save, path);
                            static_cast<QDialog*>(save)->done(QDialog::Accepted);
                        });
                        for (QPushButton* b : d->findChildren<QPushButton*>())
                            if (b->text() == QStringLiteral("  Export Statement PDF"))
                                b->click();
                    },
                    QStringLiteral("Close"));
        QCOMPARE(proposed, QStringLiteral("Supplier_Statement_A_B_Traders.pdf"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(opened.urls().size(), 1);
        // The recorded address is turned back into a local path, which shows that the file opened
        // is the one just written and not merely some file.
        QCOMPARE(opened.urls().value(0).toLocalFile(), QFileInfo(path).absoluteFilePath());
    }

    void aFailedWriteLeavesTheEarlierFile_data()
    {
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("no folder") << false;
        QTest::newRow("a file already there") << true;
    }
    void aFailedWriteLeavesTheEarlierFile()
    {
        QFETCH(bool, earlierFile);
        AccountingFixture f;
        QVERIFY(f.open());
        const Vendor v = statementSupplier(f, 100);
        // The folder in this path is never made, and the export is expected to fail and not to
        // create it.
        QString path = dir.filePath(QStringLiteral("missing-folder/statement.pdf"));
        const QByteArray earlier("%PDF-1.4 an earlier statement, kept whole");
        if (earlierFile) {
            path = dir.filePath(QStringLiteral("kept.pdf"));
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(earlier);
            // Closing writes the bytes out before the export runs and before the file is read
            // again.
            old.close();
            // The part file beside it cannot be made: its name is taken by a folder.
            QVERIFY(QDir().mkpath(path + QStringLiteral(".part")));
        }
        // Calls the page directly, without a dialog, so the failure shows as the return value.
        QVERIFY(!f.page().exportVendorStatementPdf(v, path));
        if (earlierFile) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), earlier);
        } else {
            // Where there was no file before, none may be left behind by the failed attempt.
            QVERIFY(!QFile::exists(path));
        }
    }
};

ZUVENIKA_TEST_MAIN(TstSupplierStatement)
#include "tst_supplierstatement.moc"
