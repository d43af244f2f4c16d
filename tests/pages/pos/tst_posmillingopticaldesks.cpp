// The milling and optical lab desks of the sale screen on the real page and store: a milling run
// logged as a receipted toll or as flour and bran taken into stock (the sale screen's catalogue
// showing it at once), its yield shown as the weights are typed; a spectacle order opened with its
// deposit and dispensed against the balance the row showed, paid the way the form shows at the
// click. A step the store refuses says so and changes nothing.
#include "../industry/IndustryDialogDriver.h"
#include "PosFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/GrainMillingTollAndBranRun.h"
#include "store/families/industry/OpticalRefractionLabOrder.h"
#include "ui/registers/RegisterDialog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Passed around as a plain int because the desk is also a test data column; the helpers treat a
// value other than MillingDesk as the optical desk.
enum MillingOpticalKind { MillingDesk, OpticalDesk };
// The number boxes by their place in each desk's form.
enum MillingBox { MillingRaw = 2, MillingFlour, MillingBran, MillingFee };
// The values are the indexes handed to the form's number(), so their order has to follow the order
// of the fields in the form. A field inserted ahead of these boxes shifts them all.
enum OpticalBox { OpticalPd = 2, OpticalTotal, OpticalDeposit };

QDoubleSpinBox* millingOpticalBox(QDialog* d, int field)
{
    // The cast is unchecked, so the dialog passed in must be a RegisterDialog, as both desks here
    // are.
    return static_cast<RegisterDialog*>(d)->fields().number(field);
}

const QString kMillingTitle =
    QStringLiteral("Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)");
const QString kOpticalTitle =
    QStringLiteral("Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)");
// Each desk's records sit as one JSON text under a key made of a prefix and the tenant. The tests
// read it to prove that nothing was stored, and once rewrite it to plant a value.
const QString kMillingKey = QStringLiteral("grain_milling_runs_") + PosFixture::kTenant;
const QString kOpticalKey = QStringLiteral("optical_refraction_lab_orders_") + PosFixture::kTenant;

void openMillingOptical(PosPage& page, int desk)
{
    if (desk == MillingDesk)
        page.openGrainMillingTollDialog();
    else
        page.openOpticalRefractionLabDialog();
}

void inMillingOptical(PosFixture& f, int desk, const std::function<void(QDialog*)>& act)
{
    // Opening is handed over as a step rather than done here, so that inDeskDialog has the title
    // and the act in hand before the dialog comes up. The fixture is captured by reference and
    // must outlive the call.
    inDeskDialog(desk == MillingDesk ? kMillingTitle : kOpticalTitle, act,
                 [&f, desk] { openMillingOptical(f.page(), desk); });
}

// The live line under the form: the one label that starts as the desk's does.
QLabel* millingOpticalLiveLine(QDialog* d, int desk)
{
    const QString start = desk == MillingDesk ? QStringLiteral("Calculated Total Extraction Yield: ")
                                              : QStringLiteral("Balance Due on Pickup: ");
    // Matched by its beginning alone, since the figure after it changes with the boxes. Without a
    // match the result is null, so callers check it before reading the text.
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(start))
            return l;
    return nullptr;
}

