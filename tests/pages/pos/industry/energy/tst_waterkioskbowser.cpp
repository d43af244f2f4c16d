// The sale screen's desk "Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../ShiftAndPassDeskCases.h.
#include "../ShiftAndPassDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::shift_pass_cases {

class TstWaterKioskBowser : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setFixedNow(kWaterGymNoon); }
    void cleanup()
    {
        dropDeskAnswers();
        Clock::clearFixedNow();
    }

    // The meter's run split between the bowser's bulk and the tap's jerrycans (fifty to the cubic
    // metre, never fewer than none), valued at 5 a jerrycan and 180 a bowser cubic metre, receipted
    // in the shop's currency; the form keeps every reading for the next shift.
    void aShiftIsReconciledFromItsMeter_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("closing");
        QTest::addColumn<double>("bowser");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("remitted");
        QTest::newRow("tap and bowser") << "KES" << 1200.0 << 1230.0 << 10.0
                                        << "30.0 m\u00B3 (1000 \u00D7 20L + 10.0 m\u00B3 bowser)" << "KES 6,800";
        QTest::newRow("bowser beyond the meter") << "KES" << 1200.0 << 1205.0 << 8.0
                                                 << "5.0 m\u00B3 (0 \u00D7 20L + 8.0 m\u00B3 bowser)" << "KES 1,440";
        QTest::newRow("tap alone, large meter") << "UGX" << 1234567.0 << 1234597.5 << 0.0
                                                << "30.5 m\u00B3 (1525 \u00D7 20L + 0.0 m\u00B3 bowser)" << "UGX 7,625";
    }
    void aShiftIsReconciledFromItsMeter()
    {
        QFETCH(QString, currency);
        QFETCH(double, opening);
        QFETCH(double, closing);
        QFETCH(double, bowser);
        QFETCH(QString, volume);
        QFETCH(QString, remitted);
        PosFixture f;
        QVERIFY(f.open(currency));
        inKiosk(f, [&](QDialog* d) {
            QLineEdit* kiosk = inputShowing(d, "Kiosk / Tap Name");
            QCOMPARE(kiosk->text(), QStringLiteral("Kiosk #1 Community Tap"));
            typeWaterShift(d, opening, closing, bowser);
            const QList<double> typed = waterShiftInputs(d);
            const QStringList toast = press(d);
            const WaterKioskAndBowserShiftLog s =
                faceOf<EnergyVault>(f.whole()).getWaterKioskShiftLogs(PosFixture::kTenant).at(0);
            QVERIFY(!s.receipt_doc_number.isEmpty());
            QCOMPARE(toast, (QStringList{"Shift Reconciled \u2014 WTR-KSK-0001", "Receipt " + s.receipt_doc_number + receiptNotPrinted()}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(s.kiosk_20l_rate, 5.0);
            QCOMPARE(s.bowser_bulk_rate_per_cubic_m, 180.0);
            QCOMPARE(s.currency, currency);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("WTR-KSK-0001"));
            QVERIFY(cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Kiosk #1 Community Tap"));
            QCOMPARE(cellText(t, 0, 2), volume);
            QCOMPARE(cellText(t, 0, 3), remitted);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 ") + s.receipt_doc_number);
            QCOMPARE(kiosk->text(), QStringLiteral("Kiosk #1 Community Tap"));
            QCOMPARE(waterShiftInputs(d), typed);
        });
    }

    // A closing reading that has not passed the opening is the store's refusal under the desk's
    // title: nothing stored, receipted or audited and no change told, the list and every input as
    // they were.
    void aMeterThatDidNotRunIsRefused_data()
    {
        QTest::addColumn<double>("closing");
        QTest::newRow("closing equal to opening") << 1200.0;
        QTest::newRow("closing below opening") << 1150.5;
    }
    void aMeterThatDidNotRunIsRefused()
    {
        QFETCH(double, closing);
        PosFixture f;
        QVERIFY(f.open());
        inKiosk(f, [&](QDialog* d) {
            press(d); // a shift of the defaults stored first
            const QString before = f.store().getSecret(kWaterShiftKey);
            QVERIFY(!before.isEmpty());
            inputShowing(d, "Kiosk / Tap Name")->setText(QStringLiteral("Kiosk #2 Market Tap"));
            typeWaterShift(d, 1200, closing, 4);
            const QList<double> typed = waterShiftInputs(d);
            const int documents = int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size());
            const int audited = int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size());
            QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
            QCOMPARE(press(d), (QStringList{"Water Shift Blocked",
                                            "Closing borehole meter (m\u00B3) must exceed opening meter."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(kWaterShiftKey), before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(int(f.store().getNewestDocuments(PosFixture::kTenant, 100).size()), documents);
            QCOMPARE(int(f.store().getSecurityAuditLog(PosFixture::kTenant, 100).size()), audited);
            QVERIFY(documents >= 1 && audited >= 1); // the first shift's receipt and event are there
            QCOMPARE(rowCount(registerTable(d)), 1);
            QCOMPARE(inputShowing(d, "Kiosk / Tap Name")->text(), QStringLiteral("Kiosk #2 Market Tap"));
            QCOMPARE(waterShiftInputs(d), typed);
        });
    }

    void aClosedStoreOpensOnlyThePassDesk_data()
    {
        shift_pass_cases::aClosedStoreOpensOnlyThePassDesk_columns();
        QTest::newRow("WTR-KSK") << false << false;
    }
    void aClosedStoreOpensOnlyThePassDesk() { shift_pass_cases::aClosedStoreOpensOnlyThePassDesk(); }
};

} // namespace zuvenika::test::shift_pass_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::shift_pass_cases::TstWaterKioskBowser)
#include "tst_waterkioskbowser.moc"
