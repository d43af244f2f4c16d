// The punch-pass and funeral parlour desks of the sale screen on the real page and store: a pass
// sold and punched visit by visit down to its last; a case admitted, paid for by the family up to
// what it owes and released only once nothing is owed.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/FuneralParlourCaseRecord.h"
#include "store/families/industry/PrepaidSessionPunchPass.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kPasses = QStringLiteral("Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)");
const QString kCases =
    QStringLiteral("Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)");
// Key under which the store keeps this tenant's cases. The tests read its raw value before and
// after an action, so an unchanged value shows that nothing was rewritten.
const QString kCaseKey = QStringLiteral("funeral_parlour_cases_") + PosFixture::kTenant;

void inPasses(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kPasses, act, [&f] { f.page().openPrepaidSpaPunchPassDialog(); });
}

void inCases(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kCases, act, [&f] { f.page().openFuneralParlourCasesDialog(); });
}

// Fills in two names and leaves the other inputs at the dialog's own starting values, so the KES
// 55,500 bill expected below comes from those defaults. The spaces around the first name are
// deliberate: the row must show it trimmed. Afterwards the new case is row 0.
void admitCase(QDialog* d)
{
    inputShowing(d, "Deceased Full Name")->setText(QStringLiteral(" Mzee Joseph Kamau "));
    inputShowing(d, "Next-of-Kin Name")->setText(QStringLiteral("Grace Wanjiku"));
    press(d);
}

} // namespace

