// The accounting-package import dialog: the built-in sample in the preview and handed whole to the
// commit, with and without a sync engine; the kinds ticked reaching the commit; the report of what
// the books held already and what was left out; a commit that went in not at all shown as a
// warning; the accounting import right checked where the import runs; file names and warnings
// shown as plain text; the dialog's report as a user sees it, at its own size and at 1366 x 768;
// the three exports with their file and folder dialogs answered, their reports and their errors.
#include "../mainwindow/CloudEngine.h"
#include "DialogButtons.h"
#include "GuidedShop.h"
#include "ModalDriver.h"
#include "QuickBooksImportDialogTestAccess.h"
#include "TestRegistry.h"
#include "ShotsOut.h"
#include "ToastReader.h"

#include "dialogs/QuickBooksImportDialog.h"
#include "dialogs/QuickBooksSampleBatch.h"
#include "CallLog.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The seven counts of the preview, in its order.
// The text of the first shown button that is not wholly inside the window, or nothing.
QString firstButtonOutside(const QWidget& d)
{
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->isVisible() && !d.rect().contains(QRect(b->mapTo(&d, QPoint(0, 0)), b->size())))
            return b->text();
    }
    return QString();
}

// The first item of the list whose text does not fit its place (wrapped at that width), or nothing.
QString firstItemCut(const QListWidget* list)
{
    const QFontMetrics fm(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QRect place = list->visualItemRect(list->item(i));
        const QRect needed = fm.boundingRect(QRect(0, 0, place.width(), 100000), Qt::TextWordWrap, list->item(i)->text());
        if (place.right() > list->viewport()->width() || needed.height() > place.height() + 2)
            return list->item(i)->text();
    }
    return QString();
}

QList<int> previewCounts(QWidget* d)
{
    QList<int> out;
    for (int i = 0; i < 7; ++i)
        out << d->findChild<QLabel*>(QStringLiteral("ImportCount%1").arg(i))->text().toInt();
    return out;
}

QString label(QWidget* d, const char* name)
{
    return d->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// The built-in sample as the dialog reads it.
QuickBooksImportBatch sampleBatch()
{
    QuickBooksImportBatch batch;
    QuickBooksImporter::parseContentIntoBatch(QuickBooksSampleBatch::iifText(),
                                              QString::fromLatin1(QuickBooksSampleBatch::kSourceName),
                                              QStringLiteral("KES"), QStringLiteral("1010"), batch);
    return batch;
}

JournalEntry oneJournal(const QString& number, int lines)
{
    JournalEntry e;
    e.id = VaultCore::newUuid();
    e.entry_number = number;
    e.entry_date = QStringLiteral("2026-05-04");
    for (int i = 0; i < lines; ++i)
        e.lines.append(JournalLine{i == 0 ? QStringLiteral("1010") : QStringLiteral("4000"), QString(),
                                   i == 0 ? 250.0 : 0.0, i == 0 ? 0.0 : 250.0, QString()});
    return e;
}

// The products and customers a batch holds: "name price quantity", then "customer name".
QStringList recordsOf(const QList<InventoryItem>& items, const QList<Customer>& customers)
{
    QStringList out;
    for (const InventoryItem& i : items)
        out << QStringLiteral("%1 %2 %3").arg(i.name).arg(i.unit_price).arg(i.stock_qty);
    for (const Customer& c : customers)
        out << QStringLiteral("customer ") + c.name;
    return out;
}

// The money records of a batch or a store: "<type> <number> <party> <total> <status>" for
// documents and bills, "deposit <date> <amount> <memo>" for journal entries.
QStringList moneyOf(const QList<FinancialDocument>& documents, const QList<ExpenseBill>& bills,
                    const QList<JournalEntry>& journals)
{
    QStringList out;
    for (const FinancialDocument& d : documents)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(d.doc_type, d.doc_number, d.customer_name)
                   .arg(d.grand_total)
                   .arg(d.status);
    for (const ExpenseBill& b : bills)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(b.record_type, b.expense_date, b.vendor_name)
                   .arg(b.total_amount)
                   .arg(b.status);
    for (const JournalEntry& j : journals)
        out << QStringLiteral("deposit %1 %2 %3").arg(j.entry_date).arg(j.total_debit).arg(j.memo);
    return out;
}

QStringList recordsOf(const QuickBooksImportBatch& b)
{
    return recordsOf(b.inventoryItems, b.customers) + moneyOf(b.documents, b.expenseBills, b.journalEntries);
}

// What the store holds of the same kinds, sorted.
QStringList storedRecords(VaultCore& db)
{
    const QString tenant = db.currentTenantId();
    QStringList out = recordsOf(db.getInventoryItems(tenant, false), db.getCustomers(tenant))
        + moneyOf(db.getDocuments(tenant, QString()), db.getExpensesAndBills(tenant, QString()),
                  db.getJournalEntries(tenant));
    out.sort();
    return out;
}

// Chooses an entry of a combo box as a user does: its list opened and the entry clicked.
bool pickEntry(QComboBox* box, const QString& text)
{
    const int index = box ? box->findText(text) : -1;
    if (index < 0)
        return false;
    box->showPopup();
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitFor([&] { return view->isVisible(); }))
        return false;
    const QRect place = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    return QTest::qWaitFor([&] { return !view->isVisible() && box->currentIndex() == index; });
}

