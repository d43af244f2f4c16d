// A scan is a scan wherever the focus is at the till. Codes are typed as a keyboard-wedge scanner
// types them (4 ms a key, then Enter) into the window that has the keyboard: into the cash
// dialog, the quantity calculator and the clear-cart question they are refused in the dialog and
// reach nothing; into the tendered box, the customer's phone or a half-typed search the field keeps
// what it held and the code goes to the cart. No scan completes a sale: the cart, the stored
// documents and the printer are compared before and after. When a dialog closes the sale screen
// has the keyboard again. The same rows run in child processes on an Xvfb display of their own,
// without a window manager and under openbox.
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "RawPrinterListener.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "XvfbScreen.h"
#include "../pages/pos/PosPageTestAccess.h"

#include "dialogs/pos/CashTenderedDialog.h"
#include "dialogs/pos/QtyBudgetCalculatorDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/pos/PosPage.h"
#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "store/documents/FinancialDocument.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest/QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kMilkCode = QStringLiteral("6161100140018");
const QString kRefusal =
    QStringLiteral("A scan was received: finish or cancel this first, then scan the item again.");

// Types as a person does, 150 ms a key, into the window that has the keyboard.
bool typeSlowly(const QString& text)
{
    for (const QChar c : text) {
        QTest::qWait(150);
        QWindow* target = QGuiApplication::focusWindow();
        if (!target)
            return false;
        QTest::keyClick(target, char(c.unicode()));
    }
    return true;
}

// Notes the time the platform gave the first key it delivers.
class FirstKeyTime : public QObject
{
public:
    ulong stamp = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && !stamp)
            stamp = static_cast<QKeyEvent*>(e)->timestamp();
        return false;
    }
};

// Types the code as a scanner does, 4 ms a key and Enter, into the window that has the keyboard
// (false when none has it: the keys would go nowhere). The first key goes through the platform,
// and the rest carry its time plus 4 ms a key, as a keyboard stamps them, so that a busy machine
// that runs this test late cannot spread the burst into typing.
bool scanAtTheKeyboard(const QString& code)
{
    QTest::qWait(100); // the scanner is picked up after whatever was typed before
    QWindow* target = QGuiApplication::focusWindow();
    if (!target || code.isEmpty())
        return false;
    FirstKeyTime first;
    qApp->installEventFilter(&first);
    QTest::keyClick(target, char(code.at(0).unicode()));
    qApp->removeEventFilter(&first);
    if (!first.stamp)
        return false;
    ulong stamp = first.stamp;
    const auto press = [&](int key, const QString& text) {
        stamp += 4;
        QTest::qSleep(4); // the real time stays ahead of the stamps: what is typed next comes later
        for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(t, key, Qt::NoModifier, text);
            e.setTimestamp(stamp);
            QCoreApplication::sendEvent(target, &e);
            QCoreApplication::processEvents(); // as the platform's keys are taken, one at a time
        }
    };
    for (const QChar c : code.mid(1))
        press(c.toUpper().unicode(), QString(c)); // a Latin key's code is its capital letter's
    press(Qt::Key_Return, QStringLiteral("\r"));
    return true;
}

// What the shop holds that a scan must not have changed.
struct Till
{
    QStringList cart;
    int documents = 0;
    int printerConnections = 0;
    double milkStock = 0;
    bool operator==(const Till&) const = default;
};

char* toString(const Till& t)
{
    return qstrdup(qPrintable(QStringLiteral("cart [%1], %2 documents, %3 printer connections, milk stock %4")
                                  .arg(t.cart.join(QStringLiteral(", ")))
                                  .arg(t.documents)
                                  .arg(t.printerConnections)
                                  .arg(t.milkStock)));
}

// What a dialog showed when the scan went into it.
struct InDialog
{
    bool reached = false;
    bool openAfter = false;
    QString notice;
    QString value; // the focused box's value after the scan
    QString cut;   // the first control cut short, or outside the screen
};

// Whether a window is as high as its layout needs at its width: the height the dialog asked for
// when its refusal notice joined it.
bool holdsItsLayout(const QWidget* window)
{
    const QLayout* layout = window->layout();
    if (!layout)
        return true;
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(window->width())
                                                   : layout->totalSizeHint().height();
    return window->height() >= needed;
}

QString noticeIn(QWidget* dialog)
{
    auto* notice = dialog->findChild<QLabel*>(QStringLiteral("ScanRefusedNotice"));
    return notice && notice->isVisible() ? notice->text() : QString();
}

} // namespace

