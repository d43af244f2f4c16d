// The cut-to-size register on the real inventory page: a cut priced by its chargeable area and
// within its rules, the material sold from the catalogue as the till sells it, and the refusals
// that change nothing.
#include "../StockIntakeChecks.h"
#include "TestRegistry.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/ledger/LedgerAccount.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cccc;

namespace cut_books {

// The account's balance in the chart (seeded first, as the books show it).
double balanceOf(VaultCore& store, const char* code)
{
    if (!store.ensureDefaultChartOfAccounts(InventoryFixture::kTenant))
        return qQNaN();
    for (const LedgerAccount& a : store.computeChartOfAccountsWithBalances(InventoryFixture::kTenant))
        if (a.code == QLatin1String(code))
            return a.balance;
    return 0;
}

// Sales, output VAT, stock at cost and cost of goods, as the books show them.
QList<double> books(VaultCore& store)
{
    return {balanceOf(store, "4000"), balanceOf(store, "2100"), balanceOf(store, "1200"), balanceOf(store, "5000")};
}

// A sheet in the catalogue: sold at 1,500 a piece, bought at 1,000, 16 % VAT.
InventoryItem plywood(InventoryFixture& f, double stock)
{
    return f.item(QStringLiteral("Marine Plywood 18mm"), 1500, [stock](InventoryItem& it) {
        it.cost_price = 1000;
        it.stock_qty = stock;
        it.tax_rate = 16;
        it.unit = QStringLiteral("pcs");
    });
}

} // namespace cut_books
using namespace cut_books;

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
        // Untaxed here: what is priced is the cut; the tax is the catalogue test's below.
        f.item(QStringLiteral("6mm Toughened Float Glass"), 3500, [](InventoryItem& it) { it.tax_rate = 0; });
        inRegister(f, kDimensionalCutTitle, &InventoryPage::openDimensionalCutPricingDialog, [&](QDialog* d) {
            QComboBox* material = inputs<QComboBox>(d).value(0);
            QVERIFY(material);
            QCOMPARE(material->currentText(), QStringLiteral("6mm Toughened Float Glass"));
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
            const auto orders = faceOf<ConstructionVault>(f.whole()).getDimensionalCutOrders(InventoryFixture::kTenant);
            QCOMPARE(orders.size(), std::size_t(1));
            const QString receipt = orders[0].receipt_doc_number;
            QVERIFY(receipt.startsWith(QStringLiteral("RCP-")));
            QCOMPARE(toast, (QStringList{"Dimensional Cut Billed \u2014 DIM-CUT-0001",
                                         "Receipt " + receipt + " \u00B7 " + amount + receiptNotPrinted()}));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("6mm Toughened Float Glass"));
            QCOMPARE(cellText(t, 0, 2), dimensions);
            QCOMPARE(cellText(t, 0, 3), chargeable);
            QCOMPARE(cellText(t, 0, 4), amount + " \u00B7 " + receipt);
            // Nothing is cleared: the next piece of the same material is one click away.
            QCOMPARE(material->currentText(), QStringLiteral("6mm Toughened Float Glass"));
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
        QVERIFY(faceOf<ConstructionVault>(f.whole()).recordDimensionalCutOrder(InventoryFixture::kTenant, order,
                                                                               QStringLiteral("M-Pesa")));
        inRegister(f, kDimensionalCutTitle, &InventoryPage::openDimensionalCutPricingDialog, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 2), dimensions);
            QCOMPARE(cellText(t, 0, 3), chargeable);
            QCOMPARE(cellText(t, 0, 4), amount + " \u00B7 " + order.receipt_doc_number);
        });
    }

    // A sheet of the catalogue sold through the form as the till sells it: its VAT added to the
    // price, its stock down by what was cut and its cost of goods booked; 1.25 x 2.4 x 1 with no
    // kerf at 1,500 a square metre is 3 m2, 4,500 + 720 VAT, 3 pieces out at 1,000 (3,000 from
    // 1200 to 5000). A name the catalogue does not hold is refused with nothing stored or posted.
    void aCatalogueMaterialIsSoldAsTheTillSellsIt_data()
    {
        QTest::addColumn<QString>("picked"); // the list's entry picked; empty: `typed` typed in its box
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QList<double>>("moved"); // 4000, 2100, 1200, 5000
        QTest::addColumn<double>("stock");
        QTest::newRow("picked from the catalogue")
            << "Marine Plywood 18mm" << "" << QStringList{"Dimensional Cut Billed \u2014 DIM-CUT-0001",
                                                         "Receipt RCP-202603-0001 \u00B7 KES 5,220.00 (VAT KES 720.00)"}
            << QList<double>{4500, 720, -3000, 3000} << 17.0;
        QTest::newRow("its name typed, another case")
            << "" << "  marine plywood 18MM " << QStringList{"Dimensional Cut Billed \u2014 DIM-CUT-0001",
                                                              "Receipt RCP-202603-0001 \u00B7 KES 5,220.00 (VAT KES 720.00)"}
            << QList<double>{4500, 720, -3000, 3000} << 17.0;
        QTest::newRow("a name not in the catalogue")
            << "" << "Harness Client Ltd"
            << QStringList{"Cut Order Blocked", "\u201CHarness Client Ltd\u201D is not in the catalogue: add it under "
                                                "Products, or pick a material from the list. Nothing was billed."}
            << QList<double>{0, 0, 0, 0} << 20.0;
    }
    void aCatalogueMaterialIsSoldAsTheTillSellsIt()
    {
        QFETCH(QString, picked);
        QFETCH(QString, typed);
        QFETCH(QStringList, toast);
        QFETCH(QList<double>, moved);
        QFETCH(double, stock);
        InventoryFixture f;
        QVERIFY(f.open());
        // Another item first in the store's order, so that the entry picked is not merely the first.
        f.item(QStringLiteral("Aluminium Angle 1in"), 800);
        const InventoryItem sheet = plywood(f, 20);
        const QList<double> before = books(f.store());
        const QString key = QStringLiteral("dimensional_cut_orders_") + InventoryFixture::kTenant;
        const QString stored = f.store().getSecret(key);
        inRegister(f, kDimensionalCutTitle, &InventoryPage::openDimensionalCutPricingDialog, [&](QDialog* d) {
            QComboBox* material = inputs<QComboBox>(d).value(0);
            QVERIFY(material);
            if (!picked.isEmpty()) {
                const int at = material->findText(picked);
                QVERIFY(at >= 0);
                material->setCurrentIndex(at);
            } else {
                QVERIFY(material->isEditable());
                material->setCurrentText(typed);
            }
            const QList<QDoubleSpinBox*> boxes = inputs<QDoubleSpinBox>(d);
            QCOMPARE(boxes.size(), 4);
            boxes[0]->setValue(1.25);
            boxes[1]->setValue(2.4);
            inputs<QSpinBox>(d).value(0)->setValue(1);
            boxes[2]->setValue(0);
            boxes[3]->setValue(1500);
            payList(d)->setCurrentIndex(payList(d)->findText(QStringLiteral("Card")));
            QCOMPARE(payList(d)->currentText(), QStringLiteral("Card"));
            QCOMPARE(press(d), withNamedReceiptNotice(toast));
            // The material stays for the next piece, sold or refused.
            QCOMPARE(material->currentText(), picked.isEmpty() ? typed : picked);
        });
        const QList<double> after = books(f.store());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(after[i] - before[i], moved[i]);
        QCOMPARE(f.stored(sheet.id).stock_qty, stock);
        const auto orders = faceOf<ConstructionVault>(f.whole()).getDimensionalCutOrders(InventoryFixture::kTenant);
        if (moved[0] == 0) {
            QCOMPARE(f.store().getSecret(key), stored);
            return;
        }
        QCOMPARE(orders.size(), std::size_t(1));
        QCOMPARE(orders[0].material_item_id, sheet.id);
        QCOMPARE(orders[0].material_name, QStringLiteral("Marine Plywood 18mm"));
    }

    void aRefusalChangesNothing_data()
    {
        cccc::aRefusalChangesNothingColumns();
        QTest::newRow("material empty") << 2 << " " << "" << QStringList{
            "Cut Order Blocked", "Enter sheet/timber/glass material name and rate per square/linear meter."}
                                         << QList<double>();
        QTest::newRow("material not in the catalogue") << 2 << "Float Glass 6mm" << "" << QStringList{
            "Cut Order Blocked", "\u201CFloat Glass 6mm\u201D is not in the catalogue: add it under Products, or pick "
                                 "a material from the list. Nothing was billed."} << QList<double>();
    }
    void aRefusalChangesNothing() { cccc::aRefusalChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstDimensionalCut)
#include "tst_dimensionalcut.moc"
