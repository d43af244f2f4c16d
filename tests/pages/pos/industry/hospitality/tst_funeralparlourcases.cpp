// The sale screen's desk "Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package
// (MRT-CAS)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../PrepaidReleaseDeskCases.h.
#include "../PrepaidReleaseDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::prepaid_release_cases {

class TstFuneralParlourCases : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A week's preservation and the package make the bill; a contribution asks first, starting at
    // what is owed and taking no more than that, and is offered only while something is owed; the
    // release waits for a cleared balance.
    void aCaseIsReleasedOnceCleared_data()
    {
        QTest::addColumn<QString>("answer"); // the contribution typed; empty: none made before the release
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("gate");
        QTest::addColumn<bool>("released");
        QTest::newRow("paid in full") << "55500" << "KES 55,500" << "CLEARED \u2713" << true;
        QTest::newRow("more than owed typed: the prompt holds what is owed")
            << "80000" << "KES 55,500" << "CLEARED \u2713" << true;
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
            QCOMPARE(rowButtonTexts(t, 0, 5, false), (QStringList{"Add Contribution", "Release"}));
            if (!answer.isEmpty()) {
                QStringList seen;
                answerPrompts({answer, QStringLiteral("Cash")}, &seen);
                const QStringList toast = pressRowReadToast(d, 0, 5, QStringLiteral("Add Contribution"));
                // The amount, then how it is paid (the case's first payment: the list's first way).
                QCOMPARE(seen, (QStringList{"Family Contribution \u2014 MRT-CAS-0001",
                                            "Amount paid by family / committee:", "55500",
                                            "Family Contribution \u2014 MRT-CAS-0001", "Paid by:", "M-Pesa"}));
                const FuneralParlourCaseRecord c =
                    faceOf<HospitalityVault>(f.whole()).getFuneralParlourCases(PosFixture::kTenant).at(0);
                QCOMPARE(toast, (QStringList{"Contribution Receipted \u2014 " + c.clearance_receipt_number,
                                             "MRT-CAS-0001" + receiptNotPrinted()}));
                // Nothing left owed, nothing more is asked for.
                QCOMPARE(rowButtonTexts(t, 0, 5, false),
                         released ? QStringList{"Release"} : (QStringList{"Add Contribution", "Release"}));
            }
            QCOMPARE(cellText(t, 0, 3), paid);
            QCOMPARE(cellText(t, 0, 4), gate);
            const QString before = f.store().getSecret(kCaseKey);
            const QStringList release = pressRowReadToast(d, 0, 5, QStringLiteral("Release"));
            if (released) {
                QCOMPARE(release, (QStringList{"Case Released \u2014 MRT-CAS-0001", "Mzee Joseph Kamau"}));
                QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Released"));
                QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
                return;
            }
            QCOMPARE(release.value(0), QStringLiteral("Release Blocked"));
            QVERIFY2(release.value(1).startsWith(QStringLiteral("Clearance Gate Blocked: Outstanding balance of KES ")),
                     qPrintable(release.value(1)));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(kCaseKey), before);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), (QStringList{"Add Contribution", "Release"}));
            QCOMPARE(faceOf<HospitalityVault>(f.whole()).getFuneralParlourCases(PosFixture::kTenant).at(0).status,
                     QStringLiteral("in_parlour"));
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
            answerPrompts({QString()}, nullptr);
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Add Contribution")), QStringList());
            QCOMPARE(f.store().getSecret(kCaseKey), before);
        });
    }
};

} // namespace zuvenika::test::prepaid_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::prepaid_release_cases::TstFuneralParlourCases)
#include "tst_funeralparlourcases.moc"
