// Equipment maintenance contracts: enrolled with an "unpaid" invoice of the annual fee; each visit
// or call-out logged with its response time (never below 0), which alone decides whether the
// contract is compliant or in breach.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Qt Test runs each private slot as a test and calls the matching _data slot first to get its
// rows. init and cleanup surround every row, so no contract or invoice carries over from one row
// to the next.
class TstAmcSlaContracts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init and cleanup, since t is null outside them.
    VaultCore& db() { return t->store(); }
    // Enrols a contract on the default terms and returns it with the id the later calls need. A
    // failure comes back as a default-constructed record, because QVERIFY returns without a value
    // and so can't be used in a function that returns one.
    EquipmentAmcSlaContract enrolled()
    {
        EquipmentAmcSlaContract c;
        c.client_facility_name = QStringLiteral("Tower A Facilities");
        return faceOf<EnergyVault>(t->whole()).enrollAndBillEquipmentAmcContract("", c, nullptr, nullptr)
            ? c
            : EquipmentAmcSlaContract();
    }

private slots:
    void init()
    {
        // A fixed instant keeps the rows independent of the real clock, and a new store restarts
        // the numbering, which is why the tests can expect AMC-SLA-0001 every time.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void enrolment_data()
    {
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("equipment");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the defaults") << 180000.0 << "Passenger Lift · SN-4410" << true;
        // This row and the next bracket the limit: a fee of 0.01 still counts as missing, while
        // 0.02 is billed.
        QTest::newRow("a fee of 0.01") << 0.01 << "Passenger Lift · SN-4410" << false;
        QTest::newRow("a fee of 0.02") << 0.02 << "Passenger Lift · SN-4410" << true;
        // The equipment is a single space, not an empty string, so blank text has to be refused as
        // well.
        QTest::newRow("no equipment") << 180000.0 << " " << false;
    }
    void enrolment()
    {
        QFETCH(double, fee);
        QFETCH(QString, equipment);
        QFETCH(bool, accepted);
        EquipmentAmcSlaContract c;
        c.client_facility_name = QStringLiteral("Tower A Facilities");
        c.annual_contract_fee = fee, c.covered_equipment_model = equipment;
        FinancialDocument invoice;
        QString error;
        QCOMPARE(faceOf<EnergyVault>(t->whole()).enrollAndBillEquipmentAmcContract("", c, &invoice, &error), accepted);
        // One message covers all the required fields, whichever is missing. The document check
        // shows that a refused enrolment leaves no invoice behind; the function then returns, as
        // there is no invoice to inspect.
        if (!accepted) {
            QCOMPARE(error, QStringLiteral("Enter client facility name, covered equipment serial/model, and annual AMC fee."));
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            return;
        }
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Tower A Facilities"));
        QCOMPARE(invoice.grand_total, fee);
        // The 4.0h limit and the 4 visits come from the record's defaults, which this test doesn't
        // set, so changing those defaults changes the expected text.
        QCOMPARE(invoice.notes, "Annual Maintenance Contract (AMC) AMC-SLA-0001 — " + equipment + " (SLA <= 4.0h · 4 visits/yr)");
        QCOMPARE(invoice.line_items.size(), 1);
        QCOMPARE(invoice.line_items[0].name, "AMC-SLA-0001 — Annual Maintenance & SLA Support (" + equipment + ")");
        QCOMPARE(invoice.line_items[0].unit, QStringLiteral("yr"));
        QCOMPARE(invoice.line_items[0].tax_rate, 0.0);
        // Enrolment writes the invoice number back into the caller's record, which links the
        // contract to its bill.
        QCOMPARE(c.invoice_doc_number, invoice.doc_number);
        QCOMPARE(c.status, QStringLiteral("active_sla_compliant"));
        QCOMPARE(summariesOf(db(), "amc_sla_enrolled"),
                 QStringList{"Enrolled AMC-SLA-0001 (Tower A Facilities · " + invoice.doc_number + ")"});
    }

    void aVisitOrCallout_data()
    {
        QTest::addColumn<bool>("preventive");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("visits");
        QTest::addColumn<double>("stored");
        // The limit is inclusive: 4.0 hours is compliant and 4.01 is a breach.
        QTest::newRow("a visit at the maximum") << true << 4.0 << "active_sla_compliant" << 1 << 4.0;
        QTest::newRow("a visit just beyond it") << true << 4.01 << "sla_breach_flagged" << 1 << 4.01;
        QTest::newRow("a late call-out, no visit counted") << false << 6.5 << "sla_breach_flagged" << 0 << 6.5;
        // A response of -3.0 is stored as 0.0 and therefore counts as compliant.
        QTest::newRow("a negative response") << true << -3.0 << "active_sla_compliant" << 1 << 0.0;
    }
    void aVisitOrCallout()
    {
        QFETCH(bool, preventive);
        QFETCH(double, hours);
        QFETCH(QString, status);
        QFETCH(int, visits);
        QFETCH(double, stored);
        const EquipmentAmcSlaContract c = enrolled();
        QVERIFY(faceOf<EnergyVault>(t->whole()).logAmcPreventiveVisitOrCallout("", c.id, preventive, hours, nullptr));
        const EquipmentAmcSlaContract after = faceOf<EnergyVault>(t->whole()).getEquipmentAmcSlaContracts("").front();
        QCOMPARE(after.status, status);
        QCOMPARE(after.completed_visits_count, visits);
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at zero,
        // so the negative row needs exactly 0.0.
        QCOMPARE(after.last_callout_response_hours, stored);
        // The expected text uses the hours as passed in, not the stored value, so the two differ
        // in the negative row. Its wording is "AMC visit" for a call-out too.
        QCOMPARE(summariesOf(db(), "amc_sla_visit_logged"),
                 QStringList{"Logged AMC visit on AMC-SLA-0001 (" + industry::fixed(hours, 1) + "h -> " + status + ")"});
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1); // the annual invoice only
        // Each log decides afresh: a prompt visit after a breach makes the contract compliant again.
        QVERIFY(faceOf<EnergyVault>(t->whole()).logAmcPreventiveVisitOrCallout("", c.id, true, 1.5, nullptr));
        QCOMPARE(faceOf<EnergyVault>(t->whole()).getEquipmentAmcSlaContracts("").front().status,
                 QStringLiteral("active_sla_compliant"));
        // The added space shows that ids are matched exactly, without trimming.
        QString error;
        QVERIFY(!faceOf<EnergyVault>(t->whole()).logAmcPreventiveVisitOrCallout("", c.id + " ", true, 1.5, &error));
        QCOMPARE(error, QStringLiteral("AMC contract not found."));
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
ZUVENIKA_TEST_GUILESS_MAIN(TstAmcSlaContracts)
#include "tst_amcslacontracts.moc"