// The review's column box of a field, found afresh (the review is filled again after each choice).
QComboBox* reviewColumnOf(QWidget* d, const QString& field)
{
    for (QComboBox* box : d->findChildren<QComboBox*>(QStringLiteral("ImportReviewColumn"))) {
        if (box->property("field").toString() == field)
            return box;
    }
    return nullptr;
}

} // namespace

class TstQuickBooksImport : public QObject
{
    Q_OBJECT

private slots:
    void init() { CallLog::clear(); }

    void sampleIsPreviewedAndImportedWhole_data()
    {
        QTest::addColumn<bool>("withEngine");
        QTest::newRow("no sync engine") << false;
        QTest::newRow("with a sync engine") << true;
    }
    void sampleIsPreviewedAndImportedWhole()
    {
        QFETCH(bool, withEngine);
        GuidedShop s;
        QVERIFY(s.open());
        CloudEngine cloud;
        if (withEngine)
            QVERIFY(cloud.start(s.db()));
        QuickBooksImportDialog d(&s.whole(), withEngine ? cloud.engine.get() : nullptr);
        QVERIFY(!buttonTitled(&d, "Import")->isEnabled()); // nothing read yet
        buttonTitled(&d, "Load Sample QB File")->click();
        QCOMPARE(previewCounts(&d), (QList<int>{3, 3, 2, 4, 2, 1, 0}));
        QVERIFY(label(&d, "ImportFormats").contains(QStringLiteral("QuickBooks Desktop (.IIF)")));
        QCOMPARE(label(&d, "ImportFiles"), QStringLiteral("Files: Sample QuickBooks Company (built in)"));
        // The sample is read by the IIF reader: its invoices with their VAT, its bill with its tax split.
        const QuickBooksImportBatch& read = d.batch();
        QCOMPARE(read.documents.at(0).doc_number, QStringLiteral("QB-INV-1001"));
        QCOMPARE(read.documents.at(0).grand_total, 43152.0);
        QCOMPARE(read.documents.at(1).tax_total, 3264.0);
        QCOMPARE(read.expenseBills.at(0).ref_number, QStringLiteral("QB-BILL-2001"));
        QCOMPARE(read.expenseBills.at(0).tax_amount, 2400.0);
        QCOMPARE(read.inventoryItems.at(3).track_inventory, false);
        QVERIFY(buttonTitled(&d, "Import")->isEnabled());

        const QString tenant = GuidedShop::kTenant;
        const qsizetype invoicesBefore = s.db().getDocuments(tenant, QStringLiteral("invoice")).size();
        buttonTitled(&d, "Import")->click();
        QCOMPARE(s.db().getDocuments(tenant, QStringLiteral("invoice")).size(), invoicesBefore + 2);
        QStringList customers;
        for (const Customer& c : s.db().getCustomers(tenant))
            customers << c.name;
        for (const Customer& c : d.batch().customers)
            QVERIFY2(customers.contains(c.name), qPrintable(c.name));
        QCOMPARE(label(&d, "ImportSummary"),
                 QStringLiteral("Imported: 3 accounts, 3 customers, 2 suppliers, 4 products, 2 documents, 1 bill, "
                                "0 journal entries."));
        QCOMPARE(toastTextsOn(&d).value(0), QStringLiteral("Import complete"));
        // The same batch is not imported twice by a second click.
        QVERIFY(!buttonTitled(&d, "Import")->isEnabled());
        if (withEngine)
            QVERIFY(cloud.arrived(StandInCloud::kPush, 1) >= 1);
    }

    // The kinds not ticked are left out of the commit.
    void onlyTheTickedKinds()
    {
        GuidedShop s;
        QVERIFY(s.open());
        QuickBooksImportDialog d(&s.whole(), nullptr);
        buttonTitled(&d, "Load Sample QB File")->click();
        for (QCheckBox* box : d.findChildren<QCheckBox*>())
            box->setChecked(box->text() == QLatin1String("Customers"));
        buttonTitled(&d, "Import")->click();
        QCOMPARE(label(&d, "ImportSummary"),
                 QStringLiteral("Imported: 0 accounts, 3 customers, 0 suppliers, 0 products, 0 documents, 0 bills, "
                                "0 journal entries."));
        QVERIFY(s.db().getDocuments(GuidedShop::kTenant, QStringLiteral("invoice")).isEmpty());
    }

    // Imported a second time, the sample's invoices and bill are found in the books; a journal of
    // one line is left out with its reason.
    void reportGivesWhatWasPresentAndWhatWasLeftOut()
    {
        GuidedShop s;
        QVERIFY(s.open());
        {
            QuickBooksImportDialog first(&s.whole(), nullptr);
            buttonTitled(&first, "Load Sample QB File")->click();
            buttonTitled(&first, "Import")->click();
            QCOMPARE(toastTextsOn(&first).value(0), QStringLiteral("Import complete"));
        }
        QuickBooksImportDialog d(&s.whole(), nullptr);
        QuickBooksImportBatch batch = sampleBatch();
        batch.journalEntries << oneJournal(QStringLiteral("JE-7"), 1) << oneJournal(QStringLiteral("JE-8"), 2);
        QuickBooksImportDialogTestAccess::show(d, batch);
        buttonTitled(&d, "Import")->click();
        const QStringList report = label(&d, "ImportSummary").split(u'\n');
        QCOMPARE(report.value(0), QStringLiteral("Imported: 0 accounts, 0 customers, 0 suppliers, 0 products, "
                                                 "0 documents, 0 bills, 1 journal entry."));
        QCOMPARE(report.value(1),
                 QStringLiteral("Already in your books, left as they are: 3 documents, bills and journal entries."));
        QCOMPARE(report.value(2), QStringLiteral("Left out, as the books would refuse them: 1 record:"));
        auto* refused = d.findChild<QListWidget*>(QStringLiteral("ImportRefusals"));
        QVERIFY(refused->isVisibleTo(&d));
        QCOMPARE(refused->count(), 1);
        QCOMPARE(refused->item(0)->text(), QStringLiteral("Journal entry JE-7: a journal needs two lines or more."));
    }

