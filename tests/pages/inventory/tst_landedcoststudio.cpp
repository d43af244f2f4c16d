// The landed-cost register: the worked shipment by value and by weight as the table and the toast
// show it, what the items' stock and cost become, the journal, refusals that store nothing (a
// failed journal included), a view-only role and a shipment list that cannot be read.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "RawSqlite.h"
#include "StockDialogDriver.h"

#include "store/families/warehouse/LandedCostShipment.h"
#include "store/ledger/JournalEntry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The form's number boxes in the order they are laid out: freight, duty, clearing, then quantity,
// FOB and weight of line 1 and of line 2.
enum Box { Freight, Duty, Clearing, Qty1, Fob1, Weight1, Qty2, Fob2, Weight2 };

// Finds a box by its place among the dialog's number boxes, so a box added to the form or moved in
// it means changing the enum too. value() gives a null pointer when there are fewer boxes than
// expected.
QDoubleSpinBox* box(QDialog* d, Box which)
{
    return d->findChildren<QDoubleSpinBox*>().value(int(which));
}

// 0 the basis, 1 the first line's item list, 2 the second's.
QComboBox* list(QDialog* d, int which)
{
    return d->findChildren<QComboBox*>().value(which);
}

// Chooses an entry by its exact text. If there is none, findText gives -1 and the list is left
// with nothing selected.
void choose(QComboBox* c, const QString& text)
{
    c->setCurrentIndex(c->findText(text));
}

} // namespace

