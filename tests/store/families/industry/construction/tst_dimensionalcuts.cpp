// Dimensional cut orders: the price by area or length with its minimum, kerf and fee, the units
// drawn from the material's stock through the audited adjustment, and the receipt of one line.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

DimensionalCutOrderRecord glass(double w = 2, double h = 1.5, int pieces = 3, double kerf = 5)
{
    DimensionalCutOrderRecord c;
    c.material_name = QStringLiteral("6mm Clear Glass");
    c.width_meters = w;
    c.height_or_length_meters = h;
    c.pieces_count = pieces;
    c.kerf_wastage_percent = kerf;
    c.rate_per_unit = 1000;
    return c;
}

} // namespace

class TstDimensionalCuts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // 2 × 1.5 m, 3 pieces, kerf 5, minimum 0.25, rate 1,000, fee 200: 9.45 sqm for 9,650, drawn
    // from a stock of 4 down to 0; the glass is a catalogue item at 16 %, so the receipt adds
    // 1,544 of VAT as the till would, and the units cost 9.45 × 600.
    void anAreaOrderIsPricedDrawnAndReceipted()
    {
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "sheet", "Clear Glass Sheet", 4, 1000, 600), false));
        DimensionalCutOrderRecord c = glass();
        c.edging_or_cutting_fee = 200;
        c.material_item_id = QStringLiteral("sheet");
        FinancialDocument receipt;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<ConstructionVault>(t->whole()).recordDimensionalCutOrder("", c, "", &receipt, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(c.cut_order_number, QStringLiteral("DIM-CUT-0001"));
        QCOMPARE(dimensionalCutChargeableUnits(c), 9.45);
        QCOMPARE(receipt.grand_total, 11194.0);
        QCOMPARE(receipt.subtotal, 9650.0);
        QCOMPARE(receipt.tax_total, 1544.0);
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Walk-in Cut-to-Size Client"));
        QVERIFY(receipt.notes.endsWith(QStringLiteral("(2.00m x 1.50m x 3 pcs · Kerf +5.0%)")));
        QCOMPARE(receipt.notes, QStringLiteral("DIM-CUT-0001 — 6mm Clear Glass (2.00m x 1.50m x 3 pcs · Kerf +5.0%)"));
        QCOMPARE(receipt.line_items.size(), 1);
        const DocumentLineItem& line = receipt.line_items.front();
        QCOMPARE(line.name, QStringLiteral("6mm Clear Glass (9.450 sqm incl. kerf)"));
        QCOMPARE(line.unit, QStringLiteral("sqm"));
        QCOMPARE(line.quantity, 1.0);
        QCOMPARE(line.unit_price, 9650.0);
        QCOMPARE(line.tax_rate, 16.0);
        QCOMPARE(line.unit_cost.value_or(0), 9.45 * 600);
        QCOMPARE(line.item_id, QStringLiteral("sheet"));
        QCOMPARE(c.receipt_doc_number, receipt.doc_number);
        QCOMPARE(stored(db(), "sheet").stock_qty, 0.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 1);
        QCOMPARE(eventsOf(db(), "dimensional_cut_order"), 1);
    }

    void thePriceFollowsTheRules_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<double>("kerf");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("fee");
        QTest::addColumn<double>("units");
        QTest::addColumn<QString>("unit");
        QTest::newRow("a small piece at the minimum") << "area_sqm" << 0.1 << 0.5 << 1 << 0.0 << 0.25 << 0.0 << 0.25
                                                     << "sqm";
        QTest::newRow("by length the width is ignored") << "linear_meter" << 2.0 << 3.0 << 2 << 0.0 << 0.25 << 0.0
                                                        << 6.0 << "lm";
        QTest::newRow("another case prices by area") << "Linear_Meter" << 2.0 << 3.0 << 1 << 0.0 << 0.25 << 0.0
                                                     << 6.0 << "sqm";
        QTest::newRow("kerf 80 priced as 50") << "area_sqm" << 1.0 << 1.0 << 1 << 80.0 << 0.25 << 0.0 << 1.5 << "sqm";
        QTest::newRow("kerf -10 priced as 0") << "area_sqm" << 1.0 << 1.0 << 1 << -10.0 << 0.25 << 0.0 << 1.0 << "sqm";
        QTest::newRow("0 pieces priced as 1") << "area_sqm" << 1.0 << 1.0 << 0 << 0.0 << 0.25 << 0.0 << 1.0 << "sqm";
        QTest::newRow("a fee once, a negative fee not") << "area_sqm" << 1.0 << 1.0 << 3 << 0.0 << 0.25 << -50.0
                                                        << 3.0 << "sqm";
        QTest::newRow("a fee is added once") << "area_sqm" << 1.0 << 1.0 << 3 << 0.0 << 0.25 << 200.0 << 3.0 << "sqm";
    }
    void thePriceFollowsTheRules()
    {
        QFETCH(QString, mode);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, pieces);
        QFETCH(double, kerf);
        QFETCH(double, minimum);
        QFETCH(double, fee);
        QFETCH(double, units);
        QFETCH(QString, unit);
        DimensionalCutOrderRecord c = glass(width, height, pieces, kerf);
        c.pricing_mode = mode;
        c.min_chargeable_units_per_piece = minimum;
        c.edging_or_cutting_fee = fee;
        FinancialDocument receipt;
        QVERIFY(faceOf<ConstructionVault>(t->whole()).recordDimensionalCutOrder("", c, "Cash", &receipt, nullptr));
        QVERIFY(qAbs(dimensionalCutChargeableUnits(c) - units) < 1e-9);
        QVERIFY(qAbs(receipt.grand_total - (units * 1000 + std::max(fee, 0.0))) < 1e-6);
        QCOMPARE(receipt.line_items.front().unit, unit);
        const DimensionalCutOrderRecord kept = faceOf<ConstructionVault>(t->whole()).getDimensionalCutOrders("").front();
        QCOMPARE(kept.kerf_wastage_percent, kerf); // stored as given, priced within 0..50
        QCOMPARE(kept.pieces_count, std::max(pieces, 1));
        QCOMPARE(kept.edging_or_cutting_fee, fee);
        QVERIFY(receipt.notes.contains(QStringLiteral("Kerf +%1%").arg(kerf, 0, 'f', 1)));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QString>("message");
        const QString enter = QStringLiteral("Enter sheet/timber/glass material name and rate per square/linear meter.");
        QTest::newRow("a rate of 0") << "Glass" << 0.0 << 1.0 << 0.25 << enter;
        QTest::newRow("a name of spaces") << "   " << 1000.0 << 1.0 << 0.25 << enter;
        QTest::newRow("no size and no minimum") << "Glass" << 1000.0 << 0.0 << 0.0
                                                << "Cut dimensions must produce a positive chargeable area or length.";
    }
    void refusals()
    {
        QFETCH(QString, material);
        QFETCH(double, rate);
        QFETCH(double, height);
        QFETCH(double, minimum);
        QFETCH(QString, message);
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "sheet", "Sheet", 4, 1000, 600), false));
        DimensionalCutOrderRecord c = glass(1, height, 1, 5);
        c.material_name = material;
        c.rate_per_unit = rate;
        c.min_chargeable_units_per_piece = minimum;
        c.material_item_id = QStringLiteral("sheet");
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).recordDimensionalCutOrder("", c, "Cash", nullptr, &error));
        QCOMPARE(error, message);
        QVERIFY(faceOf<ConstructionVault>(t->whole()).getDimensionalCutOrders("").empty());
        QCOMPARE(stored(db(), "sheet").stock_qty, 4.0);
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    // A material the tenant does not hold draws nothing; one kept by variant is refused.
    void theMaterialItem()
    {
        DimensionalCutOrderRecord c = glass();
        c.material_item_id = QStringLiteral("gone");
        QVERIFY(faceOf<ConstructionVault>(t->whole()).recordDimensionalCutOrder("", c, "Cash", nullptr, nullptr));
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QVERIFY(saveVariantItem(db(), "shirt"));
        DimensionalCutOrderRecord v = glass();
        v.material_item_id = QStringLiteral("shirt");
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).recordDimensionalCutOrder("", v, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Choose which variant of 'Shirt' to adjust."));
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getDimensionalCutOrders("").size(), std::size_t(1));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    // A receipt that cannot be saved puts the stock back and stores no order.
    void aFailedReceiptChangesNothing()
    {
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "sheet", "Sheet", 40, 1000, 600), false));
        QVERIFY(breakTable(t->dbPath(), "documents"));
        DimensionalCutOrderRecord c = glass();
        c.material_item_id = QStringLiteral("sheet");
        FinancialDocument receipt;
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).recordDimensionalCutOrder("", c, "Cash", &receipt, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QCOMPARE(stored(db(), "sheet").stock_qty, 40.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QVERIFY(faceOf<ConstructionVault>(t->whole()).getDimensionalCutOrders("").empty());
        QVERIFY(receipt.id.isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDimensionalCuts)
#include "tst_dimensionalcuts.moc"
