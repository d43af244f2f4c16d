// The stock-locations register: the seeded locations of a fresh tenant, a transfer as the matrix
// shows it (and the default location fixed from then on), refusals in the store's words, numbers
// that never repeat, a third location with its column and entries, selections kept over a
// refresh, a transfer whose write fails, a view-only role and quantities that cannot be read.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "RawSqlite.h"
#include "StockDialogDriver.h"

#include "store/families/warehouse/WarehouseLocation.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// 0 the from list, 1 the to list, 2 the product list.
QComboBox* locationList(QDialog* d, int which)
{
    // The numbers follow the order in which findChildren meets the lists, so a list added ahead of
    // these shifts them. An index past the end gives null.
    return d->findChildren<QComboBox*>().value(which);
}


// Moves qty from the location listed at `fromIndex` to the one at `toIndex`.
void move(QDialog* d, int fromIndex, int toIndex, double qty, const QString& reason = QString())
{
    // The product list is left alone, so the move concerns whichever product is selected. The
    // toasts are cleared just before the click, so the texts read afterwards belong to this
    // transfer. Leaving out the reason empties that field.
    locationList(d, 0)->setCurrentIndex(fromIndex);
    locationList(d, 1)->setCurrentIndex(toIndex);
    d->findChild<QDoubleSpinBox*>()->setValue(qty);
    d->findChild<QLineEdit*>()->setText(reason);
    clearToastsOn(d);
    buttonWith(d, "Transfer Between Locations")->click();
}

// The row's cells at the locations, as shown.
QStringList held(QTableView* t, int row = 0)
{
    QStringList cells;
    // Column 0 is the product, column 1 the total and the last one the unit, so the locations lie
    // between. Five columns give two cells; a third location makes six columns and three cells.
    for (int c = 2; c < t->model()->columnCount() - 1; ++c)
        cells << cellText(t, row, c);
    return cells;
}

} // namespace

