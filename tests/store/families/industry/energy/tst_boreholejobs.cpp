// Borehole drilling jobs: a completed job invoiced "unpaid" by its depth, casing and test pumping,
// each small charge without a line; casing beyond the depth refused; a job kept as drilling posts
// nothing; numbering on from the jobs held; an invoice that fails keeps nothing.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Checks one operation that either bills a finished borehole or merely records it, depending on a
// flag. The helper here names the client and leaves the other fields at their defaults, which the
// expected sums rely on: 180 m at 6,500, casing of 140 m at 2,800 and a pumping fee of 85,000. The
// operation fills in the job passed to it and, when given one, the invoice, and the tests compare
// these with the stored jobs, documents and events. A new store is opened before each test and
// each data row, so numbering starts again at 0001.
BoreholeDrillingDepthJob siteJob()
{
    BoreholeDrillingDepthJob j;
    j.client_site_name = QStringLiteral("Kitengela Dairy Farm");
    return j;
}

} // namespace

class TstBoreholeJobs : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Looks the store up through the fixture on each call, so it is usable only between init and
    // cleanup.
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // QtTest calls this before each data row as well, so no row sees the jobs or invoices of
        // another.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void aCompletedJobIsInvoicedByItsMetres_data()
    {
        // Columns have to exist before the first row is added, and the values of a row follow in
        // the same order.
        QTest::addColumn<double>("casing");
        QTest::addColumn<double>("casingRate");
        QTest::addColumn<double>("fee");
        QTest::addColumn<double>("total");
        QTest::addColumn<QStringList>("units");
        // 1,170,000 for drilling, 392,000 for casing and 85,000 for pumping: 1,647,000 on three
        // lines.
        QTest::newRow("the worked example") << 140.0 << 2800.0 << 85000.0 << 180 * 6500.0 + 140 * 2800.0 + 85000
                                            << QStringList{"m", "m", "job"};
        // Casing equal to the depth is the largest allowed; the refusal starts just beyond it.
        QTest::newRow("casing to the full depth") << 180.0 << 2800.0 << 85000.0 << 180 * 6500.0 + 180 * 2800.0 + 85000
                                                  << QStringList{"m", "m", "job"};
        QTest::newRow("no casing") << 0.0 << 2800.0 << 85000.0 << 180 * 6500.0 + 85000 << QStringList{"m", "job"};
        // A zero rate drops the casing line even though 140 m were installed; the notes still
        // report those metres.
        QTest::newRow("casing at no rate") << 140.0 << 0.0 << 85000.0 << 180 * 6500.0 + 85000
                                           << QStringList{"m", "job"};
        QTest::newRow("no test pumping") << 140.0 << 2800.0 << 0.0 << 180 * 6500.0 + 140 * 2800.0
                                         << QStringList{"m", "m"};
    }
    void aCompletedJobIsInvoicedByItsMetres()
    {
        QFETCH(double, casing);
        QFETCH(double, casingRate);
        QFETCH(double, fee);
        QFETCH(double, total);
        QFETCH(QStringList, units);
        BoreholeDrillingDepthJob job = siteJob();
        job.casing_installed_meters = casing;
        job.rate_per_casing_meter = casingRate;
        job.test_pumping_and_hydro_fee = fee;
        FinancialDocument invoice;
        QString error;
        // The empty first argument stands for the tenant opened in init: other tests find the
        // documents under t1 after the same call.
        QVERIFY2(faceOf<EnergyVault>(t->whole()).openOrBillBoreholeDrillingJob("", job, true, &invoice, &error),
                 qPrintable(error));
        QCOMPARE(job.status, QStringLiteral("completed_billed"));
        // The link from the job to its invoice must be written back into the caller's job.
        QCOMPARE(job.invoice_doc_number, invoice.doc_number);
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Kitengela Dairy Farm"));
        QCOMPARE(invoice.grand_total, total);
        QCOMPARE(invoice.notes, QStringLiteral("Borehole Completion Certificate DRL-BHL-0001 (Permit WRA-PERM-2026 · "
                                               "Depth 180.0m / Casing %1m)").arg(casing, 0, 'f', 1));
        // Units are gathered in line order, which shows both which charges got a line and that
        // drilling comes first.
        QStringList seen;
        for (const DocumentLineItem& line : invoice.line_items) {
            seen << line.unit;
            QCOMPARE(line.tax_rate, 0.0);
        }
        QCOMPARE(seen, units);
        QCOMPARE(invoice.line_items.front().name, QStringLiteral("DRL-BHL-0001 — Rotary / DTH Borehole Drilling Depth"));
        QCOMPARE(invoice.line_items.front().quantity, 180.0);
        QCOMPARE(invoice.line_items.front().unit_price, 6500.0);
        QCOMPARE(summariesOf(db(), "borehole_drilling_job_saved"),
                 QStringList{QStringLiteral("Saved DRL-BHL-0001 (Kitengela Dairy Farm · 180.0m -> KES %1)")
                                 .arg(total, 0, 'f', 2)});
    }

    void inputOutsideTheJobIsRefused_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("casing");
        QTest::addColumn<QString>("message");
        // One message covers a missing site, depth and rate, so these rows differ in input but not
        // in text.
        const QString enter = QStringLiteral("Enter client site name, drilled depth (m), and drilling rate per meter.");
        const QString casingText = QStringLiteral("Installed casing meters cannot exceed total drilled borehole depth.");
        QTest::newRow("casing 0.001 m beyond the depth") << "Site" << 180.0 << 6500.0 << 180.001 << casingText;
        // Depth and rate must both exceed 0.01. Casing is set to 0 here because the default 140 m
        // would be more than the depth and give a second reason to refuse.
        QTest::newRow("a depth of 0.01") << "Site" << 0.01 << 6500.0 << 0.0 << enter;
        QTest::newRow("a rate of 0.01") << "Site" << 180.0 << 0.01 << 0.0 << enter;
        QTest::newRow("a site of spaces") << "   " << 180.0 << 6500.0 << 0.0 << enter;
        // The accepted counterpart of the 0.01 row: an empty message means that the call succeeds.
        QTest::newRow("a depth of 0.02 passes") << "Site" << 0.02 << 6500.0 << 0.0 << QString();
    }
    void inputOutsideTheJobIsRefused()
    {
        QFETCH(QString, site);
        QFETCH(double, depth);
        QFETCH(double, rate);
        QFETCH(double, casing);
        QFETCH(QString, message);
        BoreholeDrillingDepthJob job;
        job.client_site_name = site;
        job.drilled_depth_meters = depth;
        job.rate_per_drilled_meter = rate;
        job.casing_installed_meters = casing;
        QString error;
        // The invoice pointer may be null; the document is still created, as the count below
        // shows.
        QCOMPARE(faceOf<EnergyVault>(t->whole()).openOrBillBoreholeDrillingJob("", job, true, nullptr, &error),
                 message.isEmpty());
        QCOMPARE(error, message);
        // A refusal must leave neither a job nor a document, while the passing row leaves exactly
        // one of each.
        QCOMPARE(faceOf<EnergyVault>(t->whole()).getBoreholeDrillingJobs("").size(), std::size_t(message.isEmpty() ? 1 : 0));
        QCOMPARE(db().getDocuments("t1", QString()).size(), message.isEmpty() ? 1 : 0);
    }

    // Not billed: kept as drilling with nothing posted, its total still in the event; numbers run
    // on from the eleven held.
    void aDrillingJobPostsNothing()
    {
        // Eleven jobs take the counter past one digit, so the next must be 0012. Both output
        // pointers may be null.
        for (int i = 0; i < 11; ++i) {
            BoreholeDrillingDepthJob job = siteJob();
            QVERIFY(faceOf<EnergyVault>(t->whole()).openOrBillBoreholeDrillingJob("", job, false, nullptr, nullptr));
        }
        BoreholeDrillingDepthJob job = siteJob();
        // The caller's status is not taken over: with the billing flag false the job comes back as
        // drilling.
        job.status = QStringLiteral("completed_billed");
        FinancialDocument invoice;
        QVERIFY(faceOf<EnergyVault>(t->whole()).openOrBillBoreholeDrillingJob("", job, false, &invoice, nullptr));
        QCOMPARE(job.job_number, QStringLiteral("DRL-BHL-0012"));
        QCOMPARE(job.status, QStringLiteral("drilling"));
        QVERIFY(job.invoice_doc_number.isEmpty());
        QVERIFY(invoice.id.isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        // The newest event is first in the list, so the front belongs to the twelfth job.
        QCOMPARE(summariesOf(db(), "borehole_drilling_job_saved").front(),
                 QStringLiteral("Saved DRL-BHL-0012 (Kitengela Dairy Farm · 180.0m -> KES 1647000.00)"));
    }

    void aFailedInvoiceKeepsNothing()
    {
        // Breaking the table after the store is open makes the failure come from writing the
        // invoice, not from opening or from the input.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        BoreholeDrillingDepthJob job = siteJob();
        QString error;
        QVERIFY(!faceOf<EnergyVault>(t->whole()).openOrBillBoreholeDrillingJob("", job, true, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to generate borehole completion invoice."));
        // Neither job nor event may remain, or the list would show a completed job without its
        // invoice.
        QVERIFY(faceOf<EnergyVault>(t->whole()).getBoreholeDrillingJobs("").empty());
        QCOMPARE(eventsOf(db(), "borehole_drilling_job_saved"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBoreholeJobs)
#include "tst_boreholejobs.moc"
