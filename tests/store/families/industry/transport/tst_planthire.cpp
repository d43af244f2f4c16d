// Heavy plant wet and dry hire: the hours, the low-loader and the diesel charged back invoiced
// "unpaid", each small charge counted without a line; "wet_hire" exactly is wet hire; input
// refused before anything is read; an invoice that fails keeps nothing.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets only the client, so every other field keeps the default of the contract type. The tests
// lean on those defaults: 40 hours at 6500, a low-loader fee of 45000 and the CAT 320D Excavator
// appear in their expected totals and texts, so a changed default shows up here as a failure.
HeavyPlantWetDryHireContract clientHire()
{
    HeavyPlantWetDryHireContract h;
    h.contractor_client_name = QStringLiteral("Mjengo Builders");
    return h;
}

} // namespace

// Bills one hire contract per case through closeAndBillHeavyPlantHireContract and checks the
// contract, which the call fills in by reference, the invoice, and the stored contracts and audit
// events. QtTest runs init and cleanup around each data row, so each row has its own fixture and
// its contract is numbered CRN-HIR-0001. A store shared between rows would gather their billing
// events, and the comparison with a one-entry list of summaries would fail.
class TstPlantHire : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Usable only between init and cleanup; outside them t is null and this would dereference it.
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(17, 0), Qt::UTC));
        // A QVERIFY that fails in init keeps the test function from running, so no case goes on
        // with a store that did not open.
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theInvoiceHoldsEachCharge_data()
    {
        QTest::addColumn<double>("trips");
        QTest::addColumn<double>("diesel");
        QTest::addColumn<double>("total");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("the defaults") << 45000.0 << 0.0 << 40 * 6500.0 + 45000 << QStringList{"hrs", "trip"};
        // 57000 is both charges together, 45000 + 12000, which brings the invoice to 317000.
        QTest::newRow("diesel charged back") << 45000.0 << 12000.0 << 40 * 6500.0 + 57000
                                             << QStringList{"hrs", "trip", "fuel"};
        // The two amounts raise the total to 260000.015 although neither gets a line, so the total
        // cannot be taken as the sum of the lines.
        QTest::newRow("charges too small for a line") << 0.01 << 0.005 << 40 * 6500.0 + 0.015 << QStringList{"hrs"};
        // Negative amounts are ignored, not subtracted: the total stays 260000 and does not drop
        // to 259850.
        QTest::newRow("negative charges") << -100.0 << -50.0 << 40 * 6500.0 << QStringList{"hrs"};
    }
    void theInvoiceHoldsEachCharge()
    {
        QFETCH(double, trips);
        QFETCH(double, diesel);
        QFETCH(double, total);
        QFETCH(QStringList, units);
        HeavyPlantWetDryHireContract h = clientHire();
        h.low_loader_mobilization_fee = trips;
        h.site_diesel_backcharge_amount = diesel;
        FinancialDocument invoice;
        QString error;
        QVERIFY2(faceOf<TransportVault>(t->whole()).closeAndBillHeavyPlantHireContract("", h, &invoice, &error),
                 qPrintable(error));
        QCOMPARE(h.status, QStringLiteral("completed_billed"));
        QCOMPARE(h.invoice_doc_number, invoice.doc_number);
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Mjengo Builders"));
        // QCOMPARE on doubles allows a relative difference of about 1e-12, which is far below a
        // cent here, so a lost 0.015 still fails.
        QCOMPARE(invoice.grand_total, total);
        QStringList seen;
        for (const DocumentLineItem& line : invoice.line_items) {
            seen << line.unit;
            QCOMPARE(line.tax_rate, 0.0);
        }
        // Comparing lists checks the order as well: hours first, then the low-loader trip, then
        // fuel.
        QCOMPARE(seen, units);
        if (units.size() == 3)
            QCOMPARE(invoice.line_items.back().name, QStringLiteral("CRN-HIR-0001 — Site Diesel Fuel Recovery Back-Charge"));
        QCOMPARE(summariesOf(db(), "heavy_plant_hire_billed"),
                 QStringList{"Billed CRN-HIR-0001 (CAT 320D Excavator · KHMA-552C -> " + invoice.doc_number + ")"});
    }

    void theModeNamesTheHire_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::newRow("wet_hire") << "wet_hire" << "Wet-Hire" << "Wet Hire w/ Operator";
        // The match is case-sensitive, and a mode that does not match is billed as dry hire, not
        // refused.
        QTest::newRow("Wet_Hire") << "Wet_Hire" << "Dry-Hire" << "Dry Hire";
        QTest::newRow("empty") << "" << "Dry-Hire" << "Dry Hire";
        QTest::newRow("dry_hire") << "dry_hire" << "Dry-Hire" << "Dry Hire";
    }
    void theModeNamesTheHire()
    {
        QFETCH(QString, mode);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        HeavyPlantWetDryHireContract h = clientHire();
        h.hire_mode = mode;
        FinancialDocument invoice;
        QVERIFY(faceOf<TransportVault>(t->whole()).closeAndBillHeavyPlantHireContract("", h, &invoice, nullptr));
        QCOMPARE(invoice.notes, "Heavy Plant " + notes + " Contract CRN-HIR-0001 (CAT 320D Excavator · KHMA-552C)");
        QCOMPARE(invoice.line_items.front().name, "CRN-HIR-0001 — CAT 320D Excavator · KHMA-552C (" + line + ")");
        QCOMPARE(invoice.line_items.front().unit, QStringLiteral("hrs"));
        // The mode changes the wording and not the price: 260000 + 45000 = 305000 in each row.
        QCOMPARE(invoice.grand_total, 40 * 6500.0 + 45000);
    }

    void incompleteInputIsRefused_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<double>("worked");
        QTest::addColumn<double>("rate");
        // The limit itself is refused: 0.01 hours is not enough, and neither is a rate of 0.01 in
        // the next row.
        QTest::newRow("0.01 hours") << "Mjengo" << "CAT 320D" << 0.01 << 6500.0;
        QTest::newRow("a rate of 0.01") << "Mjengo" << "CAT 320D" << 40.0 << 0.01;
        // A client of one blank counts as missing.
        QTest::newRow("no client") << " " << "CAT 320D" << 40.0 << 6500.0;
        QTest::newRow("no machine") << "Mjengo" << "" << 40.0 << 6500.0;
    }
    void incompleteInputIsRefused()
    {
        QFETCH(QString, client);
        QFETCH(QString, machine);
        QFETCH(double, worked);
        QFETCH(double, rate);
        HeavyPlantWetDryHireContract h;
        h.contractor_client_name = client;
        h.machine_and_reg = machine;
        h.worked_hours_or_days = worked;
        h.rate_per_hour_or_day = rate;
        QString error;
        QVERIFY(!faceOf<TransportVault>(t->whole()).closeAndBillHeavyPlantHireContract("", h, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter contractor client, machine registration, worked hours/days, and hire rate."));
        QVERIFY(faceOf<TransportVault>(t->whole()).getHeavyPlantHireContracts("").empty());
    }

    void aFailedInvoiceKeepsNothing()
    {
        // The table is broken after init has opened the store and before billing starts. The
        // contract is one that other cases bill without trouble, so the failure comes from writing
        // the invoice, and neither the contract nor its event may remain.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        HeavyPlantWetDryHireContract h = clientHire();
        QString error;
        QVERIFY(!faceOf<TransportVault>(t->whole()).closeAndBillHeavyPlantHireContract("", h, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to generate heavy plant hire invoice."));
        QVERIFY(faceOf<TransportVault>(t->whole()).getHeavyPlantHireContracts("").empty());
        QCOMPARE(eventsOf(db(), "heavy_plant_hire_billed"), 0);
    }
};

// The .moc include below has to stay after the class: a Q_OBJECT class declared in a .cpp file
// needs its generated code compiled in the same translation unit.
ZUVENIKA_TEST_GUILESS_MAIN(TstPlantHire)
#include "tst_planthire.moc"