// Each test and each data row gets a fresh fixture, hence the seeded locations LOC-01 and LOC-02
// and transfer numbers starting at 0001.
class TstWarehouseLocations : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    // Checks that fail in body leave that lambda alone; the statements after withDialog still run.
    void withDialog(const std::function<void(QDialog*, QTableView*)>& body)
    {
        QVERIFY(whileRegisterShows([this] { f->page().openWarehouseLocationsDialog(); }, body));
    }
    // Stores the item as well as returning it, so tests that just need it in the register ignore
    // the result. The SKU is what the first column shows in brackets.
    InventoryItem flour(double stock = 100)
    {
        return f->item("Flour", 100, [&](InventoryItem& it) {
            it.stock_qty = stock;
            it.sku = "FL-2";
        });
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

    void freshTenantAndATransfer()
    {
        // Kept, because its stock is changed and saved again after the transfers.
        InventoryItem item = flour();
        withDialog([&](QDialog* d, QTableView* t) {
            QCOMPARE(locationList(d, 0)->itemText(0), QStringLiteral("LOC-01 \u2014 Main Shop Counter (Default)"));
            QCOMPARE(locationList(d, 0)->currentIndex(), 0);
            QCOMPARE(locationList(d, 1)->currentText(), QStringLiteral("LOC-02 \u2014 Backroom Warehouse Store"));
            QCOMPARE(locationList(d, 2)->currentText(), QStringLiteral("Flour (100.0 pcs)"));
            // Product, total, two locations and unit.
            QCOMPARE(t->model()->columnCount(), 5);
            QCOMPARE(t->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("LOC-01\nMain Shop Counter"));
            QCOMPARE(t->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Unit"));
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("Flour [FL-2]"));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("100.00"));
            QCOMPARE(held(t), (QStringList{"100.00", "0.00"}));

            // 30 of the 100 leave the default location: 70.00 and 30.00 afterwards, with the total
            // still 100.
            move(d, 0, 1, 30, "Restock backroom");
            QCOMPARE(toastTextsOn(d), (QStringList{"Location Transfer Logged \u2014 TRF-LOC-0001",
                                                   "Main Shop Counter \u2192 Backroom Warehouse Store"}));
            QCOMPARE(held(t), (QStringList{"70.00", "30.00"}));
            // The cell of a non-default location that holds stock is coloured; once emptied again
            // it must also lose its bold face.
            QCOMPARE(cellColour(t, 0, 3), QColor("#059669"));
            QVERIFY(d->findChild<QLineEdit*>()->text().isEmpty());
            // The next transfer has a number of its own.
            move(d, 1, 0, 30);
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Location Transfer Logged \u2014 TRF-LOC-0002"));
            // Exactly what a location holds may go; it then shows 0.00, not in bold.
            QCOMPARE(held(t), (QStringList{"100.00", "0.00"}));
            QVERIFY(!cellBold(t, 0, 3));
        });
        // The 50 added reach the total alone: 150.00 in all, while the default location stays at
        // the 100.00 it had after the second transfer.
        item.stock_qty = 150;
        QVERIFY(f->store().upsertInventoryItem(item, false));
        // From its first transfer on the default location's quantity is its own.
        withDialog([&](QDialog*, QTableView* t) {
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("150.00"));
            QCOMPARE(held(t), (QStringList{"100.00", "0.00"}));
        });
    }

    // Against 100 at LOC-01 and 0 at LOC-02, the first row asks 1 of an empty place and the second
    // half a unit too many. In the third, 5 is positive and in stock, so the equal locations are
    // the sole reason to refuse.
    void refusals_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing at the source") << 1 << 0 << 1.0 << "Insufficient stock in source location.";
        QTest::newRow("more than the source holds") << 0 << 1 << 100.5 << "Insufficient stock in source location.";
        QTest::newRow("same location")
            << 0 << 0 << 5.0 << "Select distinct source and destination locations and a positive quantity.";
    }
    void refusals()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, qty);
        QFETCH(QString, text);
        flour();
        withDialog([&](QDialog* d, QTableView* t) {
            move(d, from, to, qty, "kept");
            QCOMPARE(toastTextsOn(d), (QStringList{"Transfer Blocked", text}));
            QCOMPARE(held(t), (QStringList{"100.00", "0.00"}));
            // A refusal keeps the reason for another try, whereas a completed transfer empties the
            // field.
            QCOMPARE(d->findChild<QLineEdit*>()->text(), QStringLiteral("kept"));
        });
    }

    // Both quantities are written together or neither is.
    void aFailedWriteMovesNothing()
    {
        flour();
        // Blocks the first write of this tenant's quantities, which is an insert because nothing
        // is stored under the key before a transfer. Other keys of secure_kv can still be written.
        QVERIFY(RawSqlite(f->dbPath())
                    .exec("CREATE TRIGGER no_stock BEFORE INSERT ON secure_kv WHEN NEW.k LIKE 'warehouse_stock_%' "
                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        withDialog([&](QDialog* d, QTableView* t) {
            move(d, 0, 1, 30);
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Transfer Blocked"));
            QCOMPARE(held(t), (QStringList{"100.00", "0.00"}));
        });
        // Asks the store itself, since the register could show the old cells while part of the
        // transfer was saved.
        QVERIFY(f->store().getSecret("warehouse_stock_" + InventoryFixture::kTenant).isEmpty());
    }

    // A third location: its code, a column and an entry in both lists; the selections stay.
    void newLocationKeepsTheSelections()
    {
        flour();
        f->item("Beans");
        withDialog([&](QDialog* d, QTableView* t) {
            // Each list is moved off its opening entry first: from and to are swapped, and the
            // product goes from Beans to Flour. A refresh that reset the lists would otherwise
            // look the same as one that kept them.
            locationList(d, 0)->setCurrentIndex(1);
            locationList(d, 1)->setCurrentIndex(0);
            locationList(d, 2)->setCurrentIndex(1);
            // Armed before the click that brings up the dialog. The second answer is armed after
            // the first dialog is accepted, because both are QInputDialogs and the type is asked
            // after the name.
            answerWhen<QInputDialog>([](QInputDialog* ask) {
                QCOMPARE(ask->windowTitle(), QStringLiteral("New Warehouse / Store Location"));
                // The blanks are typed on purpose; the toast, the column header and the list entry
                // show the name without them.
                ask->setTextValue("  Cold Room A ");
                ask->done(QDialog::Accepted);
                answerWhen<QInputDialog>([](QInputDialog* type) {
                    QCOMPARE(type->windowTitle(), QStringLiteral("Location Type"));
                    QCOMPARE(type->comboBoxItems(),
                             (QStringList{"warehouse", "shop_floor", "cold_room", "branch"}));
                    type->setTextValue("cold_room");
                    type->done(QDialog::Accepted);
                });
            });
            buttonWith(d, "New Location / Store")->click();
            // Waits for the toast, as the answers may be handled after click has returned.
            QTRY_COMPARE(toastTextsOn(d), (QStringList{"Location Created \u2014 LOC-03", "Cold Room A"}));
            QCOMPARE(t->model()->columnCount(), 6);
            // The new location takes column 4, where the unit stood before, and the unit moves on
            // to column 5.
            QCOMPARE(t->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("LOC-03\nCold Room A"));
            QCOMPARE(locationList(d, 0)->count(), 3);
            QCOMPARE(locationList(d, 1)->itemText(2), QStringLiteral("LOC-03 \u2014 Cold Room A"));
            QCOMPARE(locationList(d, 0)->currentIndex(), 1);
            QCOMPARE(locationList(d, 1)->currentIndex(), 0);
            QVERIFY(locationList(d, 2)->currentText().startsWith("Flour"));
        });
        // The new location comes last in the stored list and carries the type chosen in the second
        // dialog.
        QCOMPARE(f->store().getWarehouseLocations(InventoryFixture::kTenant).back().location_type,
                 QStringLiteral("cold_room"));
    }

    // Two separate causes that must lock the register in the same way: a role without the right to
    // change stock, and stored quantities that cannot be understood.
    void viewOnlyAndUnreadable_data()
    {
        QTest::addColumn<bool>("viewOnly");
        QTest::newRow("view-only") << true;
        QTest::newRow("unreadable quantities") << false;
    }
    void viewOnlyAndUnreadable()
    {
        QFETCH(bool, viewOnly);
        flour();
        const QString key = "warehouse_stock_" + InventoryFixture::kTenant;
        // Arranged before the dialog opens. "[1,2]" is valid JSON, yet the register reports it as
        // unreadable.
        if (viewOnly)
            QVERIFY(f->operateAs({{"inventory.stock_adjust", AccessLevel::ViewOnly}}));
        else
            QVERIFY(f->store().setSecret(key, "[1,2]"));
        withDialog([&](QDialog* d, QTableView*) {
            if (!viewOnly)
                QTRY_COMPARE(
                    toastTextsOn(d),
                    (QStringList{"Records unreadable",
                                 "Stored records could not be read (warehouse_stock_); nothing can be changed."}));
            for (const char* b : {"Transfer Between Locations", "New Location / Store"})
                QVERIFY(!buttonWith(d, b)->isEnabled());
            // A disabled button ignores click(), so it is enabled by force to reach the refusal
            // behind it. The transfer must be turned down there too, and not just by the greyed
            // button.
            buttonWith(d, "Transfer Between Locations")->setEnabled(true);
            move(d, 0, 1, 5);
            QCOMPARE(toastTextsOn(d).value(0), viewOnly ? QStringLiteral("Restricted") : QStringLiteral("Transfer Blocked"));
        });
        // The unreadable text must stay as it was and not be replaced by a new, empty set of
        // quantities.
        if (!viewOnly)
            QCOMPARE(f->store().getSecret(key), QStringLiteral("[1,2]"));
        // In both cases the second location still holds none of the one stored item.
        QCOMPARE(f->store().getLocationStockQty(InventoryFixture::kTenant,
                                                f->store().getWarehouseLocations(InventoryFixture::kTenant)[1].id,
                                                f->store().getInventoryItems(InventoryFixture::kTenant, true)[0].id),
                 0.0);
    }
};

// The moc output of the class above is included after it, as the class lives in this .cpp.
ZUVENIKA_TEST_MAIN(TstWarehouseLocations)
#include "tst_warehouselocations.moc"
