// As a newcomer would, with mouse and keys only: the owner of a new shop opens Products & Stock,
// adds a product in the item editor (name, price, opening stock, a generated barcode), then sells
// one at the point of sale with F9 and Enter: the stock follows, the opening stock and the sale
// are both on record, and the receipt names the product.
#include "TestRegistry.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "RawPrinterListener.h"
#include "ToastReader.h"
#include "UserInput.h"
#include "WindowFixture.h"
#include "../pages/inventory/ItemEditorDialogTestAccess.h"

#include "core/BarcodeGenerator.h"
#include "mainwindow/MainWindow.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "ui/widgets/SidebarNavItem.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Compares trimmed text, since a label may carry leading spaces, and skips hidden buttons. Returns
// the first match, or null when there is none yet, which lets a caller poll until a page has
// finished showing.
QPushButton* buttonWithText(QWidget* root, const QString& text)
{
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->text().trimmed() == text && b->isVisible())
            return b;
    return nullptr;
}

} // namespace

class TstItemRoad : public QObject
{
    Q_OBJECT

private slots:
    // One continuous journey: the barcode made in the editor is what is typed at the till, and the
    // stock, receipt and audit checks at the end build on both halves. A failed step ends it
    // there.
    void addAnItemThenSellIt()
    {
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        VaultDatabase& db = f.whole();
        RawPrinterListener printer;
        // The printer listens before its address is read, and the address is stored before the
        // window is built, so the sale at the end finds a printer to send its receipt to.
        QVERIFY(printer.listenOn());
        HardwareRoleConfig hardware;
        hardware.receipt_printer_uri = printer.uri();
        QVERIFY(db.setSecret("pos_hardware_config", hardware.toStoredJson()));

        MainWindow w(&db, nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        // Active, not merely exposed: the keys typed later need a window that holds the focus.
        QVERIFY(QTest::qWaitForWindowActive(&w));

        clickOn(a.navItemsByKey().value("inventory"));
        QCOMPARE(a.currentPageKey(), QStringLiteral("inventory"));
        QPushButton* add = nullptr;
        // The assignment sits inside the polled expression, so the button is looked up afresh on
        // each try.
        QTRY_VERIFY((add = buttonWithText(a.inventoryPage(), QStringLiteral("Add Product")))); // the page fades in
        QString barcode;
        bool typed = false;
        // Armed before the click on Add Product, because that click does not return until the
        // editor has closed. The barcode and the typed flag are kept outside the callback so they
        // can be checked afterwards.
        whenModalShows<ItemEditorDialog>([&](ItemEditorDialog* d) {
            ItemEditorDialogTestAccess e(*d);
            typeInto(e.name(), QStringLiteral("Maziwa Fresh 500ml"));
            typeInto(e.price(), QStringLiteral("60"));
            typeInto(e.cost(), QStringLiteral("45"));
            typeInto(e.stock(), QStringLiteral("24"));
            clickOn(buttonWithText(d, QStringLiteral("Auto")));
            // The field is known by its placeholder, and read only after Auto has filled it.
            for (QLineEdit* l : d->findChildren<QLineEdit*>())
                if (l->placeholderText() == QLatin1String("Scan or type barcode"))
                    barcode = l->text();
            // Read before saving, while the dialog still stands. It stays false if the editor
            // never opened or a key went astray.
            typed = e.name()->text() == QLatin1String("Maziwa Fresh 500ml");
            clickOn(buttonWithText(d, QStringLiteral("Save Product")));
            if (d->isVisible()) // a refused save: end the test rather than wait on the dialog
                d->reject();
        });
        clickOn(add);
        QVERIFY(typed);
        // The window manager hands the focus back once the dialog is gone.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(barcode.size(), 13);
        // The thirteenth digit must follow from the first twelve. For 544900000099, weights of 1
        // and 3 in turn add up to 84, and 6 more reach the next ten, so the full code is
        // 5449000000996.
        QCOMPARE(BarcodeGenerator::ean13CheckDigit(barcode.left(12)), barcode.right(1).toInt());
        QVERIFY(toastTextsOn(&w).contains(QStringLiteral("Product added")));

        const QList<InventoryItem> items = db.getInventoryItems(WindowFixture::kTenantId, false);
        // The shop was empty, so a count of one makes first() the product just typed in.
        QCOMPARE(items.size(), 1);
        const InventoryItem milk = items.first();
        QCOMPARE(milk.name, QStringLiteral("Maziwa Fresh 500ml"));
        QCOMPARE(milk.unit_price, 60.0);
        QCOMPARE(milk.cost_price, 45.0);
        QCOMPARE(milk.stock_qty, 24.0);
        QCOMPARE(milk.barcode, barcode);
        // Nobody typed a unit; this is the one the editor fills in itself.
        QCOMPARE(milk.unit, QStringLiteral("pcs"));

        clickOn(a.navItemsByKey().value("pos"));
        QCOMPARE(a.currentPageKey(), QStringLiteral("pos"));
        QLineEdit* scan = posScanField(a.posPage());
        QVERIFY(scan);
        typeInto(scan, barcode);
        // The code followed by Return, as a barcode scanner would send it.
        QTest::keyClick(scan, Qt::Key_Return, Qt::NoModifier, kTypingDelayMs);
        // Tax goes on top of the price: an untaxed item stays at 60, and at a rate of 16, for
        // example, it would be 60 x 1.16 = 69.60. Taking the rate from the stored item keeps the
        // test free of a fixed one.
        const double total = milk.unit_price * (milk.is_taxable ? 1.0 + milk.tax_rate / 100.0 : 1.0);
        // Polled, as the cart may fill a moment after the key press.
        QTRY_COMPARE(a.posPage()->currentCartGrandTotal(), total);
        payCashWithF9(&w);

        // Waits up to ten seconds for the receipt to reach the listening printer.
        QVERIFY(printer.waitForJobs(1, 10000));
        QVERIFY(printer.jobs().first().contains("Maziwa Fresh 500ml"));
        InventoryItem after;
        QVERIFY(db.findInventoryItem(WindowFixture::kTenantId, milk.id, &after));
        // 24 at opening less the one sold.
        QCOMPARE(after.stock_qty, 23.0);
        QList<FinancialDocument> sales;
        // Other kinds of document do not count here; exactly one receipt must exist.
        for (const FinancialDocument& d : db.getDocuments(WindowFixture::kTenantId, QString()))
            if (d.doc_type == QLatin1String("receipt"))
                sales << d;
        QCOMPARE(sales.size(), 1);
        QCOMPARE(sales.first().status, QStringLiteral("paid"));
        QCOMPARE(sales.first().grand_total, total);
        QCOMPARE(sales.first().line_items.size(), 1);
        QCOMPARE(sales.first().line_items.first().name, milk.name);
        QCOMPARE(sales.first().line_items.first().quantity, 1.0);
        QStringList stockEvents;
        for (const SecurityAuditEvent& e : db.getSecurityAuditLog(WindowFixture::kTenantId, 50))
            if (e.event_type == QLatin1String("stock_adjust"))
                stockEvents << e.summary;
        // The whole list is compared, so the opening stock must be logged once, and the sale must
        // not add a manual adjustment of its own.
        QCOMPARE(stockEvents,
                 QStringList{"Manual stock adjustment on 'Maziwa Fresh 500ml': +24.00 (from 0.00 to 24.00 pcs)"});
    }
};

ZUVENIKA_TEST_MAIN(TstItemRoad)
#include "tst_itemroad.moc"