// A new PosFixture per data row gives a fresh store, which is why the tests can count on row 0 and
// on numbers ending in 0001.
class TstPosSpaFuneralDesks : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and data row, failed ones included, so an answer
    // left unused by one row cannot reach the next.
    void cleanup() { dropDeskAnswers(); }

    // Sold and receipted as deferred income, each visit recognising its share (the pack over its
    // visits), until none is left and the row says so instead of offering a punch.
    void aPassIsPunchedToItsLastVisit_data()
    {
        QTest::addColumn<int>("visits");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("recognized");
        // 24,000 over 6 visits is exactly 4,000, while over 7 it is 3,428.571..., which the row
        // rounds to 3,429 and the toast to 3,428.57. The expected toast text stops at the open
        // bracket because the journal number after it is not known in advance.
        QTest::newRow("six visits") << 6 << 24000.0 << "KES 24,000 (4,000/visit)" << "Recognized KES 4,000.00 (";
        QTest::newRow("seven visits") << 7 << 24000.0 << "KES 24,000 (3,429/visit)" << "Recognized KES 3,428.57 (";
    }
    void aPassIsPunchedToItsLastVisit()
    {
        QFETCH(int, visits);
        QFETCH(double, price);
        QFETCH(QString, value);
        QFETCH(QString, recognized);
        PosFixture f;
        QVERIFY(f.open());
        // The act runs while the dialog is open. A failing QCOMPARE or QVERIFY inside it returns
        // from this lambda alone, not from the test method.
        inPasses(f, [&](QDialog* d) {
            inputShowing(d, "Client / Patient Name")->setText(QStringLiteral(" Amina Hassan "));
            inputShowing(d, "Bundle (e.g. 6-Session Physiotherapy Rehab / Laser Pack)")
                ->setText(QStringLiteral("Physiotherapy Rehab"));
            // Number inputs are found by position. The prefix check below confirms that the first
            // QDoubleSpinBox is the pack price, so a newly inserted field shows up there and not
            // as a wrong amount later.
            inputs<QSpinBox>(d)[0]->setValue(visits);
            inputs<QDoubleSpinBox>(d)[0]->setValue(price);
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->prefix(), QStringLiteral("Pack: "));
            const QStringList sold = press(d);
            // The receipt number is made during the sale, so it is read back from the stored pass
            // and then looked for in the toast.
            const PrepaidSessionPunchPass p = f.store().getPrepaidSessionPunchPasses(PosFixture::kTenant).at(0);
            QCOMPARE(sold, (QStringList{"Punch-Pass Issued \u2014 SPA-PKG-0001",
                                        "Deferred Receipt " + p.upfront_receipt_number}));
            // The name field is empty again after the sale, ready for the next client.
            QCOMPARE(inputShowing(d, "Client / Patient Name")->text(), QString());
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Amina Hassan \u2014 Physiotherapy Rehab"));
            QCOMPARE(cellText(t, 0, 3), value);
            // Punches exactly as many times as visits were sold. Each toast must report the same
            // share, the last one included, and the button has to be there on every round.
            for (int punched = 1; punched <= visits; ++punched) {
                const QStringList toast = pressRowReadToast(d, 0, 5, QStringLiteral("Punch 1 Visit"));
                QCOMPARE(toast.value(0), QStringLiteral("Visit Punched \u2014 SPA-PKG-0001"));
                QVERIFY2(toast.value(1).startsWith(recognized) && toast.value(1).endsWith(u')'),
                         qPrintable(toast.value(1)));
                // The expected start plus the closing bracket is exactly size() + 1 characters, so
                // anything longer proves there is text between the brackets.
                QVERIFY(toast.value(1).size() > recognized.size() + 1); // the journal's number
            }
            // One arg() call fills both %1 markers: six visits give "6 / 6 (0 left)".
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("%1 / %1 (0 left)").arg(visits));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("exhausted"));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Exhausted"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }

    // A week's preservation and the package make the bill; a contribution asks first, starting at
    // what is owed and taking no more than that, and is offered only while something is owed; the
    // release waits for a cleared balance.
    void aCaseIsReleasedOnceCleared_data()
    {
        QTest::addColumn<QString>("answer"); // the contribution typed; empty: none made before the release
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("gate");
        QTest::addColumn<bool>("released");
        // The first two rows end at a zero balance: 55,500 covers the bill exactly, and 80,000 is
        // cut down to 55,500.
        QTest::newRow("paid in full") << "55500" << "KES 55,500" << "CLEARED \u2713" << true;
        QTest::newRow("more than owed typed: the prompt holds what is owed")
            << "80000" << "KES 55,500" << "CLEARED \u2713" << true;
        // 55,500 less 20,000 leaves 35,500 due, so the release must be refused.
        QTest::newRow("paid in part") << "20000" << "KES 20,000" << "KES 35,500 Due" << false;
        QTest::newRow("nothing paid") << "" << "KES 0" << "KES 55,500 Due" << false;
    }
    void aCaseIsReleasedOnceCleared()
    {
        QFETCH(QString, answer);
        QFETCH(QString, paid);
        QFETCH(QString, gate);
        QFETCH(bool, released);
        PosFixture f;
        QVERIFY(f.open());
        inCases(f, [&](QDialog* d) {
            admitCase(d);
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Mzee Joseph Kamau (NOK: Grace Wanjiku)"));
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("KES 55,500"));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("KES 55,500 Due"));
            // The extra parentheses keep the preprocessor from taking the comma inside the braces
            // as a separator between macro arguments.
            QCOMPARE(rowButtonTexts(t, 0, 5, false), (QStringList{"Add Contribution", "Release"}));
            if (!answer.isEmpty()) {
                QStringList seen;
                // The answer has to be set up before the press, because the prompt is modal and
                // holds up the click until it is closed. The list collects the prompt's title, its
                // label and the amount it started with, which is 55500 whatever is typed
                // afterwards.
                answerPrompts({answer}, &seen);
                const QStringList toast = pressRowReadToast(d, 0, 5, QStringLiteral("Add Contribution"));
                QCOMPARE(seen, (QStringList{"Family Contribution \u2014 MRT-CAS-0001",
                                            "Amount paid by family / committee:", "55500"}));
                // Read after the contribution, since the toast must quote the receipt number
                // stored on the case by that payment.
                const FuneralParlourCaseRecord c = f.store().getFuneralParlourCases(PosFixture::kTenant).at(0);
                QCOMPARE(toast, (QStringList{"Contribution Receipted \u2014 " + c.clearance_receipt_number,
                                             "MRT-CAS-0001"}));
                // Nothing left owed, nothing more is asked for.
                QCOMPARE(rowButtonTexts(t, 0, 5, false),
                         released ? QStringList{"Release"} : (QStringList{"Add Contribution", "Release"}));
            }
            QCOMPARE(cellText(t, 0, 3), paid);
            QCOMPARE(cellText(t, 0, 4), gate);
            // Taken after any contribution and just before the release, so the later comparison
            // covers the release attempt alone.
            const QString before = f.store().getSecret(kCaseKey);
            const QStringList release = pressRowReadToast(d, 0, 5, QStringLiteral("Release"));
            if (released) {
                QCOMPARE(release, (QStringList{"Case Released \u2014 MRT-CAS-0001", "Mzee Joseph Kamau"}));
                QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Released"));
                QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
                // Leaves the lambda only; what follows is for a case that still owes money.
                return;
            }
            QCOMPARE(release.value(0), QStringLiteral("Release Blocked"));
            // Only the start is compared, because the amount after it differs between the rows
            // (35,500 or 55,500).
            QVERIFY2(release.value(1).startsWith(QStringLiteral("Clearance Gate Blocked: Outstanding balance of KES ")),
                     qPrintable(release.value(1)));
            QVERIFY(newestToastIsWarningOn(d->window()));
            // A blocked release must leave the stored cases exactly as they were, besides showing
            // a warning.
            QCOMPARE(f.store().getSecret(kCaseKey), before);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), (QStringList{"Add Contribution", "Release"}));
            QCOMPARE(f.store().getFuneralParlourCases(PosFixture::kTenant).at(0).status, QStringLiteral("in_parlour"));
        });
    }

    // A cancelled contribution asks nothing of the store and shows nothing.
    void aCancelledContributionChangesNothing()
    {
        PosFixture f;
        QVERIFY(f.open());
        inCases(f, [&](QDialog* d) {
            admitCase(d);
            const QString before = f.store().getSecret(kCaseKey);
            // A null string stands for cancelling the prompt, in contrast to the typed amounts
            // used above. The prompt's texts are not collected here.
            answerPrompts({QString()}, nullptr);
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Add Contribution")), QStringList());
            QCOMPARE(f.store().getSecret(kCaseKey), before);
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosSpaFuneralDesks)
#include "tst_posspafuneraldesks.moc"
