// Bonded warehouse lots: taken into bond with nothing released, released in parts against a paid
// ex-bond entry within the units remaining, each release's handling fee invoiced "unpaid".
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const char kBondedQuantityRefusal[] =
    "Ex-Bond Release Blocked: Requested release exceeds remaining cargo under customs bond.";

} // namespace

class TstBondedLots : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    BondedCustomsWarehouseLot registered(double units, double fee)
    {
        BondedCustomsWarehouseLot l;
        l.importer_name = QStringLiteral("Mombasa Steel Importers");
        l.total_bonded_units = units;
        l.bonded_storage_fee_per_unit_released = fee;
        l.released_ex_bond_units = 12; // a new lot has released nothing
        return faceOf<TransportVault>(t->whole()).registerBondedCustomsWarehouseLot("", l, nullptr)
            ? l
            : BondedCustomsWarehouseLot();
    }
    BondedCustomsWarehouseLot stored()
    {
        return faceOf<TransportVault>(t->whole()).getBondedCustomsWarehouseLots("").front();
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // Releases in turn on one lot: units asked, then the invoice's total (-1: refused) and the
    // lot's status after it.
    void releasesRunDownTheLot_data()
    {
        QTest::addColumn<double>("units");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QList<double>>("releases");
        QTest::addColumn<QList<double>>("totals");
        QTest::addColumn<QString>("status");
        QTest::newRow("200 released 50 at a time")
            << 200.0 << 650.0 << QList<double>{50, 50, 50, 50, 50} << QList<double>{32500, 32500, 32500, 32500, -1}
            << "fully_ex_bonded";
        QTest::newRow("30 left: 30.0002 refused, 30.0001 taken")
            << 30.0 << 100.0 << QList<double>{30.0002, 30.0001} << QList<double>{-1, 3000.01} << "fully_ex_bonded";
        QTest::newRow("a cent of a unit is refused")
            << 200.0 << 650.0 << QList<double>{0.01, 0.0} << QList<double>{-1, -1} << "under_customs_bond";
        QTest::newRow("a part leaves it under bond")
            << 200.0 << 650.0 << QList<double>{0.02} << QList<double>{13} << "under_customs_bond";
        QTest::newRow("a negative fee bills nothing")
            << 200.0 << -650.0 << QList<double>{50} << QList<double>{0} << "under_customs_bond";
    }
    void releasesRunDownTheLot()
    {
        QFETCH(double, units);
        QFETCH(double, fee);
        QFETCH(QList<double>, releases);
        QFETCH(QList<double>, totals);
        QFETCH(QString, status);
        const BondedCustomsWarehouseLot l = registered(units, fee);
        QCOMPARE(stored().released_ex_bond_units, 0.0);
        double released = 0;
        int invoices = 0;
        for (int i = 0; i < releases.size(); ++i) {
            const QString before = db().getSecret("bonded_customs_warehouse_lots_t1");
            FinancialDocument invoice;
            QString error;
            const bool done = faceOf<TransportVault>(t->whole()).releasePartialExBondCargoAndBill(
                "", l.id, releases.at(i), " EXB-DUTY-PAID ", &invoice, &error);
            QCOMPARE(done, totals.at(i) >= 0);
            if (!done) {
                QCOMPARE(error, QString::fromUtf8(kBondedQuantityRefusal));
                QCOMPARE(db().getSecret("bonded_customs_warehouse_lots_t1"), before);
                continue;
            }
            released += releases.at(i), ++invoices;
            QVERIFY(std::abs(invoice.grand_total - totals.at(i)) < 1e-6);
            QCOMPARE(invoice.status, QStringLiteral("unpaid"));
            QCOMPARE(invoice.customer_name, QStringLiteral("Mombasa Steel Importers"));
            QCOMPARE(invoice.notes,
                     QStringLiteral("Ex-Bond Partial Release BND-WHS-0001 (Bond C-2026-MSA-44109 · "
                                    "Ex-Bond EXB-DUTY-PAID)"));
            QCOMPARE(invoice.line_items.size(), 1);
            const DocumentLineItem& line = invoice.line_items.front();
            QCOMPARE(line.name,
                     QStringLiteral("BND-WHS-0001 — Bonded Warehouse Handling & Ex-Bond Gate-Out (EXB-DUTY-PAID)"));
            QCOMPARE(line.quantity, releases.at(i));
            QCOMPARE(line.unit, QStringLiteral("units"));
            QVERIFY(std::abs(line.quantity * line.unit_price - invoice.grand_total) < 1e-6);
            QCOMPARE(line.tax_rate, 0.0);
            QCOMPARE(stored().last_invoice_doc_number, invoice.doc_number);
            QCOMPARE(stored().last_ex_bond_entry_ref, QStringLiteral("EXB-DUTY-PAID"));
        }
        QVERIFY(std::abs(stored().released_ex_bond_units - released) < 1e-9);
        QCOMPARE(stored().status, status);
        QCOMPARE(eventsOf(db(), "bonded_cargo_ex_released"), invoices);
        QCOMPARE(db().getDocuments("t1", QString()).size(), invoices);
    }

    void theReferenceComesFirstThenTheLot()
    {
        const BondedCustomsWarehouseLot l = registered(200, 650);
        QString error;
        QVERIFY(
            !faceOf<TransportVault>(t->whole()).releasePartialExBondCargoAndBill("", "nobody", 50, "  ", nullptr, &error));
        QCOMPARE(error,
                 QStringLiteral("Ex-Bond Release Blocked: Paid Customs Ex-Bond Entry Ref is mandatory before "
                                "cargo gate-out."));
        QVERIFY(!faceOf<TransportVault>(t->whole()).releasePartialExBondCargoAndBill("", l.id + " ", 0, "EXB-1", nullptr,
                                                                               &error));
        QCOMPARE(error, QStringLiteral("Bonded customs warehouse lot not found."));
        QVERIFY(faceOf<TransportVault>(t->whole()).releasePartialExBondCargoAndBill("", l.id, 50, "EXB-1", nullptr, &error));
        QCOMPARE(summariesOf(db(), "bonded_cargo_ex_released"),
                 QStringList{"Released 50.0 units on BND-WHS-0001 (EXB-1)"});
        QCOMPARE(summariesOf(db(), "bonded_lot_registered"),
                 QStringList{"Registered BND-WHS-0001 (C-2026-MSA-44109 · Mombasa Steel Importers)"});
        BondedCustomsWarehouseLot noDuty;
        noDuty.importer_name = QStringLiteral("Someone");
        noDuty.deferred_duty_per_unit = 0.01;
        QVERIFY(!faceOf<TransportVault>(t->whole()).registerBondedCustomsWarehouseLot("", noDuty, &error));
        QCOMPARE(
            error,
            QStringLiteral("Enter importer name, Customs C-Number, bonded cargo units, and deferred duty per unit."));
    }

    void aFailedInvoiceChangesNothing()
    {
        const BondedCustomsWarehouseLot l = registered(200, 650);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        const QString before = db().getSecret("bonded_customs_warehouse_lots_t1");
        QString error;
        QVERIFY(!faceOf<TransportVault>(t->whole()).releasePartialExBondCargoAndBill("", l.id, 50, "EXB-1", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue bonded warehouse ex-bond invoice."));
        QCOMPARE(db().getSecret("bonded_customs_warehouse_lots_t1"), before);
        QCOMPARE(eventsOf(db(), "bonded_cargo_ex_released"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBondedLots)
#include "tst_bondedlots.moc"
