// The foreign vendor bills desk opened from the analytics page and driven as a user would: a bill
// booked through the form, a refused booking, settlements at other rates with their gain or loss,
// a prompt cancelled, a bill settled meanwhile, the way on to the bureau desk, and a look at it at
// its opening size and on a 1366 x 768 screen.
#include "PayoutAnswers.h"
#include "AnalyticsDeskFixture.h"
#include "ModalDriver.h"
#include "RegisterCells.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "store/families/suppliers/ForeignVendorBillSettlement.h"
#include "store/ledger/JournalEntry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The tests recognise the desks by these window titles, so a reworded title has to be changed here
// as well. The bureau title appears a second time in the bureau desk's own tests.
const QString kBillsTitle = QStringLiteral("Multi-Currency Foreign Vendor Bills & Realized FX Gain/Loss (FX-SET)");
const QString kBillsBureauTitle = QStringLiteral("Multi-Currency Petty FX Bureau & Money-Changer Spread Desk (FX-BUR)");

// Pointers to the controls the tests use. The dialog owns them, so they are good only while it is
// open, and a control that was not found stays null.
struct BillsForm
{
    QLineEdit* supplier = nullptr;
    QComboBox* currency = nullptr;
    QDoubleSpinBox* amount = nullptr;
    QDoubleSpinBox* rate = nullptr;
    QPushButton* book = nullptr;
    QPushButton* bureau = nullptr;
};

// Picks the controls out by what they show or how they are set up: placeholder, decimals, caption.
// A changed caption therefore leaves a null pointer, which the booking test checks before it
// touches the form.
BillsForm billsFormOf(QDialog* d)
{
    BillsForm f;
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
        if (e->placeholderText().startsWith(QLatin1String("Foreign Supplier (e.g. ")))
            f.supplier = e;
    // The first combo box found is taken as the currency; value(0) gives null when there is none.
    f.currency = d->findChildren<QComboBox*>().value(0);
    // Four decimals mark the rate box, and a spin box with any other setting is taken as the
    // amount. The last match wins, so a third spin box on the desk could replace one of the two.
    for (QDoubleSpinBox* box : d->findChildren<QDoubleSpinBox*>())
        (box->decimals() == 4 ? f.rate : f.amount) = box;
    // The two leading spaces belong to the captions, and the comparison is exact.
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String("  Book Foreign Vendor Bill (FX-SET)"))
            f.book = b;
        else if (b->text() == QLatin1String("  FX Bureau Spread Desk (FX-BUR)"))
            f.bureau = b;
    }
    return f;
}

