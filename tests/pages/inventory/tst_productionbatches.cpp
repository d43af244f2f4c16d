// The production register: the pre-check, the rows a product without and with a saved recipe gets
// (and how a recipe follows the output), the cost summary and the prices it hands the store, the
// refusals that store nothing, the finished goods' stock and cost, and the batch numbers.
#include "InventoryFixture.h"
#include "RegisterFormFinder.h"
#include "StockDialogDriver.h"
#include "TestRegistry.h"

#include "store/families/stock/ProductionBatchOrder.h"

#include "ui/tables/InputRowsTable.h"
#include "ui/theme/Theme.h"

#include <QLabel>
#include <QScopeGuard>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

InputRowsTable* ingredientsOf(QDialog* d)
{
    return d->findChild<InputRowsTable*>();
}

QComboBox* rawAt(QDialog* d, int row)
{
    return qobject_cast<QComboBox*>(ingredientsOf(d)->cellWidget(row, 0));
}

QDoubleSpinBox* qtyAt(QDialog* d, int row)
{
    return qobject_cast<QDoubleSpinBox*>(ingredientsOf(d)->cellWidget(row, 1));
}

QDoubleSpinBox* costAt(QDialog* d, int row)
{
    return qobject_cast<QDoubleSpinBox*>(ingredientsOf(d)->cellWidget(row, 2));
}

QComboBox* productOf(QDialog* d)
{
    return comboHolding(d, QStringLiteral(" \u00B7 Cost "));
}

void execute(QDialog* d)
{
    clearToastsOn(d);
    buttonWith(d, "Execute Multi-Material Batch")->click();
}

} // namespace

