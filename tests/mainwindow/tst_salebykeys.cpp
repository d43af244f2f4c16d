// A sale and its partial return from the keys alone, at an X display as a cashier without a mouse
// meets them: items scanned and typed into the sale screen, F3 to the cart, a line removed with
// Delete, counted with + and -, set through its calculator with Enter, the method changed with its
// Alt keys, F9 and the payment step confirmed with Enter, then the Return desk reached with Tab
// and a part of the sale sent back through the wizard's boxes in Tab order. Every step is a key
// event to whatever has the keyboard; nothing is clicked and no slot is called. The stored sale,
// the credit note, the stock and the bytes at the receipt printer are compared after with figures
// worked by hand (below).
#include "KeyboardFocus.h"
#include "KeyboardTyping.h"
#include "MainWindowTestAccess.h"
#include "RawPrinterListener.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "XvfbScreen.h"
#include "../pages/pos/DeskAnswers.h"
#include "../pages/pos/PosPageTestAccess.h"

#include "dialogs/pos/QtyBudgetCalculatorDialog.h"
#include "dialogs/pos/ReferencedTenderDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/pos/PosPage.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "store/documents/FinancialDocument.h"
#include "store/VaultDatabase.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QtTest/QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kSaleSugarCode = QStringLiteral("5012345678900");
const QString kSaleMilkCode = QStringLiteral("6161100140018");
const QString kSaleSoapCode = QStringLiteral("6001087000017");
const QByteArray kDrawerKick("\x1B\x70\x00", 3);

QString focusedName()
{
    QWidget* w = keyboardFocus();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text().trimmed();
    return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("nothing");
}

// Tab until `reached` says the focus is there: how many Tabs it took (-1: not within `most`).
int tabUntil(const std::function<bool(QWidget*)>& reached, int most)
{
    for (int tabs = 0; tabs <= most; ++tabs) {
        if (reached(keyboardFocus()))
            return tabs;
        if (!KeyboardTyping::press(Qt::Key_Tab))
            return -1;
    }
    return -1;
}

// Ctrl+A, then the figure typed over what the box held.
void typeOver(const QString& figure)
{
    KeyboardTyping::press(Qt::Key_A, Qt::ControlModifier);
    KeyboardTyping::byHand(figure);
}

// The receipt's lines as printed: the commands at their starts taken off, the columns' gap one space.
QStringList paperLines(const QByteArray& job)
{
    QStringList lines;
    for (QByteArray line : job.split('\n')) {
        while (line.startsWith('\x1b') || line.startsWith('\x1d'))
            line = line.mid(3);
        const QString text = QString::fromLatin1(line).simplified();
        if (!text.isEmpty())
            lines << text;
    }
    return lines;
}

// Where the first of `expected` that is not found in order stands, else empty.
QString missingInOrder(const QStringList& paper, const QStringList& expected)
{
    qsizetype from = 0;
    for (const QString& line : expected) {
        const qsizetype at = paper.indexOf(line, from);
        if (at < 0)
            return line + QStringLiteral(" (in order) not in:\n") + paper.join(u'\n');
        from = at + 1;
    }
    return QString();
}

QStringList linesOf(const FinancialDocument& d)
{
    QStringList out;
    for (const DocumentLineItem& l : d.line_items)
        out << l.name + QStringLiteral(" x") + QString::number(l.quantity) + u' ' + QString::number(l.unit_price, 'f', 2);
    return out;
}

} // namespace

class TstSaleByKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    QStringList cart(PosPage* pos)
    {
        QStringList out;
        for (const PosCartItem& l : PosPageTestAccess(*pos).cartLines())
            out << l.item.name + QStringLiteral(" x") + QString::number(l.qty);
        return out;
    }

    double stockOf(const QString& id)
    {
        InventoryItem now;
        return f->store().findInventoryItem(WindowFixture::kTenantId, id, &now) ? now.stock_qty : -999;
    }