class TstScanIsAScan : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<RawPrinterListener> printer;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<MainWindowTestAccess> a;
    InventoryItem sugar, milk;

    PosPage* pos() const { return a->posPage(); }

    Till till()
    {
        Till t;
        for (const PosCartItem& l : PosPageTestAccess(*pos()).cartLines())
            t.cart << l.item.name + QStringLiteral(" x") + QString::number(l.qty);
        t.documents = int(f->store().getDocuments(WindowFixture::kTenantId, QString()).size());
        t.printerConnections = printer->connectionCount();
        InventoryItem now;
        if (f->store().findInventoryItem(WindowFixture::kTenantId, milk.id, &now))
            t.milkStock = now.stock_qty;
        return t;
    }

    // Runs `scanInto` in the dialog of that class once it shows and has the keyboard, then cancels
    // it when the scan left it open.
    template <typename T>
    void whenDialogShows(InDialog* seen, const std::function<QString(T*)>& valueOf)
    {
        whenModalShowsWithin<T>(w.get(), [seen, valueOf](T* dialog) {
            QPointer<T> guard(dialog);
            seen->reached = QTest::qWaitFor([&] { return guard && guard->windowHandle() == QGuiApplication::focusWindow(); },
                                            10000)
                && scanAtTheKeyboard(kMilkCode);
            seen->openAfter = guard && guard->isVisible();
            // A window manager grants the grown height in its own time, and an answer to an earlier
            // request may size the dialog back for a moment first: what it shows is looked at once it
            // holds its layout. A dialog the manager keeps short is still short after the wait.
            const bool settled = QTest::qWaitFor([&] { return !guard || holdsItsLayout(guard); }, 5000);
            if (guard) {
                seen->notice = noticeIn(guard);
                seen->value = valueOf(guard);
                seen->cut = firstCutControl(guard);
                if (seen->cut.isEmpty() && !settled)
                    seen->cut = QStringLiteral("the dialog stays lower than its layout needs");
                if (seen->cut.isEmpty() && !guard->screen()->availableGeometry().contains(guard->frameGeometry()))
                    seen->cut = QStringLiteral("the dialog lies past the screen");
                if (!saveShotIfAsked(grabAsShown(guard),
                                     QStringLiteral("scan-refused-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))))
                    seen->cut = QStringLiteral("picture not saved");
                guard->reject();
            }
        });
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
        QVERIFY(f->checkedInToday());
        VaultCore& db = f->store();
        sugar = makeItem(WindowFixture::kTenantId, QString(), "Sugar 1kg", 40, 180);
        sugar.barcode = "5012345678900";
        milk = makeItem(WindowFixture::kTenantId, QString(), "Milk 500ml", 40, 65);
        milk.barcode = kMilkCode;
        QVERIFY(db.upsertInventoryItem(sugar, false) && db.upsertInventoryItem(milk, false));
        printer = std::make_unique<RawPrinterListener>();
        QVERIFY(printer->listenOn());
        HardwareRoleConfig hardware;
        hardware.receipt_printer_uri = printer->uri();
        QVERIFY(db.setSecret("pos_hardware_config", hardware.toStoredJson()));
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
        a = std::make_unique<MainWindowTestAccess>(*w);
        w->show();
        // A window manager on a busy machine maps and activates the window in its own time.
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), 30000));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get(), 30000));
        QVERIFY(w->switchToPage(QStringLiteral("pos")));
    }
    void cleanupTestCase()
    {
        a.reset();
        w.reset();
        printer.reset();
        f.reset();
    }

    // Each row starts from a cart of one sugar, the screen with the keyboard.
    void init()
    {
        PosPageTestAccess(*pos()).cartLines().clear();
        pos()->rebuildCartTable();
        emit a->hardware()->barcodeScanned(sugar.barcode);
        QCOMPARE(till().cart, QStringList{"Sugar 1kg x1"});
        PosPageTestAccess(*pos()).cashTenderedEdit()->clear();
        PosPageTestAccess(*pos()).customerPhoneEdit()->clear();
        PosPageTestAccess(*pos()).searchEdit()->clear();
        if (!w->isActiveWindow())
            w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get(), 30000));
        pos()->focusScannerInput();
        WindowFixture::clearToasts(w.get());
    }

    // A scan into a dialog over the sale screen: refused there with the notice, the dialog open
    // with the value it held, nothing added, nothing sold or printed; the screen takes the keyboard
    // back when the dialog is cancelled.
    void scanIntoADialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("value");
        QTest::newRow("cash tendered") << "cash" << "208.80";
        QTest::newRow("quantity calculator") << "quantity" << "1.000";
        QTest::newRow("clear-cart question") << "clear" << "Cancel";
    }
    void scanIntoADialog()
    {
        QFETCH(QString, dialog);
        const Till before = till();
        InDialog seen;
        if (dialog == QLatin1String("cash")) {
            whenDialogShows<CashTenderedDialog>(&seen, [](CashTenderedDialog* d) {
                return QString::number(d->findChild<QDoubleSpinBox*>("CashTenderedAmount")->value(), 'f', 2);
            });
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F9); // the sale's payment step
        } else if (dialog == QLatin1String("quantity")) {
            whenDialogShows<QtyBudgetCalculatorDialog>(&seen, [](QtyBudgetCalculatorDialog* d) {
                return QString::number(d->quantity(), 'f', 3);
            });
            pos()->openQtyOrBudgetCalculatorDialog(0);
        } else {
            whenDialogShows<QMessageBox>(&seen, [](QMessageBox* box) {
                return box->focusWidget() ? qobject_cast<QAbstractButton*>(box->focusWidget())->text().remove(u'&')
                                          : QString();
            });
            pos()->askAndClearCart();
        }
        QVERIFY2(seen.reached, "the dialog never had the keyboard");
        QVERIFY2(seen.openAfter, "the scan's Enter closed the dialog");
        QCOMPARE(seen.notice, kRefusal);
        QCOMPARE(seen.cut, QString());
        QTEST(seen.value, "value");
        QCOMPARE(till(), before);
        QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), PosPageTestAccess(*pos()).searchEdit(), 20000);
        // The next scan, at the screen, is read as one.
        QVERIFY(scanAtTheKeyboard(kMilkCode));
        QCOMPARE(till().cart, (QStringList{"Sugar 1kg x1", "Milk 500ml x1"}));
    }

    // A scan into a field of the sale screen: the field keeps what was typed before it, the
    // code goes to the cart, and its Enter opens no payment.
    void scanIntoAField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed"); // by hand, before the scan
        QTest::newRow("tendered box") << "tendered" << "";
        QTest::newRow("tendered box with an amount") << "tendered" << "500";
        QTest::newRow("customer's phone") << "phone" << "0712";
        QTest::newRow("half-typed search") << "search" << "sug";
    }
    void scanIntoAField()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        PosPageTestAccess p(*pos());
        QLineEdit* edit = field == QLatin1String("tendered") ? p.cashTenderedEdit()
            : field == QLatin1String("phone")                ? p.customerPhoneEdit()
                                                             : p.searchEdit();
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(typeSlowly(typed));
        QCOMPARE(edit->text(), typed);
        Till expected = till();
        expected.cart << QStringLiteral("Milk 500ml x1");
        QStringList dialogs;
        whenModalShowsWithin<QDialog>(w.get(), [&dialogs](QDialog* d) {
            dialogs << d->windowTitle();
            d->reject();
        });
        QVERIFY(scanAtTheKeyboard(kMilkCode));
        QCOMPARE(edit->text(), typed);
        QCOMPARE(till(), expected);
        QTest::qWait(50); // a payment step the Enter opened would show at the next turns of the loop
        QCOMPARE(dialogs, QStringList());
        QVERIFY(edit->hasFocus());
    }

    // The rows above in a program of their own on an X display of its own: keys go where the X
    // server sends them, and a closed dialog leaves the keyboard nowhere unless the window takes it.
    void onAnXDisplay_data()
    {
        XvfbScreen::addWindowManagerRows();
    }
    void onAnXDisplay()
    {
        QFETCH(bool, windowManager);
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QSKIP("this is the child on the display");
        QString why;
        QVERIFY2(XvfbScreen::passesOnADisplay(QSize(1366, 768), {"scanIntoADialog", "scanIntoAField"}, windowManager,
                                              {"PASS   : TstScanIsAScan::scanIntoADialog(clear-cart question)",
                                               "PASS   : TstScanIsAScan::scanIntoAField(half-typed search)"},
                                              &why),
                 qPrintable(why));
    }
};

ZUVENIKA_TEST_MAIN(TstScanIsAScan)
#include "tst_scanisascan.moc"
