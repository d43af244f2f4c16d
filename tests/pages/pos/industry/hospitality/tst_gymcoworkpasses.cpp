// The sale screen's desk "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)" on the
// real page and store; the steps its cases share with the desks tested beside it are in
// ../ShiftAndPassDeskCases.h.
#include "../ShiftAndPassDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::shift_pass_cases {

class TstGymCoworkPasses : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setFixedNow(kWaterGymNoon); }
    void cleanup()
    {
        dropDeskAnswers();
        Clock::clearFixedNow();
    }

    // Sold for thirty days from today with the fee and the locker deposit on one receipt; the
    // turnstile admits it today and the row offers its freeze; the member is emptied for the next
    // sale, the locker and the amounts kept.
    void aPassIsSoldForThirtyDays_data()
    {
        QTest::addColumn<QString>("locker");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("memberLocker");
        QTest::addColumn<QString>("charged");
        QTest::newRow("the defaults") << "L-08" << 1000.0 << "Wanjiru Kamau \u00B7 Locker L-08" << "KES 7,500";
        QTest::newRow("no locker, no deposit") << "" << 0.0 << "Wanjiru Kamau \u00B7 Locker -" << "KES 6,500";
    }
    void aPassIsSoldForThirtyDays()
    {
        QFETCH(QString, locker);
        QFETCH(double, deposit);
        QFETCH(QString, memberLocker);
        QFETCH(QString, charged);
        PosFixture f;
        QVERIFY(f.open());
        inGym(f, [&](QDialog* d) {
            QLineEdit* lockerEdit = inputs<QLineEdit>(d)[1];
            QCOMPARE(lockerEdit->text(), QStringLiteral("L-08"));
            lockerEdit->setText(locker);
            const QList<QDoubleSpinBox*> amounts = inputs<QDoubleSpinBox>(d);
            QCOMPARE(amounts[0]->value(), 6500.0);
            amounts[1]->setValue(deposit);
            inputShowing(d, "Member / Co-Worker Name")->setText(QStringLiteral("  Wanjiru Kamau "));
            const QStringList toast = press(d);
            const GymCoworkAccessPass p =
                faceOf<HospitalityVault>(f.whole()).getGymCoworkAccessPasses(PosFixture::kTenant).at(0);
            QVERIFY(!p.receipt_doc_number.isEmpty());
            QCOMPARE(toast, (QStringList{"Access Pass Enrolled \u2014 GYM-ACC-0001", "Receipt " + p.receipt_doc_number + receiptNotPrinted()}));
            QCOMPARE(p.expiry_date, QStringLiteral("2026-04-09"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 0), QStringLiteral("GYM-ACC-0001"));
            QVERIFY(!cellBold(t, 0, 0));
            QCOMPARE(cellText(t, 0, 1), memberLocker);
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("2026-04-09"));
            QCOMPARE(cellText(t, 0, 3), charged);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u2713 OPEN (Active)"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Freeze +7d"});
            QCOMPARE(inputShowing(d, "Member / Co-Worker Name")->text(), QString());
            QCOMPARE(lockerEdit->text(), locker);
            QCOMPARE(amounts[1]->value(), deposit);
        });
    }

    // A pass without a member's name is the store's refusal under the desk's title: nothing
    // stored, and every input (the blanks typed included) as it was.
    void aPassWithoutAMemberIsRefused_data()
    {
        QTest::addColumn<QString>("member");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
    }
    void aPassWithoutAMemberIsRefused()
    {
        QFETCH(QString, member);
        PosFixture f;
        QVERIFY(f.open());
        inGym(f, [&](QDialog* d) {
            enrolGymMember(d, QStringLiteral("Wanjiru Kamau"));
            const QString before = f.store().getSecret(kGymPassKey);
            inputShowing(d, "Member / Co-Worker Name")->setText(member);
            QCOMPARE(press(d), (QStringList{"Pass Blocked", "Enter member name and membership pass fee."}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(f.store().getSecret(kGymPassKey), before);
            QCOMPARE(rowCount(registerTable(d)), 1);
            QCOMPARE(inputShowing(d, "Member / Co-Worker Name")->text(), member);
            QCOMPARE(inputs<QLineEdit>(d)[1]->text(), QStringLiteral("L-08"));
        });
    }

    // A freeze adds its week and blocks the turnstile, which the toast tells as the turnstile's
    // own text, not a failure; the unfreeze opens it again, or, for a pass whose days ran out
    // meanwhile, marks it expired with the turnstile's reason. Each row is judged against today.
    void aPassIsFrozenAndUnfrozen_data()
    {
        QTest::addColumn<int>("daysLater"); // the desk opened this many days after the sale
        QTest::addColumn<QString>("gateBefore");
        QTest::addColumn<QString>("expiryFrozen");
        QTest::addColumn<QString>("gateAfter");
        QTest::addColumn<QString>("unfrozenDetail");
        QTest::newRow("in its days") << 0 << "\u2713 OPEN (Active)" << "2026-04-16" << "\u2713 OPEN (Active)"
                                     << "Turnstile Access Active";
        QTest::newRow("its days run out") << 40 << "\u26D4 BLOCKED (Active)" << "2026-04-16"
                                          << "\u26D4 BLOCKED (Expired)"
                                          << "Turnstile Gate Blocked: Access pass GYM-ACC-0001 expired on 2026-04-16.";
    }
    void aPassIsFrozenAndUnfrozen()
    {
        QFETCH(int, daysLater);
        QFETCH(QString, gateBefore);
        QFETCH(QString, expiryFrozen);
        QFETCH(QString, gateAfter);
        QFETCH(QString, unfrozenDetail);
        PosFixture f;
        QVERIFY(f.open());
        inGym(f, [&](QDialog* d) { enrolGymMember(d, QStringLiteral("Otieno Baraka")); });
        Clock::setFixedNow(kWaterGymNoon.addDays(daysLater));
        inGym(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 4), gateBefore);
            const QStringList frozen = pressRowReadToast(d, 0, 5, QStringLiteral("Freeze +7d"));
            QCOMPARE(frozen, (QStringList{"Pass Frozen +7 Days",
                                          "Turnstile Gate Blocked: Membership pass GYM-ACC-0001 is currently frozen."}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 0, 2), expiryFrozen);
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("\u26D4 BLOCKED (Frozen)"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Unfreeze"});
            const QStringList unfrozen = pressRowReadToast(d, 0, 5, QStringLiteral("Unfreeze"));
            QCOMPARE(unfrozen, (QStringList{"Pass Unfrozen", unfrozenDetail}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 0, 2), expiryFrozen);
            QCOMPARE(cellText(t, 0, 4), gateAfter);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Freeze +7d"});
        });
        QCOMPARE(
            faceOf<HospitalityVault>(f.whole()).getGymCoworkAccessPasses(PosFixture::kTenant).at(0).freeze_days_applied,
            7);
    }

    // A pass removed behind the desk is no freeze nor unfreeze to confirm: the record changed, the
    // list read again and nothing written.
    void aPassGoneBehindTheDeskIsNotSaved_data()
    {
        QTest::addColumn<bool>("frozenFirst");
        QTest::addColumn<QString>("button");
        QTest::newRow("freeze") << false << "Freeze +7d";
        QTest::newRow("unfreeze") << true << "Unfreeze";
    }
    void aPassGoneBehindTheDeskIsNotSaved()
    {
        QFETCH(bool, frozenFirst);
        QFETCH(QString, button);
        PosFixture f;
        QVERIFY(f.open());
        inGym(f, [&](QDialog* d) {
            enrolGymMember(d, QStringLiteral("Amina Hassan"));
            if (frozenFirst)
                pressRowReadToast(d, 0, 5, QStringLiteral("Freeze +7d"));
            QCOMPARE(rowButtonTexts(registerTable(d), 0, 5, false), QStringList{button});
            QVERIFY(f.store().setSecret(kGymPassKey, QStringLiteral("[]")));
            QCOMPARE(pressRowReadToast(d, 0, 5, button), recordChangedToast());
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(rowCount(registerTable(d)), 0);
        });
        QCOMPARE(f.store().getSecret(kGymPassKey), QStringLiteral("[]"));
    }

    void aClosedStoreOpensOnlyThePassDesk_data()
    {
        shift_pass_cases::aClosedStoreOpensOnlyThePassDesk_columns();
        QTest::newRow("GYM-ACC") << true << true;
    }
    void aClosedStoreOpensOnlyThePassDesk() { shift_pass_cases::aClosedStoreOpensOnlyThePassDesk(); }
};

} // namespace zuvenika::test::shift_pass_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::shift_pass_cases::TstGymCoworkPasses)
#include "tst_gymcoworkpasses.moc"
