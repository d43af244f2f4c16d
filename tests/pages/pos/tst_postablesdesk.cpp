// The tables desk on the real page: the spaces and their tiles, filters and search, the cart sent
// onto a space, merges, Bill Out and Split into the checkout, and new spaces.
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "RawSqlite.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "store/counter/HospitalityTab.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/documents/FinancialDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kDeskTitle = QStringLiteral("Hotel, Restaurant & Bar — Tables, Rooms, Running Tabs & KOT / BOT");

QTableView* gridOf(QDialog* d)
{
    return d->findChild<QTableView*>(QStringLiteral("HospitalitySpaceGrid"));
}

// Compares the whole placeholder and returns null when no field has it, so a reworded placeholder
// has to be changed in the tests too.
QLineEdit* fieldWithPlaceholder(QDialog* d, const char* placeholder)
{
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->placeholderText() == QLatin1String(placeholder))
            return e;
    return nullptr;
}

// Matches the whole trimmed name, so "Table 1" does not find "Table 10". Returns -1 when the space
// is filtered out or missing, and the first row when two spaces share a name.
int rowOf(QTableView* grid, const QString& space)
{
    for (int r = 0; r < rowCount(grid); ++r)
        if (cellText(grid, r, 0).trimmed() == space)
            return r;
    return -1;
}

// Matches the start of the trimmed caption, because captions can carry a leading space and a
// count, as in " KOT (3)". Returns null when the space has no row or the row has no such button;
// callers that click the result directly rely on it being there.
QPushButton* rowButton(QTableView* grid, const QString& space, const QString& caption)
{
    const int r = rowOf(grid, space);
    if (r < 0)
        return nullptr;
    for (QPushButton* b : cellWidget(grid, r, 4)->findChildren<QPushButton*>())
        if (b->text().trimmed().startsWith(caption))
            return b;
    return nullptr;
}

// Names in the order shown, so comparing against a list checks both the filter and the sorting.
QStringList spaces(QTableView* grid)
{
    QStringList out;
    for (int r = 0; r < rowCount(grid); ++r)
        out << cellText(grid, r, 0).trimmed();
    return out;
}

// Counts from zero among spaces of the same name, in store order. The decrement runs only when the
// name matches: with nth 1, the first "Terrace" lowers it to 0 and the second is returned. Without
// a match the result is a blank tab, whose empty items look the same as those of a free space.
HospitalityTab tabNamed(PosFixture& f, const QString& name, int nth = 0)
{
    for (const HospitalityTab& t : f.store().getHospitalityTabs(PosFixture::kTenant))
        if (t.space_name == name && nth-- == 0)
            return t;
    return {};
}

// Gives lines such as "Chips x2 @kitchen" in stored order. Lines are not added together, so a test
// can tell one line of three from a two and a one.
QStringList linesOf(const HospitalityTab& tab)
{
    QStringList out;
    for (const HospitalityTabItem& i : tab.items)
        out << QStringLiteral("%1 x%2 @%3").arg(i.name).arg(i.qty).arg(i.station);
    return out;
}

// Leaves the station at the default of HospitalityTabItem, which the lists below show as
// "@kitchen". Passing sent as true marks the line as already printed for the kitchen.
HospitalityTabItem tabLine(const InventoryItem& item, double qty, bool sent = false)
{
    HospitalityTabItem line;
    line.item_id = item.id;
    line.name = item.name;
    line.qty = qty;
    line.unit_price = item.unit_price;
    line.kot_printed = sent;
    return line;
}

// Writes straight to the store, past the desk. It loads the tab first so that its id, guest and
// earlier lines are kept, and the new lines go to the end. The space has to exist already, since
// tabNamed otherwise returns a blank tab without the name.
bool putOnTab(PosFixture& f, const QString& space, const QList<HospitalityTabItem>& lines)
{
    HospitalityTab tab = tabNamed(f, space);
    tab.items += lines;
    return f.store().upsertHospitalityTab(PosFixture::kTenant, tab);
}

} // namespace

// Each test starts from its own PosFixture, so counts of spaces, sales and lines begin from a new
// shop. The desk is checked inside the act while it is open, and the stored tabs and documents are
// mostly checked after it has closed.
class TstPosTablesDesk : public QObject
{
    Q_OBJECT

