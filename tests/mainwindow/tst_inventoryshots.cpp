// The products-and-stock page and its category manager as a user sees them, in the window at its
// own size and at 1366 x 768: no shown button, list box or label cut short. The pictures are
// saved when ZUVENIKA_SHOTS_OUT names a folder, for a person to look at.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ShotsOut.h"
#include "WindowFixture.h"

#include "RawSqlite.h"
#include "core/Clock.h"
#include "mainwindow/MainWindow.h"
#include "pages/inventory/BarcodeStudioDialog.h"
#include "pages/inventory/CategoryManagerDialog.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/ItemEditorDialog.h"
#include "pages/inventory/SerialWarrantyDialog.h"
#include "store/VaultCore.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "ui/UiKit.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QPainter>
#include <QtTest/QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Returns the category with its new id, which the caller needs to file items or child categories
// under it. The id is made here, so a parent has to be added before its children, as Beverages is
// before Soft Drinks.
Category addCategory(VaultCore& db, const QString& name, const QString& parent, const QString& colour)
{
    Category c;
    c.id = VaultCore::newUuid();
    c.tenant_id = WindowFixture::kTenantId;
    c.name = name;
    c.parent_id = parent;
    c.color = colour;
    db.upsertCategory(c, false);
    return c;
}

// The defaults go in first, then adjust, then the store, so adjust can override each of them or
// copy the finished item out. It runs before this returns, which lets the callers' lambdas capture
// locals by reference. An empty function would throw here, so pass a lambda even if it changes
// little.
void addItem(VaultCore& db, const QString& name, double stock, double price,
             const std::function<void(InventoryItem&)>& adjust)
{
    InventoryItem it;
    it.id = VaultCore::newUuid();
    it.tenant_id = WindowFixture::kTenantId;
    it.name = name;
    it.stock_qty = stock;
    it.unit_price = price;
    // With this threshold the sugar (3 in stock) and the phone (7) count as low, while the yoghurt
    // (12) does not.
    it.low_stock_threshold = 10;
    adjust(it);
    db.upsertInventoryItem(it, false);
}

