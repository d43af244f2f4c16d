// Courier waybills: the parcel priced on the greater of its weight and its volume over 5000, the
// sender receipted at dispatch, and any status stored afterwards; a receipt that cannot be saved
// leaves no waybill.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;
using zuvenika::industry::fixed;

class TstCargoWaybills : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    static CargoParcelWaybill parcel()
    {
        CargoParcelWaybill w;
        w.sender_name = QStringLiteral(" Otieno Traders ");
        w.sender_phone = QStringLiteral(" 0722 100200 ");
        w.receiver_name = QStringLiteral("Amina");
        return w;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void chargeableWeight_data()
    {
        QTest::addColumn<double>("kg");
        QTest::addColumn<double>("side"); // one cube side, or the three sides below when 0
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("fee");
        QTest::addColumn<double>("chargeable");
        QTest::addColumn<double>("freight"); // 0: refused
        QTest::newRow("the default parcel") << 1.0 << 20.0 << 120.0 << 150.0 << 1.6 << 342.0;
        QTest::newRow("10 kg in a small box") << 10.0 << 20.0 << 120.0 << 150.0 << 10.0 << 1350.0;
        QTest::newRow("0.5 kg at 50 x 40 x 30") << 0.5 << 0.0 << 120.0 << 150.0 << 12.0 << 1590.0;
        QTest::newRow("no weight, its volume") << 0.0 << 20.0 << 120.0 << 150.0 << 1.6 << 342.0;
        QTest::newRow("a negative weight") << -4.0 << 20.0 << 120.0 << 150.0 << 1.6 << 342.0;
        QTest::newRow("a negative fee") << 1.0 << 20.0 << 120.0 << -50.0 << 1.6 << 192.0;
        QTest::newRow("no weight, no size") << 0.0 << -1.0 << 120.0 << 150.0 << 0.0 << 0.0;
        QTest::newRow("a rate of 0") << 5.0 << 20.0 << 0.0 << 150.0 << 5.0 << 0.0;
    }
    void chargeableWeight()
    {
        QFETCH(double, kg);
        QFETCH(double, side);
        QFETCH(double, rate);
        QFETCH(double, fee);
        QFETCH(double, chargeable);
        QFETCH(double, freight);
        CargoParcelWaybill w = parcel();
        w.actual_weight_kg = kg;
        if (side < 0)
            w.length_cm = w.width_cm = w.height_cm = 0;
        else if (side > 0)
            w.length_cm = w.width_cm = w.height_cm = side;
        else
            w.length_cm = 50, w.width_cm = 40, w.height_cm = 30;
        w.rate_per_chargeable_kg = rate;
        w.base_handling_fee = fee;
        w.status = QStringLiteral("collected");
        QCOMPARE(cargoChargeableWeight(w), chargeable);
        FinancialDocument receipt;
        QString error;
        const bool done = faceOf<TransportVault>(t->whole()).dispatchCargoParcelWaybill("", w, "", &receipt, &error);
        QCOMPARE(done, freight > 0);
        if (!done) {
            QCOMPARE(error, QStringLiteral("Parcel weight/dimensions and freight rate per kg must be positive."));
            QVERIFY(faceOf<TransportVault>(t->whole()).getCargoParcelWaybills("").empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            return;
        }
        QCOMPARE(w.status, QStringLiteral("dispatched"));
        QCOMPARE(w.waybill_number, QStringLiteral("WB-CGO-0001"));
        QCOMPARE(w.receipt_doc_number, receipt.doc_number);
        QVERIFY(std::abs(receipt.grand_total - freight) < 1e-9);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Otieno Traders"));
        QCOMPARE(receipt.customer_phone, QStringLiteral("0722 100200"));
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items[0].unit, QStringLiteral("wb"));
        QCOMPARE(receipt.line_items[0].name, "Cargo Waybill WB-CGO-0001 (Nairobi CBD → Mombasa · "
                                                 + fixed(chargeable, 2) + " kg chargeable)");
        QCOMPARE(receipt.notes, "Waybill WB-CGO-0001: Nairobi CBD -> Mombasa · Receiver: Amina · Chargeable "
                                    + fixed(chargeable, 2) + " kg (Vol " + fixed(cargoVolumetricWeight(w), 2) + " kg)");
        QCOMPARE(summariesOf(db(), "cargo_waybill_dispatched"),
                 QStringList{"Dispatched WB-CGO-0001 (Nairobi CBD → Mombasa · Chargeable " + fixed(chargeable, 2)
                             + " kg · Freight KES " + fixed(freight, 2) + ")"});
    }

    // The names come first: a blank sender is refused before the weights are looked at.
    void blankNamesAreRefusedFirst()
    {
        CargoParcelWaybill w = parcel();
        w.sender_name = QStringLiteral("   ");
        w.actual_weight_kg = 0;
        w.length_cm = 0;
        QString error;
        QVERIFY(!faceOf<TransportVault>(t->whole()).dispatchCargoParcelWaybill("", w, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter parcel sender name and receiver name."));
    }

    void statusUpdates_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("blank") << "" << "collected";
        QTest::newRow("spaces") << "   " << "collected";
        QTest::newRow("padded") << " arrived_hub " << "arrived_hub";
    }
    void statusUpdates()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        CargoParcelWaybill w = parcel();
        QVERIFY(faceOf<TransportVault>(t->whole()).dispatchCargoParcelWaybill("", w, "Cash", nullptr, nullptr));
        for (int i = 0; i < 2; ++i) // an update of a moved waybill is taken again
            QVERIFY(faceOf<TransportVault>(t->whole()).updateCargoWaybillStatus("", w.id, given, nullptr));
        QCOMPARE(faceOf<TransportVault>(t->whole()).getCargoParcelWaybills("").front().status, stored);
        QCOMPARE(summariesOf(db(), "cargo_waybill_status"),
                 QStringList(2, "Updated Waybill WB-CGO-0001 -> " + stored + " (Amina)"));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
        QString error;
        QVERIFY(!faceOf<TransportVault>(t->whole()).updateCargoWaybillStatus("", w.id.toUpper(), given, &error));
        QCOMPARE(error, QStringLiteral("Cargo waybill not found."));
    }

    void aReceiptThatFailsLeavesNoWaybill()
    {
        QVERIFY(breakTable(t->dbPath(), "documents"));
        CargoParcelWaybill w = parcel();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        FinancialDocument out;
        QVERIFY(!faceOf<TransportVault>(t->whole()).dispatchCargoParcelWaybill("", w, "Cash", &out, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QVERIFY(w.waybill_number.isEmpty());
        QVERIFY(out.id.isEmpty());
        QVERIFY(db().getSecret("cargo_parcel_waybills_t1").isEmpty());
        QCOMPARE(eventsOf(db(), "cargo_waybill_dispatched"), 0);
        QCOMPARE(changed.count(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCargoWaybills)
#include "tst_cargowaybills.moc"