// Answers the rate prompt with the rate given (accepted), or cancels it (rate below 0); label
// receives its text.
void answerSettleRate(QObject* context, double rate, QString* label = nullptr)
{
    // Has to be called before the click that brings up the prompt. Rate and label are captured by
    // value because the answer is given after this function has returned; the string label points
    // to must still exist then.
    whenModalShowsWithin<QInputDialog>(context, [rate, label](QInputDialog* box) {
        if (label)
            *label = box->labelText();
        if (rate < 0) {
            box->reject();
            return;
        }
        // The prompt rounds to its own decimals. The 129.504 row needs at least three: rounded to
        // 129.50 it would equal the booked rate and show a gain of zero instead of a loss.
        box->setDoubleValue(rate);
        box->accept();
    });
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so a row starts
// on a freshly opened fixture and bills number from FX-SET-0001 again.
class TstForeignBillsDesk : public QObject
{
    Q_OBJECT

    AnalyticsDeskFixture fx;
    // Borrowed from fx and set again by each init(); not to be used after cleanup() has closed the
    // fixture.
    KpiFixture* f = nullptr;
    AnalyticsFxPage* page = nullptr;

    // Opens the desk from the page and hands it to body. A check that fails inside body returns
    // from body only, not from the test function around it.
    bool withDesk(const std::function<void(QDialog*)>& body)
    {
        return fx.withDesk(kBillsTitle, &AnalyticsFxPage::openForeignVendorBillsFxDialog, body);
    }
    // Books straight through the store, without the form, for tests that need a bill before the
    // desk opens. The returned bill carries the id the store gave it, which the settling calls
    // use.
    ForeignVendorBillSettlement bookBill(double amount, double rate)
    {
        ForeignVendorBillSettlement b;
        b.supplier_name = QStringLiteral("Qingdao Bluewave Parts");
        b.foreign_currency = QStringLiteral("USD");
        b.foreign_amount = amount;
        b.booking_spot_rate = rate;
        b.base_currency = QStringLiteral("KES");
        // QVERIFY contains a plain return and cannot stand in a function that returns a value, so
        // a failed booking is only reported as a warning here.
        if (!f->store().bookForeignVendorBill(KpiFixture::kTenant, b, nullptr))
            qWarning("the bill was not booked");
        return b;
    }

private slots:
    // If the fixture does not open, QVERIFY leaves before the two pointers are taken, and Qt Test
    // skips the test function.
    void init()
    {
        QVERIFY(fx.open());
        f = fx.shop.get();
        page = fx.page.get();
    }
    void cleanup() { fx.close(); }

    void theConverterCardOpensTheDesk()
    {
        auto* button = page->findChild<QPushButton*>(QStringLiteral("ForeignBillsButton"));
        QVERIFY(button);
        // text() returns the raw caption, where a doubled ampersand stands for the single one
        // shown on the button.
        QCOMPARE(button->text(), QStringLiteral("  Foreign Bills && Realized FX (FX-SET)"));
        bool opened = false;
        QObject watch;
        // Set up before the click, because the desk is modal and has come and gone by the time
        // click() returns.
        whenModalTitled(&watch, kBillsTitle, [&](QDialog*) { opened = true; });
        button->click();
        QVERIFY(opened);
    }

    void aBillIsBookedAndABlankSupplierRefused()
    {
        QVERIFY(withDesk([&](QDialog* d) {
            BillsForm form = billsFormOf(d);
            QVERIFY(form.supplier && form.currency && form.amount && form.rate && form.book && form.bureau);
            // The opening values matter further down: the accepted booking changes neither of
            // them, and its KES figure comes from 5,000 and 129.5.
            QCOMPARE(form.rate->prefix(), QStringLiteral("KES / 1 = "));
            QCOMPARE(form.amount->value(), 5000.0);
            QCOMPARE(form.rate->value(), 129.5);
            QTableView* t = registerTable(d);
            // A name made only of spaces counts as blank, although the amount and rate are both
            // filled in.
            form.supplier->setText(QStringLiteral("   "));
            form.book->click();
            QCOMPARE(toastTextsOn(d), QStringList({"Booking Blocked", "Enter supplier name, foreign invoice amount, "
                                                                      "and booking spot FX rate."}));
            QVERIFY(newestToastIsWarningOn(d));
            // The refusal must leave no trace in the table or in the store.
            QCOMPARE(rowCount(t), 0);
            QVERIFY(f->store().getForeignVendorBills(KpiFixture::kTenant).empty());
            // Without this the refusal's texts could still be among those compared after the
            // accepted booking.
            clearToastsOn(d);
            // The spaces around the name are dropped on booking, as the supplier cell shows below.
            form.supplier->setText(QStringLiteral("  Qingdao Bluewave Parts "));
            form.book->click();
            const ForeignVendorBillSettlement stored = f->store().getForeignVendorBills(KpiFixture::kTenant).front();
            QCOMPARE(stored.ref_number, QStringLiteral("FX-SET-0001"));
            // 5,000 USD at 129.50 makes KES 647,500.00, the same figure the row carries.
            QCOMPARE(toastTextsOn(d), QStringList({QStringLiteral("Foreign Vendor Bill Booked \u2014 FX-SET-0001"),
                                                   "GL " + stored.booking_journal_number
                                                       + QStringLiteral(" \u00b7 KES 647,500.00")}));
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("FX-SET-0001"));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Qingdao Bluewave Parts\nUSD 5,000.00 @ 129.50"));
            QCOMPARE(cellText(t, 0, 2), "KES 647,500.00\n" + stored.booking_journal_number);
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("Open Payable"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("Pending Wire"));
            QVERIFY(!cellBold(t, 0, 4));
            QCOMPARE(rowActionTexts(t, 0, 5), QStringList({" Settle Wire && Post FX"}));
            // The supplier is emptied for the next bill while the amount reads 5,000 again. As
            // 5,000 is also the opening value, this does not tell a kept amount from a reset one.
            QCOMPARE(form.supplier->text(), QString());
            QCOMPARE(form.amount->value(), 5000.0);
        }));
    }

    // The result is amount x (booked rate - settled rate), with each bill booked at 129.5. At 131
    // that is 5,000 x -1.5 = -7,500, a loss because more shillings are paid than were booked; at
    // 128 it is +7,500.
    void settlingPostsTheGainOrLoss_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("settleAt");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toastFigure");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("gainOrLossLine");
        QTest::newRow("settled at 131: a loss") << 5000.0 << 131.0 << "LOSS KES -7,500.00" << "KES -7,500.00"
                                                << "#DC2626" << true;
        QTest::newRow("settled at 128: a gain") << 5000.0 << 128.0 << "GAIN +KES 7,500.00" << "KES 7,500.00"
                                                << "#059669" << true;
        // No difference at all is shown as a gain of zero in green, but posts nothing to accounts
        // 4900 or 6800.
        QTest::newRow("the prompt confirmed unchanged") << 5000.0 << 129.5 << "GAIN +KES 0.00" << "KES 0.00"
                                                        << "#059669" << false;
        // 1 x (129.5 - 129.504) = -0.004. The sign still decides the word and the colour, while
        // the figure rounds to -0.00 and is too small for a gain or loss line.
        QTest::newRow("a loss of 0.004") << 1.0 << 129.504 << "LOSS KES -0.00" << "KES -0.00" << "#DC2626" << false;
    }
    void settlingPostsTheGainOrLoss()
    {
        QFETCH(double, amount);
        QFETCH(double, settleAt);
        QFETCH(QString, shown);
        QFETCH(QString, toastFigure);
        QFETCH(QString, colour);
        QFETCH(bool, gainOrLossLine);
        bookBill(amount, 129.5);
        // Taken before the desk opens, so that the growth checked below comes from what happens on
        // the desk.
        const int refreshes = page->refreshCount();
        QVERIFY(withDesk([&](QDialog* d) {
            QTableView* t = registerTable(d);
            QString label;
            // The answer must be waiting before the row's button is clicked.
            answerSettleRate(d, settleAt, &label);
            QVERIFY(clickRowAction(t, 0, 5));
            // The toast is waited for, as it need not be there when the click returns. Once it
            // shows, the prompt has been answered and label is filled.
            QTRY_VERIFY(!toastTextsOn(d).isEmpty());
            QCOMPARE(label, QStringLiteral("Enter payment-date spot rate (KES per 1 USD; booked @ 129.5000):"));
            const ForeignVendorBillSettlement stored = f->store().getForeignVendorBills(KpiFixture::kTenant).front();
            QCOMPARE(stored.status, QStringLiteral("settled"));
            // The last part depends on what leaves the bank account: for 5,000 USD at 131
            // belowZero receives -655,000. The figure in the toast has no plus sign, unlike the
            // one in the row.
            QCOMPARE(toastTextsOn(d), QStringList({QStringLiteral("FX Bill Settled \u2014 FX-SET-0001"),
                                                   "Realized FX: " + toastFigure + QStringLiteral(" \u00b7 GL ")
                                                       + stored.settlement_journal_number
                                                       + PayoutAnswers::belowZero("Business Bank Account (Checking)", -amount * settleAt)}));
            QCOMPARE(cellText(t, 0, 4), shown + "\n" + stored.settlement_journal_number);
            QVERIFY(cellBold(t, 0, 4));
            QCOMPARE(cellColour(t, 0, 4), QColor(colour));
            // The row shows the settling rate with two decimals, so 129.504 reads as 129.50 there.
            QVERIFY(cellText(t, 0, 3).endsWith("\n@ " + QString::number(settleAt, 'f', 2)));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("Settled"));
            // A settled row offers no action any more, so it cannot be settled again from the
            // table.
            QVERIFY(rowActionTexts(t, 0, 5).isEmpty());
            QVERIFY(page->refreshCount() > refreshes);
            // Looks only at the entry carrying the settlement's number, so the booking entry does
            // not count. A line on either account is enough; which of the two was used is not
            // checked here.
            bool line = false;
            for (const JournalEntry& e : f->store().getJournalEntries(KpiFixture::kTenant))
                if (e.entry_number == stored.settlement_journal_number)
                    for (const JournalLine& l : e.lines)
                        line = line || l.account_code == QLatin1String("4900") || l.account_code == QLatin1String("6800");
            QCOMPARE(line, gainOrLossLine);
        }));
    }

    void aCancelledPromptStoresNothing()
    {
        bookBill(5000, 129.5);
        QVERIFY(withDesk([&](QDialog* d) {
            QTableView* t = registerTable(d);
            answerSettleRate(d, -1);
            QVERIFY(clickRowAction(t, 0, 5));
            // There is no event to wait for when nothing should happen, so a late toast gets 50 ms
            // to appear before its absence is checked.
            QTest::qWait(50);
            QCOMPARE(toastTextsOn(d), QStringList());
            QCOMPARE(rowActionTexts(t, 0, 5), QStringList({" Settle Wire && Post FX"}));
        }));
        // The store is asked as well, since an unchanged row alone would not prove that nothing
        // was saved.
        QCOMPARE(f->store().getForeignVendorBills(KpiFixture::kTenant).front().status, QStringLiteral("open_payable"));
    }

    void aBillSettledMeanwhileIsRefused()
    {
        const ForeignVendorBillSettlement bill = bookBill(5000, 129.5);
        QVERIFY(withDesk([&](QDialog* d) {
            // Settled behind the open desk's back at 130. The table was filled earlier and still
            // offers the button, which the click below relies on.
            QVERIFY(f->store().settleForeignVendorBillWithRealizedFx(KpiFixture::kTenant, bill.id, 130, nullptr,
                                                                     nullptr));
            QTableView* t = registerTable(d);
            answerSettleRate(d, 131);
            QVERIFY(clickRowAction(t, 0, 5));
            QTRY_VERIFY(!toastTextsOn(d).isEmpty());
            QCOMPARE(toastTextsOn(d), recordChangedToast());
            QVERIFY(newestToastIsWarningOn(d));
        }));
        // The first settlement stands: the refused attempt at 131 has not overwritten its rate.
        QCOMPARE(f->store().getForeignVendorBills(KpiFixture::kTenant).front().settlement_spot_rate, 130.0);
    }

    // The bureau desk opens once this desk has closed: closing it returns to the page.
    void theHeaderLeadsOnToTheBureauDesk()
    {
        QObject watch;
        // Starts as true so that the test also fails if the bureau desk never opens and the value
        // is never set.
        bool billsOpen = true;
        bool bureauOpened = false;
        whenModalTitled(&watch, kBillsTitle, [&](QDialog* d) {
            // A QPointer turns null when the dialog is deleted, so the later check works whether
            // the bills desk was hidden or destroyed. The inner handler keeps its own copy because
            // this one ends with the outer handler.
            QPointer<QDialog> bills(d);
            // Waiting for the second desk is arranged before the button that leads to it is
            // clicked.
            whenModalTitled(&watch, kBillsBureauTitle, [&, bills](QDialog*) {
                bureauOpened = true;
                billsOpen = !bills.isNull() && bills->isVisible();
            });
            billsFormOf(d).bureau->click();
        });
        page->openForeignVendorBillsFxDialog();
        QVERIFY(bureauOpened);
        QVERIFY(!billsOpen);
        // Neither desk may stay behind as a modal window blocking the page.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void lookAtItAsAUserWould_data() { addDeskSizes(QStringLiteral("foreign_bills_desk")); }
    void lookAtItAsAUserWould()
    {
        QFETCH(QSize, size);
        QFETCH(QString, file);
        // Three bills give the table each kind of row: a loss of 7,500, a gain of 12,000 x (130.25
        // - 128.40) = 22,200, and one still open with its button.
        const ForeignVendorBillSettlement first = bookBill(5000, 129.5);
        const ForeignVendorBillSettlement second = bookBill(12000, 130.25);
        bookBill(800, 131);
        QVERIFY(f->store().settleForeignVendorBillWithRealizedFx(KpiFixture::kTenant, first.id, 131, nullptr, nullptr));
        QVERIFY(f->store().settleForeignVendorBillWithRealizedFx(KpiFixture::kTenant, second.id, 128.4, nullptr,
                                                                 nullptr));
        QVERIFY(withDesk([&](QDialog* d) { lookAtDesk(d, size, file); }));
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included below
// it.
ZUVENIKA_TEST_MAIN(TstForeignBillsDesk)
#include "tst_foreignbillsdesk.moc"
