// The kits register: the details a kit needs, one or two components as chosen, the name before a
// bracket, the saving line, codes in turn, and sales: untracked parts, one item in both slots
// checked against its stock once, the shortage text.
#include "TestRegistry.h"
#include "IntakeDriver.h"
#include "InventoryFixture.h"

#include "pages/inventory/intake/ProductKitsDialog.h"
#include "store/documents/FinancialDocument.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Picks the component combo by its place among the dialog's combo boxes, so 0 and 1 mean the two
// slots only while no other combo is found ahead of them. An index past the end yields null, so
// the caller must know the dialog holds that many.
QComboBox* slotOf(QDialog* d, int index)
{
    return d->findChildren<QComboBox*>().value(index);
}

// Counts only QSpinBox widgets. QDoubleSpinBox is a separate class in Qt, so a decimal box in the
// dialog does not shift these indexes.
QSpinBox* qtyOf(QDialog* d, int index)
{
    return d->findChildren<QSpinBox*>().value(index);
}

// The name field must be the first line edit the search reaches, because Qt spin boxes contain
// line edits of their own. Slots and quantities are left as they stand, so a test sets those
// before calling this.
void saveKit(QDialog* d, const QString& name)
{
    d->findChild<QLineEdit*>()->setText(name);
    buttonWith(d, "Save Product Kit Bundle")->click();
}

} // namespace

class TstProductKits : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    VaultCore& store() { return f->store(); }

    VaultDatabase& whole() { return f->whole(); }
    std::vector<ProductKitBundle> kits() { return store().getProductKitBundles(InventoryFixture::kTenant); }
    // The checks in here and in a body return only from the function or lambda they stand in.
    // After a failure the caller therefore carries on with the lines below its withDialog call.
    void withDialog(const std::function<void(QDialog*, QTableView*)>& body)
    {
        QVERIFY(whileDialogShows([this] { f->page().openProductKitsDialog(); },
                                 [&](QDialog* d) { body(d, registerTable(d)); }));
    }
    // Sells the first row's kit for cash; the toast texts on the dialog.
    QStringList sellFirst(QDialog* d, QTableView* t)
    {
        // Earlier toasts, such as the one from saving the kit, are cleared so that the returned
        // list holds the sale's own.
        clearToastsOn(d);
        // The answer is set up before the click, because the click is what brings up the payment
        // prompt.
        answerInput(d, [](QInputDialog* in) {
            QCOMPARE(in->windowTitle(), QStringLiteral("Quick Sell Kit Bundle"));
            QCOMPARE(in->comboBoxItems(), (QStringList{"Cash", "M-Pesa", "Card"}));
        });
        rowButton(t, 0, 4)->click();
        return toastTextsOn(d);
    }

