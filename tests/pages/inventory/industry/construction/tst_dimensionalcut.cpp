// The cut-to-size register on the real inventory page: a cut priced by its chargeable area and
// within its rules, and the refusals that change nothing.
#include "../StockIntakeChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cccc;

class TstDimensionalCut : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The form's pieces priced as the store prices them, in the row and in the toast.
    void aCutIsPricedByItsChargeableArea_data()
    {
        QTest::addColumn<QList<double>>("form"); // width, height, pieces, kerf, rate; empty: as it opens
        QTest::addColumn<QString>("dimensions");
        QTest::addColumn<QString>("chargeable");
        QTest::addColumn<QString>("amount");
        QTest::newRow("as it opens") << QList<double>() << "1.20m \u00D7 1.80m \u00D7 2 pcs (+5.0% kerf)" << "4.536 m\u00B2"
                                     << "KES 15,876.00";
        QTest::newRow("a small piece at its minimum") << QList<double>{0.10, 0.10, 1, 0, 1000}
                                                      << "0.10m \u00D7 0.10m \u00D7 1 pcs (+0.0% kerf)" << "0.250 m\u00B2"
                                                      << "KES 250.00";
        QTest::newRow("one piece, no kerf") << QList<double>{1.2, 1.8, 1, 0, 3500}
                                            << "1.20m \u00D7 1.80m \u00D7 1 pcs (+0.0% kerf)" << "2.160 m\u00B2"
                                            << "KES 7,560.00";
        QTest::newRow("the top kerf") << QList<double>{0.5, 0.5, 4, 40, 2000}
                                      << "0.50m \u00D7 0.50m \u00D7 4 pcs (+40.0% kerf)" << "1.400 m\u00B2"
                                      << "KES 2,800.00";
    }
    void aCutIsPricedByItsChargeableArea()
    {
        QFETCH(QList<double>, form);
        QFETCH(QString, dimensions);
        QFETCH(QString, chargeable);
        QFETCH(QString, amount);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(f, kDimensionalCutTitle, &InventoryPage::openDimensionalCutPricingDialog, [&](QDialog* d) {
            QLineEdit* material = inputs<QLineEdit>(d).value(0);
            QCOMPARE(material->text(), QStringLiteral("6mm Toughened Float Glass"));
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            QSpinBox* pieces = inputs<QSpinBox>(d).value(0);
            QCOMPARE(boxes.size(), 4);
            if (!form.isEmpty()) {
                boxes[0]->setValue(form[0]);
                boxes[1]->setValue(form[1]);
                pieces->setValue(int(form[2]));
                boxes[2]->setValue(form[3]);
                boxes[3]->setValue(form[4]);
            }
            const QStringList toast = press(d);
            const auto orders = f.store().getDimensionalCutOrders(InventoryFixture::kTenant);
            QCOMPARE(orders.size(), std::size_t(1));
            const QString receipt = orders[0].receipt_doc_number;
            QVERIFY(receipt.startsWith(QStringLiteral("RCP-")));
            QCOMPARE(toast, (QStringList{"Dimensional Cut Billed \u2014 DIM-CUT-0001",
                                         "Receipt " + receipt + " \u00B7 " + amount}));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("6mm Toughened Float Glass"));
            QCOMPARE(cellText(t, 0, 2), dimensions);
            QCOMPARE(cellText(t, 0, 3), chargeable);
            QCOMPARE(cellText(t, 0, 4), amount + " \u00B7 " + receipt);
            // Nothing is cleared: the next piece of the same material is one click away.
            QCOMPARE(material->text(), QStringLiteral("6mm Toughened Float Glass"));
        });
    }

    // Orders stored by other means: a kerf above the half is shown as stored and priced at 50 %,
    // and an order by the metre is priced by its length alone.
    void aStoredCutIsPricedWithinItsRules_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("kerf");
        QTest::addColumn<QString>("dimensions");
        QTest::addColumn<QString>("chargeable");
        QTest::addColumn<QString>("amount");
        QTest::newRow("kerf 60 %") << "area_sqm" << 60.0 << "1.00m \u00D7 2.00m \u00D7 1 pcs (+60.0% kerf)"
                                   << "3.000 m\u00B2" << "KES 3,000.00";
        QTest::newRow("by the metre") << "linear_meter" << 5.0 << "0.10m \u00D7 3.00m \u00D7 1 pcs (+5.0% kerf)"
                                      << "3.150 m\u00B2" << "KES 3,150.00";
    }
    void aStoredCutIsPricedWithinItsRules()
    {
        QFETCH(QString, mode);
        QFETCH(double, kerf);
        QFETCH(QString, dimensions);
        QFETCH(QString, chargeable);
        QFETCH(QString, amount);
        InventoryFixture f;
        QVERIFY(f.open());
        DimensionalCutOrderRecord order;
        order.material_name = QStringLiteral("Cypress Timber 2x4");
        order.pricing_mode = mode;
        order.width_meters = mode == "linear_meter" ? 0.1 : 1;
        order.height_or_length_meters = mode == "linear_meter" ? 3 : 2;
        order.kerf_wastage_percent = kerf;
        order.rate_per_unit = 1000;
        QVERIFY(f.store().recordDimensionalCutOrder(InventoryFixture::kTenant, order, QStringLiteral("M-Pesa")));
        inRegister(f, kDimensionalCutTitle, &InventoryPage::openDimensionalCutPricingDialog, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 2), dimensions);
            QCOMPARE(cellText(t, 0, 3), chargeable);
            QCOMPARE(cellText(t, 0, 4), amount + " \u00B7 " + order.receipt_doc_number);
        });
    }

    void aRefusalChangesNothing_data()
    {
        cccc::aRefusalChangesNothingColumns();
        QTest::newRow("material empty") << 2 << " " << "" << QStringList{
            "Cut Order Blocked", "Enter sheet/timber/glass material name and rate per square/linear meter."}
                                         << QList<double>();
    }
    void aRefusalChangesNothing() { cccc::aRefusalChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstDimensionalCut)
#include "tst_dimensionalcut.moc"
