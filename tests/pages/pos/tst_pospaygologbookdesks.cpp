// The PAYGo kit and driving logbook desks of the sale screen on the real page and store: a kit
// enrolled on its down payment and paid off instalment by instalment, each minting the token the
// row then shows; a learner enrolled, taken through the lessons and cleared for the test only once
// both the lessons and the tuition are complete. A refused step says so.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/DrivingPracticalLogbookCard.h"
#include "store/families/industry/PaygoAssetTokenAccount.h"

#include "ui/theme/Theme.h"

#include <QRegularExpression>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kPaygoDesk = QStringLiteral("Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)");
const QString kLogbookDesk =
    QStringLiteral("Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)");
const QString kPaygoKey = QStringLiteral("paygo_asset_accounts_") + PosFixture::kTenant;
const QString kLogbookKey = QStringLiteral("driving_practical_logbooks_") + PosFixture::kTenant;
const QString kMint = QStringLiteral("Pay & Mint Token");
const QRegularExpression kTimedToken(QStringLiteral("^TOK-\\d{4}-\\d{4}-\\d{4}$"));
const QRegularExpression kOwnedToken(QStringLiteral("^PERM-\\d{4}-\\d{4}-\\d{4}$"));

void inPaygoDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kPaygoDesk, act, [&f] { f.page().openPaygoSolarTokenDialog(); });
}

void inLogbookDesk(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kLogbookDesk, act, [&f] { f.page().openDrivingLogbookCardsDialog(); });
}

// A kit enrolled from the form at its contract and down payment; the toast it left.
QStringList paygoEnrol(QDialog* d, double contract, double down)
{
    inputShowing(d, "Customer Name")->setText(QStringLiteral(" Wanjiku Njeri "));
    inputShowing(d, "Solar / Pump Serial (e.g. SOL-200W-4419)")->setText(QStringLiteral("sol-200w-4419"));
    inputs<QDoubleSpinBox>(d)[0]->setValue(contract);
    inputs<QDoubleSpinBox>(d)[1]->setValue(down);
    return press(d);
}

// A learner enrolled from the form on the tuition and deposit; the toast it left.
QStringList logbookEnrol(QDialog* d, int lessons, double tuition, double paid)
{
    inputShowing(d, "Learner Full Name")->setText(QStringLiteral(" Brian Kiprop "));
    inputs<QSpinBox>(d)[0]->setValue(lessons);
    inputs<QDoubleSpinBox>(d)[0]->setValue(tuition);
    inputs<QDoubleSpinBox>(d)[1]->setValue(paid);
    return press(d);
}

// The instalment prompt as it opens (its bounds and start), answered with `amount`.
struct PaygoPromptSeen
{
    double minimum = -1, maximum = -1, start = -1, shownAfter = -1;
    QString title, label;
};
void paygoAnswerPrompt(double amount, PaygoPromptSeen* seen)
{
    answerWhen<QInputDialog>([amount, seen](QInputDialog* in) {
        seen->minimum = in->doubleMinimum();
        seen->maximum = in->doubleMaximum();
        seen->start = in->doubleValue();
        seen->title = in->windowTitle();
        seen->label = in->labelText();
        in->setDoubleValue(amount);
        seen->shownAfter = in->doubleValue();
        in->accept();
    });
}

} // namespace

class TstPosPaygoLogbookDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // Over a store that is not open, or none, neither desk shows anything.
    void aClosedStoreShowsNothing_data()
    {
        QTest::addColumn<bool>("logbook");
        QTest::addColumn<bool>("withStore");
        QTest::newRow("kit, store not open") << false << true;
        QTest::newRow("kit, no store") << false << false;
        QTest::newRow("logbook, store not open") << true << true;
        QTest::newRow("logbook, no store") << true << false;
    }
    void aClosedStoreShowsNothing()
    {
        QFETCH(bool, logbook);
        QFETCH(bool, withStore);
        VaultDatabase closed;
        PosPage page(withStore ? &closed : nullptr, nullptr, nullptr, nullptr, nullptr);
        bool shown = false;
        answerWhen<QDialog>([&shown](QDialog* d) {
            shown = true;
            d->reject();
        });
        if (logbook)
            page.openDrivingLogbookCardsDialog();
        else
            page.openPaygoSolarTokenDialog();
        QCoreApplication::processEvents();
        QVERIFY(!shown);
    }

    // Enrolled on its down payment: a day a hundred paid, a timed token shown in the row and the
    // toast. Each instalment moves the date on from the stored one and mints the next token; the
    // one that clears the balance unlocks the kit for good and the row offers nothing more.
    void aKitIsPaidOffByInstalments_data()
    {
        QTest::addColumn<QList<double>>("instalments");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("until");
        QTest::newRow("part paid") << QList<double>{10000} << "KES 16,000 / 36,000" << "2026-08-17";
        QTest::newRow("two part payments") << QList<double>{10000, 5000} << "KES 21,000 / 36,000" << "2026-10-06";
        QTest::newRow("the balance at once") << QList<double>{30000} << "KES 36,000 / 36,000"
                                             << "OWNED FOREVER \u2713";
        QTest::newRow("the balance in two") << QList<double>{10000, 20000} << "KES 36,000 / 36,000"
                                            << "OWNED FOREVER \u2713";
    }
    void aKitIsPaidOffByInstalments()
    {
        QFETCH(QList<double>, instalments);
        QFETCH(QString, paid);
        QFETCH(QString, until);
        PosFixture f;
        QVERIFY(f.open());
        inPaygoDesk(f, [&](QDialog* d) {
            const QStringList enrolled = paygoEnrol(d, 36000, 6000);
            QTableView* t = registerTable(d);
            QCOMPARE(enrolled.value(0), QStringLiteral("PAYGO Enrolled \u2014 PAYG-SOL-0001"));
            QVERIFY2(kTimedToken.match(enrolled.value(1)).hasMatch(), qPrintable(enrolled.value(1)));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Wanjiku Njeri (SOL-200W-4419)"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 6,000 / 36,000"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("2026-05-09"));
            QCOMPARE(cellText(t, 0, 4), enrolled.value(1));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{kMint});
            QCOMPARE(inputShowing(d, "Customer Name")->text(), QString());
            QCOMPARE(inputShowing(d, "Solar / Pump Serial (e.g. SOL-200W-4419)")->text(), QString());
            QString token = enrolled.value(1);
            for (const double amount : instalments) {
                PaygoPromptSeen seen;
                paygoAnswerPrompt(amount, &seen);
                const QStringList minted = pressRowReadToast(d, 0, 5, kMint);
                const PaygoAssetTokenAccount a = f.store().getPaygoAssetAccounts(PosFixture::kTenant).at(0);
                QVERIFY(a.last_generated_unlock_token != token);
                token = a.last_generated_unlock_token;
                QCOMPARE(minted.value(0), QStringLiteral("Unlock Token Minted \u2014 ") + token);
                QVERIFY2(minted.value(1).startsWith(QStringLiteral("Receipt RCP-")), qPrintable(minted.value(1)));
                FinancialDocument receipt;
                QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"),
                                                       minted.value(1).mid(8), &receipt));
                QCOMPARE(receipt.grand_total, amount);
                QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
                QCOMPARE(cellText(t, 0, 4), token);
            }
            QCOMPARE(cellText(t, 0, 2), paid);
            QCOMPARE(cellText(t, 0, 3), until);
            const bool owned = until.startsWith(QStringLiteral("OWNED"));
            QVERIFY2((owned ? kOwnedToken : kTimedToken).match(token).hasMatch(), qPrintable(token));
            QCOMPARE(cellText(t, 0, 5), owned ? QStringLiteral("\u2713 Paid Off") : QString());
            QCOMPARE(rowButtonTexts(t, 0, 5, false), owned ? QStringList() : QStringList{kMint});
        });
    }

    // The instalment asked for is the row's: it starts at 1,000, takes at least 50 and nothing
    // above what is still owed; under 50 owed it takes what is owed alone, all of it receipted.
    // Cancelled, nothing is stored or shown.
    void theInstalmentKeepsToTheBalance_data()
    {
        QTest::addColumn<double>("contract");
        QTest::addColumn<double>("down");
        QTest::addColumn<double>("typed"); // below 0: cancelled
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("taken");   // what the prompt held when accepted
        QTest::addColumn<double>("receipted");
        QTest::newRow("within the balance") << 36000.0 << 6000.0 << 2500.0 << 30000.0 << 2500.0 << 2500.0;
        QTest::newRow("above the balance") << 36000.0 << 6000.0 << 45000.0 << 30000.0 << 30000.0 << 30000.0;
        QTest::newRow("under fifty owed") << 1000.0 << 980.0 << 10.0 << 20.0 << 20.0 << 20.0;
        QTest::newRow("cancelled") << 36000.0 << 6000.0 << -1.0 << 30000.0 << -1.0 << 0.0;
    }
    void theInstalmentKeepsToTheBalance()
    {
        QFETCH(double, contract);
        QFETCH(double, down);
        QFETCH(double, typed);
        QFETCH(double, maximum);
        QFETCH(double, taken);
        QFETCH(double, receipted);
        PosFixture f;
        QVERIFY(f.open());
        inPaygoDesk(f, [&](QDialog* d) {
            paygoEnrol(d, contract, down);
            const QString before = f.store().getSecret(kPaygoKey);
            PaygoPromptSeen seen;
            if (typed < 0) {
                answerWhen<QInputDialog>([&seen](QInputDialog* in) {
                    seen.maximum = in->doubleMaximum();
                    in->reject();
                });
            } else {
                paygoAnswerPrompt(typed, &seen);
            }
            const QStringList toast = pressRowReadToast(d, 0, 5, kMint);
            QCOMPARE(seen.maximum, maximum);
            if (typed < 0) {
                QCOMPARE(toast, QStringList());
                QCOMPARE(f.store().getSecret(kPaygoKey), before);
                return;
            }
            QCOMPARE(seen.title, QStringLiteral("PAYGO Installment \u2014 PAYG-SOL-0001"));
            QCOMPARE(seen.label, QStringLiteral("Installment received (KES 100/day unlock):"));
            QCOMPARE(seen.minimum, std::min(50.0, maximum));
            QCOMPARE(seen.start, std::min(1000.0, maximum));
            QCOMPARE(seen.shownAfter, taken);
            FinancialDocument receipt;
            QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"), toast.value(1).mid(8),
                                                   &receipt));
            QCOMPARE(receipt.grand_total, receipted);
            QCOMPARE(f.store().getPaygoAssetAccounts(PosFixture::kTenant).at(0).amount_paid_to_date, down + receipted);
        });
    }

    // Enrolled on part of the tuition; clearing before the lessons collects what is owed and is
    // still refused, the row showing the payment kept. Lessons go in fives and stop at the
    // requirement; with both complete the learner is cleared and no receipt is issued again.
    void aLearnerIsClearedForTheTest_data()
    {
        QTest::addColumn<int>("lessons");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QStringList>("logged"); // the lessons column after each "+5 Lessons"
        QTest::addColumn<QString>("blocked");    // the refusal of the first clearance
        QTest::newRow("half paid, twenty lessons")
            << 20 << 9000.0 << QStringList{"5 / 20", "10 / 20", "15 / 20", "20 / 20", "20 / 20"}
            << "Exam Gate Blocked: Learner needs 20 more lesson(s) and KES 0.00 tuition clearance before test booking!";
        QTest::newRow("paid in full, seven lessons")
            << 7 << 18000.0 << QStringList{"5 / 7", "7 / 7", "7 / 7"}
            << "Exam Gate Blocked: Learner needs 7 more lesson(s) and KES 0.00 tuition clearance before test booking!";
    }
    void aLearnerIsClearedForTheTest()
    {
        QFETCH(int, lessons);
        QFETCH(double, deposit);
        QFETCH(QStringList, logged);
        QFETCH(QString, blocked);
        PosFixture f;
        QVERIFY(f.open());
        inLogbookDesk(f, [&](QDialog* d) {
            QCOMPARE(logbookEnrol(d, lessons, 18000, deposit),
                     (QStringList{"Learner Enrolled \u2014 DRV-LOG-0001", "Brian Kiprop"}));
            QCOMPARE(inputShowing(d, "Learner Full Name")->text(), QString());
            QCOMPARE(inputs<QDoubleSpinBox>(d)[1]->value(), deposit);
            QTableView* t = registerTable(d);
            const QString paid = QStringLiteral("KES %1 / 18,000").arg(deposit == 9000 ? "9,000" : "18,000");
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Brian Kiprop (Class B Light Vehicle)"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("0 / %1").arg(lessons));
            QCOMPARE(cellText(t, 0, 3), paid);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("In Training"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), (QStringList{"+5 Lessons", "Clear Exam"}));
            const QString enrolReceipt = f.store().getDrivingPracticalLogbooks(PosFixture::kTenant).at(0).last_receipt_number;
            const QString before = f.store().getSecret(kLogbookKey);

            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Clear Exam")), (QStringList{"Exam Gate Blocked", blocked}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 18,000 / 18,000"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("In Training"));
            const DrivingPracticalLogbookCard kept = f.store().getDrivingPracticalLogbooks(PosFixture::kTenant).at(0);
            if (deposit < 18000) {
                // The outstanding 9,000 was receipted and kept with the refusal.
                QVERIFY(kept.last_receipt_number != enrolReceipt);
                FinancialDocument receipt;
                QVERIFY(f.store().findDocumentByNumber(PosFixture::kTenant, QStringLiteral("receipt"),
                                                       kept.last_receipt_number, &receipt));
                QCOMPARE(receipt.grand_total, 9000.0);
            } else {
                QCOMPARE(f.store().getSecret(kLogbookKey), before); // nothing to keep: nothing changed
            }

            for (const QString& after : logged) {
                QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("+5 Lessons")), QStringList());
                QCOMPARE(cellText(t, 0, 2), after);
            }
            const QString receiptBefore = f.store().getDrivingPracticalLogbooks(PosFixture::kTenant).at(0).last_receipt_number;
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Clear Exam")),
                     (QStringList{"Learner Exam Cleared \u2014 DRV-LOG-0001", "Brian Kiprop"}));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 EXAM CLEARED"));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Ready for Test"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
            const DrivingPracticalLogbookCard done = f.store().getDrivingPracticalLogbooks(PosFixture::kTenant).at(0);
            QCOMPARE(done.status, QStringLiteral("cleared_for_exam"));
            QCOMPARE(done.last_receipt_number, receiptBefore);
        });
    }

    // In the shop's own look, every row button of a fresh record is as high as its text needs at
    // the row's button height, the one without a style role of its own too.
    void rowButtonsShowTheirTextsWhole_data()
    {
        QTest::addColumn<bool>("logbook");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("kit") << false << QStringList{kMint};
        QTest::newRow("logbook") << true << QStringList{"+5 Lessons", "Clear Exam"};
    }
    void rowButtonsShowTheirTextsWhole()
    {
        QFETCH(bool, logbook);
        QFETCH(QStringList, buttons);
        Theme::apply(*qApp, false);
        PosFixture f;
        QVERIFY(f.open());
        const auto look = [&](QDialog* d) {
            if (logbook)
                logbookEnrol(d, 20, 18000, 9000);
            else
                paygoEnrol(d, 36000, 6000);
            QTableView* t = registerTable(d);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), buttons);
            for (const QString& text : buttons) {
                QPushButton* b = rowWidgetButton(t, 0, 5, text);
                b->ensurePolished();
                QVERIFY2(b->height() == 28 && b->sizeHint().height() <= b->height(),
                         qPrintable(QStringLiteral("%1: %2 in %3").arg(text).arg(b->sizeHint().height()).arg(b->height())));
            }
        };
        if (logbook)
            inLogbookDesk(f, look);
        else
            inPaygoDesk(f, look);
    }

    // A row's step on a record paid off or gone behind the desk asks nothing, says the record
    // changed and changes nothing stored; the table is filled again from the list as stored.
    void aRefusedRowStepSaysWhy_data()
    {
        QTest::addColumn<bool>("logbook");
        QTest::addColumn<bool>("gone"); // else paid off behind the desk
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("instalment on a kit paid off") << false << false << kMint << recordChangedToast() << 1;
        QTest::newRow("instalment on a kit gone") << false << true << kMint << recordChangedToast() << 0;
        QTest::newRow("lessons on a logbook gone") << true << true << "+5 Lessons" << recordChangedToast() << 0;
        QTest::newRow("clearance on a logbook gone") << true << true << "Clear Exam" << recordChangedToast() << 0;
    }
    void aRefusedRowStepSaysWhy()
    {
        QFETCH(bool, logbook);
        QFETCH(bool, gone);
        QFETCH(QString, button);
        QFETCH(QStringList, toast);
        QFETCH(int, rowsAfter);
        PosFixture f;
        QVERIFY(f.open());
        const QString key = logbook ? kLogbookKey : kPaygoKey;
        const auto act = [&](QDialog* d) {
            if (logbook)
                logbookEnrol(d, 20, 18000, 9000);
            else
                paygoEnrol(d, 36000, 6000);
            if (gone) {
                QVERIFY(f.store().setSecret(key, QStringLiteral("[]")));
            } else {
                const QString id = f.store().getPaygoAssetAccounts(PosFixture::kTenant).at(0).id;
                QVERIFY(f.store().topUpPaygoInstallmentAndMintToken(PosFixture::kTenant, id, 30000,
                                                                    QStringLiteral("Cash")));
            }
            const QString before = f.store().getSecret(key);
            QTableView* t = registerTable(d);
            const QString shownPaid = cellText(t, 0, 2);
            PaygoPromptSeen seen;
            if (!logbook)
                paygoAnswerPrompt(1000, &seen);
            QCOMPARE(pressRowReadToast(d, 0, 5, button), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(key), before);
            QCOMPARE(rowCount(t), rowsAfter);
            QCOMPARE(seen.title, QString());
            // A kit paid off shows what was paid, with no instalment left to take.
            if (rowsAfter > 0) {
                QVERIFY(cellText(t, 0, 2) != shownPaid);
                QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
            }
        };
        if (logbook)
            inLogbookDesk(f, act);
        else
            inPaygoDesk(f, act);
    }
};

ZUVENIKA_TEST_MAIN(TstPosPaygoLogbookDesks)
#include "tst_pospaygologbookdesks.moc"
