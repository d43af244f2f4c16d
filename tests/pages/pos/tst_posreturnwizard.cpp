// The return wizard on the real page: which sales are offered, the quantities still returnable and
// a total equal to the credit note, the refund methods of an unpaid invoice, an empty return that
// keeps the wizard open, and a processed return that restocks, reloads the catalogue and is pushed
// at once to the cloud (a loopback stand-in); a cash refund leaves the customer's debt as it was.
#include "DeskAnswers.h"
#include "PosFixture.h"
#include "RegisterCells.h"
#include "StandInCloud.h"
#include "TestRegistry.h"
#include "TillPrinter.h"
#include "ToastReader.h"

#include "services/ApiClient.h"
#include "services/sync/SyncEngine.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// inWizard hands this text to inDeskDialog to name the dialog it expects, so a change of the
// wizard's window title has to be made here too.
const QString kWizardTitle = QStringLiteral("POS Return / Refund & Automatic Stock Restock Wizard");

// Builds a sale line from a stocked item, taking its price and tax rate as they stand at the call.
// The discount is a percentage and leaves unit_price alone: a 100.00 item with discount 10 keeps
// unit_price 100, and the wizard then has to show 90.00.
DocumentLineItem line(const InventoryItem& item, double qty, double discount = 0)
{
    DocumentLineItem l;
    l.item_id = item.id;
    l.name = item.name;
    l.unit = QStringLiteral("pcs");
    l.quantity = qty;
    l.unit_price = item.unit_price;
    l.tax_rate = item.tax_rate;
    l.discount_percent = discount;
    return l;
}

// The wizard's controls, found in the open dialog.
struct Wizard
{
    // Controls are found by type and position, not by object name: the first combo box is taken as
    // the sale and the second as the refund method. Adding a combo box ahead of them in the dialog
    // would shift both. The button box is dereferenced at once, so the dialog must have one.
    explicit Wizard(QDialog* d)
        : dialog(d)
        , sale(d->findChildren<QComboBox*>().value(0))
        , method(d->findChildren<QComboBox*>().value(1))
        , reason(d->findChild<QLineEdit*>())
        , table(registerTable(d))
        , ok(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok))
    {
        // The total is recognised by its "KES " prefix. The loop does not stop at a match, so with
        // several such labels the last one wins, and with none total stays null. Keeping the label
        // rather than its text lets a test read the amount again after changing a quantity.
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->text().startsWith(QLatin1String("KES ")))
                total = l;
    }
    // The quantity editor is a widget set in column 3 of the line's row. The cast gives null if
    // that cell holds some other kind of widget.
    QDoubleSpinBox* quantity(int row) const { return qobject_cast<QDoubleSpinBox*>(cellWidget(table, row, 3)); }
    QStringList entries(QComboBox* box) const
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

    // These pointers are borrowed from the dialog and mean something only while it exists, which
    // is why each test uses its Wizard inside the callback and checks stored documents afterwards.
    QDialog* dialog;
    QComboBox* sale;
    QComboBox* method;
    QLineEdit* reason;
    QTableView* table;
    QPushButton* ok;
    QLabel* total = nullptr;
};

// Gives a time in March 2026 as UTC text with milliseconds, so soldAt(5) is
// 2026-03-05T09:00:00.000Z. Tests use different days to fix which sale is newer.
QString soldAt(int day, int hour = 9)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), Qt::UTC).toString(Qt::ISODateWithMs);
}

} // namespace

// Each test builds its own PosFixture, saves the sales it needs, drives the wizard through
// inWizard and then reads the outcome from the store, the toasts, the cloud or the printer.
// Nothing is carried from one test to the next except pending desk answers, which cleanup drops. A
// failed QCOMPARE or QVERIFY inside a callback marks the test as failed but returns from the
// callback only.
class TstPosReturnWizard : public QObject
{
    Q_OBJECT

    static void inWizard(PosFixture& f, const std::function<void(Wizard&)>& act)
    {
        // The Wizard is built inside the callback because its controls can be looked up only once
        // the page has created the dialog.
        inDeskDialog(
            kWizardTitle,
            [&act](QDialog* d) {
                Wizard w(d);
                act(w);
            },
            [&f] { f.page().openPosReturnWizardDialog(); });
    }

private slots:
    // QtTest runs this after each test function and each data row. It matters most for
    // noSaleNoWizard, whose answer is armed for a dialog that must not appear and would otherwise
    // be left over for the next test.
    void cleanup() { dropDeskAnswers(); }