// The tests fill in the register's form, press its button and then compare three things: what the
// dialog shows, the items in the store and the saved shipment. The checks on the dialog run inside
// withDialog while it is open, those on the store mostly after it.
class TstLandedCostStudio : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    // Sets stock and cost over the fixture's own values, since the new average cost depends on
    // both. The selling price of 5000 is the same for each item.
    InventoryItem stocked(const QString& name, double stock, double cost)
    {
        return f->item(name, 5000, [&](InventoryItem& it) {
            it.stock_qty = stock;
            it.cost_price = cost;
        });
    }
    // Opens the register through the page and runs the body while it is shown, so the body may use
    // the test's locals by reference. A failed QVERIFY leaves just this function; the test that
    // called it goes on to its next line.
    void withDialog(const std::function<void(QDialog*, QTableView*)>& body)
    {
        QVERIFY(whileRegisterShows([this] { f->page().openLandedCostStudioDialog(); }, body));
    }
    // Reads the list from the store on every call, so it shows what has been saved by then.
    // Callers that use front() need at least one shipment to be there.
    std::vector<LandedCostShipment> shipments() { return f->store().getLandedCostShipments(InventoryFixture::kTenant); }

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

    // The shipment of 50 at 1200 and 20 at 2000 with 50,000 of overheads.
    void workedShipment_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<double>("landed1");
        QTest::addColumn<double>("landed2");
        QTest::addColumn<QString>("costs");
        // The goods cost 50 x 1200 = 60,000 and 20 x 2000 = 40,000, so the 50,000 is split 30,000
        // to 20,000. Per piece that adds 600 and 1000, giving 1800 and 3000.
        QTest::newRow("by value") << "value" << 1800.0 << 3000.0
                                  << "Bolts: FOB 1,200.00 \u2192 Landed KES 1,800.00/pcs\n"
                                     "Panels: FOB 2,000.00 \u2192 Landed KES 3,000.00/pcs";
        // Here each line bears 25,000: 25,000 / 50 = 500 on top of 1200, and 25,000 / 20 = 1250 on
        // top of 2000. The total stays 150,000, as the basis moves cost between lines without
        // changing the sum.
        QTest::newRow("by weight") << "weight" << 1700.0 << 3250.0
                                   << "Bolts: FOB 1,200.00 \u2192 Landed KES 1,700.00/pcs\n"
                                      "Panels: FOB 2,000.00 \u2192 Landed KES 3,250.00/pcs";
    }
    void workedShipment()
    {
        QFETCH(QString, basis);
        QFETCH(double, landed1);
        QFETCH(double, landed2);
        QFETCH(QString, costs);
        const InventoryItem bolts = stocked("Bolts", 0, 0);
        const InventoryItem panels = stocked("Panels", 0, 0);
        // The test picks just the basis and the two items. Quantities, prices, weights and
        // overheads are the ones the form opens with, so changing those changes every figure
        // expected here.
        withDialog([&](QDialog* d, QTableView* t) {
            list(d, 0)->setCurrentIndex(list(d, 0)->findData(basis));
            choose(list(d, 1), "Bolts");
            choose(list(d, 2), "Panels");
            buttonWith(d, "Receive && Apportion")->click();
            QCOMPARE(toastTextsOn(d),
                     (QStringList{"Landed-Cost Received \u2014 LC-0001", "Total Landed Value: KES 150,000.00"}));
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("LC-0001"));
            QCOMPARE(cellText(t, 0, 1), "Overseas / Regional Export Supplier\nBasis: " + basis.toUpper());
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("FOB KES 100,000\n+Overhead KES 50,000"));
            QCOMPARE(cellText(t, 0, 3), costs);
            // The number in the table must be that of the saved shipment, which is then used to
            // find the journal entry.
            QCOMPARE(cellText(t, 0, 4), shipments().front().journal_number);
        });
        // Empty stock at cost 0 takes the landed cost.
        QCOMPARE(f->stored(bolts.id).stock_qty, 50.0);
        QCOMPARE(f->stored(bolts.id).cost_price, landed1);
        QCOMPARE(f->stored(panels.id).cost_price, landed2);
        const LandedCostShipment s = shipments().front();
        QVERIFY(!s.journal_number.isEmpty());
        // Shows that an entry was found at all; without it, a journal with no matching number
        // would skip all the checks in the loop and pass.
        bool journalled = false;
        for (const JournalEntry& e : f->store().getJournalEntries(InventoryFixture::kTenant))
            if (e.entry_number == s.journal_number) {
                journalled = true;
                QCOMPARE(e.lines.size(), 2);
                QCOMPARE(e.lines[0].account_code + "/" + e.lines[1].account_code, QStringLiteral("1200/2000"));
                // Both sides are the full landed value, 100,000 of goods and 50,000 of overheads,
                // so the entry balances.
                QCOMPARE(e.lines[0].debit, 150000.0);
                QCOMPARE(e.lines[1].credit, 150000.0);
            }
        QVERIFY(journalled);
    }

    // One line, or a second line left without quantity, takes the whole overhead on either basis;
    // the stock and cost carry on from what the item had.
    void stockAndCostOfTheItem_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<bool>("sameItemTwice");
        QTest::addColumn<double>("newStock");
        QTest::addColumn<double>("newCost");
        // 50 at 1000 with 30,000 of freight land at 1600.
        QTest::newRow("weighted average") << 100.0 << 1000.0 << "value" << false << 150.0 << 1200.0;
        // With one line there is nothing to divide, so the weight basis must give the same result
        // as the value basis: (100 x 1000 + 50 x 1600) / 150 = 1200.
        QTest::newRow("single line by weight") << 100.0 << 1000.0 << "weight" << false << 150.0 << 1200.0;
        // Stock below zero counts as none: the new stock is 50 and not 45, and the cost is the
        // landed 1600 with nothing averaged in.
        QTest::newRow("negative stock at cost 0") << -5.0 << 0.0 << "value" << false << 50.0 << 1600.0;
        // 50 at 1000 and 20 at 2000 with 30,000 of freight: 120,000 over the 50,000 held, 170,000 / 120.
        QTest::newRow("same item on both lines") << 50.0 << 1000.0 << "value" << true << 120.0 << 170000.0 / 120;
    }
    void stockAndCostOfTheItem()
    {
        QFETCH(double, stock);
        QFETCH(double, cost);
        QFETCH(QString, basis);
        QFETCH(bool, sameItemTwice);
        QFETCH(double, newStock);
        QFETCH(double, newCost);
        const InventoryItem tiles = stocked("Tiles", stock, cost);
        withDialog([&](QDialog* d, QTableView*) {
            list(d, 0)->setCurrentIndex(list(d, 0)->findData(basis));
            choose(list(d, 1), "Tiles");
            if (sameItemTwice)
                choose(list(d, 2), "Tiles");
            else
                box(d, Qty2)->setValue(0); // an item but no quantity: left out
            // What isn't set here, the quantity of 50 and the second line's 20 at 2000, comes from
            // the form as it opens.
            box(d, Fob1)->setValue(1000);
            box(d, Freight)->setValue(30000);
            // Duty and clearing are set to 0 so that the 30,000 of freight is the whole overhead.
            box(d, Duty)->setValue(0);
            box(d, Clearing)->setValue(0);
            buttonWith(d, "Receive && Apportion")->click();
        });
        QCOMPARE(shipments().front().lines.size(), sameItemTwice ? 2 : 1);
        QCOMPARE(f->stored(tiles.id).stock_qty, newStock);
        // Compared within a small tolerance, since 170,000 / 120 is 1416.666... and has no exact
        // binary form. On failure the cost found is printed with six decimals.
        QVERIFY2(qAbs(f->stored(tiles.id).cost_price - newCost) < 1e-6,
                 qPrintable(QString::number(f->stored(tiles.id).cost_price, 'f', 6)));
    }

    // A line's weight counts as at least 0.001 kg: a line of no weight still takes its share.
    void weightHasAFloor()
    {
        stocked("Bolts", 0, 0);
        stocked("Panels", 0, 0);
        // Given to the store directly, so the weights can be set exactly. The call fills in the
        // shares on this same object, which is why it isn't const and is read again afterwards.
        LandedCostShipment s;
        s.allocation_basis = "weight";
        s.freight_cost = 1000;
        for (const char* name : {"Bolts", "Panels"}) {
            LandedCostLine l;
            l.item_name = name;
            l.qty_received = 1;
            l.fob_unit_cost = 10;
            // With Bolts raised from 0 to 0.001, the two weights add up to 1. The freight of 1000
            // then splits into 1 and 999; without the floor Bolts would get 0.
            l.weight_kg_per_unit = QLatin1String(name) == QLatin1String("Bolts") ? 0 : 0.999;
            s.lines.append(l);
        }
        QString error;
        QVERIFY2(f->store().receiveLandedCostShipment(InventoryFixture::kTenant, s, &error), qPrintable(error));
        QCOMPARE(s.lines[0].apportioned_overhead_total, 1.0);
        QCOMPARE(s.lines[1].apportioned_overhead_total, 999.0);
    }

    // Refused or failed receipts show the store's text and change nothing.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("no line") << "none" << "Add at least one imported product line to apportion landed costs.";
        QTest::newRow("journal fails") << "journal" << "Could not save the journal; nothing was changed.";
    }
    // One row is stopped by a check on the input, the other fails in the database during the
    // receipt. Both must end the same way: a message with the reason, no row in the table and no
    // shipment.
    void refusalsStoreNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        // Without an active item the first list is empty and no line is given.
        const InventoryItem bolts = f->item("Bolts", 5000, [&](InventoryItem& it) {
            it.stock_qty = 10;
            it.cost_price = 900;
            it.is_active = kind != QLatin1String("none");
        });
        if (kind != QLatin1String("none"))
            QVERIFY(RawSqlite(f->dbPath())
                        .exec("CREATE TRIGGER no_journal BEFORE INSERT ON journal_entries "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        withDialog([&](QDialog* d, QTableView* t) {
            buttonWith(d, "Receive && Apportion")->click();
            QCOMPARE(toastTextsOn(d), (QStringList{"Landed-Cost Blocked", text}));
            QCOMPARE(rowCount(t), 0);
        });
        QVERIFY(shipments().empty());
        // The item starts with stock and a cost other than zero, so a receipt that was applied in
        // part would show as a different number here.
        QCOMPARE(f->stored(bolts.id).stock_qty, 10.0);
        QCOMPARE(f->stored(bolts.id).cost_price, 900.0);
    }

    void viewOnlyAndUnreadable_data()
    {
        QTest::addColumn<bool>("viewOnly");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("tip");
        QTest::newRow("view-only") << true << "Restricted" << "View-only access for your current role";
        QTest::newRow("unreadable list") << false << "Landed-Cost Blocked" << "";
    }
    // Two reasons for a locked register: a role that may look but not change, and a stored list
    // that can't be read. Both disable the button, and the receipt must also refuse by itself.
    void viewOnlyAndUnreadable()
    {
        QFETCH(bool, viewOnly);
        QFETCH(QString, refusal);
        QFETCH(QString, tip);
        const InventoryItem bolts = stocked("Bolts", 10, 900);
        const QString key = "landed_cost_shipments_" + InventoryFixture::kTenant;
        if (viewOnly)
            QVERIFY(f->operateAs({{"inventory.stock_adjust", AccessLevel::ViewOnly}}));
        else
            QVERIFY(f->store().setSecret(key, "{\"not\":\"a list\"}"));
        withDialog([&](QDialog* d, QTableView*) {
            if (!viewOnly)
                QTRY_COMPARE(
                    toastTextsOn(d),
                    (QStringList{
                        "Records unreadable",
                        "Stored records could not be read (landed_cost_shipments_); nothing can be changed."}));
            QPushButton* receive = buttonWith(d, "Receive && Apportion");
            QVERIFY(!receive->isEnabled());
            QCOMPARE(receive->toolTip(), tip);
            // Earlier messages are cleared so that the first one read below belongs to the click.
            clearToastsOn(d);
            // click() does nothing on a disabled button, so it is enabled by hand to reach the
            // code behind it. That code must check again and refuse, whatever state the button is
            // in.
            receive->setEnabled(true);
            receive->click();
            QCOMPARE(toastTextsOn(d).value(0), refusal);
        });
        QCOMPARE(f->stored(bolts.id).stock_qty, 10.0);
        if (!viewOnly)
            QCOMPARE(f->store().getSecret(key), QStringLiteral("{\"not\":\"a list\"}"));
        else
            QVERIFY(shipments().empty());
    }
};

ZUVENIKA_TEST_MAIN(TstLandedCostStudio)
#include "tst_landedcoststudio.moc"