private slots:
    void init()
    {
        // Each test, and each data row, gets a new fixture, which is why codes can be expected to
        // start at KIT-0001 and stocks at their initial values.
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void components_data()
    {
        // The test never touches the slots, so these rows also fix what the dialog preselects: the
        // first item in slot one, and the second item in slot two when there is one. With a single
        // item the second slot stays on its optional entry.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown"); // the components cell; empty: "Missing Kit Details"
        QTest::newRow("no active item") << QStringList{} << "";
        QTest::newRow("one item, one component") << QStringList{"Rice 2kg"} << "Rice 2kg \u00d7 1";
        QTest::newRow("two items") << QStringList{"Rice 2kg", "Sugar 1kg"} << "Rice 2kg \u00d7 1  +  Sugar 1kg \u00d7 1";
        // The text after the closing bracket goes too: "Tea (Loose) Leaves" is shown as "Tea", not
        // "Tea Leaves".
        QTest::newRow("name with a bracket") << QStringList{"Tea (Loose) Leaves"} << "Tea \u00d7 1";
    }
    void components()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        for (const QString& n : items)
            f->item(n, 200);
        withDialog([&](QDialog* d, QTableView* t) {
            QCOMPARE(slotOf(d, 1)->itemText(0), QStringLiteral("\u2014 Optional 2nd Component SKU \u2014"));
            // The first slot has no placeholder entry, unlike the second. With no items it is
            // therefore empty, and that is what gets the save refused although a name is given.
            QCOMPARE(slotOf(d, 0)->count(), items.size());
            saveKit(d, "Festive Family Hamper");
            if (shown.isEmpty()) {
                QCOMPARE(toastTextsOn(d), (QStringList{"Missing Kit Details",
                                                       "Enter kit name and select at least one component SKU."}));
                // Leaves only the lambda; the check below that no kit was stored still runs.
                return;
            }
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellOf(t, 0, 2), shown);
            QCOMPARE(toastTextsOn(d), (QStringList{"Kit Bundle Saved \u2014 KIT-0001", "Festive Family Hamper"}));
            // A successful save empties the name field, ready for the next kit.
            QVERIFY(d->findChild<QLineEdit*>()->text().isEmpty());
        });
        QCOMPARE(kits().size(), std::size_t(shown.isEmpty() ? 0 : 1));
        if (!shown.isEmpty())
            QCOMPARE(kits().front().components.size(), qsizetype(std::min<qsizetype>(items.size(), 2)));
    }

    void savingLine_data()
    {
        // The bundle price is fixed at 3,500, so the rows stand for savings of 1,500, 0.5, 0.51
        // and -500. The line appears only above 0.5 and is rounded to a whole number, so 0.51
        // reads as 1.
        QTest::addColumn<double>("standalone");
        QTest::addColumn<QString>("text");
        QTest::newRow("saves 1,500") << 5000.0 << "KES 3,500.00\n(Saves KES 1,500)";
        QTest::newRow("0.5 is no saving") << 3500.5 << "KES 3,500.00";
        QTest::newRow("just above 0.5") << 3500.51 << "KES 3,500.00\n(Saves KES 1)";
        QTest::newRow("parts cost less") << 3000.0 << "KES 3,500.00";
    }
    void savingLine()
    {
        QFETCH(double, standalone);
        QFETCH(QString, text);
        ProductKitBundle kit;
        kit.bundle_price = 3500;
        kit.standalone_sum_price = standalone;
        QCOMPARE(productKitPriceText(kit), text);
    }

    void codesInTurn()
    {
        f->item("Rice 2kg", 200);
        withDialog([&](QDialog* d, QTableView* t) {
            saveKit(d, "Hamper A");
            saveKit(d, "Hamper B");
            // The newest kit comes first, so the second save pushes KIT-0001 down to row 1.
            QCOMPARE(cellOf(t, 0, 0), QStringLiteral("KIT-0002"));
            QCOMPARE(cellOf(t, 1, 0), QStringLiteral("KIT-0001"));
            QVERIFY(cellBold(t, 0, 0));
        });
    }

    // Untracked parts never fail a sale and keep their stock; tracked ones are deducted.
    void saleDeductsTrackedParts()
    {
        const InventoryItem rice = f->item("Rice 2kg", 200);
        const InventoryItem wrap = f->item("Gift Wrap", 50, [](InventoryItem& it) {
            it.track_inventory = false;
            it.stock_qty = 0;
        });
        withDialog([&](QDialog* d, QTableView* t) {
            // The wrap goes in first with a stock of 0 and a quantity left at 1. A stock check
            // that ignored the tracking flag would block this sale.
            slotOf(d, 0)->setCurrentIndex(slotOf(d, 0)->findData(wrap.id));
            slotOf(d, 1)->setCurrentIndex(slotOf(d, 1)->findData(rice.id));
            qtyOf(d, 1)->setValue(3);
            saveKit(d, "Gift Box");
            const QStringList toasts = sellFirst(d, t);
            // The sale is stored as one receipt, whose number the toast must repeat.
            const QList<FinancialDocument> sold = store().getDocuments(InventoryFixture::kTenant, "receipt");
            QCOMPARE(sold.size(), 1);
            QCOMPARE(toasts.value(0), "Kit Sold \u2014 " + sold.first().doc_number);
            QCOMPARE(toasts.value(1), QStringLiteral("Gift Box \u00b7 All component SKUs deducted"));
        });
        // The fixture's item starts with 50, and 50 - 3 = 47.
        QCOMPARE(f->stored(rice.id).stock_qty, 47.0);
        QCOMPARE(f->stored(wrap.id).stock_qty, 0.0);
    }

    // One item in both slots needs 2 + 2 of a stock of 3: refused before anything changes.
    void oneItemInBothSlotsIsCheckedOnce()
    {
        const InventoryItem oil = f->item("Cooking Oil 1L", 300, [](InventoryItem& it) { it.stock_qty = 3; });
        withDialog([&](QDialog* d, QTableView* t) {
            // Slot one already holds the oil, the only item, so only the second slot needs
            // choosing.
            slotOf(d, 1)->setCurrentIndex(slotOf(d, 1)->findData(oil.id));
            // Either slot alone would pass, as 2 is within 3. Only the sum for the item, 4,
            // exceeds the stock, so a check made slot by slot would miss it.
            qtyOf(d, 0)->setValue(2);
            qtyOf(d, 1)->setValue(2);
            saveKit(d, "Double Oil Pack");
            QCOMPARE(cellOf(t, 0, 2), QStringLiteral("Cooking Oil 1L \u00d7 2  +  Cooking Oil 1L \u00d7 2"));
            QCOMPARE(sellFirst(d, t), (QStringList{"Kit Sale Blocked",
                                                  "Insufficient component stock for Cooking Oil 1L (need 4.0, available 3.0)."}));
        });
        QCOMPARE(f->stored(oil.id).stock_qty, 3.0);
        QVERIFY(store().getDocuments(InventoryFixture::kTenant, "receipt").isEmpty());
    }

    void cancelledSaleChangesNothing()
    {
        const InventoryItem rice = f->item("Rice 2kg", 200);
        withDialog([&](QDialog* d, QTableView* t) {
            saveKit(d, "Rice Pack");
            clearToastsOn(d);
            // The false makes the prompt end in a cancel. The button is clicked directly here
            // because sellFirst accepts the prompt.
            answerInput(d, {}, false);
            rowButton(t, 0, 4)->click();
            QVERIFY(toastTextsOn(d).isEmpty());
        });
        QCOMPARE(f->stored(rice.id).stock_qty, 50.0);
    }
};

ZUVENIKA_TEST_MAIN(TstProductKits)
#include "tst_productkits.moc"
