// The sawmill kiln register on the real inventory page: what a batch stores and shows, its probe
// reading typed and gated, and the row button a view-only clerk is not offered.
#include "../HoldAndReleaseChecks.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::vsk;

class TstKilnBatches : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        dropDeskAnswers();
        Clock::clearFixedNow();
    }

    void formActionStoresAndShows_data()
    {
        vsk::formActionStoresAndShowsColumns();
        const int kiln = int(VskRegister::Kiln);
        QTest::newRow("batch at the starting values")
            << kiln << QStringList{"Cypress Structural 4\u00D72"} << -1
            << QStringList{"Kiln Batch Loaded \u2014 SAW-KIL-0001", "Cypress Structural 4\u00D72"}
            << QStringList{"Cypress Structural 4\u00D72", "6.2 / 10.0 m\u00B3 (62.0%)", "22.0% (Target <= 12.0%)", ""}
            << QStringList{kVskProbe};
        QTest::newRow("batch without a species")
            << kiln << QStringList{"   "} << -1
            << QStringList{"Sawmill Batch Blocked",
                           "Enter timber species/grade, roundwood input (m\u00B3), and sawn recovery (m\u00B3)."}
            << QStringList() << QStringList();
    }
    void formActionStoresAndShows() { vsk::formActionStoresAndShowsCheck(); }

    // The probe reading is typed into an empty prompt (OK waits for a number in range); at most the
    // target it releases to the yard and refreshes the page, above it the store keeps the reading,
    // the row shows it with its button still there, and the gate's text is said.
    void kilnProbeIsTypedAndGated_data()
    {
        QTest::addColumn<QString>("typed"); // the reading as typed
        QTest::addColumn<bool>("accept"); // OK (else Escape)
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QString>("moisture"); // column 4 afterwards
        QTest::addColumn<bool>("released");
        const QStringList gate{"Kiln Gate Blocked",
                               "Kiln Gate Blocked: Timber moisture is 12.1% vs target <= 12.0% \u2014 continue kiln seasoning!"};
        const QStringList done{"Released to Retail Yard \u2014 SAW-KIL-0001", "Cypress Structural 4\u00D72"};
        QTest::newRow("12.0 releases") << "12.0" << true << true << done << "12.0% (Target <= 12.0%)" << true;
        QTest::newRow("12.1 refused, kept") << "12.1" << true << true << gate << "12.1% (Target <= 12.0%)" << false;
        QTest::newRow("nothing typed") << "" << false << false << QStringList() << "22.0% (Target <= 12.0%)" << false;
        QTest::newRow("below the probe's range")
            << "3" << false << false << QStringList() << "22.0% (Target <= 12.0%)" << false;
        QTest::newRow("a comma for the point")
            << "11,5" << false << false << QStringList() << "22.0% (Target <= 12.0%)" << false;
        QTest::newRow("typed, then escaped")
            << "11.5" << false << true << QStringList() << "22.0% (Target <= 12.0%)" << false;
    }
    void kilnProbeIsTypedAndGated()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(bool, okEnabled);
        QFETCH(QStringList, toast);
        QFETCH(QString, moisture);
        QFETCH(bool, released);
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        vskLoadBatch(f);
        const QString tenant = InventoryFixture::kTenant;
        const int itemsBefore = int(f.store().getInventoryItems(tenant, false).size());
        inVskRegister(f, VskRegister::Kiln, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            bool asked = false;
            QString title;
            answerWhen<QDialog>(
                [&](QDialog* modal) {
                    const auto left = qScopeGuard([modal] {
                        if (modal->isVisible())
                            modal->reject();
                    });
                    auto* prompt = dynamic_cast<RegisterFormDialog*>(modal);
                    QVERIFY(prompt);
                    asked = true;
                    title = prompt->windowTitle();
                    QLineEdit* reading = prompt->fields().edit(0);
                    // Never a reading offered ready-made.
                    QCOMPARE(reading->text(), QString());
                    QVERIFY(!prompt->okButton()->isEnabled());
                    QTest::keyClicks(reading, typed);
                    QCOMPARE(prompt->okButton()->isEnabled(), okEnabled);
                    // The prompt as the operator sees it over the register, when pictures are asked for.
                    if (typed == QLatin1String("12.1"))
                        saveShotIfAsked(grabAsShown(prompt), QStringLiteral("industry-kiln-probe-prompt.png"));
                    if (accept)
                        prompt->okButton()->click();
                    else
                        QTest::keyClick(prompt, Qt::Key_Escape);
                },
                d);
            const int refreshes = f.a().refreshes();
            clearToastsOn(d->window());
            QVERIFY(pressRowButton(t, 0, kVskActionColumn, kVskProbe, true));
            QVERIFY(asked);
            QCOMPARE(title, QStringLiteral("Test MC & Release \u2014 SAW-KIL-0001"));
            QCOMPARE(toastTextsOn(d->window()), toast);
            if (!toast.isEmpty())
                QCOMPARE(newestToastIsWarningOn(d->window()), !released);
            QCOMPARE(cellText(t, 0, 3), moisture);
            const SawmillRecoveryKilnBatch now = faceOf<AgroVault>(f.whole()).getSawmillKilnBatches(tenant).front();
            QCOMPARE(now.status, released ? QStringLiteral("released_to_yard") : QStringLiteral("in_kiln_seasoning"));
            QCOMPARE(rowButtonTexts(t, 0, kVskActionColumn, true), released ? QStringList() : QStringList{kVskProbe});
            QCOMPARE(cellText(t, 0, kVskActionColumn), released ? QStringLiteral("\u2713 In Retail Stock") : QString());
            QCOMPARE(f.a().refreshes(), refreshes + (released ? 1 : 0));
            QCOMPARE(int(f.store().getInventoryItems(tenant, false).size()), itemsBefore + (released ? 1 : 0));
        });
    }

    void rowButtonsFollowViewOnly_data()
    {
        vsk::rowButtonsFollowViewOnlyColumns();
        QTest::newRow("kiln probe") << int(VskRegister::Kiln) << kVskProbe;
    }
    void rowButtonsFollowViewOnly() { vsk::rowButtonsFollowViewOnlyCheck(); }
};

ZUVENIKA_TEST_MAIN(TstKilnBatches)
#include "tst_kilnbatches.moc"