private slots:
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    // Sugar 180.00, milk 65.00, bread 55.00 and soap 100.00, each with 16 % VAT on top, 40 of
    // each in stock. Sold: 3 sugar (626.40 with VAT), 2 milk (150.80) and 1 bread (63.80); the
    // soap scanned and then removed. Net 540 + 130 + 55 = 725.00, VAT 86.40 + 20.80 + 8.80 =
    // 116.00, 841.00 in all, by card: one receipt and no drawer pulse. Back: 1 sugar of the 3,
    // 180.00 + 28.80 VAT = 208.80 in cash, with its slip and one pulse. Stock after: sugar
    // 40 - 3 + 1 = 38, milk 38, bread 39, soap 40.
    void aSaleAndAPartialReturnFromTheKeys()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("run by onAnXDisplay, on a display of its own");
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
        QVERIFY(f->checkedInToday());
        VaultDatabase& db = f->whole();
        const QString tenant = WindowFixture::kTenantId;
        const InventoryItem sugar = [&] {
            InventoryItem i = makeItem(tenant, "sugar", "Sugar 1kg", 40, 180);
            i.barcode = kSaleSugarCode;
            return i;
        }();
        const InventoryItem milk = [&] {
            InventoryItem i = makeItem(tenant, "milk", "Milk 500ml", 40, 65);
            i.barcode = kSaleMilkCode;
            return i;
        }();
        const InventoryItem bread = makeItem(tenant, "bread", "Bread 400g", 40, 55);
        const InventoryItem soap = [&] {
            InventoryItem i = makeItem(tenant, "soap", "Bar Soap", 40, 100);
            i.barcode = kSaleSoapCode;
            return i;
        }();
        for (const InventoryItem& i : {sugar, milk, bread, soap})
            QVERIFY(db.upsertInventoryItem(i, false));
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        HardwareRoleConfig hardware;
        hardware.receipt_printer_uri = printer.uri();
        hardware.cash_drawer_mode = QStringLiteral("printer_rj11");
        QVERIFY(db.setSecret("pos_hardware_config", hardware.toStoredJson()));

        MainWindow w(&db, nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
        QVERIFY(hasKeyboard(&w));
        QVERIFY(w.switchToPage(QStringLiteral("pos")));
        PosPage* pos = a.posPage();
        PosPageTestAccess p(*pos);
        pos->focusScannerInput();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.searchEdit()));

        // Scanned, typed, scanned.
        QVERIFY(KeyboardTyping::scan(kSaleSugarCode));
        QVERIFY(KeyboardTyping::scan(kSaleMilkCode));
        QVERIFY(KeyboardTyping::byHand(QStringLiteral("bread"), Qt::Key_Return));
        QVERIFY(KeyboardTyping::scan(kSaleSoapCode));
        QCOMPARE(cart(pos), (QStringList{"Sugar 1kg x1", "Milk 500ml x1", "Bread 400g x1", "Bar Soap x1"}));

        // The cart from the keys: F3 lands on the last line, the soap, which Delete removes.
        QVERIFY(KeyboardTyping::press(Qt::Key_F3));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.cartTable()));
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("pos-cart-keyboard-1366x768.png")));
        QVERIFY(KeyboardTyping::press(Qt::Key_Delete));
        QCOMPARE(cart(pos), (QStringList{"Sugar 1kg x1", "Milk 500ml x1", "Bread 400g x1"}));
        // Up to the milk: + + - (each counted once no key follows within a scanner's gap).
        QVERIFY(KeyboardTyping::press(Qt::Key_Up));
        for (const auto& [key, count] : {std::pair{"+", 2}, {"+", 3}, {"-", 2}}) {
            QVERIFY(p.cartTable()->hasFocus());
            QVERIFY(KeyboardTyping::byHand(QString::fromLatin1(key)));
            QTRY_COMPARE(p.cartLines().at(1).qty, double(count));
        }
        // Up to the sugar, Enter for its calculator: 3 typed over the 1, Enter applies it.
        QVERIFY(KeyboardTyping::press(Qt::Key_Up));
        QStringList calculator;
        answerWhen<QtyBudgetCalculatorDialog>([&](QtyBudgetCalculatorDialog* d) {
            calculator << (hasKeyboard(d) ? QStringLiteral("keyboard") : QStringLiteral("no keyboard"));
            calculator << (keyboardFocus() && keyboardFocus()->objectName() == QLatin1String("CalculatorQuantity")
                               ? QStringLiteral("quantity")
                               : focusedName());
            typeOver(QStringLiteral("3"));
            KeyboardTyping::press(Qt::Key_Return);
            calculator << (d->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
        });
        QVERIFY(KeyboardTyping::press(Qt::Key_Return));
        QTRY_COMPARE(calculator.size(), 3);
        QCOMPARE(calculator, (QStringList{"keyboard", "quantity", "closed"}));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.cartTable()));
        QCOMPARE(cart(pos), (QStringList{"Sugar 1kg x3", "Milk 500ml x2", "Bread 400g x1"}));
        QCOMPARE(p.totalDueLabel()->text(), QStringLiteral("KES 841.00"));

        // The method: bank, then card after all.
        QVERIFY(KeyboardTyping::press(Qt::Key_5, Qt::AltModifier));
        QCOMPARE(p.currentPaymentMethod(), QStringLiteral("Bank Transfer"));
        QVERIFY(KeyboardTyping::press(Qt::Key_4, Qt::AltModifier));
        QCOMPARE(p.currentPaymentMethod(), QStringLiteral("Card"));

        // F9: the card step, its approval code typed and Enter.
        QStringList step;
        answerWhen<ReferencedTenderDialog>([&](ReferencedTenderDialog* d) {
            step << d->windowTitle() << (hasKeyboard(d) ? QStringLiteral("keyboard") : QStringLiteral("no keyboard"));
            KeyboardTyping::byHand(QStringLiteral("A1234"), Qt::Key_Return);
            step << (d->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
        });
        QVERIFY(KeyboardTyping::press(Qt::Key_F9));
        QTRY_COMPARE(step.size(), 3);
        QCOMPARE(step, (QStringList{"Card Payment", "keyboard", "closed"}));
        QTRY_VERIFY(!db.getDocuments(tenant, "receipt").isEmpty());
        const FinancialDocument sale = db.getDocuments(tenant, "receipt").first();
        QCOMPARE(sale.payment_method, QStringLiteral("Card"));
        QVERIFY2(sale.metadata.contains(QLatin1String("A1234")), qPrintable(sale.metadata));
        QCOMPARE(linesOf(sale), (QStringList{"Sugar 1kg x3 180.00", "Milk 500ml x2 65.00", "Bread 400g x1 55.00"}));
        QCOMPARE(qRound64(sale.subtotal * 100), 72500);
        QCOMPARE(qRound64(sale.tax_total * 100), 11600);
        QCOMPARE(qRound64(sale.grand_total * 100), 84100);
        QVERIFY(printer.waitForJobs(1));
        const QByteArray receipt = printer.jobs().first();
        const QString receiptMissing = missingInOrder(
            paperLines(receipt),
            {"RECEIPT #" + sale.doc_number, "Payment: Card (PAID)", "Ref / Code: A1234", "Sugar 1kg", "3 x 208.80 626.40", "Milk 500ml", "2 x 75.40 150.80", "Bread 400g",
             "1 x 63.80 63.80", "Subtotal: KES 725.00", "VAT / Tax: KES 116.00", "GRAND TOTAL: KES 841.00"});
        QVERIFY2(receiptMissing.isEmpty(), qPrintable(receiptMissing));
        QVERIFY(!receipt.contains("Bar Soap"));
        QCOMPARE(receipt.count(kDrawerKick), 0); // a card sale opens no drawer
        // The next customer starts on cash, and the screen has the keyboard back.
        QCOMPARE(p.currentPaymentMethod(), QStringLiteral("Cash"));
        QCOMPARE(cart(pos), QStringList());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p.searchEdit()));

        // Tab to the Return desk, Space opens it; the sale is the newest, its lines' boxes follow in
        // Tab order: 1 sugar, no milk, no bread; the reason typed, Enter issues the note.
        QStringList wizard;
        answerWhen<QDialog>([&](QDialog* d) {
            wizard << (hasKeyboard(d) ? QStringLiteral("keyboard") : QStringLiteral("no keyboard"));
            const QList<QComboBox*> lists = d->findChildren<QComboBox*>();
            auto* table = d->findChild<QTableView*>();
            const auto quantityAt = [table](int row) -> QWidget* {
                return table ? table->indexWidget(table->model()->index(row, 3)) : nullptr;
            };
            const auto inBox = [](QWidget* box) {
                return [box](QWidget* now) { return box && (now == box || (now && now->parentWidget() == box)); };
            };
            wizard << QString::number(tabUntil(inBox(quantityAt(0)), 3));
            typeOver(QStringLiteral("1"));
            KeyboardTyping::press(Qt::Key_Tab);
            wizard << (inBox(quantityAt(1))(keyboardFocus()) ? QStringLiteral("milk") : focusedName());
            typeOver(QStringLiteral("0"));
            KeyboardTyping::press(Qt::Key_Tab);
            wizard << (inBox(quantityAt(2))(keyboardFocus()) ? QStringLiteral("bread") : focusedName());
            typeOver(QStringLiteral("0"));
            KeyboardTyping::press(Qt::Key_Tab);
            QComboBox* method = lists.value(1);
            wizard << (keyboardFocus() == method ? QStringLiteral("method ") + method->currentText() : focusedName());
            wizard << QString::number(tabUntil([](QWidget* now) { return qobject_cast<QLineEdit*>(now) != nullptr; }, 3));
            KeyboardTyping::byHand(QStringLiteral("Damp packet"), Qt::Key_Return);
            wizard << (d->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
        });
        const int tabs = tabUntil([&](QWidget* now) { return now == p.returnButton(); }, 80);
        QVERIFY2(tabs > 0, qPrintable(QStringLiteral("the Return desk is not reached by Tab; the focus ends on ")
                                      + focusedName()));
        qInfo("the Return desk is %d Tabs from the search box", tabs);
        QVERIFY(KeyboardTyping::press(Qt::Key_Space));
        QTRY_COMPARE(wizard.size(), 7);
        QCOMPARE(wizard, (QStringList{"keyboard", "1", "milk", "bread", "method Cash", "1", "closed"}));
        QTRY_VERIFY(!db.getDocuments(tenant, "credit_note").isEmpty());
        const FinancialDocument note = db.getDocuments(tenant, "credit_note").first();
        QCOMPARE(linesOf(note), QStringList{"Sugar 1kg x1 180.00"});
        QCOMPARE(qRound64(note.grand_total * 100), 20880);
        QVERIFY(printer.waitForJobs(2));
        const QByteArray slip = printer.jobs().at(1);
        QVERIFY2(slip.contains(note.doc_number.toLatin1()) && slip.contains("208.80"), slip.constData());
        QCOMPARE(slip.count(kDrawerKick), 1); // the cash refund opens the drawer once
        QCOMPARE(printer.jobs().size(), 2);

        QCOMPARE(stockOf(sugar.id), 38.0);
        QCOMPARE(stockOf(milk.id), 38.0);
        QCOMPARE(stockOf(bread.id), 39.0);
        QCOMPARE(stockOf(soap.id), 40.0);
    }

    // The sale above in a program of its own on an X display of its own, bare and under openbox.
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
        QVERIFY2(XvfbScreen::passesOnADisplay(QSize(1366, 768), {"aSaleAndAPartialReturnFromTheKeys"}, windowManager,
                                              {"PASS   : TstSaleByKeys::aSaleAndAPartialReturnFromTheKeys()"}, &why),
                 qPrintable(why));
    }
};

ZUVENIKA_TEST_MAIN(TstSaleByKeys)
#include "tst_salebykeys.moc"
