// Scanned codes: dropped while the screen is locked, turned into a capture for the open dialog
// while a modal dialog shows (never reaching the cart), otherwise handed to the point of sale,
// which the window switches to when the operator may see it, and which rings the item up or
// refuses it by the operator's own checkout right.
#include "TestRegistry.h"
#include "HardwareManagerTestAccess.h"
#include "MainWindowTestAccess.h"
#include "RecordBuilders.h"
#include "WindowFixture.h"
#include "WizardWatch.h"

#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "mainwindow/MainWindow.h"
#include "services/hardware/HardwareManager.h"
#include "store/engine/CryptoVault.h"
#include "store/sales/PosCartItem.h"
#include "ui/overlays/LockOverlay.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

enum class Scanner { Free, Locked, ModalDialog };

// What a scan led to: the capture's notice and what it put on the clipboard (the main value the
// parser found in the code), and what the point of sale made of the code: the lines of its cart
// (as its cart draft holds them) or its refusal.
QStringList scanOutcome(VaultCore& db, QWidget* window, const QString& clipboardBefore)
{
    QStringList out;
    QString name, phone, method;
    for (const PosCartItem& line : db.loadPosCartDraft(&name, &phone, &method))
        out << QStringLiteral("cart: %1 x%2").arg(line.item.name).arg(line.qty);
    for (const QString& text : WindowFixture::toastTexts(window)) {
        if (text == QLatin1String("View-only access"))
            out << QStringLiteral("refused: ") + text;
        if (text.startsWith(QLatin1String("Rovez Capture")))
            out << QStringLiteral("notice: ") + text;
        if (text.startsWith(QLatin1String("No product has the code")))
            out << QStringLiteral("warning: ") + text;
    }
    const QString clipboard = QApplication::clipboard()->text();
    if (clipboard != clipboardBefore)
        out << QStringLiteral("clipboard: ") + clipboard;
    return out;
}

// The shop's two products the scans name.
bool stockTheScanningShop(VaultCore& db)
{
    InventoryItem sugar = makeItem(WindowFixture::kTenantId, QString(), QStringLiteral("Sugar 1kg"), 40, 180);
    sugar.barcode = QStringLiteral("5012345678900");
    InventoryItem milk = makeItem(WindowFixture::kTenantId, QString(), QStringLiteral("Milk 500ml"), 40, 65);
    milk.sku = QStringLiteral("6161");
    return db.upsertInventoryItem(sugar, false) && db.upsertInventoryItem(milk, false);
}

} // namespace

class TstScanRouting : public QObject
{
    Q_OBJECT

    WizardWatch wizardWatch; // a new shop's wizard shows at start-up: closed as Escape closes it

private slots:
    void scanIsRouted_data()
    {
        QTest::addColumn<int>("scanner");
        QTest::addColumn<QString>("role"); // empty: the owner
        QTest::addColumn<QString>("startPage");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page"); // the page on show afterwards
        QTest::addColumn<QStringList>("outcome");

        // A scan behind a dialog fills nothing of this empty dialog: its kind shows in the notice, and
        // the value the parser read from it goes to the clipboard.
        const auto captured = [](const QString& kind, const QString& value) {
            return QStringList{QStringLiteral("notice: Rovez Capture Received (%1)").arg(kind.toUpper()),
                               QStringLiteral("clipboard: ") + value};
        };
        QTest::newRow("locked screen") << int(Scanner::Locked) << "" << "customers" << "5012345678900"
                                       << "customers" << QStringList();
        QTest::newRow("dialog, passport zone") << int(Scanner::ModalDialog) << "" << "customers"
                                               << "P<KENOTIENO<<BRIAN" << "customers"
                                               << captured("id_card", "P<KENOTIENO<<BRIAN");
        QTest::newRow("dialog, ID text") << int(Scanner::ModalDialog) << "" << "customers" << "ID 23456789"
                                         << "customers" << captured("id_card", "23456789");
        // "ID" is matched in capitals only; and a scanned plate becomes a plate capture.
        QTest::newRow("dialog, lower-case id") << int(Scanner::ModalDialog) << "" << "customers" << "id 77"
                                               << "customers" << captured("barcode", "id 77");
        QTest::newRow("dialog, plate") << int(Scanner::ModalDialog) << "" << "customers" << "KDA123A"
                                       << "customers" << captured("plate", "KDA 123A");
        QTest::newRow("dialog, product barcode") << int(Scanner::ModalDialog) << "Cashier" << "pos"
                                                 << "5012345678900" << "pos"
                                                 << captured("barcode", "5012345678900");
        QTest::newRow("owner on customers") << int(Scanner::Free) << "" << "customers" << "5012345678900" << "pos"
                                            << QStringList{"cart: Sugar 1kg x1"};
        QTest::newRow("cashier on documents") << int(Scanner::Free) << "Cashier" << "documents" << "6161"
                                              << "pos" << QStringList{"cart: Milk 500ml x1"};
        QTest::newRow("already on the point of sale") << int(Scanner::Free) << "Cashier" << "pos" << "6161" << "pos"
                                                      << QStringList{"cart: Milk 500ml x1"};
        QTest::newRow("a code nobody has") << int(Scanner::Free) << "Cashier" << "pos" << "6169999999999" << "pos"
                                           << QStringList{"warning: No product has the code 6169999999999."};
        // Without the point of sale the page stays; the point of sale applies its own rules.
        QTest::newRow("role without the point of sale") << int(Scanner::Free) << "Storekeeper" << "inventory"
                                                        << "6161" << "inventory"
                                                        << QStringList{"refused: View-only access"};
    }
    void scanIsRouted()
    {
        QFETCH(int, scanner);
        QFETCH(QString, role);
        QFETCH(QString, startPage);
        QFETCH(QString, code);
        QFETCH(QString, page);
        QFETCH(QStringList, outcome);
        WindowFixture f;
        QVERIFY(f.openAsOwner());
        QVERIFY(stockTheScanningShop(f.store()));
        if (!role.isEmpty())
            QVERIFY(!f.handTo("Brian Otieno", role).isEmpty());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage(startPage));

