// The documents registers below full invoice rights open view-only (the bid matrix still
// exports), and over a stored list that cannot be read they say so and offer no writes.
#include "TestRegistry.h"
#include "DocumentsFixture.h"
#include "RecordingUrlHandler.h"
#include "RegisterDriver.h"

#include "store/families/contracts/ProjectMilestoneContract.h"
#include "store/families/finance/RecurringInvoiceSchedule.h"
#include "store/families/suppliers/SupplierRfqSheet.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// The fixture lives in a member because open() and both tests share it. Qt Test runs init() and
// cleanup() around every data row, so each row starts on its own page and store.
class TstDocumentRegisterRights : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocumentsFixture> f;

    // Opens the dialog named by the data row and runs body while it shows. Only "recurring" and
    // "projects" are matched; every other value opens the supplier RFQ matrix, so a new register
    // needs its own branch here.
    void open(const QString& which, const std::function<void(QDialog*)>& body)
    {
        DocumentsPage& page = f->page();
        // Each lambda has its own type, so all three are wrapped in std::function to give the
        // conditional operator one common type.
        const std::function<void()> opener = which == QLatin1String("recurring") ? std::function<void()>([&page] {
            page.openRecurringInvoicesDialog();
        })
            : which == QLatin1String("projects") ? std::function<void()>([&page] { page.openProjectContractsDialog(); })
                                                 : std::function<void()>([&page] { page.openSupplierRfqMatrixDialog(); });
        // A failing QVERIFY returns from the function it stands in. Here that is open(), and
        // inside body it is the lambda, so the checks after the open() call in the test still run.
        QVERIFY(whileDialogShows(opener, body));
    }

private slots:
    void init()
    {
        f = std::make_unique<DocumentsFixture>();
        QVERIFY(f->open());
    }
    // This also runs after a row that failed halfway, so a prepared answer the row never used does
    // not reach the next one.
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    // Both tests use this table. The writes are button captions as shown in the dialog, and
    // keyPrefix joined with the tenant gives the store key of the list; only the unreadable-list
    // test fetches it.
    void registers_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("keyPrefix");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("recurring") << "recurring" << "recurring_schedules_"
                                   << QStringList{"Run Due Schedules Now", "New Schedule"};
        QTest::newRow("projects") << "projects" << "project_contracts_" << QStringList{"Create Project Contract"};
        QTest::newRow("rfq") << "rfq" << "supplier_rfqs_" << QStringList{"Log Multi-Vendor RFQ Sheet"};
    }

    // Qt Test finds a data function by the test's name plus _data, so each test needs its own
    // forwarder to the shared table.
    void viewOnlyBelowFullRights_data() { registers_data(); }
    void viewOnlyBelowFullRights()
    {
        QFETCH(QString, which);
        QFETCH(QStringList, writes);
        QVERIFY(f->operateAs({{"documents.invoices", 1}}));
        // The matrix needs one stored sheet with a bid, or there would be no row 0 whose buttons
        // can be tried. It is stored for every row of the table, though only "rfq" looks at it.
        SupplierRfqSheet sheet;
        sheet.item_name = "River Sand";
        sheet.requested_qty = 4;
        SupplierRfqBid bid;
        bid.vendor_name = "Alpha";
        bid.quoted_unit_cost = 10;
        sheet.bids = {bid};
        QVERIFY(f->store().upsertSupplierRfq(DocumentsFixture::kTenant, sheet));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("matrix.pdf");
        // The save path is prepared before the dialog opens, because the export asks for it in the
        // middle of the click.
        f->a().answerSavePath(pdf);
        RecordingUrlHandler viewer({"file"});
        open(which, [&](QDialog* d) {
            for (const QString& w : writes) {
                QPushButton* b = buttonWith(d, w);
                QVERIFY2(b && !b->isEnabled(), qPrintable(w));
            }
            if (which == QLatin1String("rfq")) {
                QVERIFY(!rowButtonEnabled(d, 0, 5, "Award"));
                QVERIFY(rowButtonEnabled(d, 0, 5, "PDF"));
                // The click helper succeeds on the disabled button too. That Award had no effect
                // is shown further down, where no purchase order may exist.
                QVERIFY(clickRowButton(d, 0, 5, "Award")); // runs nothing
                QVERIFY(clickRowButton(d, 0, 5, "PDF"));
            }
        });
        // The directory is new, so the file can only come from the export: it must exist for "rfq"
        // and must be absent for the other two registers.
        QCOMPARE(QFileInfo::exists(pdf), which == QLatin1String("rfq"));
        QVERIFY(f->store().getDocuments(DocumentsFixture::kTenant, "purchase_order").isEmpty());
        QVERIFY(f->store().getRecurringSchedules(DocumentsFixture::kTenant).empty());
        QVERIFY(f->store().getProjectContracts(DocumentsFixture::kTenant).empty());
    }

    void unreadableListOffersNoWrites_data() { registers_data(); }
    void unreadableListOffersNoWrites()
    {
        QFETCH(QString, which);
        QFETCH(QString, keyPrefix);
        QFETCH(QStringList, writes);
        const QString key = keyPrefix + DocumentsFixture::kTenant;
        // No role is set in this test, so the operator is the owner. The disabled buttons
        // therefore come from the broken list and not from missing rights.
        QVERIFY(f->store().setSecret(key, "not json"));
        open(which, [&](QDialog* d) {
            // The notice may come after the dialog is already visible, so this waits for it
            // instead of checking once.
            QTRY_VERIFY(!toastTextsOn(d).isEmpty());
            QCOMPARE(toastTextsOn(d),
                     (QStringList{"Records unreadable",
                                  "Stored records could not be read (" + keyPrefix + "); nothing can be changed."}));
            for (const QString& w : writes)
                QVERIFY2(!buttonWith(d, w)->isEnabled(), qPrintable(w));
        });
        // The unreadable text must survive unchanged; writing an empty list over it would destroy
        // records that might still be recovered.
        QCOMPARE(f->store().getSecret(key), QStringLiteral("not json"));
    }
};

ZUVENIKA_TEST_MAIN(TstDocumentRegisterRights)
#include "tst_documentregisterrights.moc"
