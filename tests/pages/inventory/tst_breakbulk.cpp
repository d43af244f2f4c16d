// The break-bulk converter from the page: the conversions and their costs, each side an audited
// stock change, the preview following the numbers, the same item on both sides, a failing save
// that changes nothing, and the two refusals before the dialog opens.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "RawSqlite.h"
#include "StockDialogDriver.h"

#include "store/outbox/SecurityAuditEvent.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives the break-bulk dialog and checks both items in the store afterwards, along with the audit
// log and the toasts. Each test starts on a fresh fixture; shelf stores a sack and a kilo item,
// and convert opens the dialog, enters the numbers and presses the button. The refusals split in
// two: those met inside the open dialog, which must leave stock and log untouched, and those met
// before any dialog opens.
QPushButton* convertButton(QDialog* d)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("  Convert Stock Now"))
            return b;
    return nullptr;
}

// The two quantity boxes in form order: bulk quantity, then units per bulk unit.
QList<QDoubleSpinBox*> numbers(QDialog* d)
{
    return d->findChildren<QDoubleSpinBox*>();
}

} // namespace

class TstBreakBulk : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;
    // These are the items as they were first stored; a conversion does not update them, so the
    // tests take their ids and read the present values through f->stored.
    InventoryItem sack;
    InventoryItem kilo;

    // "A Sugar Sack" sorts first, so it is the source at opening; "B Sugar 1kg" the target.
    void shelf(double sackStock, double sackCost, bool tracked, double kiloStock, double kiloCost)
    {
        sack = f->item("A Sugar Sack", 300, [&](InventoryItem& it) {
            it.stock_qty = sackStock;
            it.cost_price = sackCost;
            it.track_inventory = tracked;
            it.unit = "sack";
        });
        kilo = f->item("B Sugar 1kg", 7, [&](InventoryItem& it) {
            it.stock_qty = kiloStock;
            it.cost_price = kiloCost;
            it.unit = "kg";
        });
    }
    // Counts the stock adjustments among the audit entries fetched, at most 50. Each comparison
    // adds 1 or 0, and a complete conversion must give 2, one for each item.
    int adjustEvents()
    {
        int n = 0;
        for (const SecurityAuditEvent& e : f->store().getSecurityAuditLog(InventoryFixture::kTenant, 50))
            n += e.event_type == QLatin1String("stock_adjust");
        return n;
    }
    // The optional callback runs right after the click, while the dialog object still exists, so
    // it can check whether the click closed it.
    void convert(double bulk, double perBulk, const std::function<void(QDialog*)>& then = {})
    {
        QVERIFY(whileDialogShows([this] { f->page().openBreakBulkDialog(); }, [&](QDialog* d) {
            numbers(d)[0]->setValue(bulk);
            numbers(d)[1]->setValue(perBulk);
            convertButton(d)->click();
            if (then)
                then(d);
        }));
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

    // Every row breaks 2 sacks of 50 kg into 40 kg on hand, which is why the test can expect 140
    // kg and one toast text throughout.
    void conversions_data()
    {
        QTest::addColumn<double>("sackStock");
        QTest::addColumn<double>("sackCost");
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<double>("kiloCost");
        QTest::addColumn<double>("bulk");
        QTest::addColumn<double>("sackAfter");
        // The weighted cost is 40 kg at 4.5 = 180 plus 100 kg at 250 / 50 = 5, that is 500; 680
        // over 140 kg is about 4.86.
        QTest::addColumn<double>("kiloCostAfter");
        // Into 40 kg on hand at 50 kg a sack.
        QTest::newRow("weighted cost") << 5.0 << 250.0 << true << 4.5 << 2.0 << 3.0 << 680.0 / 140.0;
        // A cost of zero means unknown, not free: the target takes the 5 a kilo of the sack, where
        // averaging with zero would give 500 / 140, about 3.57.
        QTest::newRow("target without cost takes u") << 5.0 << 250.0 << true << 0.0 << 2.0 << 3.0 << 5.0;
        // The other way round, a sack without cost must not thin the known 4.5 down to 180 / 140,
        // about 1.29.
        QTest::newRow("source without cost leaves it") << 5.0 << 0.0 << true << 4.5 << 2.0 << 3.0 << 4.5;
        // An untracked sack may be broken beyond its stock, but 1 - 2 ends at 0, not at -1.
        QTest::newRow("untracked beyond its stock") << 1.0 << 250.0 << false << 4.5 << 2.0 << 0.0 << 680.0 / 140.0;
        // The limit is inclusive: 2 sacks out of 2 may go.
        QTest::newRow("exactly the stock on hand") << 2.0 << 250.0 << true << 4.5 << 2.0 << 0.0 << 680.0 / 140.0;
    }
    void conversions()
    {
        QFETCH(double, sackStock);
        QFETCH(double, sackCost);
        QFETCH(bool, tracked);
        QFETCH(double, kiloCost);
        QFETCH(double, bulk);
        QFETCH(double, sackAfter);
        QFETCH(double, kiloCostAfter);
        shelf(sackStock, sackCost, tracked, 40, kiloCost);
        // A conversion that succeeds closes the dialog by itself.
        convert(bulk, 50, [](QDialog* d) { QVERIFY(!d->isVisible()); });
        QCOMPARE(f->stored(sack.id).stock_qty, sackAfter);
        QCOMPARE(f->stored(kilo.id).stock_qty, 140.0);
        // 680 / 140 has no exact decimal form, so the cost is compared within a small tolerance.
        QVERIFY2(qAbs(f->stored(kilo.id).cost_price - kiloCostAfter) < 0.0001,
                 qPrintable(QString::number(f->stored(kilo.id).cost_price)));
        QCOMPARE(adjustEvents(), 2);
        QCOMPARE(f->toasts(), (QStringList{"Break-Bulk Conversion Complete",
                                           "Converted 2.00 sack of 'A Sugar Sack' into +100.00 kg of 'B Sugar 1kg'."}));
    }

    void previewFollowsTheNumbers()
    {
        shelf(5, 250, true, 40, 4.5);
        QVERIFY(whileDialogShows([this] { f->page().openBreakBulkDialog(); }, [&](QDialog* d) {
            // Read before any number is entered, so this fixes the opening values: 1 bulk unit at
            // 12 each.
            QCOMPARE(labelWith(d, "Conversion Preview:")->text(),
                     QStringLiteral("Conversion Preview:  -1.00 bulk unit(s)  \u2192  +12.00 retail unit(s)"));
            numbers(d)[0]->setValue(2.5);
            numbers(d)[1]->setValue(24);
            // 2.5 x 24 = 60; the preview has to follow both boxes without a press of the button.
            QCOMPARE(labelWith(d, "Conversion Preview:")->text(),
                     QStringLiteral("Conversion Preview:  -2.50 bulk unit(s)  \u2192  +60.00 retail unit(s)"));
            QCOMPARE(d->findChild<QComboBox*>()->currentText(), QStringLiteral("A Sugar Sack  (5 sack in stock)"));
        }));
    }

    // Each refusal keeps the dialog open with what was entered and changes nothing.
    void refusalsKeepTheDialogOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("same item on both sides")
            << "same"
            << QStringList{"Choose Different Items", "Source bulk product and target retail product must be different."};
        QTest::newRow("more than in stock")
            << "short" << QStringList{"Insufficient Bulk Stock", "Cannot break more bulk units than currently in stock."};
        // Only the target's update fails, so the sack's side must not remain on its own.
        QTest::newRow("target save fails")
            << "fail" << QStringList{"Not saved", "The item could not be saved: disk full"};
    }
    void refusalsKeepTheDialogOpen()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, toast);
        shelf(5, 250, true, 40, 4.5);
        // The trigger needs the kilo's id, so it is made after shelf, and it aborts updates of
        // that one row only. The sack's update is not blocked, which makes the unchanged sack
        // below a real test that both sides are saved or neither.
        if (kind == QLatin1String("fail")) {
            RawSqlite raw(f->dbPath());
            QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER no_kilo BEFORE UPDATE ON inventory_items WHEN NEW.id = '%1' "
                                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;")
                                 .arg(kilo.id)));
        }
        QVERIFY(whileDialogShows([this] { f->page().openBreakBulkDialog(); }, [&](QDialog* d) {
            // The second box is the target; index 0 is "A Sugar Sack", already chosen as the
            // source.
            if (kind == QLatin1String("same"))
                d->findChildren<QComboBox*>()[1]->setCurrentIndex(0);
            // 6 is one more than the 5 in stock; the other two cases enter 2, which the stock
            // would allow.
            numbers(d)[0]->setValue(kind == QLatin1String("short") ? 6 : 2);
            convertButton(d)->click();
            QVERIFY(d->isVisible());
            QCOMPARE(toastTextsOn(d), toast);
            QCOMPARE(numbers(d)[0]->value(), kind == QLatin1String("short") ? 6.0 : 2.0);
        }));
        // Read from the store, not from the dialog, so a change written halfway would show here.
        QCOMPARE(f->stored(sack.id).stock_qty, 5.0);
        QCOMPARE(f->stored(kilo.id).stock_qty, 40.0);
        QCOMPARE(adjustEvents(), 0);
    }

    void refusedBeforeOpening_data()
    {
        QTest::addColumn<bool>("mayAdjust");
        QTest::addColumn<int>("items");
        QTest::addColumn<QStringList>("toast");
        // Two items are there, so only the missing right can be the reason for the refusal.
        QTest::newRow("view-only") << false << 2
                                   << QStringList{"Permission Required", "Your role cannot convert stock units."};
        // The right is there, so only the number of items can refuse.
        QTest::newRow("one item") << true << 1
                                  << QStringList{"Need At Least 2 Products",
                                                 "Add both the Bulk item (e.g. 50kg Sugar Sack) and the Retail item "
                                                 "(e.g. 1kg Sugar) first."};
    }
    void refusedBeforeOpening()
    {
        QFETCH(bool, mayAdjust);
        QFETCH(int, items);
        QFETCH(QStringList, toast);
        for (int i = 0; i < items; ++i)
            f->item(QStringLiteral("Item %1").arg(i));
        // The items are stored first and the role lowered afterwards, so the setup itself runs
        // under the fixture's own rights.
        if (!mayAdjust)
            QVERIFY(f->operateAs({{"inventory.stock_adjust", AccessLevel::ViewOnly}}));
        // Called directly, without whileDialogShows, because the refusal must return at once; the
        // last check confirms that no modal window was left.
        f->page().openBreakBulkDialog();
        QCOMPARE(f->toasts(), toast);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

ZUVENIKA_TEST_MAIN(TstBreakBulk)
#include "tst_breakbulk.moc"