    // Opens the desk and runs `act` on it; the desk is closed afterwards unless the act closed it.
    static void inDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
    {
        // Registered before the page opens the desk, because the desk is modal and the opening
        // call does not return until it is closed. A failed check inside the act returns only from
        // the act, so the closing step below still runs.
        answerWhen<QDialog>([act](QDialog* d) {
            QCOMPARE(d->windowTitle(), kDeskTitle);
            act(d);
            // Actions such as a successful Bill Out close the desk themselves, and then there is
            // nothing left to reject.
            if (d->isVisible())
                d->reject();
        });
        f.page().openHospitalityTabsDialog();
    }

private slots:
    // Answers wait for a dialog that may not have appeared when a check failed early; they are
    // dropped here so that they do not act on a dialog of the next test.
    void cleanup() { dropDeskAnswers(); }

    // A new shop sees its 14 spaces, all free; no row offers the cart while the cart is empty.
    void defaultSpacesFiltersAndSearch()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Set inside the act and checked at the end. Without it the test would pass with none of
        // its checks run if the desk did not open.
        bool seen = false;
        inDesk(f, [&seen](QDialog* d) {
            seen = true;
            QTableView* grid = gridOf(d);
            QCOMPARE(rowCount(grid), 14);
            // The tiles are recognised by their wording and compared in the order findChildren
            // returns them, so swapping the two tiles breaks this check as well.
            QStringList tiles;
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->text().contains(QLatin1String("Occupied")) || l->text().contains(QLatin1String("Printed")))
                    tiles << l->text();
            QCOMPARE(tiles, (QStringList{"0 / 14 Occupied", "All Printed ✓"}));
            // With an empty cart and no open tabs there is nothing to send, print, bill or merge,
            // so the action cells hold no buttons at all.
            for (int r = 0; r < rowCount(grid); ++r)
                QVERIFY(cellWidget(grid, r, 4)->findChildren<QPushButton*>().isEmpty());
            // The filter is told apart from other combo boxes by having an entry with the data
            // "occupied", which does not depend on its position or on the visible captions.
            QComboBox* filter = nullptr;
            for (QComboBox* box : d->findChildren<QComboBox*>())
                if (box->findData(QStringLiteral("occupied")) >= 0)
                    filter = box;
            QLineEdit* search = fieldWithPlaceholder(d, "Search Table, Room, Guest or Waiter...");
            filter->setCurrentIndex(filter->findData(QStringLiteral("bar")));
            QCOMPARE(spaces(grid), (QStringList{"Bar Counter 1", "Bar Counter 2"}));
            filter->setCurrentIndex(filter->findData(QStringLiteral("occupied")));
            QCOMPARE(rowCount(grid), 0);
            // Back to all spaces before searching: the occupied filter matches none here and would
            // leave the search nothing to find.
            filter->setCurrentIndex(filter->findData(QStringLiteral("all")));
            search->setText(QStringLiteral("room 1"));
            QCOMPARE(spaces(grid), (QStringList{"Room 101", "Room 102", "Room 103", "Room 104"}));
            // Spaces around the text and letter case must not matter: this has to find the same
            // four rooms, 101 to 104.
            search->setText(QStringLiteral("  ROOM 10 "));
            QCOMPARE(rowCount(grid), 4);
        });
        QVERIFY(seen);
    }

    // "auto" sends drinks to the bar by their names; new lines come after the ones already there.
    void sendCartAppendsWithStations()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem ale = f.item(QStringLiteral("Ginger Ale"), 120);
        const InventoryItem steak = f.item(QStringLiteral("Steak"), 900);
        const InventoryItem burger = f.item(QStringLiteral("Beef Burger"), 650);
        // The burger already on Table 4 is marked as printed. That is why the KOT button later
        // counts 3, the lines sent from the cart, although the tab then holds four.
        QVERIFY(putOnTab(f, QStringLiteral("Table 4"), {tabLine(burger, 1, true)}));
        f.page().reloadCatalog();
        for (const InventoryItem& it : {ale, steak, burger})
            QVERIFY(f.page().addProductToCart(it, nullptr, QString()));
        // The phone comes from the sale screen and the guest name from the desk's own field; both
        // must end up on the tab.
        f.a().customerPhoneEdit()->setText(QStringLiteral("0712345678"));
        QString summary, toast;
        inDesk(f, [&](QDialog* d) {
            // Read before the click, because sending the order empties the cart that this line
            // sums up.
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->text().startsWith(QLatin1String("Active Cart")))
                    summary = l->text();
            fieldWithPlaceholder(d, "Guest / room (optional)")->setText(QStringLiteral("Mr Otieno"));
            // The caption depends on the tab: Table 4 has a line already and offers to add to it,
            // while the free Table 5 offers to send.
            QPushButton* add = rowButton(gridOf(d), QStringLiteral("Table 4"), QStringLiteral("+ Add Cart"));
            QVERIFY(add);
            QVERIFY(rowButton(gridOf(d), QStringLiteral("Table 5"), QStringLiteral("Send Cart")));
            add->click();
            toast = toastTextsOn(d).value(0);
            // The button is looked up again after the click instead of being kept from before, as
            // the grid may have been refilled. The leading space is part of the caption, which is
            // compared untrimmed here.
            QCOMPARE(rowButton(gridOf(d), QStringLiteral("Table 4"), QStringLiteral("KOT"))->text(),
                     QStringLiteral(" KOT (3)"));
        });
        QVERIFY2(summary.startsWith(QStringLiteral("Active Cart (3 items · KES ")), qPrintable(summary));
        QCOMPARE(toast, QStringLiteral("Order Sent to Table 4"));
        const HospitalityTab tab = tabNamed(f, QStringLiteral("Table 4"));
        // The second burger stays a line of its own. Merged with the first as x2, the printed and
        // the unprinted portion could no longer be told apart.
        QCOMPARE(linesOf(tab), (QStringList{"Beef Burger x1 @kitchen", "Ginger Ale x1 @bar", "Steak x1 @bar",
                                            "Beef Burger x1 @kitchen"}));
        QCOMPARE(tab.guest_name, QStringLiteral("Mr Otieno"));
        QCOMPARE(tab.guest_phone, QStringLiteral("0712345678"));
        QVERIFY(f.cart().isEmpty());
        // The number on the button counts occupied spaces, not lines: four lines on one table give
        // 1.
        QCOMPARE(f.a().tablesButton()->text(), QStringLiteral(" Tables / KOT (1)"));
    }

    // The picker's choice counts by position: of two spaces named alike, the one chosen receives.
    void mergeTakesThePickedPosition_data()
    {
        // The pick counts the "Terrace" entries in the picker and the receiver counts them in
        // store order. They are equal in both rows because the picker must keep the order of the
        // store.
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("receiver"); // which "Terrace" space gets the bill
        QTest::newRow("first Terrace") << 0 << 0;
        QTest::newRow("second Terrace") << 1 << 1;
    }
    void mergeTakesThePickedPosition()
    {
        QFETCH(int, pick);
        QFETCH(int, receiver);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem chips = f.item(QStringLiteral("Chips"), 150);
        for (int i = 0; i < 2; ++i) {
            HospitalityTab t;
            // An id of its own keeps the second Terrace a separate space, as the two have nothing
            // else to tell them apart.
            t.id = VaultCore::newUuid();
            t.space_name = QStringLiteral("Terrace");
            QVERIFY(f.store().upsertHospitalityTab(PosFixture::kTenant, t));
        }
        QVERIFY(putOnTab(f, QStringLiteral("Table 1"), {tabLine(chips, 2)}));
        QStringList offered;
        inDesk(f, [&](QDialog* d) {
            // Set up before Merge is clicked, since the click does not return until the picker has
            // been closed.
            answerWhen<QInputDialog>([&](QInputDialog* picker) {
                offered = picker->comboBoxItems();
                auto* combo = picker->findChild<QComboBox*>();
                // The counter starts at -1 and grows only on a "Terrace" entry. With pick 1, the
                // first one raises it to 0 and the second to 1, which selects that index.
                int seen = -1;
                for (int i = 0; i < offered.size(); ++i)
                    if (offered[i] == QLatin1String("Terrace (Available)") && ++seen == pick)
                        combo->setCurrentIndex(i);
                picker->accept();
            }, d);
            rowButton(gridOf(d), QStringLiteral("Table 1"), QStringLiteral("Merge"))->click();
            QVERIFY(toastTextsOn(d).contains(QStringLiteral("Table 1 merged into Terrace")));
        });
        // 14 default spaces and two Terraces make 16, less Table 1 itself, which cannot be merged
        // into itself.
        QCOMPARE(offered.size(), 15);
        // The trailing space in the pattern keeps a name such as "Table 10" from counting as Table
        // 1.
        QVERIFY(offered.filter(QRegularExpression(QStringLiteral("^Table 1 "))).isEmpty());
        QVERIFY(offered.contains(QStringLiteral("Table 2 (Available)")));
        QVERIFY(tabNamed(f, QStringLiteral("Table 1")).items.isEmpty());
        // The chosen Terrace holds the one line and the other, at 1 - receiver, stays empty.
        // Checking both shows that the bill was neither copied nor sent to the wrong namesake.
        QCOMPARE(tabNamed(f, QStringLiteral("Terrace"), receiver).items.size(), 1);
        QVERIFY(tabNamed(f, QStringLiteral("Terrace"), 1 - receiver).items.isEmpty());
    }

    // Bill Out loads the whole bill (asking first when the cart holds lines); the sale clears the
    // tab in its own transaction, and a sale that fails leaves it on the table.
    void billOutAndTheSale_data()
    {
        QTest::addColumn<bool>("withCart");
        QTest::addColumn<bool>("saleFails");
        QTest::newRow("empty cart, sale") << false << false;
        QTest::newRow("cart replaced, sale") << true << false;
        QTest::newRow("sale fails") << false << true;
    }
    void billOutAndTheSale()
    {
        QFETCH(bool, withCart);
        QFETCH(bool, saleFails);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem chips = f.item(QStringLiteral("Chips"), 150);
        HospitalityTab tab = tabNamed(f, QStringLiteral("Room 101"));
        tab.guest_name = QStringLiteral("Mr Otieno");
        tab.items = {tabLine(chips, 2)};
        // A line whose item is not in the store. Bill Out has to build its cart line from the tab
        // alone, so the name, unit and price are given here; with no stock record behind it, the
        // cart line must not track inventory.
        HospitalityTabItem gone;
        gone.item_id = QStringLiteral("item-no-longer-stored");
        gone.name = QStringLiteral("Chef Special");
        gone.unit = QStringLiteral("plate");
        gone.unit_price = 500;
        tab.items << gone;
        QVERIFY(f.store().upsertHospitalityTab(PosFixture::kTenant, tab));
        if (withCart)
            QVERIFY(f.page().addProductToCart(f.item(QStringLiteral("Bread"), 60), nullptr, QString()));
        QString asked;
        inDesk(f, [&](QDialog* d) {
            // An answer is prepared only when the cart holds something. In the other rows the
            // variable stays empty, which is what the comparison below expects when no question
            // was asked.
            if (withCart)
                answerWhen<QMessageBox>([&asked](QMessageBox* box) {
                    asked = box->text();
                    box->button(QMessageBox::Yes)->click();
                }, d);
            rowButton(gridOf(d), QStringLiteral("Room 101"), QStringLiteral("Bill Out"))->click();
        });
        QCOMPARE(asked, withCart ? QStringLiteral("Replace current POS cart with the running bill for Room 101?")
                                 : QString());
        // Bread is absent even in the row that started with it: the bill replaces the cart and is
        // not added to it.
        QCOMPARE(f.cart(), (QStringList{"Chips x2", "Chef Special x1"}));
        QVERIFY(!f.a().cartLines()[1].item.track_inventory);
        QCOMPARE(f.a().cartLines()[1].item.unit, QStringLiteral("plate"));
        QCOMPARE(f.a().customerNameEdit()->text(), QStringLiteral("Mr Otieno"));
        // The cart remembers the tab by id, which links the coming sale to the space it has to
        // clear.
        QCOMPARE(f.a().loadedTabId(), tab.id);
        QVERIFY(f.toasts().contains(QStringLiteral("Room 101 Loaded to Checkout")));

        if (saleFails) {
            // Makes each write of the stored tabs fail, whether it arrives as an insert or as an
            // update. If the sale saved its document in a separate transaction, that document
            // would survive the failure; finding none proves that both are saved or neither is.
            RawSqlite raw(f.dbPath());
            // One arg() call fills both %1 markers. The percent sign after the key's prefix is
            // left alone because no digit follows it, and serves as the LIKE wildcard.
            for (const char* when : {"INSERT", "UPDATE"})
                QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER fault_%1 BEFORE %1 ON secure_kv WHEN NEW.k LIKE "
                                                "'hospitality_tabs_%' BEGIN SELECT RAISE(ABORT, 'fault'); END;")
                                     .arg(QLatin1String(when))));
        }
        f.page().setPaymentMethod(QStringLiteral("Card"));
        f.page().completeCheckout(false);
        const int sales = int(f.store().getDocuments(PosFixture::kTenant, QString()).size());
        QCOMPARE(sales, saleFails ? 0 : 1);
        // A failed sale leaves both lines on the room; a completed one takes them all off.
        QCOMPARE(tabNamed(f, QStringLiteral("Room 101")).items.size(), saleFails ? 2 : 0);
        // After a failure the cart stays linked to its tab, so trying again can still settle it.
        // After a sale the link is gone.
        QCOMPARE(f.a().loadedTabId().isEmpty(), !saleFails);
    }

    // Cancel at the replace question must leave all three as they were: the desk open, the bread
    // in the cart and the bill on Table 2.
    void billOutCancelledKeepsCartAndTab()
    {
        PosFixture f;
        QVERIFY(f.open());
        QVERIFY(putOnTab(f, QStringLiteral("Table 2"), {tabLine(f.item(QStringLiteral("Chips"), 150), 1)}));
        QVERIFY(f.page().addProductToCart(f.item(QStringLiteral("Bread"), 60), nullptr, QString()));
        inDesk(f, [](QDialog* d) {
            answerWhen<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); }, d);
            rowButton(gridOf(d), QStringLiteral("Table 2"), QStringLiteral("Bill Out"))->click();
            QVERIFY(d->isVisible());
        });
        QCOMPARE(f.cart(), QStringList{"Bread x1"});
        QCOMPARE(tabNamed(f, QStringLiteral("Table 2")).items.size(), 1);
    }

    // Split asks before replacing a cart, bills what was chosen and keeps the rest on the space;
    // clearing the split cart before its sale puts its lines back; a completed sale keeps them off.
    void splitAndItsMemory_data()
    {
        QTest::addColumn<bool>("sell");
        QTest::newRow("cleared before the sale") << false;
        QTest::newRow("sold") << true;
    }
    void splitAndItsMemory()
    {
        QFETCH(bool, sell);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem chips = f.item(QStringLiteral("Chips"), 150);
        const InventoryItem soda = f.item(QStringLiteral("Soda 500ml"), 100);
        // Two lines in different states, chips printed and soda not, so the split is tried on both
        // kinds.
        QVERIFY(putOnTab(f, QStringLiteral("Table 3"), {tabLine(chips, 3, true), tabLine(soda, 2)}));
        QVERIFY(f.page().addProductToCart(f.item(QStringLiteral("Bread"), 60), nullptr, QString()));
        QString asked;
        inDesk(f, [&](QDialog* d) {
            answerWhen<QMessageBox>([&](QMessageBox* box) {
                asked = box->windowTitle();
                // Prepared from inside the first answer and before Yes is clicked, because the
                // split dialog appears only after the question is closed. A QMessageBox is itself
                // a QDialog, so a plain QDialog answer set up at the start could have matched the
                // question.
                answerWhen<QDialog>([](QDialog* split) {
                    auto spins = split->findChildren<QDoubleSpinBox*>();
                    // The spin boxes follow the order of the tab's lines: 1 of 3 chips and 2 of 2
                    // sodas. That leaves two chips on the table, and the soda line disappears
                    // instead of staying at zero.
                    spins[0]->setValue(1);
                    spins[1]->setValue(2);
                    split->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                }, d);
                box->button(QMessageBox::Yes)->click();
            }, d);
            rowButton(gridOf(d), QStringLiteral("Table 3"), QStringLiteral("Split"))->click();
        });
        QCOMPARE(asked, QStringLiteral("Replace Active Cart?"));
        QCOMPARE(f.cart(), (QStringList{"Chips x1", "Soda 500ml x2"}));
        QCOMPARE(f.a().loadedTabLabel(), QStringLiteral("Table 3 (Split)"));
        // A split cart carries a label but no tab id. With the id, its sale would be taken for the
        // whole bill and would touch the lines kept on the table.
        QVERIFY(f.a().loadedTabId().isEmpty());
        QCOMPARE(linesOf(tabNamed(f, QStringLiteral("Table 3"))), QStringList{"Chips x2 @kitchen"});

        if (sell) {
            f.page().setPaymentMethod(QStringLiteral("Card"));
            f.page().completeCheckout(false);
            QCOMPARE(f.store().getDocuments(PosFixture::kTenant, QString()).size(), 1);
            // Clearing after the sale would bring the sold lines back if the cart still remembered
            // the split, so the table is checked once more.
            f.page().clearCart();
            QCOMPARE(linesOf(tabNamed(f, QStringLiteral("Table 3"))), QStringList{"Chips x2 @kitchen"});
        } else {
            // The lines return to the end as lines of their own: two chips that stayed and one
            // that came back are shown as x2 and x1, not as x3.
            f.page().clearCart();
            QCOMPARE(linesOf(tabNamed(f, QStringLiteral("Table 3"))),
                     (QStringList{"Chips x2 @kitchen", "Chips x1 @kitchen", "Soda 500ml x2 @kitchen"}));
            QCOMPARE(f.a().tablesButton()->text(), QStringLiteral(" Tables / KOT (1)"));
        }
    }

    // A bill is sold once, whatever the order of Bill Out or Split, hold, recall and sale: a held
    // cart keeps its tab, the tab's Bill Out, Split and Merge wait for it, and its sale (after the
    // recall) takes its lines off the tab, leaving what was ordered since.
    void aBillIsSoldOnce_data()
    {
        // Each row is a small script run by the loop in the test method. A step that matches no
        // branch there does nothing, so the words must be spelled exactly as in the loop.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("sold"); // over every sale
        QTest::addColumn<int>("sales");
        QTest::addColumn<QStringList>("tabAfter");
        // The totals are listed by item name in alphabetical order, because the test collects them
        // in a QMap.
        const QString whole = QStringLiteral("Chips x2, Soda 500ml x1");
        QTest::newRow("bill out, hold, recall, sell")
            << QStringList{"bill out", "hold", "recall", "sell"} << whole << 1 << QStringList();
        QTest::newRow("held: bill out again refused")
            << QStringList{"bill out", "hold", "bill out refused", "recall", "sell"} << whole << 1 << QStringList();
        QTest::newRow("held: split refused")
            << QStringList{"bill out", "hold", "split refused", "recall", "sell"} << whole << 1 << QStringList();
        QTest::newRow("held: merge refused")
            << QStringList{"bill out", "hold", "merge refused", "recall", "sell"} << whole << 1 << QStringList();
        QTest::newRow("held twice") << QStringList{"bill out", "hold", "recall", "hold", "recall", "sell"} << whole << 1
                                    << QStringList();
        // Bread is put on the tab while the bill is held. The sale takes off the lines it billed
        // and not whatever the tab holds at that moment, so the bread remains.
        QTest::newRow("ordered while held: the new order stays")
            << QStringList{"bill out", "hold", "order more", "recall", "sell"} << whole << 1 << QStringList{"Bread x1"};
        // The split sells one of the two chips, and the later Bill Out sells the other one with
        // the soda. Over two sales that adds up to the whole bill, with nothing sold twice.
        QTest::newRow("split held: the rest waits, then is billed")
            << QStringList{"split", "hold", "bill out refused", "recall", "sell", "bill out", "sell"} << whole << 2
            << QStringList();
        // Splitting off one chip leaves Chips x1 and Soda x1; the chip that comes back is added as
        // a third line.
        QTest::newRow("split held, recalled and cleared: its lines go back")
            << QStringList{"split", "hold", "recall", "clear"} << QString() << 0
            << QStringList{"Chips x1", "Soda 500ml x1", "Chips x1"};
        QTest::newRow("split held and discarded: its lines go back")
            << QStringList{"split", "hold", "discard"} << QString() << 0
            << QStringList{"Chips x1", "Soda 500ml x1", "Chips x1"};
        // The sale in the cart settles its tab after a restart too, and its tab is not moved meanwhile.
        QTest::newRow("bill out, restart, sell") << QStringList{"bill out", "restart", "sell"} << whole << 1
                                                 << QStringList();
        QTest::newRow("in the cart: merge refused")
            << QStringList{"bill out", "merge refused in the cart", "sell"} << whole << 1 << QStringList();
        // The link between cart and tab has to outlive the restart, or the new page would let the
        // tab be moved while its bill is in the cart.
        QTest::newRow("in the cart after a restart: merge refused")
            << QStringList{"bill out", "restart", "merge refused in the cart", "sell"} << whole << 1 << QStringList();
    }
    void aBillIsSoldOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, sold);
        QFETCH(int, sales);
        QFETCH(QStringList, tabAfter);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem chips = f.item(QStringLiteral("Chips"), 150);
        const InventoryItem soda = f.item(QStringLiteral("Soda 500ml"), 100);
        const InventoryItem bread = f.item(QStringLiteral("Bread"), 60);
        QVERIFY(putOnTab(f, QStringLiteral("Room 101"), {tabLine(chips, 2), tabLine(soda, 1)}));
        // The text in brackets is the label typed in the hold step, so the two must be changed
        // together.
        const QString heldRefusal =
            QStringLiteral("This bill waits among the held carts (Room 101 bill); recall it to settle.");
        const QString cartRefusal =
            QStringLiteral("This bill is in the cart now; complete or clear that sale before moving it.");
        for (const QString& step : std::as_const(steps)) {
            if (step == QLatin1String("bill out")) {
                // The act only clicks: a successful Bill Out closes the desk and fills the cart,
                // which is checked next.
                inDesk(f, [](QDialog* d) { rowButton(gridOf(d), QStringLiteral("Room 101"), QStringLiteral("Bill Out"))->click(); });
                QVERIFY2(!f.cart().isEmpty(), qPrintable(step));
            } else if (step == QLatin1String("split")) {
                inDesk(f, [](QDialog* d) {
                    // No replace question is expected here, because the rows that split do so as
                    // their first step, with the cart still empty. Taking one chip of two leaves
                    // the other and the soda on the room.
                    answerWhen<QDialog>([](QDialog* split) {
                        split->findChildren<QDoubleSpinBox*>().value(0)->setValue(1);
                        split->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                    }, d);
                    rowButton(gridOf(d), QStringLiteral("Room 101"), QStringLiteral("Split"))->click();
                });
                QCOMPARE(f.cart(), QStringList{"Chips x1"});
            } else if (step == QLatin1String("restart")) {
                // The program is closed and started again: a new page over the same store.
                f.dropPage();
                // The new page must bring back the cart from the store. The full bill is expected,
                // so this step fits only after a Bill Out and not after a split.
                QCOMPARE(f.cart(), (QStringList{"Chips x2", "Soda 500ml x1"}));
            } else if (step.contains(QLatin1String(" refused"))) {
                // The end of the step selects the message and its start selects the button, so
                // "merge refused in the cart" clicks Merge and expects the cart's refusal.
                const QString refusal = step.endsWith(QLatin1String("in the cart")) ? cartRefusal : heldRefusal;
                const QString caption = step.startsWith(QLatin1String("bill out")) ? QStringLiteral("Bill Out")
                    : step.startsWith(QLatin1String("split"))                       ? QStringLiteral("Split")
                                                                                     : QStringLiteral("Merge");
                const QStringList cartBefore = f.cart();
                inDesk(f, [&](QDialog* d) {
                    // Whatever the action would open instead (its picker, the split quantities) is closed.
                    bool opened = false;
                    // If the action wrongly opened a dialog, the click would wait inside it and
                    // the test would hang. The timer keeps firing in that dialog's event loop,
                    // closes it and records that it was there. The desk itself is also an active
                    // modal dialog and is left out.
                    QTimer closer;
                    closer.setInterval(5);
                    connect(&closer, &QTimer::timeout, [&] {
                        if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()); other && other != d) {
                            opened = true;
                            other->reject();
                        }
                    });
                    closer.start();
                    rowButton(gridOf(d), QStringLiteral("Room 101"), caption)->click();
                    closer.stop();
                    // A refusal means that nothing was opened, the desk is still there and the
                    // reason is shown on it; after the desk closes, the cart must also be
                    // unchanged.
                    QVERIFY2(!opened, qPrintable(step));
                    QVERIFY2(d->isVisible(), qPrintable(step));
                    QVERIFY2(toastTextsOn(d).contains(refusal), qPrintable(toastTextsOn(d).join(u'|')));
                });
                QCOMPARE(f.cart(), cartBefore);
            } else if (step == QLatin1String("hold")) {
                answerWhen<QInputDialog>([](QInputDialog* d) {
                    // This label comes back in the refusal message expected for a held bill.
                    d->setTextValue(QStringLiteral("Room 101 bill"));
                    d->accept();
                });
                f.page().holdCurrentCart();
                QVERIFY2(f.cart().isEmpty(), qPrintable(step));
            } else if (step == QLatin1String("recall") || step == QLatin1String("discard")) {
                const bool resume = step == QLatin1String("recall");
                answerWhen<QDialog>([resume](QDialog* d) {
                    // In the row of the held cart the first button recalls and the second
                    // discards. Discarding asks for confirmation, so that answer is prepared
                    // before the click.
                    QList<QPushButton*> buttons = cellWidget(registerTable(d), 0, 4)->findChildren<QPushButton*>();
                    if (!resume)
                        answerWhen<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, d);
                    buttons.value(resume ? 0 : 1)->click();
                    // The list may still be open after the click, and the opening call on the page
                    // returns only once it is closed.
                    if (d->isVisible())
                        d->reject();
                });
                f.page().openRecallParkedCartsDialog();
                // A discard opens the list again (or says none is left).
                QTest::qWait(20);
            } else if (step == QLatin1String("sell")) {
                f.page().setPaymentMethod(QStringLiteral("Card"));
                f.page().completeCheckout(false);
                // An empty cart shows that the sale went through, since a failed sale would keep
                // its lines.
                QVERIFY2(f.cart().isEmpty(), qPrintable(step));
            } else if (step == QLatin1String("clear")) {
                f.page().clearCart();
            } else if (step == QLatin1String("order more")) {
                // Goes into the stored tab directly, as a new order would while the earlier lines
                // are in a held cart.
                QVERIFY(putOnTab(f, QStringLiteral("Room 101"), {tabLine(bread, 1)}));
            }
        }
        // Quantities are summed by item name over all sales, so a bill sold in two parts compares
        // equal to one sold whole, and a line billed twice shows up as too large a number.
        QMap<QString, double> quantities;
        const QList<FinancialDocument> docs = f.store().getDocuments(PosFixture::kTenant, QString());
        for (const FinancialDocument& doc : docs)
            for (const DocumentLineItem& line : doc.line_items)
                quantities[line.name] += line.quantity;
        QStringList soldText;
        for (auto it = quantities.cbegin(); it != quantities.cend(); ++it)
            soldText << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        // Without any sale the joined text is empty, which QCOMPARE treats as equal to the null
        // string given in those rows.
        QCOMPARE(soldText.join(QStringLiteral(", ")), sold);
        QCOMPARE(int(docs.size()), sales);
        QStringList left;
        // Each stored line is listed separately and in order, so lines that were put back must
        // appear after those that stayed.
        for (const HospitalityTabItem& i : tabNamed(f, QStringLiteral("Room 101")).items)
            left << QStringLiteral("%1 x%2").arg(i.name).arg(i.qty);
        QCOMPARE(left, tabAfter);
        // Holds for each row, since every cart held along the way is later recalled or discarded.
        QVERIFY(f.store().getParkedPosCarts(PosFixture::kTenant).isEmpty());
    }

    // Add keeps its dialog, and what was typed, while the name is empty.
    void addNeedsAName()
    {
        PosFixture f;
        QVERIFY(f.open());
        bool stayedOpen = false;
        inDesk(f, [&](QDialog* d) {
            answerWhen<QDialog>([&](QDialog* add) {
                auto* ok = add->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                auto* type = add->findChild<QComboBox*>();
                // Moves the type away from its first entry before the refused OK, so that keeping
                // what was chosen can be told apart from a form that was reset. Index 1 is the
                // room type, as the stored space shows.
                type->setCurrentIndex(1);
                ok->click();
                // Worked out at once, between the two clicks on OK, because the second one closes
                // the dialog and this state is gone.
                stayedOpen = add->isVisible() && type->currentIndex() == 1
                    && toastTextsOn(add).contains(QStringLiteral("Missing Details"));
                add->findChild<QLineEdit*>()->setText(QStringLiteral("  Room 205 "));
                ok->click();
            }, d);
            // Add is taken to be the first push button found on the desk; a button created before
            // it would be clicked in its place.
            d->findChildren<QPushButton*>().first()->click();
            QVERIFY(rowOf(gridOf(d), QStringLiteral("Room 205")) >= 0);
        });
        QVERIFY(stayedOpen);
        const HospitalityTab added = tabNamed(f, QStringLiteral("Room 205"));
        // The type chosen before the refused attempt is the one saved, and the spaces typed around
        // the name are gone, since the lookup uses the trimmed name.
        QCOMPARE(added.space_type, QStringLiteral("room"));
        QVERIFY(added.items.isEmpty());
        // The 14 default spaces and the one just added; the refused first attempt must not have
        // stored a space.
        QCOMPARE(f.store().getHospitalityTabs(PosFixture::kTenant).size(), 15);
    }

    // Below full checkout access the desk does not open.
    void viewOnlyDoesNotOpen()
    {
        PosFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{"pos.checkout", AccessLevel::ViewOnly}}));
        bool opened = false;
        // If the desk did open, this would close it again, so the test fails on the flag instead
        // of waiting on a modal dialog.
        answerWhen<QDialog>([&opened](QDialog* d) {
            opened = true;
            d->reject();
        });
        f.page().openHospitalityTabsDialog();
        // Gives a desk that might open late, and the answer waiting for it, time to act before the
        // flag is read.
        QTest::qWait(30);
        QVERIFY(!opened);
    }
};

ZUVENIKA_TEST_MAIN(TstPosTablesDesk)
#include "tst_postablesdesk.moc"
