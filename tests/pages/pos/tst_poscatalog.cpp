// The catalogue card: categories with their direct children, the search over names and codes,
// what a row shows, Enter in the scan field, the Add button and double-click, the sales reps, and
// reloads coalesced into one per turn of the event loop.
#include "TestRegistry.h"
#include "PosFixture.h"

#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PaintedChip.h"
#include "store/items/Category.h"
#include "store/staff/StaffMember.h"
#include "ui/tables/TableViewStack.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Adjust = std::function<void(InventoryItem&)>;

// Builds a variant whose name is "Pack " followed by its id, so "v2" becomes "Pack v2"; the search
// test relies on that name. The SKU is left unset, and a test that needs one fills it in
// afterwards.
ProductVariant variantPriced(const QString& id, double price, const QString& barcode = {})
{
    ProductVariant v;
    v.id = id;
    v.name = QStringLiteral("Pack ") + id;
    v.unit_price = price;
    v.barcode = barcode;
    return v;
}

// Three levels: Drinks > Sodas > Diet, and Home.
void categoriesOfTheShop(PosFixture& f)
{
    // Each entry ends with its parent's id, which is blank for a top-level category. Parents stand
    // before their children, so no entry refers to one that has not yet been stored.
    const QList<Category> all{{"c-drinks", PosFixture::kTenant, "Drinks", "#4F46E5", ""},
                              {"c-sodas", PosFixture::kTenant, "Sodas", "#4F46E5", "c-drinks"},
                              {"c-diet", PosFixture::kTenant, "Diet", "#4F46E5", "c-sodas"},
                              {"c-home", PosFixture::kTenant, "Home", "#4F46E5", ""}};
    // QVERIFY returns from the function it stands in, so the helper has to return void. A failure
    // here ends the helper and marks the test failed, but the calling test carries on with its
    // next line.
    for (const Category& c : all)
        QVERIFY(f.store().upsertCategory(c, false));
    f.item("Juice", 120, [](InventoryItem& i) { i.category_id = "c-drinks"; });
    f.item("Cola", 80, [](InventoryItem& i) { i.category_id = "c-sodas"; });
    f.item("Cola Zero", 85, [](InventoryItem& i) { i.category_id = "c-diet"; });
    f.item("Broom", 350, [](InventoryItem& i) { i.category_id = "c-home"; });
    // Left without a category, so it turns up in the full list and under none of the four
    // categories. With the others it makes the five items that later counts expect.
    f.item("Loose Nails", 5);
}

} // namespace

// Lets a std::function travel through a QTest data column and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace, and before the first addColumn<Adjust>.
Q_DECLARE_METATYPE(Adjust)

