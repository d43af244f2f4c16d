// Stock work from the keys alone: a stock take opened by its key, counted box after box with Tab
// and committed by its button and question, then the goods receipt of a purchase order opened by
// its key, received and committed the same way. No mouse and no call into a dialog: every step is a
// key event. The stock, the books and the audit log are compared after.
#include "KeyboardFocus.h"
#include "KeyboardTyping.h"
#include "LedgerBalances.h"
#include "MainWindowTestAccess.h"
#include "RecordBuilders.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "../pages/pos/DeskAnswers.h"

#include "mainwindow/MainWindow.h"
#include "store/documents/FinancialDocument.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QString focusedText()
{
    QWidget* w = keyboardFocus();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QAbstractSpinBox*>(w))
        return QStringLiteral("box ") + box->text();
    return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("nothing");
}

// Tab until the focus is on the button whose text holds `part`: how many Tabs it took (-1: never).
int tabTo(const QString& part)
{
    for (int tabs = 0; tabs < 12; ++tabs) {
        if (focusedText().contains(part))
            return tabs;
        if (!KeyboardTyping::press(Qt::Key_Tab))
            return -1;
    }
    return -1;
}

// Answers the question over the sheet from the keys: its default keeps the sheet, so Shift+Tab
// goes back to the button that commits, and Space presses it.
void commitFromTheKeys(QStringList* asked)
{
    answerWhen<QMessageBox>([asked](QMessageBox* q) {
        QVERIFY(hasKeyboard(q));
        *asked << q->text() + QStringLiteral(" [") + focusedText() + u']';
        KeyboardTyping::press(Qt::Key_Backtab);
        *asked << focusedText();
        KeyboardTyping::press(Qt::Key_Space);
    });
}

} // namespace

class TstStockByKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
        QVERIFY(f->checkedInToday()); // no start-up check-in over the window
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    void aStockTakeAndAGoodsReceiptFromTheKeys()
    {
        const QString tenant = WindowFixture::kTenantId;
        InventoryItem soap = makeItem(tenant, "soap", "Bar Soap", 20, 100, 60);
        InventoryItem soda = makeItem(tenant, "soda", "Caustic Soda", 20, 100, 60);
        QVERIFY(f->store().upsertInventoryItem(soap, false));
        QVERIFY(f->store().upsertInventoryItem(soda, false));
        FinancialDocument order;
        order.id = order.local_uuid = "po-1";
        order.tenant_id = tenant;
        order.doc_type = "purchase_order";
        order.doc_number = "LPO-0001";
        order.status = "sent";
        order.currency = "KES";
        order.customer_name = "Kapa Oil";
        DocumentLineItem line;
        line.item_id = "soap";
        line.name = "Bar Soap";
        line.quantity = 10;
        line.unit_price = 60;
        order.line_items = {line};
        order.subtotal = order.grand_total = 600;
        QVERIFY(f->store().saveDocument(order, false));

        MainWindow w(&f->whole(), nullptr, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // The stock take: its key, then the counts box after box, then its button and question.
        QStringList sheet;
        QStringList asked;
        answerWhen<QDialog>([&](QDialog* d) {
            QVERIFY(hasKeyboard(d));
            sheet << d->windowTitle() << focusedText();
            KeyboardTyping::press(Qt::Key_A, Qt::ControlModifier);
            KeyboardTyping::byHand("18");
            KeyboardTyping::press(Qt::Key_Tab); // the next count, one key away
            sheet << focusedText();
            KeyboardTyping::byHand("20");
            sheet << QString::number(tabTo("Commit Stock-Take"));
            commitFromTheKeys(&asked);
            KeyboardTyping::press(Qt::Key_Space);
            sheet << (d->isVisible() ? "open" : "closed");
        });
        QTest::keyClick(w.windowHandle(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(sheet, (QStringList{"Guided Physical Stock-Take & Variance Audit Sheet", "box 20.00", "box 20.00",
                                     "1", "closed"}));
        QCOMPARE(asked, (QStringList{"Set the counted stock of 1 item(s), net variance KES -120.00, and post it to "
                                     "the ledger? [Keep Editing]",
                                     "Commit Stock-Take"}));

        // The goods receipt: the documents page's key, the receipt's key, the quantity, the button.
        QTest::keyClick(w.windowHandle(), Qt::Key_2, Qt::ControlModifier);
        QStringList receipt;
        asked.clear();
        answerWhen<QDialog>([&](QDialog* d) {
            QVERIFY(hasKeyboard(d));
            receipt << d->windowTitle() << focusedText();
            KeyboardTyping::press(Qt::Key_A, Qt::ControlModifier);
            KeyboardTyping::byHand("6", Qt::Key_Return); // Enter closes nothing
            receipt << (d->isVisible() ? "open" : "closed");
            receipt << QString::number(tabTo("Receive Goods"));
            commitFromTheKeys(&asked);
            KeyboardTyping::press(Qt::Key_Space);
            receipt << (d->isVisible() ? "open" : "closed");
        });
        QTest::keyClick(w.windowHandle(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(receipt, (QStringList{"Receive Stock (GRN) from LPO-0001", "box 10.00", "open", "3", "closed"}));
        QCOMPARE(asked, (QStringList{"Receive 1 line(s), 6 unit(s), against LPO-0001 from Kapa Oil and post a supplier "
                                     "bill of KES 417.60? [Keep Editing]",
                                     "Receive Goods"}));

        InventoryItem now;
        QVERIFY(f->store().findInventoryItem(tenant, "soap", &now));
        QCOMPARE(now.stock_qty, 24.0);
        QVERIFY(f->store().findInventoryItem(tenant, "soda", &now));
        QCOMPARE(now.stock_qty, 20.0);
        QStringList events;
        for (const SecurityAuditEvent& e : f->store().getSecurityAuditLog(tenant, 50))
            if (e.event_type == QLatin1String("stock_take") || e.event_type == QLatin1String("goods_receipt"))
                events << e.event_type;
        events.sort();
        QCOMPARE(events, (QStringList{"goods_receipt", "stock_take"}));
        // The inventory account is the stock at cost: 24 and 20 at 60.
        const QString balances = nonZeroBalances(f->store(), tenant);
        QVERIFY2(balances.contains(QLatin1String("1200=2640.00")), qPrintable(balances));
        QVERIFY2(!balances.contains(QLatin1String("difference")), qPrintable(balances));
    }
};

ZUVENIKA_TEST_MAIN(TstStockByKeys)
#include "tst_stockbykeys.moc"