    // The toast over the report says "complete" only when everything went in: a record the books
    // refused (a journal of one line) or a row the warnings name is said, as a warning.
    void toastSaysWhatWasLeftOut_data()
    {
        QTest::addColumn<QStringList>("journals"); // "number:lines" added to the sample
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("sample");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<bool>("warning");
        QTest::newRow("all-in") << QStringList() << false << true
                                << QStringList{"Import complete",
                                               "3 accounts, 3 customers, 2 suppliers, 4 products, 2 documents, 1 bill, "
                                               "0 journal entries"}
                                << false;
        QTest::newRow("one-refused") << QStringList{"JE-7:1", "JE-8:2"} << false << true
                                     << QStringList{"Imported in part",
                                                    "Imported 16 records; 1 refused — see the list."}
                                     << true;
        QTest::newRow("row-not-read") << QStringList() << true << true
                                      << QStringList{"Imported in part",
                                                     "Imported 15 records; 1 warning names what "
                                                     "was not read — see the list."}
                                      << true;
        QTest::newRow("both") << QStringList{"JE-7:1"} << true << true
                              << QStringList{"Imported in part",
                                             "Imported 15 records; 1 refused; 1 warning names "
                                             "what was not read — see the lists."}
                              << true;
        QTest::newRow("all-refused") << QStringList{"JE-7:1"} << false << false
                                     << QStringList{"Nothing imported", "1 refused — see the list."} << true;
    }
    void toastSaysWhatWasLeftOut()
    {
        QFETCH(QStringList, journals);
        QFETCH(bool, warned);
        QFETCH(bool, sample);
        QFETCH(QStringList, toast);
        QFETCH(bool, warning);
        GuidedShop s;
        QVERIFY(s.open());
        QuickBooksImportBatch batch = sample ? sampleBatch() : QuickBooksImportBatch();
        for (const QString& j : std::as_const(journals))
            batch.journalEntries << oneJournal(j.section(u':', 0, 0), j.section(u':', 1).toInt());
        if (warned)
            batch.warnings << QStringLiteral("stock.csv, row 4: the price \"ask\" cannot be read as a number; the row "
                                             "was left out.");
        QuickBooksImportDialog d(&s.whole(), nullptr);
        QuickBooksImportDialogTestAccess::show(d, batch);
        buttonTitled(&d, "Import")->click();
        QCOMPARE(toastTextsOn(&d), toast);
        QCOMPARE(newestToastIsWarningOn(&d), warning);
    }

    // A commit that could not go in whole stores nothing and says why, as a warning.
    void aRolledBackCommitIsShownAsAWarning()
    {
        GuidedShop s;
        QVERIFY(s.open());
        Customer theirs;
        theirs.id = QStringLiteral("held-elsewhere");
        theirs.tenant_id = QStringLiteral("tenant-other");
        theirs.name = QStringLiteral("Their Customer");
        QVERIFY(s.db().upsertCustomer(theirs, false));
        QuickBooksImportBatch batch = sampleBatch();
        batch.customers[1].id = theirs.id;
        const qsizetype customersBefore = s.db().getCustomers(GuidedShop::kTenant).size();
        QuickBooksImportDialog d(&s.whole(), nullptr);
        QuickBooksImportDialogTestAccess::show(d, batch);
        buttonTitled(&d, "Import")->click();
        const QString why = QStringLiteral("Nothing was imported: The customer held-elsewhere belongs to another "
                                           "business; nothing was saved.");
        QCOMPARE(toastTextsOn(&d), (QStringList{QStringLiteral("Import failed"), why}));
        QVERIFY(newestToastIsWarningOn(&d));
        QCOMPARE(label(&d, "ImportSummary"), why);
        QCOMPARE(s.db().getCustomers(GuidedShop::kTenant).size(), customersBefore);
        QVERIFY(buttonTitled(&d, "Import")->isEnabled()); // it may be tried again
    }

