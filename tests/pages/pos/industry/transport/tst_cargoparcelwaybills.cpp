// The cargo waybill desk of the sale screen on the real page and store: a parcel charged on its
// chargeable weight, then arrived and collected. A step the store refuses says so and leaves the
// table as it was.
#include "NamedBox.h"
#include "../CounterDeskSteps.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/TransportVault.h"
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kWaybills = QStringLiteral("Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)");
const QString kWaybillKey = QStringLiteral("cargo_parcel_waybills_") + PosFixture::kTenant;

void inWaybills(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kWaybills, act, [&f] { f.page().openCargoParcelWaybillsDialog(); });
}

} // namespace

class TstCargoParcelWaybills : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The store's refusals: under the step's title with the store's text, what was typed kept, the
    // table as it was filled and nothing stored.
    void refusedStepsChangeNothing_data()
    {
        QTest::addColumn<bool>("rowStep"); // the row's step on a record gone since the fill
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("waybill without receiver") << false
                                                  << QStringList{"Waybill Blocked",
                                                                 "Enter parcel sender name and receiver name."};
        QTest::newRow("waybill gone") << true << recordChangedToast();
    }
    void refusedStepsChangeNothing()
    {
        QFETCH(bool, rowStep);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        checkRefusedStepChangesNothing(f, kWaybillKey, QStringLiteral("Mark Arrived"), rowStep, toast,
                                       [&f](const std::function<void(QDialog*)>& act) { inWaybills(f, act); });
    }

    // The freight is charged on the greater of the weight and the cube's volumetric weight; the
    // parcel then arrives at its hub and is collected, each step named by its stored key.
    void aParcelIsChargedOnItsChargeableWeight_data()
    {
        QTest::addColumn<double>("cube");
        QTest::addColumn<QString>("weights");
        QTest::addColumn<QString>("chargeable");
        QTest::addColumn<QString>("freight");
        QTest::newRow("volumetric above actual") << 40.0 << "Act 5.0 kg \u00B7 Vol 12.8 kg" << "12.80 kg"
                                                 << "KES 1,686.00";
        QTest::newRow("actual above volumetric") << 5.0 << "Act 5.0 kg \u00B7 Vol 0.0 kg" << "5.00 kg"
                                                 << "KES 750.00";
    }
    void aParcelIsChargedOnItsChargeableWeight()
    {
        QFETCH(double, cube);
        QFETCH(QString, weights);
        QFETCH(QString, chargeable);
        QFETCH(QString, freight);
        PosFixture f;
        QVERIFY(f.open());
        inWaybills(f, [&](QDialog* d) {
            inputShowing(d, "Sender Name *")->setText(QStringLiteral("Baraka Traders"));
            inputShowing(d, "Receiver Name *")->setText(QStringLiteral(" Halima Said "));
            QCOMPARE(inputShowing(d, "Destination Hub")->text(), QStringLiteral("Mombasa Hub"));
            QDoubleSpinBox* side = nullptr;
            for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
                if (zuvenika::test::namedAs(box, QStringLiteral("Cube")))
                    side = box;
            side->setValue(cube);
            const QStringList dispatched = press(d);
            const CargoParcelWaybill w =
                faceOf<TransportVault>(f.whole()).getCargoParcelWaybills(PosFixture::kTenant).at(0);
            QCOMPARE(dispatched, (QStringList{"Waybill Dispatched \u2014 WB-CGO-0001", "Receipt " + w.receipt_doc_number + receiptNotPrinted()}));
            QCOMPARE(documentNumbered(f, w.receipt_doc_number).payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(inputShowing(d, "Sender Name *")->text(), QString());
            QCOMPARE(inputShowing(d, "Destination Hub")->text(), QStringLiteral("Mombasa Hub"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Baraka Traders \u2192 Halima Said\n(Nairobi CBD \u2192 Mombasa Hub)"));
            QCOMPARE(cellText(t, 0, 2), weights);
            QCOMPARE(cellText(t, 0, 3), chargeable);
            QCOMPARE(cellText(t, 0, 4), freight);
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Mark Arrived")),
                     (QStringList{"WB-CGO-0001 \u2192 Arrived hub", "Halima Said"}));
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Mark Collected")),
                     (QStringList{"WB-CGO-0001 \u2192 Collected", "Halima Said"}));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Collected"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }
};

ZUVENIKA_TEST_MAIN(TstCargoParcelWaybills)
#include "tst_cargoparcelwaybills.moc"