        QDialog dialog(&w);
        if (scanner == int(Scanner::ModalDialog)) {
            dialog.setModal(true);
            dialog.show();
            QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
        } else if (scanner == int(Scanner::Locked)) {
            QVERIFY(f.store().setSecret("vault_pin_hash", CryptoVault::hashPin("1357")));
            a.lockOverlay()->lockNow();
            QVERIFY(a.lockOverlay()->isLocked());
        }
        WindowFixture::clearToasts(&w);
        QApplication::clipboard()->setText(QStringLiteral("before the scan"));
        emit a.hardware()->barcodeScanned(code);
        QCOMPARE(scanOutcome(f.store(), &w, QStringLiteral("before the scan")), outcome);
        QCOMPARE(a.currentPageKey(), page);
        dialog.close();
    }

    // The scanner as it types: a fast burst of keys and Return, through the window's own filter.
    void typedScanIsRouted_data()
    {
        QTest::addColumn<bool>("inSearchField");
        QTest::addColumn<QStringList>("outcome");
        QTest::addColumn<QString>("page");
        QTest::newRow("no text field has the focus")
            << false << QStringList{"cart: Sugar 1kg x1"} << "pos";
        QTest::newRow("typed into a search field") << true << QStringList() << "customers";
    }
    void typedScanIsRouted()
    {
        QFETCH(bool, inSearchField);
        QFETCH(QStringList, outcome);
        QFETCH(QString, page);
        WindowFixture f;
        QVERIFY(f.openAsOwner());
        QVERIFY(stockTheScanningShop(f.store()));
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        qint64 clockMs = 5000;
        HardwareManagerTestAccess(*a.hardware()).setKeyClock([&clockMs] { return clockMs; });
        QLineEdit search(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.switchToPage("customers"));
        w.activateWindow();
        if (inSearchField) {
            search.show();
            search.setFocus();
            QTRY_VERIFY(search.hasFocus());
        }
        QApplication::clipboard()->setText(QStringLiteral("before the scan"));
        // Key presses as the keyboard delivers them: to the window, which hands them to its focus.
        const QString code = QStringLiteral("5012345678900");
        for (const QChar c : code) {
            clockMs += 12;
            QTest::keyEvent(QTest::Press, w.windowHandle(), char(c.unicode()));
        }
        clockMs += 15;
        QTest::keyEvent(QTest::Press, w.windowHandle(), Qt::Key_Return);
        QCOMPARE(scanOutcome(f.store(), &w, QStringLiteral("before the scan")), outcome);
        QCOMPARE(a.currentPageKey(), page);
        QCOMPARE(search.text(), inSearchField ? code : QString());
    }
};

ZUVENIKA_TEST_MAIN(TstScanRouting)
#include "tst_scanrouting.moc"