    // The report of a second import (records present, one left out) and of a rolled-back one, as
    // shown: nothing cut short, every button inside the window. Saved when ZUVENIKA_SHOTS_OUT is set.
    void reportAsShown_data()
    {
        QTest::addColumn<bool>("rolledBack");
        QTest::addColumn<bool>("laptop");
        QTest::newRow("report") << false << false;
        QTest::newRow("report-1366") << false << true;
        QTest::newRow("rolled-back") << true << false;
        QTest::newRow("rolled-back-1366") << true << true;
    }
    void reportAsShown()
    {
        QFETCH(bool, rolledBack);
        QFETCH(bool, laptop);
        GuidedShop s;
        QVERIFY(s.open());
        QuickBooksImportBatch batch = sampleBatch();
        if (rolledBack) {
            Customer theirs;
            theirs.id = QStringLiteral("held-elsewhere");
            theirs.tenant_id = QStringLiteral("tenant-other");
            theirs.name = QStringLiteral("Their Customer");
            QVERIFY(s.db().upsertCustomer(theirs, false));
            batch.customers[1].id = theirs.id;
        } else {
            QVERIFY(QuickBooksImporter::commitBatch(s.db(), batch, QuickBooksImportOptions()).errorText.isEmpty());
            batch.journalEntries << oneJournal(QStringLiteral("JE-7"), 1) << oneJournal(QStringLiteral("JE-8"), 2)
                                 << oneJournal(QStringLiteral("STM-DEP-2026-05-0001"), 1);
        }
        QuickBooksImportDialog d(&s.whole(), nullptr);
        QuickBooksImportDialogTestAccess::show(d, batch);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        buttonTitled(&d, "Import")->click();
        if (laptop) {
            d.move(0, 0);
            d.resize(1366, 768);
        }
        QTest::qWait(300);
        const QSize opened = d.size();
        QVERIFY(saveShotIfAsked(grabAsShown(&d), QStringLiteral("quickbooks-import-%1-%2x%3.png")
                                                      .arg(rolledBack ? "rolled-back" : "report")
                                                      .arg(opened.width())
                                                      .arg(opened.height())));
        QCOMPARE(firstCutControl(&d), QString());
        QCOMPARE(firstButtonOutside(d), QString());
    }

    void importNeedsTheAccountingImportRight()
    {
        GuidedShop s;
        QVERIFY(s.open());
        QVERIFY(s.operateWith({{"inventory", 2}, {"accounting", 2}, {"accounting.quickbooks", 1}}));
        QuickBooksImportDialog d(&s.whole(), nullptr);
        buttonTitled(&d, "Load Sample QB File")->click();
        buttonTitled(&d, "Import")->click();
        QCOMPARE(toastTextsOn(&d).value(0), QStringLiteral("Restricted"));
        QVERIFY(s.db().getCustomers(GuidedShop::kTenant).isEmpty());
    }

    // A file's name is the file's, from outside: it shows as the text it is, in the files line and
    // in a warning.
    void fileNamesShowAsText()
    {
        GuidedShop s;
        QVERIFY(s.open());
        QTemporaryDir dir;
        const QString readable = dir.filePath(QStringLiteral("<font color=red>ledger.iif"));
        QFile f(readable);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("!ACCNT\tNAME\n");
        f.close();
        const QString missing = dir.filePath(QStringLiteral("<img src=x>.csv"));
        QuickBooksImportDialog d(&s.whole(), nullptr);
        d.loadFiles({readable, missing});
        QCOMPARE(d.batch().detectedFormats, QStringList{"QuickBooks Desktop (.IIF)"});
        auto* files = d.findChild<QLabel*>(QStringLiteral("ImportFiles"));
        QCOMPARE(files->textFormat(), Qt::PlainText);
        QCOMPARE(files->text(), QStringLiteral("Files: <font color=red>ledger.iif"));
        auto* warnings = d.findChild<QListWidget*>(QStringLiteral("ImportWarnings"));
        QCOMPARE(warnings->count(), 1);
        QCOMPARE(warnings->item(0)->text(), QStringLiteral("Could not open file: <img src=x>.csv"));
        QVERIFY(!buttonTitled(&d, "Import")->isEnabled()); // the batch holds no record
    }