// A shop's shelf: expiring, expired, low, wholesale, variant, serial, recipe and foreign-priced
// items in a small category tree.
void stockTheInventoryShop(VaultCore& db)
{
    const QString today = Clock::today().toString(Qt::ISODate);
    const Category dairy = addCategory(db, "Dairy", {}, "#0EA5E9");
    const Category drinks = addCategory(db, "Beverages", {}, "#10B981");
    const Category soda = addCategory(db, "Soft Drinks", drinks.id, "#E11D48");
    const Category phones = addCategory(db, "Electronics", {}, "#8B5CF6");
    addItem(db, "Brookside Fresh Milk 500ml", 48, 65, [&](InventoryItem& it) {
        it.category_id = dairy.id;
        it.sku = "BRK-500";
        it.barcode = "6161100100011";
        it.batch_number = "LOT-2291";
        // Counted from today, so the milk stays four days short of its expiry, and the yoghurt
        // below two days past it, whatever day the test runs.
        it.expiry_date = Clock::today().addDays(4).toString(Qt::ISODate);
        it.bin_location = "A-01";
    });
    addItem(db, "Natural Yoghurt 250ml", 12, 90, [&](InventoryItem& it) {
        it.category_id = dairy.id;
        it.sku = "YOG-250";
        it.expiry_date = Clock::today().addDays(-2).toString(Qt::ISODate);
    });
    addItem(db, "Coca-Cola 500ml", 240, 80, [&](InventoryItem& it) {
        it.category_id = soda.id;
        it.sku = "COKE-500";
        it.barcode = "5449000000996";
        it.wholesale_price = 68;
        it.wholesale_min_qty = 24;
    });
    addItem(db, "Sugar 2kg", 3, 420, [&](InventoryItem& it) {
        it.sku = "SUG-2KG";
        it.unit = "bag";
        it.batch_number = "B-" + today;
    });
    // The shirt itself holds no stock; its variants hold 6 + 2 + 9 + 1 = 18. catalogToolsAsShown()
    // finds it as the item that has variants.
    addItem(db, "Cotton T-Shirt", 0, 850, [&](InventoryItem& it) {
        // The loop needs four tuples of one type. The names decay to const char* although their
        // lengths differ, and the figures are written as 850.0 rather than 850 because a single
        // int would make a different type and stop the compile.
        for (const auto& [size, price, stock] : {std::tuple{"Small", 850.0, 6.0}, std::tuple{"Medium", 900.0, 2.0},
                                                 std::tuple{"Large", 950.0, 9.0}, std::tuple{"XL", 990.0, 1.0}}) {
            ProductVariant v;
            v.name = size;
            // "Small" becomes TSH-SMALL and "XL" becomes TSH-XL.
            v.sku = QStringLiteral("TSH-%1").arg(size).toUpper();
            v.unit_price = price;
            v.stock_qty = stock;
            it.variants << v;
        }
    });
    addItem(db, "Smartphone A15 128GB", 7, 21500, [&](InventoryItem& it) {
        it.category_id = phones.id;
        it.sku = "A15-128";
        // catalogToolsAsShown() looks for the phone by this flag, and no other item on the shelf
        // sets it.
        it.track_serials = true;
        it.warranty_months = 12;
    });
    addItem(db, "Breakfast Hamper", 15, 2450, [&](InventoryItem& it) {
        it.track_inventory = false;
        // Three blank components, given the ids part-0 to part-2 below. No item on this shelf has
        // such an id, so the recipe has a length but no stocked parts behind it.
        it.bom_components << BomComponent{} << BomComponent{} << BomComponent{};
        for (int i = 0; i < 3; ++i)
            it.bom_components[i].component_item_id = QStringLiteral("part-%1").arg(i);
    });
    // Priced in shillings of another country with no rate held: the stock value shows each
    // currency's own figure.
    addItem(db, "Matoke Bunch", 20, 5400, [&](InventoryItem& it) { it.currency = "UGX"; });
}

} // namespace