FinancialDocument millingOpticalReceipt(PosFixture& f, const QString& number)
{
    // Looks through the tenant's receipts for the exact number. An unknown number gives a
    // default-built document instead of an error, so callers go on to compare the payment method
    // and total.
    for (const FinancialDocument& doc : f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")))
        if (doc.doc_number == number)
            return doc;
    return {};
}

int millingOpticalReceipts(PosFixture& f)
{
    return int(f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")).size());
}

// Everything the form holds as typed: each line edit's text, each box's value, each list's entry.
QStringList millingOpticalForm(QDialog* d)
{
    // The order is fixed: line edits first, then number boxes, then lists. The milling test relies
    // on entry 0 being the customer's line edit. Numbers are written with two decimals so that two
    // snapshots compare as text.
    QStringList held;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        held << e->text();
    for (QDoubleSpinBox* b : inputs<QDoubleSpinBox>(d))
        held << QString::number(b->value(), 'f', 2);
    for (QComboBox* c : inputs<QComboBox>(d))
        held << c->currentText();
    return held;
}

QStringList millingOpticalRows(QTableView* t)
{
    // Flattened row by row, so a row added or removed changes the length of the list and a changed
    // cell changes one entry. Comparing two snapshots catches both.
    QStringList shown;
    for (int r = 0; r < rowCount(t); ++r)
        for (int c = 0; c < columnCount(t); ++c)
            shown << cellText(t, r, c);
    return shown;
}

void typeMillingRun(QDialog* d, const QString& customer)
{
    // The weights and the fee stay at their opening values, which the expected texts below count
    // on: 90 kg in, 76 kg of flour, 12 kg of bran and a fee of 350.
    inputShowing(d, "Customer Name or Production Batch Ref")->setText(customer);
}

void typeOpticalOrder(QDialog* d, double deposit)
{
    // The blanks around the name are deliberate: the order's row is later expected to show it
    // trimmed. The price stays at the 14,500 the form opens with.
    inputShowing(d, "Patient / Client Full Name")->setText(QStringLiteral(" Amina Otieno "));
    millingOpticalBox(d, OpticalDeposit)->setValue(deposit);
}

} // namespace

class TstPosMillingOpticalDesks : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row. The row without a store opens no dialog, so its answer is still
    // waiting and must not meet the dialog of a later row.
    void cleanup() { dropDeskAnswers(); }

    // Both open over any store the page has, an open one or not (never without one), at one
    // working size that is no minimum: the cashier may make them lower.
    void theDesksOpenOverAnyStoreAtTheirStartingSize_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<int>("store"); // 0 none, 1 not open, 2 open
        // Two desks over three store states make six rows. The formatted name lives only until the
        // end of its statement, which is enough because newRow keeps its own copy.
        for (int desk : {int(MillingDesk), int(OpticalDesk)}) {
            const char* name = desk == MillingDesk ? "milling" : "optical";
            QTest::newRow(qPrintable(QStringLiteral("%1 without a store").arg(name))) << desk << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1 over a store not open").arg(name))) << desk << 1;
            QTest::newRow(qPrintable(QStringLiteral("%1 over an open store").arg(name))) << desk << 2;
        }
    }
    void theDesksOpenOverAnyStoreAtTheirStartingSize()
    {
        QFETCH(int, desk);
        QFETCH(int, store);
        bool shown = false;
        QSize size, minimum;
        // Starts at -1 so that the 0 expected at the end can only come from a table that was
        // really read.
        int rows = -1;
        // Writes into this function's locals by reference and measures the dialog before rejecting
        // it. The rejection closes the desk, so that no row is left with an open dialog.
        answerWhen<QDialog>([&](QDialog* d) {
            shown = true;
            size = d->size();
            minimum = d->minimumSize();
            rows = rowCount(registerTable(d));
            d->reject();
        });
        if (store == 2) {
            PosFixture f;
            QVERIFY(f.open());
            openMillingOptical(f.page(), desk);
        } else {
            // This database is constructed but not opened. It is declared before the page so that
            // it is destroyed after it, as the page holds a pointer to it.
            VaultDatabase closed;
            PosPage page(store == 1 ? &closed : nullptr, nullptr, nullptr, nullptr, nullptr);
            openMillingOptical(page, desk);
        }
        // Gives events still queued a chance to run before the flag is read, so that a dialog that
        // came up late would be noticed in the row that expects none.
        QCoreApplication::processEvents();
        QCOMPARE(shown, store != 0);
        if (!shown)
            return;
        // 600 high, 980 wide or as much wider as its form needs to show its controls whole.
        QVERIFY2(size.height() == 600 && size.width() >= 980 && size.width() <= 1366 && minimum.height() < 600,
                 qPrintable(QStringLiteral("%1 x %2 (minimum %3 x %4)")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(minimum.width())
                                .arg(minimum.height())));
        // A store that is not open has to give an empty table, the same as an open one with no
        // records yet.
        QCOMPARE(rows, 0);
    }

    // The live line follows only the boxes it is made from, from the moment the desk opens, in the
    // tenant's currency: the yield over at least 0.1 kg of grain, the balance never below nothing.
    void theLiveLineFollowsItsBoxes_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("box"); // the number box changed
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("atOpening");
        QTest::addColumn<QString>("after");
        const QString yield = QStringLiteral("Calculated Total Extraction Yield: ");
        const QString balance = QStringLiteral("Balance Due on Pickup: ");
        // At opening the yield is (76 + 12) / 90 = 97.8%. With 100 kg of grain the same 88 kg out
        // make 88.0%.
        QTest::newRow("more grain in") << int(MillingDesk) << "KES" << int(MillingRaw) << 100.0 << yield + "97.8%"
                                       << yield + "88.0%";
        // (80 + 12) / 90 = 102.2%: the live line shows a yield above 100% as it is. It is the
        // store that turns such a run down when it is logged.
        QTest::newRow("more flour out") << int(MillingDesk) << "KES" << int(MillingFlour) << 80.0 << yield + "97.8%"
                                        << yield + "102.2%";
        QTest::newRow("more bran out") << int(MillingDesk) << "KES" << int(MillingBran) << 20.0 << yield + "97.8%"
                                       << yield + "106.7%";
        QTest::newRow("the fee is no weight")
            << int(MillingDesk) << "KES" << int(MillingFee) << 900.0 << yield + "97.8%" << yield + "97.8%";
        // The balance is price less deposit: 14,500 - 6,000 = 8,500 at opening, and 20,000 - 6,000
        // = 14,000 after the change.
        QTest::newRow("a dearer frame") << int(OpticalDesk) << "KES" << int(OpticalTotal) << 20000.0
                                        << balance + "KES 8,500" << balance + "KES 14,000";
        // 14,500 - 20,000 would be -5,500, which is shown as 0.
        QTest::newRow("a deposit above the price") << int(OpticalDesk) << "KES" << int(OpticalDeposit) << 20000.0
                                                   << balance + "KES 8,500" << balance + "KES 0";
        QTest::newRow("the PD is no amount")
            << int(OpticalDesk) << "KES" << int(OpticalPd) << 70.0 << balance + "KES 8,500" << balance + "KES 8,500";
        // The currency changes the code in front of the amount and not the amount itself: 120,000
        // - 6,000 = 114,000, with no conversion.
        QTest::newRow("a shop in shillings of Uganda") << int(OpticalDesk) << "UGX" << int(OpticalTotal) << 120000.0
                                                       << balance + "UGX 8,500" << balance + "UGX 114,000";
    }
    void theLiveLineFollowsItsBoxes()
    {
        QFETCH(int, desk);
        QFETCH(QString, currency);
        QFETCH(int, box);
        QFETCH(double, value);
        QFETCH(QString, atOpening);
        QFETCH(QString, after);
        PosFixture f;
        QVERIFY(f.open(currency));
        inMillingOptical(f, desk, [&](QDialog* d) {
            QLabel* line = millingOpticalLiveLine(d, desk);
            QVERIFY(line);
            // Read before a box is touched, which shows that the line is worked out when the desk
            // opens and not just on the first change.
            QCOMPARE(line->text(), atOpening);
            millingOpticalBox(d, box)->setValue(value);
            QCOMPARE(line->text(), after);
            QCOMPARE(rowCount(registerTable(d)), 0);
        });
        // Typing alone must not store anything; the desk's list is read after the dialog is done
        // with.
        QCOMPARE(f.store().getSecret(desk == MillingDesk ? kMillingKey : kOpticalKey), QString());
    }

    // A toll run receipts its fee the way the pay mode says at the click; an own-grain run takes its
    // flour and bran into stock, on the sale screen's catalogue before anything else runs. Only the
    // customer is emptied for the next run.
    void aMillingRunIsLogged_data()
    {
        // The mode is the index in the desk's first list: 0 mills a customer's grain for a fee, 1
        // mills the shop's own. The toll column says which outcome to expect.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("payMode");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("toll");
        QTest::newRow("toll paid in cash") << 0 << "Cash"
                                           << "Wanjiru Posho" << true;
        QTest::newRow("toll by bank transfer") << 0 << "Bank Transfer"
                                               << "Wanjiru Posho" << true;
        QTest::newRow("own grain into stock") << 1 << "Cash"
                                              << "BATCH-07" << false;
    }
    void aMillingRunIsLogged()
    {
        QFETCH(int, mode);
        QFETCH(QString, payMode);
        QFETCH(QString, customer);
        QFETCH(bool, toll);
        PosFixture f;
        QVERIFY(f.open());
        const QString flour = QStringLiteral("Milled Flour / Cold-Pressed Oil (%1)").arg(customer);
        const QString bran = QStringLiteral("Milling Bran / Seed-Cake By-Product (%1)").arg(customer);
        // Checked up front, so that finding the name later proves that this run put it there.
        QVERIFY(!f.a().catalogNames().contains(flour));
        inMillingOptical(f, MillingDesk, [&](QDialog* d) {
            inputs<QComboBox>(d)[0]->setCurrentIndex(mode);
            inputs<QComboBox>(d)[1]->setCurrentText(payMode);
            // Typed with blanks around it, while the stock names and the table row are expected
            // with the bare name: the customer has to be trimmed before it is used.
            typeMillingRun(d, QStringLiteral("  %1 ").arg(customer));
            const QStringList before = millingOpticalForm(d);
            const QStringList toast = press(d);
            // Before the event loop turns again: the page's own reload on the store's change is
            // not what shows it.
            const QStringList catalogue = f.a().catalogNames();
            QCOMPARE(catalogue.contains(flour), !toll);
            QCOMPARE(catalogue.contains(bran), !toll);
            // The store was opened fresh for this row, so the run at index 0 is the one just
            // logged.
            const GrainMillingTollAndBranRun run = f.store().getGrainMillingRuns(PosFixture::kTenant).at(0);
            QCOMPARE(run.run_mode,
                     toll ? QStringLiteral("customer_toll_milling") : QStringLiteral("own_grain_production"));
            QCOMPARE(toast,
                     (QStringList{"Milling Run Logged \u2014 MIL-TOL-0001",
                                  toll ? "Receipt " + run.receipt_doc_number
                                       : QStringLiteral("Flour & Bran added to stock")}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            if (toll) {
                const FinancialDocument receipt = millingOpticalReceipt(f, run.receipt_doc_number);
                QCOMPARE(receipt.payment_method, payMode);
                // 350 is the fee the form opens with, left untouched by this test.
                QCOMPARE(receipt.grand_total, 350.0);
            }
            // An own-grain run sells nothing, so it must leave no receipt, whatever the pay mode
            // list shows.
            QCOMPARE(millingOpticalReceipts(f), toll ? 1 : 0);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("MIL-TOL-0001"));
            QVERIFY(!cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), (toll ? QStringLiteral("[TOLL] ") : QStringLiteral("[OWN] ")) + customer);
            // Grain in, then flour and bran out. The yield in the next column is (76 + 12) / 90 =
            // 97.8%, the figure the live line opens with.
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("90.0 -> 76.0 + 12.0 kg"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("97.8%"));
            QCOMPARE(cellText(t, 0, 4),
                     toll ? QStringLiteral("\u2713 %1 (KES 350)").arg(run.receipt_doc_number)
                          : QStringLiteral("\u2713 Flour + Bran Taken Into Stock"));
            QStringList kept = before;
            // Entry 0 is the customer, as line edits come first in the snapshot. The weights, the
            // fee and both lists must still match what was there before the click.
            kept[0] = QString();
            QCOMPARE(millingOpticalForm(d), kept);
        });
    }

    // A stored run reads as the mill weighed it, without grouping, and one of next to no grain
    // yields nothing rather than a division by it.
    void aStoredRunShowsItsWeights_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("flourOut");
        QTest::addColumn<double>("branOut");
        QTest::addColumn<double>("storedRaw"); // set in the stored list afterwards (negative: kept)
        QTest::addColumn<QString>("weights");
        QTest::addColumn<QString>("yield");
        // (1,200 + 250) / 1,500 = 96.7%. The weight has to read 1500.0 with no thousands
        // separator.
        QTest::newRow("a heavy run ungrouped") << 1500.0 << 1200.0 << 250.0 << -1.0 << "1500.0 -> 1200.0 + 250.0 kg"
                                               << "96.7%";
        // 0.0005 kg rounds to 0.0 in the weights. Dividing the 88 kg out by it would give a yield
        // in the millions of percent, so the row must say 0.0%.
        QTest::newRow("no grain at all") << 90.0 << 76.0 << 12.0 << 0.0005 << "0.0 -> 76.0 + 12.0 kg"
                                         << "0.0%";
    }
    void aStoredRunShowsItsWeights()
    {
        QFETCH(double, raw);
        QFETCH(double, flourOut);
        QFETCH(double, branOut);
        QFETCH(double, storedRaw);
        QFETCH(QString, weights);
        QFETCH(QString, yield);
        PosFixture f;
        QVERIFY(f.open());
        GrainMillingTollAndBranRun run;
        run.customer_or_batch_name = QStringLiteral("Kipchoge Farm");
        run.raw_grain_input_kg = raw;
        run.main_flour_or_oil_output_kg = flourOut;
        run.bran_or_cake_byproduct_kg = branOut;
        QVERIFY(f.store().recordGrainMillingTollOrBranRun(PosFixture::kTenant, run, QStringLiteral("Cash")));
        // The tiny weight is planted in the stored JSON after recording, because the store refuses
        // a run whose output is heavier than its grain. A negative value leaves the record as it
        // was made.
        if (storedRaw >= 0) {
            QJsonArray list = QJsonDocument::fromJson(f.store().getSecret(kMillingKey).toUtf8()).array();
            QJsonObject first = list.at(0).toObject();
            first.insert(QStringLiteral("raw_grain_input_kg"), storedRaw);
            // at(0) and toObject() give copies, so the changed object has to be put back before
            // the list is written.
            list.replace(0, first);
            QVERIFY(f.store().setSecret(kMillingKey, QString::fromUtf8(QJsonDocument(list).toJson())));
        }
        // Opened after the record is in its final state, since the table is expected to show it
        // without a further step.
        inMillingOptical(f, MillingDesk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 2), weights);
            QCOMPARE(cellText(t, 0, 3), yield);
        });
    }

    // An order opened with its deposit receipted (none for no deposit, the toast then naming no
    // document), then dispensed: the balance the row showed paid the way the form shows at the
    // click, receipted when there is one, and the row handed over.
    void anOrderIsOpenedAndDispensed_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("openMode");
        QTest::addColumn<QString>("pickupMode");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<double>("balancePaid"); // 0: nothing left to receipt
        // The price is 14,500, so a deposit of 6,000 leaves 8,500. The two pay modes differ in
        // each row, so a balance receipted under the opening mode would be caught.
        QTest::newRow("deposit, balance in cash") << 6000.0 << "M-Pesa"
                                                  << "Cash"
                                                  << "KES 8,500" << 8500.0;
        QTest::newRow("no deposit, paid by card") << 0.0 << "Cash"
                                                  << "Card"
                                                  << "KES 14,500" << 14500.0;
        // Nothing is left to pay at pickup, so the order must be handed over without a second
        // receipt.
        QTest::newRow("the deposit covers the price") << 14500.0 << "Cash"
                                                      << "M-Pesa"
                                                      << "KES 0" << 0.0;
    }
    void anOrderIsOpenedAndDispensed()
    {
        QFETCH(double, deposit);
        QFETCH(QString, openMode);
        QFETCH(QString, pickupMode);
        QFETCH(QString, balance);
        QFETCH(double, balancePaid);
        PosFixture f;
        QVERIFY(f.open());
        inMillingOptical(f, OpticalDesk, [&](QDialog* d) {
            typeOpticalOrder(d, deposit);
            // The form has one pay mode list for both steps. It is set here for the deposit and
            // again before the handover for the balance.
            inputs<QComboBox>(d)[0]->setCurrentText(openMode);
            const QStringList opened = press(d);
            OpticalRefractionLabOrder order = f.store().getOpticalRefractionLabOrders(PosFixture::kTenant).at(0);
            // With no deposit the order carries no receipt number, and the toast expected below
            // then has its title line alone.
            QCOMPARE(order.deposit_receipt_doc.isEmpty(), deposit <= 0);
            QStringList openedToast{"Optical Order Opened \u2014 OPT-LEN-0001"};
            if (deposit > 0)
                openedToast << order.deposit_receipt_doc;
            QCOMPARE(opened, openedToast);
            if (deposit > 0) {
                QCOMPARE(millingOpticalReceipt(f, order.deposit_receipt_doc).payment_method, openMode);
                QCOMPARE(millingOpticalReceipt(f, order.deposit_receipt_doc).grand_total, deposit);
            }
            // The patient is emptied for the next order, while the prescription beside it stays as
            // it was.
            QCOMPARE(inputShowing(d, "Patient / Client Full Name")->text(), QString());
            QCOMPARE(inputs<QLineEdit>(d)[1]->text(), QStringLiteral("OD -1.75 / OS -2.00"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("OPT-LEN-0001"));
            QVERIFY(!cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Amina Otieno \u00B7 OD -1.75 / OS -2.00 (PD 63.0mm)"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 14,500"));
            QCOMPARE(cellText(t, 0, 3), balance);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("In Optical Lab"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Verify QC & Dispense"});

            // Counted after the opening, so a deposit receipt is already included and the handover
            // is judged by what it adds: one receipt for a balance, none without.
            const int receipts = millingOpticalReceipts(f);
            inputs<QComboBox>(d)[0]->setCurrentText(pickupMode);
            const QStringList handed = pressRowReadToast(d, 0, 5, QStringLiteral("Verify QC & Dispense"));
            // Read again from the store: the order held so far is a copy from before the handover
            // and has neither the new status nor the balance receipt.
            order = f.store().getOpticalRefractionLabOrders(PosFixture::kTenant).at(0);
            QCOMPARE(handed,
                     (QStringList{"Eyewear Dispensed",
                                  balancePaid > 0 ? "Balance " + order.balance_receipt_doc
                                                  : QStringLiteral("Handover Complete")}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(order.status, QStringLiteral("dispensed_collected"));
            QCOMPARE(millingOpticalReceipts(f), receipts + (balancePaid > 0 ? 1 : 0));
            if (balancePaid > 0) {
                const FinancialDocument receipt = millingOpticalReceipt(f, order.balance_receipt_doc);
                QCOMPARE(receipt.payment_method, pickupMode);
                QCOMPARE(receipt.grand_total, balancePaid);
            }
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 0"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 Dispensed"));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Collected"));
            // The button has to go along with the status change, so that the same order cannot be
            // dispensed from this row a second time.
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }

    // The store's refusals: under the step's title with the store's text, nothing stored (no
    // document, no change signal), the form as typed and the table as it was filled. An order
    // dispensed from another desk since the fill says the record changed, the table filled again.
    void refusalsChangeNothing_data()
    {
        // The refusal number picks what is wrong: 0 too much bran, 1 no fee, 2 no name, 3 an order
        // already dispensed elsewhere. The setup in the test below branches on these numbers.
        QTest::addColumn<int>("desk");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QStringList>("toast");
        // 76 kg of flour and 20 kg of bran make 96 kg out of 90 kg of grain.
        QTest::newRow("bran above the grain")
            << int(MillingDesk) << 0
            << QStringList{"Milling Run Blocked",
                           "Combined flour/oil + bran by-product output cannot exceed raw grain input weight."};
        QTest::newRow("toll without a fee")
            << int(MillingDesk) << 1
            << QStringList{"Milling Run Blocked", "Walk-in toll milling requires a positive milling service fee."};
        QTest::newRow("run without a customer")
            << int(MillingDesk) << 2
            << QStringList{"Milling Run Blocked",
                           "Enter customer/batch name, raw grain input (kg), and main flour/oil output (kg)."};
        QTest::newRow("order without a patient")
            << int(OpticalDesk) << 2
            << QStringList{
                   "Rx Order Blocked",
                   "Enter patient name, valid pupillary distance PD (40\u201380 mm), and eyewear package price."};
        QTest::newRow("dispensed from another desk")
            << int(OpticalDesk) << 3 << recordChangedToast();
    }
    void refusalsChangeNothing()
    {
        QFETCH(int, desk);
        QFETCH(int, refusal);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        const QString key = desk == MillingDesk ? kMillingKey : kOpticalKey;
        inMillingOptical(f, desk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            if (desk == MillingDesk) {
                // Each milling case spoils one field of a form that would otherwise be accepted,
                // so the message can be traced to that field.
                typeMillingRun(d, refusal == 2 ? QString() : QStringLiteral("Wanjiru Posho"));
                if (refusal == 0)
                    millingOpticalBox(d, MillingBran)->setValue(20);
                if (refusal == 1)
                    millingOpticalBox(d, MillingFee)->setValue(0);
            } else if (refusal == 2) {
                typeOpticalOrder(d, 6000);
                // A name of blanks alone has to count as missing. The distance and the price stay
                // valid, so the name is the one cause of the refusal.
                inputShowing(d, "Patient / Client Full Name")->setText(QStringLiteral("   "));
            } else {
                typeOpticalOrder(d, 6000);
                press(d);
                const QString id = f.store().getOpticalRefractionLabOrders(PosFixture::kTenant).at(0).id;
                // Dispensed straight through the store, paying the 14,500 - 6,000 = 8,500 due. The
                // open table was filled before this, so its row still offers the button that is
                // pressed below.
                QVERIFY(f.store().verifyLensQcAndDispenseEyewear(PosFixture::kTenant, id, true, 8500,
                                                                 QStringLiteral("Cash")));
            }
            // The snapshots and the signal spy come after the setup, because the third optical
            // step above stores records and makes receipts of its own. From here on, only the
            // refused click is measured.
            const QString stored = f.store().getSecret(key);
            const int receipts = millingOpticalReceipts(f);
            const QStringList form = millingOpticalForm(d);
            const QStringList rows = millingOpticalRows(t);
            QSignalSpy changes(&f.store(), &VaultDatabase::dataChanged);
            // The stale order is refused at its row's button, the other cases at the form's own
            // button.
            const QStringList shown =
                refusal == 3 ? pressRowReadToast(d, 0, 5, QStringLiteral("Verify QC & Dispense")) : press(d);
            QCOMPARE(shown, toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(key), stored);
            QCOMPARE(millingOpticalReceipts(f), receipts);
            QCOMPARE(changes.count(), 0);
            QCOMPARE(millingOpticalForm(d), form);
            // In the stale case the table must have been filled again, so the button is gone; in
            // the others every cell must read as it did before the click.
            if (refusal == 3)
                QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
            else
                QCOMPARE(millingOpticalRows(t), rows);
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosMillingOpticalDesks)
#include "tst_posmillingopticaldesks.moc"