class TstProductionBatches : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    // "Bar Soap" (the first item, so the product shown at opening) and its raw material "Caustic
    // Soda": cost 0 and price 100 unless given.
    InventoryItem soap;
    InventoryItem caustic;
    void soapAndCaustic(double causticStock = 50, const QList<BomComponent>& recipe = {})
    {
        soap = f->item("Bar Soap", 150, [&](InventoryItem& it) {
            it.cost_price = 0;
            it.bom_components = recipe;
        });
        caustic = f->item("Caustic Soda", 100, [&](InventoryItem& it) {
            it.cost_price = 0;
            it.stock_qty = causticStock;
        });
    }
    bool withDialog(const std::function<void(QDialog*)>& body)
    {
        return whileDialogShows([this] { f->page().openProductionBatchesDialog(); }, body);
    }
    BomComponent component(const QString& itemId, double qty)
    {
        BomComponent c;
        c.component_item_id = itemId;
        c.component_name = "Caustic Soda";
        c.qty_per_unit = qty;
        return c;
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void oneItemOpensNothing()
    {
        f->item("Bar Soap");
        QVERIFY(!withDialog([](QDialog*) {}));
        QCOMPARE(f->toasts(), (QStringList{"Need Raw Material & Finished Product",
                                           "Add at least one raw material item and one finished product in your "
                                           "catalog first."}));
    }

    // Without a recipe: the first other item, 10 of it at its fallback cost (70 % of its price), and
    // the row keeps its quantity when the output changes.
    void productWithoutRecipe()
    {
        soapAndCaustic();
        QVERIFY(withDialog([&](QDialog* d) {
            QCOMPARE(ingredientsOf(d)->rowCount(), 1);
            QCOMPARE(rawAt(d, 0)->currentData().toString(), caustic.id);
            QCOMPARE(qtyAt(d, 0)->value(), 10.0);
            QCOMPARE(costAt(d, 0)->value(), 70.0);
            QVERIFY(labelWith(d, "Loaded") == nullptr);
            boxWithPrefix(d, "Output Qty: ")->setValue(40);
            QCOMPARE(qtyAt(d, 0)->value(), 10.0);
            QVERIFY(labelWith(d, "KES 700.00"));
        }));
    }

    void savedRecipeFollowsTheOutput_data()
    {
        QTest::addColumn<double>("perUnit");
        QTest::addColumn<double>("atHundred");
        QTest::addColumn<double>("output");
        QTest::addColumn<double>("rescaled");
        QTest::newRow("half a unit each") << 0.5 << 50.0 << 40.0 << 20.0;
        QTest::newRow("never below 0.001") << 0.0001 << 0.01 << 0.1 << 0.001;
    }
    void savedRecipeFollowsTheOutput()
    {
        QFETCH(double, perUnit);
        QFETCH(double, atHundred);
        QFETCH(double, output);
        QFETCH(double, rescaled);
        f->item("Bar Soap", 150);
        const InventoryItem raw = f->item("Caustic Soda", 100);
        const InventoryItem withRecipe = f->item("Liquid Soap", 200, [&](InventoryItem& it) {
            it.bom_components = {component(raw.id, perUnit)};
        });
        QVERIFY(withDialog([&](QDialog* d) {
            selectData(productOf(d), withRecipe.id);
            QCOMPARE(ingredientsOf(d)->rowCount(), 1);
            QCOMPARE(qtyAt(d, 0)->value(), atHundred);
            QVERIFY(labelWith(d, QStringLiteral("\u2713 Loaded 1-ingredient saved recipe")));
            boxWithPrefix(d, "Output Qty: ")->setValue(output);
            QCOMPARE(qtyAt(d, 0)->value(), rescaled);
        }));
    }

    // The recipe note and the cost summary take their looks from the application's sheet: each
    // draws as a label carrying the same declarations as a sheet of its own.
    void notesDrawAsTheirOwnSheetsDid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("recipe note") << "RecipeLoaded" << "color: #059669; font-weight: bold; font-size: 12px;";
        QTest::newRow("cost summary") << "BatchCostSummary"
                                      << "background: rgba(124,58,237,0.09); border: 1px solid rgba(124,58,237,0.28); "
                                         "border-radius: 10px; padding: 10px 12px; font-size: 12.5px;";
    }
    void notesDrawAsTheirOwnSheetsDid()
    {
        QFETCH(QString, name);
        QFETCH(QString, sheet);
        Theme::apply(*qApp, false);
        // The later tests run without the sheet, whether or not this one holds.
        const auto unstyle = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        soapAndCaustic();
        QVERIFY(withDialog([&](QDialog* d) {
            auto* label = d->findChild<QLabel*>(name);
            QVERIFY(label);
            label->setText(QStringLiteral("\u2713 Loaded <b>2</b>-ingredient saved recipe"));
            QLabel reference(label->text(), label->parentWidget());
            reference.setTextFormat(label->textFormat());
            reference.setWordWrap(label->wordWrap());
            reference.setStyleSheet(sheet);
            label->resize(420, 64);
            reference.resize(label->size()); // within what the label's own limits allow
            const QImage ours = label->grab().toImage(), theirs = reference.grab().toImage();
            QCOMPARE(ours, theirs);
        }));
    }

    // Raw 1,000.00 and labour 200.00 over 100 units; with the price box unticked the store gets
    // no prices and the product keeps its own.
    void costSummaryAndPrices()
    {
        soapAndCaustic();
        QVERIFY(withDialog([&](QDialog* d) {
            costAt(d, 0)->setValue(100);
            boxWithPrefix(d, "Labour/Power KES ")->setValue(200);
            const QString summary = labelWith(d, "Ingredient(s)")->text();
            for (const char* part : {"<b>1 Ingredient(s)</b>", "Raw Materials: <b>KES 1,000.00</b>",
                                     "Total Batch Cost: <b>KES 1,200.00</b>", "KES 12.00 / unit",
                                     "(+20%): <b style='color:#7C3AED;'>KES 14.40", "(+35%): <b style='color:#0284C7;'>KES 16.20"})
                QVERIFY2(summary.contains(QLatin1String(part)), part);
            QCOMPARE(boxWithPrefix(d, "Retail KES ")->value(), 16.2);
            QVERIFY(!boxWithPrefix(d, "Retail KES ")->isEnabled());
            execute(d);
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Batch Completed \u2014 MFG-0001"));
            QCOMPARE(toastTextsOn(d).value(1),
                     QStringLiteral("Consumed 1 raw material(s) \u2192 +100.0 pcs at KES 12.00 / pcs."));
            QCOMPARE(rowCount(registerTable(d)), 1); // the register, refilled
        }));
        const InventoryItem after = f->stored(soap.id);
        QCOMPARE(after.unit_price, 150.0);
        QCOMPARE(after.wholesale_price, soap.wholesale_price);
        QCOMPARE(after.bom_components.size(), 1); // the recipe saved with the batch
        QCOMPARE(f->stored(caustic.id).stock_qty, 40.0);
        // Ticked, the boxes keep what the user types and go to the product.
        QVERIFY(withDialog([&](QDialog* d) {
            checkWith(d, "Update Selling Prices:")->setChecked(true);
            boxWithPrefix(d, "Retail KES ")->setValue(199);
            boxWithPrefix(d, "Labour/Power KES ")->setValue(900);
            QCOMPARE(boxWithPrefix(d, "Retail KES ")->value(), 199.0);
            execute(d);
        }));
        QCOMPARE(f->stored(soap.id).unit_price, 199.0);
    }

    // Refusals: a toast on the dialog, and stock, recipe and register as they were.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("finished product as raw material")
            << "self" << QStringList{"Invalid Ingredient", "A raw material cannot be the same item as the finished product."};
        QTest::newRow("every row removed")
            << "none" << QStringList{"Add Raw Materials", "Add at least one raw material ingredient before running this batch."};
        QTest::newRow("stock 5 against 6")
            << "short" << QStringList{"Production Batch Blocked", "Insufficient raw material Caustic Soda: need 6.00 pcs, have 5.00 pcs."};
        QTest::newRow("one material in two rows, 3 each")
            << "twice" << QStringList{"Production Batch Blocked", "Insufficient raw material Caustic Soda: need 6.00 pcs, have 5.00 pcs."};
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, case_);
        QFETCH(QStringList, toast);
        soapAndCaustic(5);
        QVERIFY(withDialog([&](QDialog* d) {
            QPushButton* add = buttonWith(d, "Add Ingredient");
            if (case_ == "self") {
                add->click();
                selectData(rawAt(d, 1), soap.id);
            } else if (case_ == "none") {
                buttonWith(d, QStringLiteral("\u2715"))->click();
                QCOMPARE(ingredientsOf(d)->rowCount(), 0);
            } else {
                qtyAt(d, 0)->setValue(case_ == "short" ? 6 : 3);
                if (case_ == "twice") {
                    add->click();
                    QCOMPARE(rawAt(d, 1)->currentData().toString(), caustic.id);
                    qtyAt(d, 1)->setValue(3);
                }
            }
            execute(d);
            QVERIFY(d->isVisible());
            QCOMPARE(toastTextsOn(d), toast);
        }));
        QCOMPARE(f->stored(caustic.id).stock_qty, 5.0);
        QCOMPARE(f->stored(soap.id).stock_qty, 50.0);
        QVERIFY(f->stored(soap.id).bom_components.isEmpty());
        QVERIFY(f->store().getProductionBatches(InventoryFixture::kTenant).empty());
    }

    // A negative stock is reset before the batch comes in, at the batch's own unit cost; the
    // tenth batch is MFG-0010.
    void finishedGoodsAndNumbers()
    {
        soapAndCaustic(1000);
        InventoryItem negative = f->stored(soap.id);
        negative.stock_qty = -3;
        QVERIFY(f->store().upsertInventoryItem(negative, false));
        QVERIFY(withDialog([&](QDialog* d) {
            boxWithPrefix(d, "Output Qty: ")->setValue(10);
            costAt(d, 0)->setValue(5); // 10 x 5 = 50 over 10 units
            checkWith(d, "Save Formula / Recipe to product for future runs")->setChecked(false);
            execute(d);
            QCOMPARE(f->stored(soap.id).stock_qty, 10.0);
            QCOMPARE(f->stored(soap.id).cost_price, 5.0);
            for (int i = 1; i < 10; ++i)
                execute(d);
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Batch Completed \u2014 MFG-0010"));
            QTableView* reg = registerTable(d);
            QCOMPARE(cellText(reg, 0, 0), QStringLiteral("MFG-0010"));
            QCOMPARE(cellText(reg, 9, 0), QStringLiteral("MFG-0001"));
            QCOMPARE(cellText(reg, 0, 1), QStringLiteral("Bar Soap [10.0 Caustic Soda]"));
            QCOMPARE(cellText(reg, 0, 3), QStringLiteral("KES 50.00 (Raw 50.00 + Lab 0.00)"));
            QCOMPARE(cellText(reg, 0, 4), QStringLiteral("KES 5.00 / pcs"));
        }));
        const std::vector<ProductionBatchOrder> batches = f->store().getProductionBatches(InventoryFixture::kTenant);
        QCOMPARE(batches.back().batch_number, QStringLiteral("MFG-0001"));
        QCOMPARE(f->stored(soap.id).stock_qty, 100.0);
        QCOMPARE(f->stored(soap.id).cost_price, 5.0);
    }
};

ZUVENIKA_TEST_MAIN(TstProductionBatches)
#include "tst_productionbatches.moc"