// Each data row builds its own shop, window or dialog, so rows share nothing but the application
// object and its theme.
class TstInventoryShots : public QObject
{
    Q_OBJECT

private slots:
    // Row names double as picture names, so they must stay unique and usable in a file name. A row
    // with reachable false expects the switch to the page to be refused, not just a page with less
    // on it.
    void pageAsShown_data()
    {
        QTest::addColumn<QString>("role"); // empty: the owner
        QTest::addColumn<bool>("stocked");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("reachable"); // the role sees the page
        QTest::addColumn<bool>("dark");
        // An empty size: pageAsShown() tests isEmpty() and then leaves the window alone.
        const QSize own(0, 0); // the window's own size
        const QSize laptop(1366, 768);
        QTest::newRow("owner") << QString() << true << own << true << false;
        QTest::newRow("owner-1366") << QString() << true << laptop << true << false;
        // The cashier's stock menu is locked: the window stays where it was.
        QTest::newRow("cashier") << "Cashier" << true << own << false << false;
        QTest::newRow("cashier-1366") << "Cashier" << true << laptop << false << false;
        // View-only stock: no actions, no Add Product.
        QTest::newRow("auditor") << "Read-Only Auditor" << true << own << true << false;
        QTest::newRow("auditor-1366") << "Read-Only Auditor" << true << laptop << true << false;
        QTest::newRow("owner-dark") << QString() << true << own << true << true;
        QTest::newRow("new-shop") << QString() << false << own << true << false;
        QTest::newRow("new-shop-1366") << QString() << false << laptop << true << false;
    }
    // The shop is stocked first, handed to the role second, and the window is built last, so the
    // window starts with both the goods and the rights in place. A refused role is checked as
    // closely as an allowed one, only on the whole window instead of the page.
    void pageAsShown()
    {
        QFETCH(QString, role);
        QFETCH(bool, stocked);
        QFETCH(QSize, size);
        QFETCH(bool, reachable);
        QFETCH(bool, dark);
        // The theme belongs to the application, not the window, so each row sets its own and does
        // not depend on how the row before it ended.
        Theme::apply(*qApp, dark);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        if (stocked)
            stockTheInventoryShop(f.store());
        if (!role.isEmpty())
            QVERIFY(!f.handTo(QStringLiteral("Brian Otieno"), role).isEmpty());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        if (!size.isEmpty())
            w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The return value is compared with the expectation, so a role that should be kept out
        // fails the row if it gets in, and the other way round.
        QCOMPARE(w.switchToPage("inventory"), reachable);
        QTest::qWait(400); // the page fade settles
        InventoryPage* page = a.inventoryPage();
        // The page object exists for a refused role too; it is just not visible.
        QCOMPARE(page->isVisible(), reachable);
        // Saved ahead of the layout checks, so a row that fails them still leaves its picture to
        // look at.
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("inventory-%1.png").arg(QTest::currentDataTag())));
        // When the page is refused, the check covers whatever the window shows in its place.
        QCOMPARE(firstCutControl(reachable ? static_cast<QWidget*>(page) : &w), QString());
        // A horizontal scroll bar with a maximum of 0 has nowhere to go, which means the content
        // is no wider than its viewport.
        if (reachable) // nothing wider than the page's room: no card or button pushed past its right edge
            for (QScrollArea* scroll : page->findChildren<QScrollArea*>())
                QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        // Back to light for whatever runs next in this process.
        Theme::apply(*qApp, false);
    }

    void categoryManagerAsShown_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::newRow("manager") << true;
        QTest::newRow("view-only") << false;
    }
    // The dialog is opened on its own, with the right to edit passed straight in, so no role or
    // main window is involved. The stocked shop gives it four categories, one of them nested.
    void categoryManagerAsShown()
    {
        QFETCH(bool, canEdit);
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        stockTheInventoryShop(f.store());
        CategoryManagerDialog dialog(&f.whole(), canEdit);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(100);
        // It fits a 1366 x 768 screen at its own size.
        QVERIFY(dialog.width() <= 1366 && dialog.height() <= 768);
        QCOMPARE(firstCutControl(&dialog), QString());
        QVERIFY(saveShotIfAsked(grabAsShown(&dialog),
                                QStringLiteral("category-manager-%1.png").arg(QTest::currentDataTag())));
    }

    // Two kinds of item on two screens. The size is tested with isValid() here, so the empty case
    // must be QSize(), which is -1 x -1; a QSize(0, 0) counts as valid and would be handed to the
    // dialog as a screen.
    void itemEditorAsShown_data()
    {
        QTest::addColumn<bool>("full"); // picture, variants and recipe; else a new item in a new shop
        QTest::addColumn<QSize>("screen"); // empty: the dialog at its own size
        QTest::newRow("new-item") << false << QSize();
        QTest::newRow("new-item-1366") << false << QSize(1366, 768);
        QTest::newRow("full-item") << true << QSize();
        QTest::newRow("full-item-1366") << true << QSize(1366, 768);
    }
    // A full row stores an item and opens the editor on a copy of it; otherwise the editor gets a
    // null item and starts a new one. The item is declared before the dialog, so it outlives the
    // dialog that was given its address.
    void itemEditorAsShown()
    {
        QFETCH(bool, full);
        QFETCH(QSize, screen);
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        InventoryItem item;
        if (full) {
            stockTheInventoryShop(f.store());
            // A dark block on amber, centred: 100 pixels are left at each side and 60 above and
            // below, so a crop or a stretch would show in the picture.
            QImage photo(400, 300, QImage::Format_RGB32);
            photo.fill(QColor("#F59E0B"));
            // The painter is a temporary that ends with this statement, so nothing is still
            // painting on the photo when it is encoded below.
            QPainter(&photo).fillRect(100, 60, 200, 180, QColor("#1E293B"));
            addItem(f.store(), "Chapati Combo", 0, 180, [&](InventoryItem& it) {
                it.sku = "CHP-01";
                it.image_data = UiKit::encodeProductImage(photo);
                // Both lists are filled by position, so they depend on the order in which
                // ProductVariant and BomComponent take their values.
                it.variants = {ProductVariant{"v-s", "Single", "CHP-01-S", "6161234567890", 60, 0, 0, 35, 40},
                               ProductVariant{"v-d", "Double Pack", "CHP-01-D", "6161234567906", 110, 0, 0, 65, 12}};
                it.bom_components = {BomComponent{"x", "Wheat Flour 2kg", 0.25, 0}, BomComponent{"y", "Cooking Oil", 0.05, 0}};
                // Copied last, once every field is set. addItem() has already given the item its
                // id and tenant, so the editor opens on the same record that goes into the store.
                item = it;
            });
        }
        ItemEditorDialog dialog(&f.whole(), full ? &item : nullptr, {});
        // Tells the dialog which screen to fit, so the laptop case can be tested on a display of
        // another size.
        if (screen.isValid())
            dialog.fitInto(screen); // a laptop's screen

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(100);
        // A laptop row is held to 1366 x 768; the others to the room the current screen leaves
        // free for windows. On failure the message gives the size the dialog took.
        const QSize room = screen.isValid() ? screen : dialog.screen()->availableGeometry().size();
        QVERIFY2(dialog.width() <= room.width() && dialog.height() <= room.height(),
                 qPrintable(QString("%1 x %2").arg(dialog.width()).arg(dialog.height())));
        QCOMPARE(firstCutControl(&dialog), QString());
        QCOMPARE(firstControlPastItsParent(&dialog), QString()); // the form and its scroll bar inside the dialog
        QVERIFY(saveShotIfAsked(grabAsShown(&dialog), QStringLiteral("item-editor-%1.png").arg(QTest::currentDataTag())));
    }

    // The label studio and the serial ledger at their own size and filling a laptop's screen.
    void catalogToolsAsShown_data()
    {
        QTest::addColumn<bool>("studio");
        QTest::addColumn<QSize>("screen"); // empty: the dialog at its own size
        QTest::newRow("label-studio") << true << QSize();
        QTest::newRow("label-studio-1366") << true << QSize(1366, 768);
        QTest::newRow("serial-ledger") << false << QSize();
        QTest::newRow("serial-ledger-1366") << false << QSize(1366, 768);
    }
    // Both tools are driven through one QDialog pointer, so the checks after the set-up are
    // shared. The studio gets the label rows of the whole shelf and the shirt's id; the ledger
    // gets the phone and three registered units.
    void catalogToolsAsShown()
    {
        QFETCH(bool, studio);
        QFETCH(QSize, screen);
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        stockTheInventoryShop(f.store());
        // The list has to outlive the dialog: phone and shirt are iterators into it, and the
        // ledger is given the address of an entry. It is const, so reading it cannot detach and
        // move the entries.
        const QList<InventoryItem> items = f.store().getInventoryItems(WindowFixture::kTenantId, true);
        const auto phone = std::find_if(items.begin(), items.end(), [](const InventoryItem& it) { return it.track_serials; });
        QVERIFY(phone != items.end());
        std::unique_ptr<QDialog> dialog;
        if (studio) {
            const auto shirt = std::find_if(items.begin(), items.end(),
                                            [](const InventoryItem& it) { return !it.variants.isEmpty(); });
            dialog = std::make_unique<BarcodeStudioDialog>(BarcodeStudioDialog::labelRows(items), shirt->id,
                                                           f.store().tenantConfig().name, nullptr);
        } else {
            // Three serial numbers go in, and all three must be reported as registered.
            QCOMPARE(f.store().registerSerialUnits({}, phone->id, {},
                                                   {"356938035643809", "356938035643817", "SN-A15-0093"}, 12, false),
                     3);
            // Written straight to the database file, which turns one unit into a sold one without
            // ringing up a sale. The warranty ends a year after the sale, in line with the 12
            // months registered above. It comes before the dialog is built, so the ledger opens on
            // one sold unit and two unsold.
            RawSqlite(f.store().databasePath())
                .exec("UPDATE product_serials SET status = 'sold', sold_doc_number = 'RCP-000184', sold_at = "
                      "'2026-02-02T10:15:00Z', warranty_expires_at = '2027-02-02' WHERE serial_number = "
                      "'356938035643817';");
            dialog = std::make_unique<SerialWarrantyDialog>(&f.whole(), &*phone);
        }
        // Here the dialog is made to fill the screen, where the item editor's test lets the dialog
        // choose its size within it.
        if (screen.isValid())
            dialog->resize(screen);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::qWait(100);
        // The laptop limit holds for the rows at the dialog's own size as well.
        QVERIFY(dialog->width() <= 1366 && dialog->height() <= 768);
        QVERIFY(saveShotIfAsked(grabAsShown(dialog.get()), QStringLiteral("%1.png").arg(QTest::currentDataTag())));
        QCOMPARE(firstCutControl(dialog.get()), QString());
    }

    // The open Tools menu over the page: on the screen (it scrolls), no entry cut short.
    void toolsMenuAsShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("tools-menu") << QSize();
        QTest::newRow("tools-menu-1366") << QSize(1366, 768);
    }
    // The menu is opened with popup(), which returns at once, where exec() would hold the test
    // until the menu closed. It is then measured against the screen, each entry against its text,
    // and the picture is put together last.
    void toolsMenuAsShown()
    {
        QFETCH(QSize, size);
        Theme::apply(*qApp, false);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        // Checked in: a start-up check-in coming late, on a busy machine, would close the menu.
        QVERIFY(f.checkedInToday());
        stockTheInventoryShop(f.store());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        if (!size.isEmpty())
            w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("inventory"));
        QTest::qWait(400);
        QPushButton* tools = nullptr;
        // The label starts with two spaces, and the comparison is exact, so it has to carry them
        // too.
        for (QPushButton* b : a.inventoryPage()->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("  Tools"))
                tools = b;
        QVERIFY(tools && tools->menu());
        QMenu* menu = tools->menu();
        // The point below the button's lower left corner, in screen coordinates, which is what
        // popup() expects.
        menu->popup(tools->mapToGlobal(QPoint(0, tools->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::qWait(100);
        // Only a real display places the menu as a user sees it; offscreen it is not kept on the screen.
        const QRect screenRect = menu->screen()->availableGeometry();
        const bool onDisplay = QGuiApplication::platformName() == QLatin1String("xcb");
        // On other platforms this passes without judging the place. On a display the wanted width
        // is checked as well, because a menu squeezed to the screen would lie inside it and still
        // be too narrow for its entries.
        QVERIFY2(!onDisplay || (screenRect.contains(menu->geometry()) && menu->sizeHint().width() <= screenRect.width()),
                 qPrintable(QString("%1,%2 %3x%4").arg(menu->x()).arg(menu->y()).arg(menu->width()).arg(menu->height())));
        // Hidden entries and separators have no text to cut. iconText() leaves out the ampersand
        // that marks a shortcut letter; it is not drawn, and counting it would ask for too much
        // width.
        for (QAction* entry : menu->actions())
            if (entry->isVisible() && !entry->isSeparator())
                QVERIFY2(menu->actionGeometry(entry).width() >= menu->fontMetrics().horizontalAdvance(entry->iconText()),
                         qPrintable(entry->text()));
        QImage shot = grabAsShown(&w);
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            // The painter has a block of its own, so it is finished with the picture before the
            // picture is saved. The menu's position is on the screen and is mapped into the window
            // to land where it opened.
            QPainter paint(&shot); // offscreen: the menu is a window of its own
            paint.drawImage(w.mapFromGlobal(menu->pos()), menu->grab().toImage());
        }
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("%1.png").arg(QTest::currentDataTag())));
        // popup() leaves the menu open, so it is closed by hand before the window goes.
        menu->hide();
    }
};

ZUVENIKA_TEST_MAIN(TstInventoryShots)
#include "tst_inventoryshots.moc"
