// Clearing and forwarding files: opened with the container normalised, billed once at gate-out in
// an unpaid invoice whose lines and total follow the dwell, the free days and the charges.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/HealthVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstClearingForwarding : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    ClearingForwardingDemurrageJob opened(int freeDays, double rate, double disbursements, double fee)
    {
        ClearingForwardingDemurrageJob j;
        j.importer_client_name = QStringLiteral("Mombasa Imports Ltd");
        j.bill_of_lading_number = QStringLiteral("MSKU-BL-881");
        j.container_number = QStringLiteral(" msku 1234567 ");
        j.free_port_days_allowed = freeDays;
        j.demurrage_rate_per_day = rate;
        j.recoverable_port_disbursements = disbursements;
        j.agency_clearing_fee = fee;
        return faceOf<HealthVault>(t->whole()).openClearingForwardingJob("", j, nullptr) ? j
                                                                                   : ClearingForwardingDemurrageJob();
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void openingNeedsTheImporterAndContainer_data()
    {
        QTest::addColumn<QString>("importer");
        QTest::addColumn<QString>("container");
        QTest::addColumn<bool>("opens");
        QTest::newRow("both given") << "Mombasa Imports" << " msku 1234567 " << true;
        QTest::newRow("importer blank") << "  " << "MSKU 1" << false;
        QTest::newRow("container blank") << "Mombasa Imports" << " " << false;
    }
    void openingNeedsTheImporterAndContainer()
    {
        QFETCH(QString, importer);
        QFETCH(QString, container);
        QFETCH(bool, opens);
        ClearingForwardingDemurrageJob j;
        j.importer_client_name = importer;
        j.container_number = container;
        j.status = QStringLiteral("cleared_billed");
        QString error;
        QCOMPARE(faceOf<HealthVault>(t->whole()).openClearingForwardingJob("", j, &error), opens);
        if (!opens) {
            QCOMPARE(error, QStringLiteral("Enter importer client name and container / B/L number."));
            QVERIFY(faceOf<HealthVault>(t->whole()).getClearingForwardingJobs("").empty());
            return;
        }
        // The bill of lading is not needed; the status is the opening one whatever was passed.
        QCOMPARE(j.container_number, QStringLiteral("MSKU 1234567"));
        QCOMPARE(j.status, QStringLiteral("at_port"));
        QCOMPARE(j.job_file_number, QStringLiteral("CNF-JOB-0001"));
        QCOMPARE(summariesOf(db(), "clearing_forwarding_opened"),
                 QStringList{"Opened CNF-JOB-0001 (Mombasa Imports · MSKU 1234567)"});
    }

    void billingFollowsTheDwell_data()
    {
        QTest::addColumn<int>("freeDays");
        QTest::addColumn<int>("dwell");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("disbursements");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("storedDwell");
        QTest::newRow("six days over, every charge")
            << 14 << 20 << 8500.0 << 12000.0 << 5000.0 << QStringList{"job", "days", "fee"} << 68000.0 << 20;
        QTest::newRow("dwell equal to the free days")
            << 14 << 14 << 8500.0 << 12000.0 << 5000.0 << QStringList{"job", "fee"} << 17000.0 << 14;
        QTest::newRow("a negative dwell is none") << 14 << -3 << 8500.0 << 0.0 << 5000.0 << QStringList{"fee"}
                                                  << 5000.0 << 0;
        QTest::newRow("a negative free period counts as 0")
            << -2 << 3 << 100.0 << 0.0 << 0.0 << QStringList{"days"} << 300.0 << 3;
        // Nothing to charge: billed at 0 on the fee's line, so the gate-out is on the books.
        QTest::newRow("nothing to charge, billed at 0") << 14 << 10 << 8500.0 << 0.0 << 0.0 << QStringList{"fee"}
                                                        << 0.0 << 10;
        QTest::newRow("a fee too small for a line still counted")
            << 14 << 14 << 8500.0 << 1000.0 << 0.004 << QStringList{"job"} << 1000.004 << 14;
    }
    void billingFollowsTheDwell()
    {
        QFETCH(int, freeDays);
        QFETCH(int, dwell);
        QFETCH(double, rate);
        QFETCH(double, disbursements);
        QFETCH(double, fee);
        QFETCH(QStringList, units);
        QFETCH(double, total);
        QFETCH(int, storedDwell);
        const ClearingForwardingDemurrageJob j = opened(freeDays, rate, disbursements, fee);
        FinancialDocument invoice;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<HealthVault>(t->whole()).clearAndBillContainerJob("", j.id, dwell, &invoice, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QStringList got;
        double lines = 0;
        for (const DocumentLineItem& line : invoice.line_items) {
            got << line.unit;
            lines += line.quantity * line.unit_price;
            QCOMPARE(line.tax_rate, 0.0);
        }
        QCOMPARE(got, units);
        QVERIFY(std::abs(invoice.grand_total - total) < 1e-9);
        QVERIFY(std::abs(lines - total) <= 0.005);
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.payment_method, QStringLiteral("Cash"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Mombasa Imports Ltd"));
        QCOMPARE(invoice.notes, QStringLiteral("Clearing & Forwarding File CNF-JOB-0001 (MSKU 1234567 · B/L MSKU-BL-881 · "
                                               "Dwell %1d vs Free %2d)")
                                    .arg(storedDwell)
                                    .arg(std::max(freeDays, 0)));
        const ClearingForwardingDemurrageJob billed = faceOf<HealthVault>(t->whole()).getClearingForwardingJobs("").front();
        QCOMPARE(billed.actual_port_dwell_days, storedDwell);
        QCOMPARE(billed.status, QStringLiteral("cleared_billed"));
        QCOMPARE(billed.settlement_invoice_number, invoice.doc_number);
        if (units.contains("days")) {
            const DocumentLineItem& demurrage = invoice.line_items.at(units.indexOf("days"));
            QCOMPARE(demurrage.name, QStringLiteral("MSKU 1234567 — Container Demurrage Overstay"));
            QCOMPARE(demurrage.unit_price, rate);
        }
        // A second billing is refused and issues nothing.
        QVERIFY(!faceOf<HealthVault>(t->whole()).clearAndBillContainerJob("", j.id, dwell, nullptr, &error));
        QCOMPARE(error, QStringLiteral("This container clearing file has already been billed."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    void theBillingSummaryNamesTheDemurrageAndInvoice()
    {
        const ClearingForwardingDemurrageJob j = opened(14, 8500, 12000, 5000);
        FinancialDocument invoice;
        QVERIFY(faceOf<HealthVault>(t->whole()).clearAndBillContainerJob("", j.id, 20, &invoice, nullptr));
        QCOMPARE(summariesOf(db(), "clearing_forwarding_billed"),
                 QStringList{"Cleared & Billed CNF-JOB-0001 (MSKU 1234567 · Demurrage 6d · Invoice " + invoice.doc_number
                             + ")"});
    }

    // An invoice that cannot be saved leaves the file at the port, its dwell as it was.
    void aFailedInvoiceChangesNothing()
    {
        const ClearingForwardingDemurrageJob j = opened(14, 8500, 12000, 5000);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FinancialDocument invoice;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<HealthVault>(t->whole()).clearAndBillContainerJob("", j.id, 20, &invoice, &error));
        QCOMPARE(error, QStringLiteral("Could not save the invoice; nothing was changed."));
        QCOMPARE(changed.count(), 0);
        QVERIFY(invoice.id.isEmpty());
        const ClearingForwardingDemurrageJob kept = faceOf<HealthVault>(t->whole()).getClearingForwardingJobs("").front();
        QCOMPARE(kept.status, QStringLiteral("at_port"));
        QCOMPARE(kept.actual_port_dwell_days, 14);
        QVERIFY(kept.settlement_invoice_number.isEmpty());
        QCOMPARE(eventsOf(db(), "clearing_forwarding_billed"), 0);
        QVERIFY(!faceOf<HealthVault>(t->whole()).clearAndBillContainerJob("", "nobody", 20, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Clearing & forwarding container job not found."));
    }

    void storedValuesReadTheirFloors()
    {
        QVERIFY(db().setSecret("clearing_forwarding_jobs_t1",
                               R"([{"job_file_number":"CNF-JOB-0004","free_port_days_allowed":-5,)"
                               R"("actual_port_dwell_days":-1},{"container_number":"X"}])"));
        const auto jobs = faceOf<HealthVault>(t->whole()).getClearingForwardingJobs("");
        QCOMPARE(jobs.size(), std::size_t(2));
        QCOMPARE(jobs[0].free_port_days_allowed, 0);
        QCOMPARE(jobs[0].actual_port_dwell_days, 0);
        QCOMPARE(jobs[1].free_port_days_allowed, 14);
        QCOMPARE(jobs[1].demurrage_rate_per_day, 8500.0);
        QCOMPARE(jobs[1].status, QStringLiteral("at_port"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstClearingForwarding)
#include "tst_clearingforwarding.moc"