class TstPosCatalog : public QObject
{
    Q_OBJECT

private slots:
    void categoriesListDirectChildren_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("names");
        // The expected names are in alphabetical order, not the order in which the items were
        // stored, and include the item without a category.
        QTest::newRow("all") << "" << QStringList{"Broom", "Cola", "Cola Zero", "Juice", "Loose Nails"};
        // Juice sits in Drinks itself and Cola in its child Sodas. Cola Zero is in Diet, two
        // levels down, so choosing Drinks leaves it out while choosing Sodas shows it.
        QTest::newRow("parent: its own and its children's, not grandchildren")
            << "c-drinks" << QStringList{"Cola", "Juice"};
        QTest::newRow("child") << "c-sodas" << QStringList{"Cola", "Cola Zero"};
        QTest::newRow("leaf") << "c-diet" << QStringList{"Cola Zero"};
    }
    void categoriesListDirectChildren()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, names);
        PosFixture f;
        QVERIFY(f.open());
        categoriesOfTheShop(f);
        PosPageTestAccess& a = f.a();
        // The labels are compared as a whole list, so order counts too. A sub-category names its
        // immediate parent alone: Diet reads "Sodas › Diet", without Drinks, and comes after Home
        // instead of directly below Sodas.
        QStringList entries;
        for (int i = 0; i < a.categoryCombo()->count(); ++i)
            entries << a.categoryCombo()->itemText(i);
        // The store's order; sub-categories carry their parent's name.
        QCOMPARE(entries, (QStringList{"All Categories", "Drinks", "   \u21B3 Drinks \u203A Sodas", "Home",
                                       "   \u21B3 Sodas \u203A Diet"}));
        // The entry is found by the category id kept as its data, because the visible label
        // carries an arrow and the parent's name. findData gives -1 for an unknown id, which would
        // leave the combo with nothing selected.
        a.categoryCombo()->setCurrentIndex(a.categoryCombo()->findData(category));
        QCOMPARE(a.catalogNames(), names);
    }

    void searchMatchesNamesAndCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // One text reaches three items by different fields: ABC Soap by its name, Hanger by its
        // SKU "XABCY", and Tile by its variant's barcode "77-abc-1". Matches inside a word count,
        // and case does not.
        QTest::newRow("name, any case") << "abc" << QStringList{"ABC Soap", "Hanger", "Tile"};
        QTest::newRow("blanks around") << "  abc  " << QStringList{"ABC Soap", "Hanger", "Tile"};
        // The first four digits of "6009001" are enough, so a partial barcode narrows the list.
        QTest::newRow("barcode") << "6009" << QStringList{"Bread"};
        QTest::newRow("variant SKU") << "vsku-77" << QStringList{"Tile"};
        // Matches the name that variantPriced gives the variant, "Pack v2"; the item itself is
        // called Tile.
        QTest::newRow("variant name") << "pack v2" << QStringList{"Tile"};
        QTest::newRow("nothing") << "zebra" << QStringList();
    }
    void searchMatchesNamesAndCodes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        PosFixture f;
        QVERIFY(f.open());
        f.item("ABC Soap", 100);
        f.item("Hanger", 50, [](InventoryItem& i) { i.sku = "XABCY"; });
        f.item("Bread", 60, [](InventoryItem& i) { i.barcode = "6009001"; });
        f.item("Tile", 900, [](InventoryItem& i) {
            ProductVariant v = variantPriced("v2", 950, "77-abc-1");
            v.sku = "VSKU-77";
            i.variants = {v};
        });
        PosPageTestAccess& a = f.a();
        a.searchEdit()->setText(text);
        QCOMPARE(a.catalogNames(), names);
        // The stack shows the table exactly when there are rows. With "zebra" nothing matches, and
        // another page of the stack has to be current instead of an empty table.
        QCOMPARE(a.catalogStack()->currentWidget() == a.catalogTable(), !names.isEmpty());
    }

    void rowTexts_data()
    {
        QTest::addColumn<Adjust>("adjust");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        // A default-constructed Adjust is an empty function, so the item keeps the fixture's
        // defaults and the price of 14,500 given in rowTexts. Column 0 holds the name, 1 the stock
        // and 2 the price.
        QTest::newRow("price") << Adjust() << 2 << "KES 14,500.00" << "";
        // A variant priced at 0 does not pull the range down: of 0, 120 and 150, the cell shows
        // 120.00 to 150.00.
        QTest::newRow("variant range") << Adjust([](InventoryItem& i) {
            i.variants = {variantPriced("a", 0), variantPriced("b", 120), variantPriced("c", 150)};
        }) << 2 << "KES 120.00\u2013150.00" << "";
        // (The store holds an item with variants at its lowest variant price.)
        QTest::newRow("variants a cent apart show the item's price") << Adjust([](InventoryItem& i) {
            i.variants = {variantPriced("a", 100.005), variantPriced("b", 100)};
        }) << 2 << "KES 100.00" << "";
        // The second line needs a wholesale price below the unit price and a minimum quantity
        // above one; 80 against 100 from 6 units meets both. The unit "pkt" appears in the tool
        // tip but not in the cell.
        QTest::newRow("wholesale line") << Adjust([](InventoryItem& i) {
            i.unit_price = 100;
            i.wholesale_price = 80;
            i.wholesale_min_qty = 6;
            i.unit = "pkt";
        }) << 2 << "KES 100.00\nW: 80.00 (6+)" << "Wholesale / Carton Rate: KES 80.00 automatically applied at 6+ pkt";
        // 100 is not below 100, so the wholesale line and its tool tip are both left out.
        QTest::newRow("wholesale at the unit price") << Adjust([](InventoryItem& i) {
            i.unit_price = 100;
            i.wholesale_price = 100;
            i.wholesale_min_qty = 6;
        }) << 2 << "KES 100.00" << "";
        // With a minimum of 1 the wholesale price would apply to any whole quantity, so no
        // separate rate is announced even though 80 is below 100.
        QTest::newRow("wholesale from one unit") << Adjust([](InventoryItem& i) {
            i.unit_price = 100;
            i.wholesale_price = 80;
            i.wholesale_min_qty = 1;
        }) << 2 << "KES 100.00" << "";
        // The amount stays 12.50 under its own currency code; nothing is converted to KES.
        QTest::newRow("foreign price as stored") << Adjust([](InventoryItem& i) {
            i.currency = "USD";
            i.unit_price = 12.5;
        }) << 2 << "USD 12.50" << "";
        // Sets every source of a tag at once, which fixes their order and the separators between
        // them. Both variants are priced 0 yet still count towards "2 options". The tool tip adds
        // the SKU to the first line and repeats the tag line.
        QTest::newRow("tags") << Adjust([](InventoryItem& i) {
            i.variants = {variantPriced("a", 0), variantPriced("b", 0)};
            i.track_serials = true;
            i.warranty_months = 12;
            BomComponent part;
            part.component_item_id = "id-battery";
            i.bom_components = {part};
            i.bin_location = "A-3";
            i.sku = "PH-1";
        }) << 0 << "Phone X\n2 options \u00B7 IMEI/SN \u00B7 12m warranty \u00B7 Bundle \u00B7 Bin: A-3"
           << "Phone X  \u2022  SKU: PH-1\n2 options \u00B7 IMEI/SN \u00B7 12m warranty \u00B7 Bundle \u00B7 Bin: A-3";
        QTest::newRow("name tool tip") << Adjust() << 0 << "Phone X" << "Phone X";
        QTest::newRow("barcode tool tip") << Adjust([](InventoryItem& i) { i.barcode = "6001"; }) << 0 << "Phone X"
                                          << "Phone X  \u2022  Barcode: 6001";
        // A fractional quantity keeps its decimals and is followed by the unit: 2.5 with "kg"
        // gives "2.5 kg".
        QTest::newRow("stock") << Adjust([](InventoryItem& i) {
            i.stock_qty = 2.5;
            i.unit = "kg";
        }) << 1 << "2.5 kg" << "";
    }
    void rowTexts()
    {
        QFETCH(Adjust, adjust);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        PosFixture f;
        QVERIFY(f.open());
        // The adjustment is applied to the item made with name and price, so a case can override
        // the 14,500. Being the sole item in the shop, it is row 0 in the checks below.
        f.item("Phone X", 14500, adjust);
        PosPageTestAccess& a = f.a();
        QCOMPARE(a.catalogText(0, column), text);
        QCOMPARE(a.catalogModel()->index(0, column).data(Qt::ToolTipRole).toString(), toolTip);
    }

    // Red at or below the threshold for counted stock; an uncounted item is always green.
    void stockChipColour_data()
    {
        QTest::addColumn<bool>("counted");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<QString>("colour");
        // Stock 0 is well below the threshold of 10, but with counting off the chip stays green.
        // The next case has the same numbers with counting on and turns red.
        QTest::newRow("not counted, none left") << false << 0.0 << 10.0 << "#059669";
        QTest::newRow("none left") << true << 0.0 << 10.0 << "#DC2626";
        // The boundary belongs to the red side: 10 against 10 is red, while 10.5 in the next case
        // is green.
        QTest::newRow("at the threshold") << true << 10.0 << 10.0 << "#DC2626";
        QTest::newRow("above it") << true << 10.5 << 10.0 << "#059669";
    }
    void stockChipColour()
    {
        QFETCH(bool, counted);
        QFETCH(double, stock);
        QFETCH(double, threshold);
        PosFixture f;
        QVERIFY(f.open());
        f.item("Charcoal", 200, [&](InventoryItem& i) {
            i.track_inventory = counted;
            i.stock_qty = stock;
            i.low_stock_threshold = threshold;
        });
        // The chip is read through the delegate's own role, as a value with its colours, so the
        // test needs neither a shown page nor any painting.
        const PaintedChip chip = f.a().catalogModel()->index(0, 1).data(PosCellDelegate::ChipRole).value<PaintedChip>();
        QTEST(chip.colour, "colour");
        // The background has to be the pale tint of the same hue as the text. Choosing the
        // expected tint from chip.colour is sound because QTEST has already compared that colour
        // with the data row and returns on a mismatch.
        QCOMPARE(chip.background, QString(chip.colour == "#DC2626" ? "rgba(239, 68, 68, 0.14)" : "rgba(16, 185, 129, 0.14)"));
    }

    // Enter: a code is scanned; otherwise a single row left is added; two rows do nothing.
    void enterInTheScanField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QString>("fieldAfter");
        // No code equals "maize", but the search leaves one row, and Enter adds it. The field is
        // then emptied, ready for the next scan.
        QTest::newRow("one row left") << "maize" << QStringList{"Maize Flour 2kg x1"} << "";
        QTest::newRow("two rows") << "sugar" << QStringList() << "sugar";
        // As a search text "sug-1" matches both SUG-1 and SUG-12, so two rows remain. Enter still
        // adds Sugar 1kg, because a whole-code match is taken before the number of rows matters.
        QTest::newRow("exact SKU among several rows") << "sug-1" << QStringList{"Sugar 1kg x1"} << "";
        // Blanks around a search are ignored, so this does not narrow the list. Enter adds nothing
        // and leaves the field as typed, just as it does for two rows.
        QTest::newRow("blank") << "   " << QStringList() << "   ";
    }
    void enterInTheScanField()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, cart);
        QFETCH(QString, fieldAfter);
        PosFixture f;
        QVERIFY(f.open());
        f.item("Sugar 1kg", 150, [](InventoryItem& i) { i.sku = "SUG-1"; });
        f.item("Sugar 2kg", 290, [](InventoryItem& i) { i.sku = "SUG-12"; });
        f.item("Maize Flour 2kg", 210);
        PosPageTestAccess& a = f.a();
        // The text goes in before the key press, so the list is already narrowed when Enter
        // decides between a code and a single remaining row.
        a.searchEdit()->setText(text);
        QTest::keyClick(a.searchEdit(), Qt::Key_Return);
        QStringList lines;
        for (const PosCartItem& l : a.cartLines())
            lines << QStringLiteral("%1 x%2").arg(l.item.name).arg(l.qty);
        QCOMPARE(lines, cart);
        QCOMPARE(a.searchEdit()->text(), fieldAfter);
    }

    // The Add button by mouse, a double-click anywhere on a row, and Options opening the picker.
    void addButtonAndDoubleClick()
    {
        PosFixture f;
        QVERIFY(f.open());
        f.item("Bread", 60);
        // Having variants is what turns this row's button from Add into Options: a choice is
        // needed before anything can go into the cart.
        f.item("Shirt", 450, [](InventoryItem& i) { i.variants = {variantPriced("s", 450), variantPriced("l", 520)}; });
        PosPage& page = f.page();
        PosPageTestAccess& a = f.a();
        page.show();
        // Button and cell rectangles come from the view's layout, so the page has to be on screen
        // before they are asked for. Otherwise the clicks could miss their targets.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTableView* table = a.catalogTable();
        QCOMPARE(a.catalogButtons(0).buttons.value(0).text, QStringLiteral(" Add"));
        QCOMPARE(a.catalogButtons(1).buttons.value(0).text, QStringLiteral(" Options"));

        const QRect add = a.catalogDelegate()->buttonRect(a.catalogModel()->index(0, 3), CatalogTableModel::AddButton);
        QVERIFY(!add.isEmpty());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, add.center());
        QCOMPARE(a.cartLines().size(), size_t(1));
        // A double-click as the mouse delivers it: press, release, double-click, release.
        const auto doubleClick = [table](const QPoint& at) {
            QTest::mousePress(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
            QMouseEvent second(QEvent::MouseButtonDblClick, at, table->viewport()->mapToGlobal(at), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, which is why the event can
            // live on the stack. postEvent would need one allocated with new.
            QApplication::sendEvent(table->viewport(), &second);
            QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
        };
        // On the button it is two clicks of the button, not a row double-click too.
        doubleClick(add.center());
        // The single click left a quantity of 1 and the two button clicks add 2, giving 3. Had the
        // row's double-click fired as well, it would be 4. Repeated adds raise the quantity of the
        // existing line.
        QCOMPARE(a.cartLines().front().qty, 3.0);
        // Column 1 is the stock cell, away from the button, so this pair of clicks counts as one
        // row double-click and adds one: 3 becomes 4.
        doubleClick(table->visualRect(a.catalogModel()->index(0, 1)).center());
        QCOMPARE(a.cartLines().front().qty, 4.0);

        // Options: the picker opens; cancelling it adds nothing.
        QString pickerTitle;
        // The answer has to be arranged before the click, because the click does not return until
        // the modal picker has closed. The lambda fills pickerTitle by reference, so that string
        // must outlive the dialog.
        PosFixture::answerNextDialog([&](QWidget* modal) {
            pickerTitle = modal->windowTitle();
            qobject_cast<QDialog*>(modal)->reject();
        });
        const QRect options = a.catalogDelegate()->buttonRect(a.catalogModel()->index(1, 3), CatalogTableModel::AddButton);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, options.center());
        QCOMPARE(pickerTitle, QStringLiteral("Select Variation \u2014 Shirt"));
        // The one line is still Bread; the cancelled picker added no line for Shirt.
        QCOMPARE(a.cartLines().size(), size_t(1));
    }

    // Any number of store changes in one turn of the event loop reload the catalogue once, on the
    // next turn.
    void reloadsAreCoalesced()
    {
        PosFixture f;
        QVERIFY(f.open());
        f.item("Bread", 60);
        PosPageTestAccess& a = f.a();
        // Each reload empties the category list once.
        QSignalSpy reloads(a.categoryCombo()->model(), &QAbstractItemModel::rowsRemoved);
        f.item("Butter", 320); // announces a change itself
        for (int i = 0; i < 999; ++i)
            emit f.store().dataChanged();
        // Butter's own announcement and the 999 emitted here make 1000 changes, yet none reloads
        // from inside the signal. The list on the next line therefore still lacks Butter.
        QCOMPARE(reloads.count(), 0);
        QCOMPARE(a.catalogNames(), QStringList{"Bread"});
        QCoreApplication::processEvents();
        QCOMPARE(reloads.count(), 1);
        QCOMPARE(a.catalogNames(), (QStringList{"Bread", "Butter"}));
        // A second pass would run any reload still waiting in the queue. The count staying at 1
        // shows that the changes were merged and not just spread over several turns.
        QCoreApplication::processEvents();
        QCOMPARE(reloads.count(), 1);
    }

    // A page shown as its own window is closed by its base destructor, after its own lists are
    // gone; its views lay out once more as they hide and must find their models holding nothing.
    void shownPageClosesCleanly()
    {
        PosFixture f;
        QVERIFY(f.open());
        // Zero-padded names, "Item 000" to "Item 299", sort in the order they are made. This many
        // rows gives the view a real list to lose when the page goes.
        for (int i = 0; i < 300; ++i)
            f.item(QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')), 10 + i);
        f.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page()));
        QCOMPARE(f.a().catalogNames().size(), 300);
        // Puts a line in the cart so that its table has a row too. With an empty cart, the row
        // count of 0 expected at the end would prove nothing for that table.
        f.page().addProductToCart(f.a().catalogItems().at(0), nullptr, QString());
        QList<int> rowsWhileHiding;
        // A local class may not contain Q_OBJECT, and this one needs no signals or slots:
        // overriding the virtual eventFilter is enough.
        struct OnHide : QObject
        {
            QList<int>* seen = nullptr;
            bool eventFilter(QObject* watched, QEvent* e) override
            {
                // The cast relies on the filter being installed on the two tables and on nothing
                // else. Returning false lets the event go on to the table as usual.
                if (e->type() == QEvent::Hide)
                    *seen << static_cast<QTableView*>(watched)->model()->rowCount();
                return false;
            }
        } onHide;
        onHide.seen = &rowsWhileHiding;
        f.a().catalogTable()->installEventFilter(&onHide);
        f.a().cartTable()->installEventFilter(&onHide);
        // Destroys the page while the filter and its list, both locals of this test, are still
        // alive to record the last Hide events.
        f.dropPage();
        // Two entries mean that each table was hidden once, and both zeros mean that its model was
        // already empty by then.
        QCOMPARE(rowsWhileHiding, (QList<int>{0, 0}));
    }

    // With the mouse over a row's button as the page closes, the view's destructor sends its
    // viewport's last events when it is a view no longer; the delegate leaves them alone.
    void hoveredPageClosesCleanly()
    {
        PosFixture f;
        QVERIFY(f.open());
        f.item("Bread", 60);
        f.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page()));
        QTableView* table = f.a().catalogTable();
        const QRect add = f.a().catalogDelegate()->buttonRect(f.a().catalogModel()->index(0, 3), CatalogTableModel::AddButton);
        QVERIFY(!add.isEmpty());
        QTest::mouseMove(table->viewport(), add.center());
        // The pointing hand shows that the delegate has taken note of the hover, which is the
        // state this test needs before closing. The macro keeps trying, since the move may take
        // effect a little later.
        QTRY_COMPARE(table->viewport()->cursor().shape(), Qt::PointingHandCursor);
        // Nothing is compared afterwards; the test passes if the page can be destroyed in this
        // state without a crash.
        f.dropPage();
    }

    // A page the window keeps hidden does not reload for every change; it catches up when shown,
    // or when a scan reaches it first.
    void hiddenPageCatchesUp()
    {
        PosFixture f;
        QVERIFY(f.open());
        f.item("Bread", 60);
        // Declared after the fixture and so destroyed before it: the stack takes its page down
        // while the store that page uses still exists.
        QStackedWidget stack;
        stack.addWidget(new QWidget(&stack));
        // A second page, apart from the fixture's own, because it has to live inside a stack that
        // can hide it. The stack is its parent and deletes it.
        auto* page = new PosPage(&f.whole(), nullptr, nullptr, nullptr, nullptr, &stack);
        stack.addWidget(page);
        stack.setCurrentIndex(0);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        PosPageTestAccess a(*page);
        // The page has never been shown, yet it lists Bread: it loads once when it is made, and it
        // is later changes that wait.
        QCOMPARE(a.catalogNames(), QStringList{"Bread"});

        f.item("Butter", 320, [](InventoryItem& i) { i.barcode = "6001"; });
        QCoreApplication::processEvents();
        QCOMPARE(a.catalogNames(), QStringList{"Bread"});
        // The scanned code belongs to Butter, which the list did not yet hold, so the page has to
        // catch up before it can look the code up.
        QVERIFY(page->handleScannedCode("6001"));
        QCOMPARE(a.cartLines().size(), size_t(1));

        f.item("Milk", 65);
        QCoreApplication::processEvents();
        // Bread and Butter, the latter brought in by the scan. Milk came afterwards and waits, so
        // catching up once does not make a hidden page follow later changes.
        QCOMPARE(a.catalogNames().size(), 2);
        stack.setCurrentWidget(page);
        // No events are processed after the switch, so the reload has to happen while the page is
        // being shown, not on a later turn.
        QCOMPARE(a.catalogNames(), (QStringList{"Bread", "Butter", "Milk"}));
    }

    // The chosen category and sales rep survive a reload while they still exist; the active
    // operator is the rep at start.
    void choicesSurviveReloads()
    {
        PosFixture f;
        QVERIFY(f.open());
        categoriesOfTheShop(f);
        StaffMember jane, otieno;
        jane.id = "s-jane";
        jane.tenant_id = PosFixture::kTenant;
        jane.name = "Jane Mwangi";
        jane.commission_rate = 5;
        otieno.id = "s-otieno";
        otieno.tenant_id = PosFixture::kTenant;
        otieno.name = "Otieno";
        // Copied after the tenant is set, so it differs from Otieno in id, name and status alone.
        // Being on leave is then the reason it is missing from the list of reps.
        StaffMember away = otieno;
        away.id = "s-away";
        away.name = "Away";
        away.status = "on_leave";
        for (const StaffMember& m : {jane, otieno, away})
            QVERIFY(f.store().upsertStaffMember(m, false));
        // Set before the combo is read, so that the starting choice is Otieno, the third entry,
        // and not the default at index 0.
        f.store().setActiveOperatorStaffId("s-otieno");
        PosPageTestAccess& a = f.a();
        QStringList reps;
        for (int i = 0; i < a.salesRepCombo()->count(); ++i)
            reps << a.salesRepCombo()->itemText(i);
        // A commission rate is shown with one decimal, 5 as "(5.0%)", and left out for Otieno, who
        // was given none.
        QCOMPARE(reps, (QStringList{"Rep: Counter / Default", "Rep: Jane Mwangi (5.0%)", "Rep: Otieno"}));
        QCOMPARE(a.salesRepCombo()->currentData().toString(), QStringLiteral("s-otieno"));

        // Index 1 is Jane, who is not the active operator. If a reload went back to the operator
        // instead of keeping the choice, the rep would be Otieno again.
        a.salesRepCombo()->setCurrentIndex(1);
        a.categoryCombo()->setCurrentIndex(a.categoryCombo()->findData("c-sodas"));
        // Called directly, so the result can be checked at once without waiting for a queued
        // reload.
        f.page().reloadCatalog();
        QCOMPARE(a.salesRepCombo()->currentData().toString(), QStringLiteral("s-jane"));
        QCOMPARE(a.categoryCombo()->currentData().toString(), QStringLiteral("c-sodas"));
        QCOMPARE(a.catalogNames(), (QStringList{"Cola", "Cola Zero"}));

        // Jane is still stored, but an inactive member is no longer offered, so the choice falls
        // back to the first entry. It does not move to Otieno, although he is still the active
        // operator.
        jane.status = "inactive";
        QVERIFY(f.store().upsertStaffMember(jane, false));
        QVERIFY(f.store().deleteCategory(PosFixture::kTenant, "c-sodas", false));
        f.page().reloadCatalog();
        QCOMPARE(a.salesRepCombo()->currentIndex(), 0);
        QCOMPARE(a.categoryCombo()->currentIndex(), 0);
        // With the category gone the filter returns to the whole catalogue: all five items,
        // including Cola, whose own category was the one deleted.
        QCOMPARE(a.catalogNames().size(), 5);
    }
};

ZUVENIKA_TEST_MAIN(TstPosCatalog)
#include "tst_poscatalog.moc"