    // The preview of the sample beside a warning, as shown at the dialog's own size and at
    // 1366 x 768: no text cut short.
    void previewAsShown_data()
    {
        QTest::addColumn<bool>("laptop");
        QTest::newRow("own size") << false;
        QTest::newRow("1366x768") << true;
    }
    void previewAsShown()
    {
        QFETCH(bool, laptop);
        Theme::apply(*qApp, false);
        GuidedShop s;
        QVERIFY(s.open());
        QTemporaryDir dir;
        QFile sample(dir.filePath(QStringLiteral("company.iif")));
        QVERIFY(sample.open(QIODevice::WriteOnly));
        sample.write(QuickBooksSampleBatch::iifText().toUtf8());
        sample.close();
        QuickBooksImportDialog d(&s.whole(), nullptr);
        d.loadFiles({sample.fileName(), dir.filePath(QStringLiteral("<b>x<i>.iif"))});
        QCOMPARE(previewCounts(&d), (QList<int>{3, 3, 2, 4, 2, 1, 0}));
        auto* warnings = d.findChild<QListWidget*>(QStringLiteral("ImportWarnings"));
        QCOMPARE(warnings->item(0)->text(), QStringLiteral("Could not open file: <b>x<i>.iif"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (laptop) {
            d.move(0, 0);
            d.resize(1366, 768);
        }
        QTest::qWait(300);
        QVERIFY(saveShotIfAsked(grabAsShown(&d), QStringLiteral("quickbooks-import-%1x%2.png")
                                                     .arg(d.width())
                                                     .arg(d.height())));
        QCOMPARE(firstCutControl(&d), QString());
    }

    // What the files hold but the readers do not take is shown before the commit, in the review,
    // and said again in the report after it; both as shown at the dialog's own size and at
    // 1366 x 768, nothing cut short. The IIF file holds a cash sale of 2,784.00, a customer
    // PAYMENT of 53.50 and a cheque cut short (TRNS -80.00 over SPL lines of 0.00); the bank CSV,
    // saved in Windows-1252, a payment of 850.00 and one byte (0x81) that charset cannot read; the
    // supplier list a row with a phone and no name; the Canadian statement a payment of 42.10 for
    // which the shop holds no rate.
    void warningsInReviewAndReport_data()
    {
        QTest::addColumn<bool>("committed");
        QTest::addColumn<bool>("laptop");
        QTest::newRow("review") << false << false;
        QTest::newRow("review-1366") << false << true;
        QTest::newRow("report") << true << false;
        QTest::newRow("report-1366") << true << true;
    }
    void warningsInReviewAndReport()
    {
        QFETCH(bool, committed);
        QFETCH(bool, laptop);
        Theme::apply(*qApp, false);
        GuidedShop s;
        QVERIFY(s.open());
        QTemporaryDir dir;
        const auto writeBytes = [&](const char* name, const QByteArray& bytes) {
            QFile f(dir.filePath(QLatin1String(name)));
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? f.fileName() : QString();
        };
        const QString iif = writeBytes(
            "books.iif", "!TRNS\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\r\n!SPL\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\t"
                         "DOCNUM\r\n!ENDTRNS\r\nTRNS\tCASH SALE\t7/16/98\tCash\tPeter Kamau\t2784.00\t1001\r\n"
                         "SPL\tCASH SALE\t7/16/98\tSales\t\t-2400.00\t1001\r\nSPL\tCASH SALE\t7/16/98\tSales Tax Payable\t\t"
                         "-384.00\t1001\r\nENDTRNS\r\nTRNS\tPAYMENT\t7/20/98\tUndeposited Funds\tPeter Kamau\t53.50\t\r\n"
                         "SPL\tPAYMENT\t7/20/98\tAccounts Receivable\tPeter Kamau\t-53.50\t\r\nENDTRNS\r\n"
                         "TRNS\tCHECK\t7/21/98\tChecking\tCounty Council\t-80.00\t2207\r\nSPL\tCHECK\t7/21/98\tMarket");
        const QString csv = writeBytes("bank-1252.csv", "Date,Description,Amount\r\n2025-02-03,Caf\xe9 Tamu,-850.00\r\n"
                                                        "2025-02-04,Ng\x81""ang\x92""a,-120.00\r\n");
        const QString suppliers =
            writeBytes("suppliers.csv", "Supplier,Phone\r\nRift Valley Millers,0720 555000\r\n,0711 000222\r\n");
        const QString cad = writeBytes("chequing-cad.qfx",
                                       "OFXHEADER:100\nDATA:OFXSGML\n\n<OFX><STMTRS><CURDEF>CAD<BANKTRANLIST>\n<STMTTRN>"
                                       "<TRNTYPE>POS<DTPOSTED>20250210<TRNAMT>-42.10<FITID>7001<NAME>TIM HORTONS</STMTTRN>\n"
                                       "</BANKTRANLIST></STMTRS></OFX>\n");
        QVERIFY(!iif.isEmpty() && !csv.isEmpty() && !suppliers.isEmpty() && !cad.isEmpty());
        const QStringList expected{
            "IIF CHECK of 1998-07-21 (number 2207) not imported: its TRNS line gives -80.00 and its SPL lines 0.00, "
            "which do not sum to 0.",
            "1 IIF PAYMENT of 53.50 not imported: this kind is not read",
            QString::fromUtf8(
                "bank-1252.csv: 1 byte could not be read as Windows-1252 and became “\uFFFD” (the first is "
                "byte 69 of the file)."),
            "1 row of suppliers.csv not imported: no supplier name",
            "1 record will not be imported: it is in CAD and no exchange rate from CAD to KES is held; set one under "
            "Reports & Currency (Update Exchange Rate), then import the file again."};
        QuickBooksImportDialog d(&s.whole(), nullptr);
        d.loadFiles({iif, csv, suppliers, cad});
        auto* warnings = d.findChild<QListWidget*>(QStringLiteral("ImportWarnings"));
        QStringList shown;
        for (int i = 0; i < warnings->count(); ++i)
            shown << warnings->item(i)->text();
        QCOMPARE(shown, expected);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(warnings->isVisible());
        if (committed) {
            buttonTitled(&d, "Import")->click();
            auto* summary = d.findChild<QLabel*>(QStringLiteral("ImportSummary"));
            QTRY_VERIFY(summary->isVisible());
            QVERIFY2(summary->text().contains(QStringLiteral("\nNot imported: what the 5 warnings above name.")),
                     qPrintable(summary->text()));
            auto* refused = d.findChild<QListWidget*>(QStringLiteral("ImportRefusals"));
            QVERIFY(refused && refused->isVisible());
            QCOMPARE(refused->count(), 1);
            QVERIFY(refused->item(0)->text().startsWith(QStringLiteral("Expense QBO-7001: it is in CAD")));
            QVERIFY(warnings->isVisible());
            QCOMPARE(warnings->count(), expected.size());
            // Once stored, the review's choices would change nothing: it gives its room to the report.
            QVERIFY(!d.findChild<QWidget*>(QStringLiteral("ImportReview"))->isVisible());
        }
        if (laptop) {
            d.move(0, 0);
            d.resize(1366, 768);
        }
        QTRY_VERIFY(d.isVisible() && d.width() > 0);
        settleShown(&d, 300); // under a display, the resized window is drawn in its own time
        QVERIFY(saveShotIfAsked(grabAsShown(&d), QStringLiteral("quickbooks-import-warnings-%1-%2x%3.png")
                                                     .arg(committed ? "report" : "review")
                                                     .arg(d.width())
                                                     .arg(d.height())));
        QTRY_COMPARE(firstCutControl(&d), QString());
        QCOMPARE(firstItemCut(warnings), QString());
        if (committed)
            QCOMPARE(firstItemCut(d.findChild<QListWidget*>(QStringLiteral("ImportRefusals"))), QString());
        QCOMPARE(firstButtonOutside(d), QString());
    }

    // The review shows each table's kind and the column each field reads; changing them reads the
    // file again as set, and nothing is stored before "Import". The web shop's export prices its
    // shirt at the regular 25 and its cap at 12.50; read from "Sale price" instead, the shirt is 18
    // and the cap, which has none, 0. The storage bins are no list until the user calls them
    // products, names them by "Bin" and counts them by "Count": B-01 with 40, B-02 with 12. A
    // list the user leaves out gives nothing to import.
    void reviewSetsKindAndColumns_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kindBefore");
        QTest::addColumn<QStringList>("choices"); // "Read as" or a field, "=", the entry picked
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("laptop");
        const QByteArray shop("ID,Type,SKU,Name,Published,Date sale price starts,Date sale price ends,Tax status,"
                              "In stock?,Stock,Sale price,Regular price,Categories\n"
                              "101,simple,TS-01,T-shirt plain,1,2017-01-01,2017-02-01,taxable,1,14,18,25,Clothing\n"
                              "102,simple,,Cap,1,,,taxable,1,3,,12.50,Clothing\n");
        const QStringList regular{"T-shirt plain 25 14", "Cap 12.5 3"};
        const QStringList sale{"T-shirt plain 18 14", "Cap 0 3"};
        QTest::newRow("shop-price") << "shop-products.csv" << shop << "Products" << QStringList{"Price=Sale price"}
                                    << regular << sale << false;
        QTest::newRow("shop-price-1366") << "shop-products.csv" << shop << "Products"
                                         << QStringList{"Price=Sale price"} << regular << sale << true;
        QTest::newRow("bins-as-products")
            << "bins.csv" << QByteArray("Bin,Aisle,Shelf,Count\nB-01,A,3,40\nB-02,A,4,12\n") << "Not imported"
            << QStringList{"Read as=Products", "Name=Bin", "Quantity=Count"} << QStringList()
            << QStringList{"B-01 0 40", "B-02 0 12"} << false;
        // Called a customer list, the bins still name no customer until "Name" is set: B-01, B-02.
        QTest::newRow("bins-as-customers")
            << "bins.csv" << QByteArray("Bin,Aisle,Shelf,Count\nB-01,A,3,40\nB-02,A,4,12\n") << "Not imported"
            << QStringList{"Read as=Customers", "Name=Bin"} << QStringList()
            << QStringList{"customer B-01", "customer B-02"} << false;
        QTest::newRow("list-left-out") << "shop-products.csv" << shop << "Products"
                                       << QStringList{"Read as=Not imported"} << regular << QStringList() << false;
        // A bank's statement in "Payments" and "Paid in" columns: the headers find the money in
        // only, so the rent paid on the 16th (1,200.00) is no line at all until "Money out" is
        // set to "Payments"; the dates are day first (15/05 is 15 May).
        const QByteArray bank("Date,Description,Payments,Paid in,Balance\n"
                              "15/05/2026,Opening deposit,,5000.00,5000.00\n"
                              "16/05/2026,Shop rent May,1200.00,,3800.00\n"
                              "18/05/2026,Sales banked,,750.50,4550.50\n");
        const QStringList deposits{"deposit 2026-05-15 5000 Opening deposit", "deposit 2026-05-18 750.5 Sales banked"};
        const QStringList withRent{"expense 2026-05-16 Shop rent May 1200 paid", deposits.at(0), deposits.at(1)};
        QTest::newRow("statement-paid-out") << "bank-statement.csv" << bank << "Bank statement"
                                            << QStringList{"Money out=Payments"} << deposits << withRent << false;
        QTest::newRow("statement-paid-out-1366") << "bank-statement.csv" << bank << "Bank statement"
                                                 << QStringList{"Money out=Payments"} << deposits << withRent << true;
        // A sales list whose type column is only "Type" reads as its customers. Read as
        // transactions, "Amount" is the leftmost of three amount columns, "Amount Paid": the
        // first invoice (nothing paid) would be left out and the second be 500. Set to
        // "Invoice Amount", with "Amount Due" as the open balance: INV-1001 3,400 unpaid (sent),
        // INV-1002 1,200 of which 500 paid (partial), the receipt SR-17 250 paid.
        const QByteArray sales("Date,Type,Invoice No,Customer,Amount Paid,Amount Due,Invoice Amount\n"
                               "2026-05-02,Invoice,INV-1001,Wanjiku Stores,0.00,3400.00,3400.00\n"
                               "2026-05-03,Invoice,INV-1002,Baraka Hardware,500.00,700.00,1200.00\n"
                               "2026-05-04,Sales Receipt,SR-17,Cash customer,250.00,0.00,250.00\n");
        QTest::newRow("sales-list-as-transactions")
            << "sales-invoices.csv" << sales << "Customers"
            << QStringList{"Read as=Transactions", "Amount=Invoice Amount", "Open balance=Amount Due"}
            << QStringList{"customer Wanjiku Stores", "customer Baraka Hardware", "customer Cash customer"}
            << QStringList{"invoice INV-1001 Wanjiku Stores 3400 sent", "invoice INV-1002 Baraka Hardware 1200 partial",
                           "receipt SR-17 Cash customer 250 paid"}
            << false;
    }
    void reviewSetsKindAndColumns()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kindBefore);
        QFETCH(QStringList, choices);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, laptop);
        Theme::apply(*qApp, false);
        GuidedShop s;
        QVERIFY(s.open());
        QTemporaryDir dir;
        QFile f(dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        QuickBooksImportDialog d(&s.whole(), nullptr);
        d.loadFiles({f.fileName()});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (laptop) {
            d.move(0, 0);
            d.resize(1366, 768);
        }
        auto* kind = d.findChild<QComboBox*>(QStringLiteral("ImportReviewKind"));
        QVERIFY(kind && kind->isVisible());
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("ImportReviewTable"))->currentText(), file);
        QCOMPARE(kind->currentText(), kindBefore);
        QCOMPARE(recordsOf(d.batch()), before);
        const QStringList storedBefore = storedRecords(s.db());
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QTest::qWait(300);
        QVERIFY(saveShotIfAsked(grabAsShown(&d), QStringLiteral("quickbooks-review-%1-before-%2x%3.png")
                                                     .arg(tag)
                                                     .arg(d.width())
                                                     .arg(d.height())));
        for (const QString& choice : std::as_const(choices)) {
            const QString what = choice.section(u'=', 0, 0);
            const QString entry = choice.section(u'=', 1);
            QVERIFY2(pickEntry(what == QLatin1String("Read as") ? kind : reviewColumnOf(&d, what), entry),
                     qPrintable(choice));
        }
        QCOMPARE(recordsOf(d.batch()), after);
        QCOMPARE(storedRecords(s.db()), storedBefore); // nothing stored before "Import"
        // Each field shows the header it reads now.
        for (const QString& choice : std::as_const(choices)) {
            if (!choice.startsWith(QLatin1String("Read as=")))
                QCOMPARE(reviewColumnOf(&d, choice.section(u'=', 0, 0))->currentText(), choice.section(u'=', 1));
        }
        // The focus stays on the box last set, not on the one after it.
        if (const QString last = choices.last().section(u'=', 0, 0); last != QLatin1String("Read as"))
            QTRY_COMPARE(d.focusWidget() ? d.focusWidget()->property("field").toString() : QString(), last);
        if (laptop) {
            d.move(0, 0);
            d.resize(1366, 768);
            QTRY_VERIFY(d.pos() == QPoint(0, 0) && d.size() == QSize(1366, 768));
        }
        QTRY_COMPARE(firstCutControl(&d), QString());
        QCOMPARE(firstButtonOutside(d), QString());
        // Never taller than the screen it is on, whatever the review now holds.
        QTRY_VERIFY(d.height() <= d.screen()->availableGeometry().height());
        QTest::qWait(300); // a window server paints the new fields in its own time; the shot waits for it
        QVERIFY(saveShotIfAsked(grabAsShown(&d), QStringLiteral("quickbooks-review-%1-after-%2x%3.png")
                                                     .arg(tag)
                                                     .arg(d.width())
                                                     .arg(d.height())));
        QPushButton* import = buttonTitled(&d, "Import");
        QCOMPARE(import->isEnabled(), !after.isEmpty());
        if (after.isEmpty())
            return;
        import->click();
        QTRY_VERIFY(d.findChild<QLabel*>(QStringLiteral("ImportSummary"))->isVisible());
        QStringList stored = storedRecords(s.db());
        for (const QString& held : storedBefore)
            stored.removeOne(held); // what this import added
        QStringList expected = after;
        expected.sort();
        QCOMPARE(stored, expected);
    }

    // Each export asks where to write, writes its files and says so; a failure shows its error as
    // a warning and what was written before it.
    void exportActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("report");
        const QStringList bundle = {"QBO_Chart_of_Accounts.csv", "QBO_Customers.csv", "QBO_Vendors_Suppliers.csv",
                                    "QBO_Products_and_Services.csv", "QBO_Transactions_Journal.csv"};
        QTest::newRow("IIF") << "Export to QuickBooks Desktop (.IIF)" << "books.iif" << "" << QStringList{"books.iif"}
                             << "QuickBooks Desktop file written: %1/books.iif";
        QTest::newRow("IIF without a suffix") << "Export to QuickBooks Desktop (.IIF)" << "books" << ""
                                              << QStringList{"books.iif"}
                                              << "QuickBooks Desktop file written: %1/books.iif";
        QTest::newRow("IIF into a missing folder")
            << "Export to QuickBooks Desktop (.IIF)" << "missing/books.iif" << "" << QStringList{}
            << "Could not open file for writing: %1/missing/books.iif";
        QTest::newRow("CSV bundle") << "Export to QuickBooks Online (.CSV)" << "." << "" << bundle
                                    << "QuickBooks Online bundle: 5 files written to %1";
        QTest::newRow("CSV bundle beside a read-only suppliers file")
            << "Export to QuickBooks Online (.CSV)" << "." << "read-only suppliers" << bundle.mid(0, 2)
            << "Failed to write %1/QBO_Vendors_Suppliers.csv";
        QTest::newRow("Excel") << "Export to Excel (.XLSX)" << "books.xlsx" << "" << QStringList{"books.xlsx"}
                               << "Excel workbook written: %1/books.xlsx";
        QTest::newRow("Excel into a missing folder") << "Export to Excel (.XLSX)" << "missing/books.xlsx" << ""
                                                     << QStringList{}
                                                     << "Could not open Excel file for writing: %1/missing/books.xlsx";
    }
    void exportActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QFETCH(QString, setUp);
        QFETCH(QStringList, written);
        QFETCH(QString, report);
        GuidedShop s;
        QVERIFY(s.open());
        QVERIFY(QuickBooksImporter::commitBatch(s.db(), sampleBatch(), QuickBooksImportOptions()).errorText.isEmpty());
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).canonicalPath();
        if (setUp == "read-only suppliers") {
            QFile f(folder + "/QBO_Vendors_Suppliers.csv");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier\n");
            f.close();
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        QuickBooksImportDialog d(&s.whole(), nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QString asked;
        whenModalShows<QFileDialog>([&](QFileDialog* f) {
            asked = f->windowTitle();
            // The folder dialog is answered by going into the folder and choosing nothing in it:
            // "<folder>/." as a selection was read against the dialog's folder of the moment,
            // which may still be the parent while its listing loads.
            const auto choose = [&] {
                if (answer == ".") {
                    f->setDirectory(folder);
                } else {
                    chooseFile(f, QDir(folder).filePath(answer));
                }
            };
            choose();
            // The dialog's listing loads in its own time and may then put its own proposal back in
            // the name field: choose again until the choice holds (accept runs at once after).
            const QString chosen = QDir::cleanPath(QDir(folder).filePath(answer));
            for (int i = 0; i < 250 && !f->selectedFiles().value(0).startsWith(chosen); ++i) {
                QTest::qWait(20);
                choose();
            }
            QMetaObject::invokeMethod(f, "accept");
        });
        buttonTitled(&d, action)->click();
        QCOMPARE(asked, action.contains("CSV") ? QStringLiteral("Select Folder for QuickBooks Online (.CSV) Bundle")
                                               : action);
        const QString expected = report.arg(folder);
        QCOMPARE(label(&d, "ExportReport"), expected);
        const bool failed = !expected.contains("written");
        QCOMPARE(toastTextsOn(&d), (QStringList{failed ? "Export failed" : "Export complete", expected}));
        QCOMPARE(newestToastIsWarningOn(&d), failed);
        QStringList paths;
        for (const QString& name : written) {
            paths << folder + '/' + name;
            QVERIFY2(QFileInfo(folder + '/' + name).size() > 0, qPrintable(name));
        }
        auto* listed = d.findChild<QListWidget*>(QStringLiteral("ExportPaths"));
        QStringList shown;
        for (int i = 0; i < listed->count(); ++i)
            shown << listed->item(i)->text();
        QCOMPARE(shown, paths);
        QCOMPARE(listed->isVisibleTo(&d), !paths.isEmpty());
        if (action.contains("IIF") && !failed) {
            QFile iif(paths.first());
            QVERIFY(iif.open(QIODevice::ReadOnly));
            QVERIFY(iif.readAll().contains("\nCUST\tBaraka Hardware Ltd\tBaraka Hardware Ltd\t0722 410 233\t"));
        }
    }

    // The three export actions below the import, and the bundle's report of its five files, as
    // shown at the dialog's own size and at 1366 x 768: nothing cut short, every button inside.
    void exportsAsShown_data()
    {
        QTest::addColumn<bool>("afterBundle");
        QTest::addColumn<bool>("laptop");
        QTest::newRow("actions") << false << false;
        QTest::newRow("actions-1366") << false << true;
        QTest::newRow("bundle-report") << true << false;
        QTest::newRow("bundle-report-1366") << true << true;
    }
    void exportsAsShown()
    {
        QFETCH(bool, afterBundle);
        QFETCH(bool, laptop);
        Theme::apply(*qApp, false);
        GuidedShop s;
        QVERIFY(s.open());
        QTemporaryDir dir;
        QuickBooksImportDialog d(&s.whole(), nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (laptop) {
            d.move(0, 0);
            d.resize(1366, 768);
        }
        if (afterBundle) {
            whenModalShows<QFileDialog>([&](QFileDialog* f) {
                chooseFile(f, dir.path());
                QMetaObject::invokeMethod(f, "accept");
            });
            buttonTitled(&d, "Export to QuickBooks Online (.CSV)")->click();
            QCOMPARE(d.findChild<QListWidget*>(QStringLiteral("ExportPaths"))->count(), 5);
        }
        QTest::qWait(300);
        QVERIFY(saveShotIfAsked(grabAsShown(&d), QStringLiteral("quickbooks-export-%1-%2x%3.png")
                                                     .arg(afterBundle ? "bundle-report" : "actions")
                                                     .arg(d.width())
                                                     .arg(d.height())));
        QCOMPARE(firstCutControl(&d), QString());
        QCOMPARE(firstButtonOutside(d), QString());
    }
};

ZUVENIKA_TEST_MAIN(TstQuickBooksImport)
#include "tst_quickbooksimport.moc"