    void whichSalesAreOffered()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem soap = f.item(QStringLiteral("Soap"), 100);
        // Each of these sales probes one rule. The void receipt, the quote and the receipt without
        // lines must all be missing from the list, which leaves RCP-0001 and INV-0001, newest
        // first.
        f.saveSale("RCP-0001", "receipt", "paid", {line(soap, 1)}, soldAt(1));
        f.saveSale("RCP-0002", "receipt", "void", {line(soap, 1)}, soldAt(2));
        f.saveSale("QUO-0001", "quote", "sent", {line(soap, 1)}, soldAt(3));
        f.saveSale("RCP-0003", "receipt", "paid", {}, soldAt(4));
        FinancialDocument invoice = f.saveSale("INV-0001", "invoice", "unpaid", {line(soap, 2)}, soldAt(5));
        // The name is put on the document and saved again, since the saveSale call carries none.
        // The receipt is left without one and is therefore listed as Walk-in.
        invoice.customer_name = QStringLiteral("Wanjiku Kamau");
        QVERIFY(f.store().saveDocument(invoice, false));
        inWizard(f, [](Wizard& w) {
            QCOMPARE(w.entries(w.sale), (QStringList{"INV-0001 · Wanjiku Kamau · KES 232.00 (2026-03-05)",
                                                     "RCP-0001 · Walk-in · KES 116.00 (2026-03-01)"}));
            // Nothing is paid on the invoice: only the customer's account can take the refund.
            QCOMPARE(w.entries(w.method), QStringList{"Credit Account ('Deni' Offset)"});
            // Choosing the paid receipt must refill the refund methods, so this checks the change
            // of selection as well as the list itself.
            w.sale->setCurrentIndex(1);
            QCOMPARE(w.entries(w.method),
                     (QStringList{"Cash", "M-Pesa", "Credit Account ('Deni' Offset)", "Card"}));
        });
    }

    void theNewest60Of75()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem soap = f.item(QStringLiteral("Soap"), 100);
        // Sales are one minute apart, from RCP-0001 at 08:00 to RCP-0075 at 09:14. With the newest
        // first and 60 kept, the last entry is number 75 - 59 = 16, and RCP-0001 to RCP-0015 drop
        // out.
        for (int i = 0; i < 75; ++i)
            f.saveSale(QStringLiteral("RCP-%1").arg(i + 1, 4, 10, QLatin1Char('0')), "receipt", "paid", {line(soap, 1)},
                 QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC).addSecs(i * 60).toString(Qt::ISODateWithMs));
        inWizard(f, [](Wizard& w) {
            QCOMPARE(w.sale->count(), 60);
            QVERIFY(w.sale->itemText(0).startsWith(QLatin1String("RCP-0075 ")));
            QVERIFY(w.sale->itemText(59).startsWith(QLatin1String("RCP-0016 ")));
        });
    }

    // Each line offers what is still returnable at the net price the credit note carries; a second
    // return of the same sale offers only what is left.
    void whatIsLeftAtWhatWasPaid()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem sugar = f.item(QStringLiteral("Sugar 1kg"), 100);
        // The oil is untaxed and sold in a fraction, so the total has to apply tax line by line
        // and the editor has to accept 1.75.
        const InventoryItem oil = f.item(QStringLiteral("Oil 1L"), 200, [](InventoryItem& i) { i.tax_rate = 0; });
        f.saveSale("RCP-0001", "receipt", "paid", {line(sugar, 3, 10), line(oil, 1.75)}, soldAt(2));
        inWizard(f, [](Wizard& w) {
            QCOMPARE(rowCount(w.table), 2);
            // The sold quantity is shown rounded in its cell, while the editor below must keep the
            // exact 1.75 as both its limit and its starting value.
            QCOMPARE(cellText(w.table, 1, 1), QStringLiteral("2 pcs"));
            QCOMPARE(cellText(w.table, 0, 2), QStringLiteral("KES 90.00"));
            QCOMPARE(w.quantity(0)->maximum(), 3.0);
            QCOMPARE(w.quantity(0)->value(), 3.0);
            QCOMPARE(w.quantity(1)->maximum(), 1.75);
            QCOMPARE(w.quantity(1)->value(), 1.75);
            QCOMPARE(w.total->text(), QStringLiteral("KES 663.20")); // 3 x 90 x 1.16 + 1.75 x 200
            // One sugar now comes back instead of three: 1 x 90 x 1.16 + 350 = 104.40 + 350 =
            // 454.40. The oil stays at its full 1.75.
            w.quantity(0)->setValue(1);
            QCOMPARE(w.total->text(), QStringLiteral("KES 454.40"));
            w.ok->click();
        });
        const QList<FinancialDocument> notes = f.store().getDocuments(PosFixture::kTenant, "credit_note");
        QCOMPARE(notes.size(), 1);
        // Comparing the amount as text with two decimals checks it to the cent and ignores any
        // binary remainder in the double.
        QCOMPARE(QString::number(notes.first().grand_total, 'f', 2), QStringLiteral("454.40"));
        // The first return took one sugar and all the oil. Two sugars remain, worth 2 x 104.40 =
        // 208.80, and the oil keeps its row but with a maximum of zero.
        inWizard(f, [](Wizard& w) {
            QCOMPARE(w.quantity(0)->maximum(), 2.0);
            QCOMPARE(w.quantity(0)->value(), 2.0);
            QCOMPARE(w.quantity(1)->maximum(), 0.0);
            QCOMPARE(w.total->text(), QStringLiteral("KES 208.80"));
        });
    }

    void nothingSelectedKeepsTheWizardOpen()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem soap = f.item(QStringLiteral("Soap"), 100);
        f.saveSale("RCP-0001", "receipt", "paid", {line(soap, 2), line(f.item(QStringLiteral("Salt"), 30), 1)}, soldAt(2));
        inWizard(f, [](Wizard& w) {
            // Editors start at the full returnable quantity, so both lines must be set to zero to
            // get an empty return.
            w.quantity(0)->setValue(0);
            w.quantity(1)->setValue(0);
            w.reason->setText(QStringLiteral("Changed mind"));
            w.ok->click();
            QVERIFY(w.dialog->isVisible());
            QCOMPARE(toastTextsOn(w.dialog),
                     (QStringList{"Nothing Selected", "Enter a return quantity greater than zero."}));
            // The typed reason must survive the refusal, so the cashier can correct the quantities
            // without starting again.
            QCOMPARE(w.reason->text(), QStringLiteral("Changed mind"));
        });
        QVERIFY(f.store().getDocuments(PosFixture::kTenant, "credit_note").isEmpty());
    }

    // A cash sale of 580 to a customer who owes 1,000 on credit; 2 of the 5 come back for cash.
    void aProcessedReturnRestocksAndIsPushedAtOnce()
    {
        PosFixture f;
        QVERIFY(f.open());
        StandInCloud cloud;
        QVERIFY(cloud.start() && cloud.signIn(f.store()));
        ApiClient api(&f.store());
        SyncEngine engine(&f.store(), &api);
        f.useServices({&engine, nullptr, nullptr, nullptr});
        Customer wanjiku;
        wanjiku.id = QStringLiteral("cust-w");
        wanjiku.tenant_id = PosFixture::kTenant;
        wanjiku.name = QStringLiteral("Wanjiku Kamau");
        QVERIFY(f.store().upsertCustomer(wanjiku, false));
        // Both documents carry the customer's id in their metadata. The invoice is given no
        // customer name here, so this id is what ties the debt to her.
        const QString owner = QJsonDocument(QJsonObject{{"customer_id", wanjiku.id}}).toJson(QJsonDocument::Compact);
        const InventoryItem soap = f.item(QStringLiteral("Soap"), 100);
        FinancialDocument credit = f.saveSale("INV-0001", "invoice", "unpaid", {line(soap, 1)}, soldAt(1));
        // Replaces the 116.00 that the single soap line comes to, giving a round debt that is easy
        // to tell from the refund.
        credit.grand_total = 1000;
        credit.metadata = owner;
        QVERIFY(f.store().saveDocument(credit, false));
        FinancialDocument cash = f.saveSale("RCP-0001", "receipt", "paid", {line(soap, 5)}, soldAt(2));
        cash.metadata = owner;
        cash.customer_name = wanjiku.name;
        QVERIFY(f.store().saveDocument(cash, false));
        // Pins the starting point: the catalogue already holds the soap at 50, and saving the
        // sales did not lower it. The later 52 can then come only from the return and a reload.
        QVERIFY(f.a().catalogItems().size() == 1 && f.a().catalogItems().first().stock_qty == 50.0);

        inWizard(f, [](Wizard& w) {
            // The entry is found by its document number because the list also holds the invoice
            // and the text goes on with name, amount and date.
            w.sale->setCurrentIndex(w.sale->findText(QStringLiteral("RCP-0001"), Qt::MatchStartsWith));
            w.quantity(0)->setValue(2);
            QCOMPARE(w.method->currentText(), QStringLiteral("Cash"));
            w.ok->click();
        });
        const QList<FinancialDocument> notes = f.store().getDocuments(PosFixture::kTenant, "credit_note");
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().grand_total, 232.0);
        QCOMPARE(f.toasts(), (QStringList{QStringLiteral("Return Processed — ") + notes.first().doc_number,
                                          "Restocked 1 item(s) · Refund: KES 232.00"}));
        InventoryItem now;
        QVERIFY(f.store().findInventoryItem(PosFixture::kTenant, soap.id, &now));
        // 50 in stock plus the 2 returned. The store is checked first and the page's own catalogue
        // next, as the page could still be showing the old figure.
        QCOMPARE(now.stock_qty, 52.0);
        QCOMPARE(f.a().catalogItems().first().stock_qty, 52.0);

        QVERIFY(cloud.waitFor(StandInCloud::kPush, 1));
        // Once the first push has arrived, the extra wait gives a second one time to show up, so
        // the count of exactly one means something.
        QTest::qWait(200);
        QCOMPARE(cloud.count(StandInCloud::kPush), 1);
        bool pushedTheNote = false;
        // The note may be identified in a mutation by its id or by its local uuid, and it may be
        // anywhere in the push, so a match on either in any entry is enough.
        for (const QJsonObject& m : cloud.pushedMutations())
            pushedTheNote |= m.value("entity_id").toString() == notes.first().id
                || m.value("local_id").toString() == notes.first().local_uuid;
        QVERIFY(pushedTheNote);

        // The cash paid back settled the credit note: the customer still owes the 1,000.
        f.a().customerNameEdit()->setText(wanjiku.name);
        f.page().refreshCustomerMatchAndLoyalty();
        // Had the 232.00 note also been set against the account, the label would show 768.00.
        QVERIFY2(f.a().loyaltyLabel()->text().contains(QLatin1String("Deni Owed: KES 1,000.00")),
                 qPrintable(f.a().loyaltyLabel()->text()));
    }

    // Money paid back in cash leaves the drawer as a cash sale's comes in: the credit note's slip
    // goes to the receipt printer with one drawer pulse, and the notice says the drawer opened.
    // Money sent back by M-Pesa opens no drawer and prints nothing.
    void cashRefundSlipAndDrawer_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("slips");
        QTest::addColumn<int>("pulses");
        // The columns are the method, the slips expected and the drawer pulses expected.
        QTest::newRow("cash") << "Cash" << 1 << 1;
        QTest::newRow("M-Pesa") << "M-Pesa" << 0 << 0;
    }
    void cashRefundSlipAndDrawer()
    {
        QFETCH(QString, method);
        QFETCH(int, slips);
        QFETCH(int, pulses);
        PosFixture f;
        QVERIFY(f.open());
        TillPrinter till(f);
        QVERIFY(till.listening);
        RawPrinterListener& listener = till.listener;
        const InventoryItem soap = f.item(QStringLiteral("Soap"), 100);
        f.saveSale("RCP-0001", "receipt", "paid", {line(soap, 5)}, soldAt(2));
        inWizard(f, [&method](Wizard& w) {
            w.quantity(0)->setValue(2);
            w.method->setCurrentIndex(w.method->findText(method));
            QCOMPARE(w.method->currentText(), method);
            w.ok->click();
        });
        const QList<FinancialDocument> notes = f.store().getDocuments(PosFixture::kTenant, "credit_note");
        QCOMPARE(notes.size(), 1);
        // Printing is waited for only when a slip is due, since the M-Pesa row has no job to wait
        // for.
        if (slips > 0)
            QVERIFY(listener.waitForJobs(slips));
        // The length is given explicitly because the sequence ends in a zero byte, at which a
        // plain C string would be cut short.
        const QByteArray kick("\x1B\x70\x00", 3);
        int slipCount = 0, pulseCount = 0;
        for (const QByteArray& job : listener.jobs()) {
            slipCount += job.contains(notes.first().doc_number.toLatin1()) ? 1 : 0;
            pulseCount += int(job.count(kick));
        }
        // Together these counts say that the cash refund sends a single job that holds both the
        // note's number and the pulse. A pulse sent as a job of its own would make the job count
        // 2.
        QCOMPARE(listener.jobs().size(), slips);
        QCOMPARE(slipCount, slips);
        QCOMPARE(pulseCount, pulses);
        const QString toast = f.toasts().join(u'|');
        QCOMPARE(toast.contains(QLatin1String("Cashbox opened")), pulses > 0);
    }

    // The keyboard reaches a partial return in order: Tab from the sale goes to each line's
    // quantity in turn, then to the refund method, and a quantity typed there is the one returned.
    void quantitiesInTabOrder()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem soap = f.item(QStringLiteral("Soap"), 100);
        const InventoryItem salt = f.item(QStringLiteral("Salt"), 50);
        const InventoryItem tea = f.item(QStringLiteral("Tea"), 80);
        f.saveSale("RCP-0001", "receipt", "paid", {line(soap, 5), line(salt, 2), line(tea, 1)}, soldAt(2));
        inWizard(f, [](Wizard& w) {
            w.dialog->activateWindow();
            w.sale->setFocus();
            // Window activation and focus can arrive late, so this retries until the sale box
            // really has the focus. Tabs sent earlier could start from another widget.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.sale));
            QStringList reached;
            // Four Tabs cover the three quantity editors and then the method box. Anything else
            // that takes focus on the way is recorded as "other" and fails the comparison.
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                reached << (now == w.method ? QStringLiteral("method")
                            : now == w.quantity(0) ? QStringLiteral("0")
                            : now == w.quantity(1) ? QStringLiteral("1")
                            : now == w.quantity(2) ? QStringLiteral("2")
                                                   : QStringLiteral("other"));
                // The second Tab lands on the salt line, which starts at 2. Selecting all first
                // makes the typed 1 replace that value instead of being added to its digits.
                if (i == 1) {
                    QTest::keyClick(now, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(now, "1");
                }
            }
            QCOMPARE(reached, (QStringList{"0", "1", "2", "method"}));
            QCOMPARE(w.quantity(1)->value(), 1.0);
            w.ok->click();
        });
        const QList<FinancialDocument> notes = f.store().getDocuments(PosFixture::kTenant, "credit_note");
        QCOMPARE(notes.size(), 1);
        QStringList back;
        for (const DocumentLineItem& l : notes.first().line_items)
            back << l.name + u' ' + QString::number(l.quantity);
        // Only the salt was edited, so soap and tea come back at their full sold quantities.
        QCOMPARE(back, (QStringList{"Soap 5", "Salt 1", "Tea 1"}));
    }

    void noSaleNoWizard()
    {
        PosFixture f;
        QVERIFY(f.open());
        bool opened = false;
        // Armed before the page is asked to open the wizard. If a dialog did appear, it would be
        // noted and rejected, so the test would fail on the flag and not hang in an open dialog.
        answerWhen<QDialog>([&opened](QDialog* d) {
            opened = true;
            d->reject();
        });
        f.page().openPosReturnWizardDialog();
        // Lets the event loop run for a moment so that a dialog opened late would still be caught.
        QTest::qWait(50);
        QVERIFY(!opened);
        QCOMPARE(f.toasts(), (QStringList{"No Sales Found", "Complete at least one POS sale before processing a return."}));
    }
};

ZUVENIKA_TEST_MAIN(TstPosReturnWizard)
#include "tst_posreturnwizard.moc"
