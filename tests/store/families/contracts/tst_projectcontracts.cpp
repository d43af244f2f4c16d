// Project milestone contracts: what upsert stores, the interim invoice net of the retention with
// its notes, the bound of the unbilled balance, completion with the later of full billing and the
// release, nothing withheld after the release, and that an invoice not saved changes nothing.
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/contracts/ProjectMilestoneContract.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Exercises project contracts through the store: a contract is upserted, billed in stages and its
// withheld share released, with the stored contract read back after the steps. Upsert fills in the
// object passed to it, and the id it sets is what billing and release need. Those two change the
// stored copy and not the test's object, so progress is checked through a fresh read. Each data
// row has its own store, which is why numbering starts again at PRJ-0001.
class TstProjectContracts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // The defaults give round figures: a value of 1,000,000 with 10 % withheld. No customer id is
    // set, which matters for the invoice's metadata.
    ProjectMilestoneContract contract(double value = 1000000, double retention = 10)
    {
        ProjectMilestoneContract c;
        c.client_name = "Savanna Developers";
        c.project_title = "Block C Fit-Out";
        c.contract_value = value;
        c.retention_percent = retention;
        return c;
    }
    // Returns the first entry, which is the contract added last, since new ones go to the front.
    // The list must not be empty, so call it after an upsert that succeeded.
    ProjectMilestoneContract storedContract() { return db().getProjectContracts("").front(); }
    // Makes each later insert into the documents table abort, while reads and the other tables go
    // on working. The trigger stays in the database file, so use it after the documents a test
    // needs have been saved.
    bool breakDocuments()
    {
        return RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents BEGIN "
                                           "SELECT RAISE(ABORT, 'fault'); END;");
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void upsertStores_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("retention");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<double>("kept");
        // A retention outside 0 to 30 is not a reason to refuse the contract; it is moved to the
        // nearer bound. A blank name or a value of 0 does refuse it.
        QTest::newRow("45 % is held to 30") << "Client" << "Title" << 100.0 << 45.0 << true << 30.0;
        QTest::newRow("-5 % is held to 0") << "Client" << "Title" << 100.0 << -5.0 << true << 0.0;
        // For the refused rows the last column is a filler, because the test returns before it
        // reads it.
        QTest::newRow("blank client") << "  " << "Title" << 100.0 << 10.0 << false << 0.0;
        QTest::newRow("blank title") << "Client" << "" << 100.0 << 10.0 << false << 0.0;
        QTest::newRow("value 0") << "Client" << "Title" << 0.0 << 10.0 << false << 0.0;
    }
    void upsertStores()
    {
        QFETCH(QString, client);
        QFETCH(QString, title);
        QFETCH(double, value);
        QFETCH(double, retention);
        QFETCH(bool, stored);
        ProjectMilestoneContract c = contract(value, retention);
        c.client_name = client;
        c.project_title = title;
        QCOMPARE(db().upsertProjectContract("", c), stored);
        QCOMPARE(db().getProjectContracts("").size(), std::size_t(stored ? 1 : 0));
        // The return is needed: after a refusal the list is empty, and storedContract() would call
        // front() on it.
        if (!stored)
            return;
        QTEST(storedContract().retention_percent, "kept");
        // These fields were not set by the test, so the upsert has written them back into the
        // caller's object.
        QCOMPARE(c.project_number, QStringLiteral("PRJ-0001"));
        QCOMPARE(c.currency, QStringLiteral("KES"));
        QCOMPARE(c.tenant_id, QStringLiteral("t1"));
        QCOMPARE(c.status, QStringLiteral("active"));
        QVERIFY(!c.id.isEmpty() && !c.created_at.isEmpty());
    }

    // An upsert of a stored id replaces it whole in its place.
    void upsertReplacesInPlace()
    {
        ProjectMilestoneContract first = contract();
        QVERIFY(db().upsertProjectContract("", first));
        // A second contract makes the position matter; with one alone, a replacement that moved
        // the entry could not be told from one in place.
        ProjectMilestoneContract second = contract();
        QVERIFY(db().upsertProjectContract("", second));
        QCOMPARE(second.project_number, QStringLiteral("PRJ-0002"));
        // The object already carries an id from its first upsert, so saving it again updates that
        // entry. The billed total and the status are taken as given and not worked out afresh.
        first.gross_billed_to_date = 5000;
        first.status = "completed";
        QVERIFY(db().upsertProjectContract("", first));
        const std::vector<ProjectMilestoneContract> all = db().getProjectContracts("");
        // Still two contracts, so nothing was added. The first is still at the back, where the
        // newer one had pushed it.
        QCOMPARE(all.size(), std::size_t(2));
        QCOMPARE(all.back().id, first.id);
        QCOMPARE(all.back().gross_billed_to_date, 5000.0);
        QCOMPARE(all.back().status, QStringLiteral("completed"));
    }

    void milestoneInvoice()
    {
        ProjectMilestoneContract c = contract();
        c.customer_id = "cust-9";
        QVERIFY(db().upsertProjectContract("", c));
        FinancialDocument inv;
        QString error;
        // 10 % of the 400,000 valuation is 40,000, which is withheld, so the invoice asks for
        // 360,000. The spaces around the title are trimmed before it goes into the notes and the
        // line name.
        QVERIFY2(db().billProjectMilestoneIpc("", c.id, " IPC 1 ", 400000, &inv, &error), qPrintable(error));
        QCOMPARE(inv.doc_type, QStringLiteral("invoice"));
        QCOMPARE(inv.status, QStringLiteral("unpaid"));
        QCOMPARE(inv.customer_name, QStringLiteral("Savanna Developers"));
        QCOMPARE(inv.grand_total, 360000.0);
        QCOMPARE(inv.subtotal, 360000.0);
        QCOMPARE(inv.tax_total, 0.0);
        QCOMPARE(inv.notes, QString::fromUtf8("PRJ-0001 — IPC 1 (Gross KES 400000.00 less 10.0% Retention KES 40000.00)"));
        QCOMPARE(inv.line_items.size(), 1);
        QCOMPARE(inv.line_items[0].name, QString::fromUtf8("Block C Fit-Out — IPC 1 (Net Payable IPC)"));
        QCOMPARE(inv.line_items[0].unit, QStringLiteral("ipc"));
        QCOMPARE(inv.line_items[0].unit_price, 360000.0);
        QCOMPARE(inv.line_items[0].tax_rate, 0.0);
        // The metadata is compared as text, so the order of keys and the lack of spaces count.
        // QJsonObject keeps its keys sorted, which puts customer_id first.
        QCOMPARE(inv.metadata, QStringLiteral(R"({"customer_id":"cust-9","project_id":"%1"})").arg(c.id));
        const ProjectMilestoneContract after = storedContract();
        // The billed total grows by the gross 400,000 and not by the net invoice. Counting the net
        // would leave 40,000 too much open for billing.
        QCOMPARE(after.gross_billed_to_date, 400000.0);
        QCOMPARE(after.retention_held_to_date, 40000.0);
        QCOMPARE(after.last_invoice_number, inv.doc_number);
        QCOMPARE(after.status, QStringLiteral("active"));
        // The books carry the net amount alone; the 40,000 withheld appears on the contract and
        // not yet in an account.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1100=360000.00 4000=360000.00"));

        // A blank title; no customer id, no metadata.
        ProjectMilestoneContract other = contract();
        QVERIFY(db().upsertProjectContract("", other));
        // A title of spaces counts as blank, and the notes and the line name then each use a
        // different wording of their own.
        QVERIFY2(db().billProjectMilestoneIpc("", other.id, "   ", 1000, &inv, &error), qPrintable(error));
        QCOMPARE(inv.notes, QString::fromUtf8("PRJ-0002 — Interim Payment Certificate (IPC) (Gross KES 1000.00 less "
                                              "10.0% Retention KES 100.00)"));
        QCOMPARE(inv.line_items[0].name, QString::fromUtf8("Block C Fit-Out — Progress Valuation (Net Payable IPC)"));
        // Without a customer id the metadata is left out altogether, the project id included.
        QVERIFY(inv.metadata.isEmpty());
    }

    void milestoneBounds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("valuation");
        QTest::addColumn<QString>("text");
        // The contract is worth 1,000,000 and the test bills 400,000 first, so 600,000 is open. Up
        // to 0.05 above that is let through as rounding, and 0.06 is refused.
        QTest::newRow("the balance plus 0.05") << "" << 600000.05 << "";
        QTest::newRow("the balance plus 0.06")
            << "" << 600000.06 << "Milestone valuation exceeds remaining unbilled contract balance.";
        // The amount is checked before the contract is looked up, so a bad amount with an unknown
        // id reports the amount.
        QTest::newRow("0.005, even of no contract")
            << "no-such" << 0.005 << "Enter a positive gross milestone valuation.";
        QTest::newRow("no contract") << "no-such" << 10.0 << "Project contract not found.";
    }
    void milestoneBounds()
    {
        QFETCH(QString, id);
        QFETCH(double, valuation);
        QFETCH(QString, text);
        ProjectMilestoneContract c = contract();
        QVERIFY(db().upsertProjectContract("", c));
        QString error;
        QVERIFY(db().billProjectMilestoneIpc("", c.id, "IPC 1", 400000, nullptr, &error));
        // An empty id in the row stands for the contract just made, whose id is not known when the
        // table is written.
        const bool billed = db().billProjectMilestoneIpc("", id.isEmpty() ? c.id : id, "IPC 2", valuation, nullptr, &error);
        QCOMPARE(billed, text.isEmpty());
        if (!billed)
            QCOMPARE(error, text);
        // The first invoice is there in each row; a refused second billing must leave it as the
        // single one.
        QCOMPARE(db().getDocuments("t1", "invoice").size(), billed ? 2 : 1);
    }

    // Complete at the later of full billing and the release; nothing withheld after the release.
    void completion()
    {
        ProjectMilestoneContract c = contract(100000, 10);
        QVERIFY(db().upsertProjectContract("", c));
        QString error;
        // Billing 60,000 of 100,000 withholds 6,000, and the release below invoices exactly that
        // sum.
        QVERIFY(db().billProjectMilestoneIpc("", c.id, "IPC 1", 60000, nullptr, &error));
        FinancialDocument release;
        QVERIFY2(db().releaseProjectRetention("", c.id, &release, &error), qPrintable(error));
        QCOMPARE(release.grand_total, 6000.0);
        QCOMPARE(release.status, QStringLiteral("unpaid"));
        QCOMPARE(release.notes, QString::fromUtf8("Final Retention Release Certificate — PRJ-0001 (Block C Fit-Out)"));
        QCOMPARE(release.line_items[0].name, QString::fromUtf8("Defects Liability Retention Release — Block C Fit-Out"));
        QCOMPARE(release.line_items[0].unit, QStringLiteral("ret"));
        QCOMPARE(release.line_items[0].tax_rate, 0.0);
        QVERIFY(release.metadata.isEmpty());
        // The release alone does not complete the contract, because 40,000 is still to be billed.
        QCOMPARE(storedContract().status, QStringLiteral("active"));
        QVERIFY(storedContract().retention_released);

        FinancialDocument last;
        QVERIFY(db().billProjectMilestoneIpc("", c.id, "IPC 2", 40000, &last, &error));
        // After the release the contract's 10 % no longer applies: the invoice is for the full
        // 40,000. Anything withheld now could not be claimed, since a second release is refused.
        QCOMPARE(last.grand_total, 40000.0);
        QVERIFY(last.notes.contains("less 0.0% Retention KES 0.00"));
        const ProjectMilestoneContract done = storedContract();
        QCOMPARE(done.status, QStringLiteral("completed"));
        // The held total remains as a record of what was withheld and is not set back to 0 by the
        // release. Whether it is still owed is told by retention_released.
        QCOMPARE(done.retention_held_to_date, 6000.0);
        QCOMPARE(done.last_invoice_number, last.doc_number);
        QVERIFY(!db().releaseProjectRetention("", c.id, nullptr, &error));
        QCOMPARE(error, QStringLiteral("No unreleased retention balance available on this contract."));

        // Fully billed first: the release completes it.
        ProjectMilestoneContract other = contract(100000, 10);
        QVERIFY(db().upsertProjectContract("", other));
        QVERIFY(db().billProjectMilestoneIpc("", other.id, "All", 100000, nullptr, &error));
        // storedContract() now reads this newer contract. All 100,000 is billed, but 10,000 of it
        // is withheld and unreleased, so the contract stays active.
        QCOMPARE(storedContract().status, QStringLiteral("active"));
        QVERIFY(db().releaseProjectRetention("", other.id, nullptr, &error));
        QCOMPARE(storedContract().status, QStringLiteral("completed"));
        QVERIFY(!db().releaseProjectRetention("", "no-such", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Project contract not found."));
    }

    void failedInvoiceChangesNothing()
    {
        ProjectMilestoneContract c = contract();
        QVERIFY(db().upsertProjectContract("", c));
        QString error;
        // This billing withholds 100, which gives the release below something to invoice. Without
        // it the release would be refused for lack of a balance and would never reach the failing
        // insert.
        QVERIFY(db().billProjectMilestoneIpc("", c.id, "IPC 1", 1000, nullptr, &error));
        const ProjectMilestoneContract before = storedContract();
        QVERIFY(breakDocuments());
        FinancialDocument inv;
        QVERIFY(!db().billProjectMilestoneIpc("", c.id, "IPC 2", 400000, &inv, &error));
        QCOMPARE(error, QStringLiteral("Could not generate Interim Payment Certificate invoice."));
        QVERIFY(!db().releaseProjectRetention("", c.id, &inv, &error));
        QCOMPARE(error, QStringLiteral("Could not generate Retention Release invoice."));
        // Both failed calls were given the same output document, and neither may hand back an
        // invoice that was not saved.
        QVERIFY(inv.id.isEmpty());
        // The totals must match the copy taken before the fault. Had the contract been updated
        // ahead of the invoice, the 400,000 would count as billed with no document to collect it.
        const ProjectMilestoneContract after = storedContract();
        QCOMPARE(after.gross_billed_to_date, before.gross_billed_to_date);
        QCOMPARE(after.retention_held_to_date, before.retention_held_to_date);
        QCOMPARE(after.last_invoice_number, before.last_invoice_number);
        QVERIFY(!after.retention_released);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstProjectContracts)
#include "tst_projectcontracts.moc"
