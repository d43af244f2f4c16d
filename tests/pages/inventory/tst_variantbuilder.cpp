// The variant builder: generated names, SKUs and barcodes over the attribute texts a user types,
// the first blank row priced from the parent, rows read back before every change, and a loaded
// variant's hidden wholesale values carried through the save.
#include "InventoryFixture.h"
#include "ItemEditorDialogTestAccess.h"
#include "TestRegistry.h"

#include "core/BarcodeGenerator.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A cell holds either the line edit itself or a container around one. The cast comes first because
// findChild searches descendants and would miss the widget itself. A cell without a widget gives
// null.
QLineEdit* rowEdit(VariantBuilderPanel* p, int row, int col)
{
    QWidget* w = p->table()->cellWidget(row, col);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    return w ? w->findChild<QLineEdit*>() : nullptr;
}

// Column 5 holds the stock box inside a container widget. The row must exist, as a missing cell
// widget is not checked for.
QDoubleSpinBox* rowStock(VariantBuilderPanel* p, int row)
{
    return p->table()->cellWidget(row, 5)->findChild<QDoubleSpinBox*>();
}

} // namespace

// The fixture is rebuilt for each data row, so an item saved by one test is not seen by the next,
// and tests may take the first stored item as their own.
class TstVariantBuilder : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    void generatedVariations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QStringList>("existing"); // names of variants already in the list
        QTest::addColumn<QString>("attr1");
        QTest::addColumn<QString>("attr2");
        QTest::addColumn<QStringList>("names");    // what the list holds afterwards
        QTest::addColumn<QStringList>("skus");     // the SKUs of the added ones
        // The text up to the colon is a label and is dropped. The parts are joined and
        // upper-cased, then cut to ten characters: SMALL-BLACK has eleven and becomes SMALL-BLAC,
        // placed after the prefix PEN-001.
        QTest::newRow("two attributes") << "Pen" << "pen-001" << QStringList() << "Size: Small, Large"
                                        << "Color: Black" << QStringList{"Small / Black", "Large / Black"}
                                        << QStringList{"PEN-001-SMALL-BLAC", "PEN-001-LARGE-BLAC"};
        // "Small / Black" matches the listed "small / black" when case is ignored, so nothing is
        // added and the existing spelling stays.
        QTest::newRow("second generate adds nothing, any case")
            << "Pen" << "PEN" << QStringList{"small / black"} << "Small" << "Black" << QStringList{"small / black"}
            << QStringList();
        QTest::newRow("repeated value") << "Pen" << "PEN" << QStringList() << "S, M, S" << ""
                                        << QStringList{"S", "M"} << QStringList{"PEN-S", "PEN-M"};
        // "Size:" has no values, so attribute 1 counts as absent and the names carry no slash. The
        // empty part between the two commas is skipped.
        QTest::newRow("empty after the colon and empty parts")
            << "Pen" << "PEN" << QStringList() << "Size:" << "Size: S,,M" << QStringList{"S", "M"}
            << QStringList{"PEN-S", "PEN-M"};
        QTest::newRow("attribute 2 alone") << "Pen" << "PEN" << QStringList() << "" << "Red, Blue"
                                           << QStringList{"Red", "Blue"} << QStringList{"PEN-RED", "PEN-BLUE"};
        // The name keeps the asterisks, but none of them reaches the code, which leaves the prefix
        // and its hyphen.
        QTest::newRow("punctuation only") << "Pen" << "PEN" << QStringList() << "***" << ""
                                          << QStringList{"***"} << QStringList{"PEN-"};
        // MEDIUM-BLACK is cut after ten characters to MEDIUM-BLA; the hyphen between the parts
        // counts, the prefix does not.
        QTest::newRow("code cut to ten") << "Pen" << "X" << QStringList() << "Medium" << "Black"
                                         << QStringList{"Medium / Black"} << QStringList{"X-MEDIUM-BLA"};
        // Without a SKU the prefix is taken from the name, here BALL; the next row shows VAR when
        // the name is empty too.
        QTest::newRow("prefix from the name") << "Ball Pen" << "" << QStringList() << "Blue" << ""
                                              << QStringList{"Blue"} << QStringList{"BALL-BLUE"};
        QTest::newRow("no name, no SKU") << "" << "" << QStringList() << "Blue" << "" << QStringList{"Blue"}
                                         << QStringList{"VAR-BLUE"};
    }
    void generatedVariations()
    {
        QFETCH(QString, name);
        QFETCH(QString, sku);
        QFETCH(QStringList, existing);
        QFETCH(QString, attr1);
        QFETCH(QString, attr2);
        QFETCH(QStringList, names);
        QFETCH(QStringList, skus);
        InventoryItem item;
        // These variants are put on the item before the dialog is built, so the panel loads them
        // as existing rows. Their prices are 1 and 0, unlike the 120 and 70 typed for the parent.
        for (const QString& n : existing)
            item.variants.append(ProductVariant{"v-" + n, n, "", "", 1, 0, 0, 0, 0});
        item.id = QStringLiteral("pen");
        // The dialog gets a pointer to item, which is declared earlier and so outlives it.
        ItemEditorDialog d(&f->whole(), &item, {});
        ItemEditorDialogTestAccess a(d);
        a.name()->setText(name);
        a.sku()->setText(sku);
        // Price and cost must be typed before generating, since each added variant takes them from
        // the form at that moment.
        a.price()->setValue(120);
        a.cost()->setValue(70);
        VariantBuilderPanel* p = a.variants();
        p->attribute1()->setText(attr1);
        p->attribute2()->setText(attr2);
        p->generateVariants();
        QStringList got;
        for (const ProductVariant& v : p->variants())
            got << v.name;
        QCOMPARE(got, names);
        QStringList gotSkus;
        // Added variants follow the existing ones, so the loop starts behind those and leaves
        // their prices and barcodes out of the checks.
        for (int i = int(existing.size()); i < p->variants().size(); ++i) {
            const ProductVariant& v = p->variants().at(i);
            gotSkus << v.sku;
            QCOMPARE(v.unit_price, 120.0);
            QCOMPARE(v.cost_price, 70.0);
            // The barcode is seeded with the SKU's digits.
            QString digits;
            for (const QChar c : v.sku)
                if (c.isDigit())
                    digits += c;
            // Three characters of prefix and at most nine digits of the SKU fill the twelve places
            // before the check digit. PEN-001-SMALL-BLAC has the digits 001, so its barcode starts
            // with 616001; PEN-S has none and just 616 is checked.
            QVERIFY(v.barcode.startsWith(QStringLiteral("616") + digits.left(9)));
            // The thirteenth digit must be the EAN-13 check digit of the first twelve.
            QCOMPARE(v.barcode.right(1).toInt(), BarcodeGenerator::ean13CheckDigit(v.barcode.left(12)));
        }
        QCOMPARE(gotSkus, skus);
        // The table shows the existing variants and the added ones together, one row each.
        QCOMPARE(p->table()->rowCount(), int(names.size()));
    }

    void noAttributeValuesWarnAndChangeNothing()
    {
        ItemEditorDialog d(&f->whole(), nullptr, {});
        VariantBuilderPanel* p = ItemEditorDialogTestAccess(d).variants();
        // A label followed by nothing but empty parts gives no values at all, the same as an empty
        // field.
        p->attribute1()->setText(QStringLiteral("Size: , "));
        p->generateVariants();
        QVERIFY(p->variants().isEmpty());
        QVERIFY(toastTextsOn(&d).contains(QStringLiteral("Enter Attribute Values")));
    }

    void rowsLiveThroughChangesAndTheSave()
    {
        ItemEditorDialog d(&f->whole(), nullptr, {});
        ItemEditorDialogTestAccess a(d);
        a.name()->setText(QStringLiteral("T-Shirt"));
        a.price()->setValue(800);
        // Checked before the switch as well, so the disabled state seen later is known to come
        // from turning variants on.
        QVERIFY(a.stock()->isEnabled());
        a.variable()->setChecked(true);
        VariantBuilderPanel* p = a.variants();
        // Switched on: one blank row priced from the parent, and the parent's stock is not edited.
        QCOMPARE(p->table()->rowCount(), 1);
        QCOMPARE(p->variants().first().unit_price, 800.0);
        QVERIFY(rowEdit(p, 0, 0)->text().isEmpty());
        QVERIFY(!a.stock()->isEnabled());
        p->addVariantRow();
        p->addVariantRow();
        // Typed straight into the cell widgets. setText emits neither textEdited nor
        // editingFinished, so the panel has to read the rows itself before it rebuilds the table.
        rowEdit(p, 0, 0)->setText(QStringLiteral("Small"));
        rowStock(p, 0)->setValue(3);
        rowEdit(p, 1, 0)->setText(QStringLiteral("Medium"));
        rowEdit(p, 2, 0)->setText(QStringLiteral("Large"));
        rowStock(p, 2)->setValue(5);
        // Removes Medium. Large moves from row 2 to row 1 and must bring its name and its stock of
        // 5 along.
        p->deleteVariantRow(1); // the edits of the other rows survive
        p->deleteVariantRow(7); // outside the list: nothing
        QCOMPARE(p->table()->rowCount(), 2);
        QCOMPARE(rowEdit(p, 1, 0)->text(), QStringLiteral("Large"));
        QCOMPARE(rowStock(p, 1)->value(), 5.0);
        p->addVariantRow(); // left without a name: dropped on save
        d.save();
        const QList<InventoryItem> items = f->store().getInventoryItems(f->kTenant, false);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().variants.size(), 2);
        // The parent's stock is the sum of its variants: 3 for Small and 5 for Large.
        QCOMPARE(items.first().stock_qty, 8.0);
        // Rows added by hand have an id of their own once saved.
        QVERIFY(!items.first().variants.first().id.isEmpty());
    }

    void blankFirstRowSavedWithoutVariants()
    {
        ItemEditorDialog d(&f->whole(), nullptr, {});
        ItemEditorDialogTestAccess a(d);
        a.name()->setText(QStringLiteral("Cap"));
        // Switching on adds the blank row. Nobody names it, so the save drops it and the item is
        // stored as a plain one.
        a.variable()->setChecked(true);
        d.save();
        QVERIFY(f->store().getInventoryItems(f->kTenant, false).first().variants.isEmpty());
    }

    void loadedVariantKeepsItsWholesaleValues()
    {
        // In this initialiser the 90 is the wholesale price and the 6 the wholesale minimum
        // quantity, the two values followed through the save below.
        const InventoryItem stored = f->item("Juice", 100, [](InventoryItem& i) {
            i.variants = {ProductVariant{"v-1l", "1 L", "J-1", "", 100, 90, 6, 60, 4}};
        });
        ItemEditorDialog d(&f->whole(), &stored, {});
        ItemEditorDialogTestAccess a(d);
        rowEdit(a.variants(), 0, 0)->setText(QStringLiteral("1 Litre"));
        // Adding a row makes the panel read its rows back first, so the wholesale values have to
        // survive that step as well as the save.
        a.variants()->addVariantRow();
        rowEdit(a.variants(), 1, 0)->setText(QStringLiteral("2 Litre"));
        d.save();
        const InventoryItem after = f->stored(stored.id);
        QCOMPARE(after.variants.size(), 2);
        QCOMPARE(after.variants.at(0).name, QStringLiteral("1 Litre"));
        QCOMPARE(after.variants.at(0).wholesale_price, 90.0);
        QCOMPARE(after.variants.at(0).wholesale_min_qty, 6.0);
        // A new row starts with zero wholesale values and does not take over those of the row
        // above it.
        QCOMPARE(after.variants.at(1).wholesale_price, 0.0);
        QCOMPARE(after.variants.at(1).wholesale_min_qty, 0.0);
    }
};

// As the class is defined in this .cpp, the moc output is included after it.
ZUVENIKA_TEST_MAIN(TstVariantBuilder)
#include "tst_variantbuilder.moc"
