// The cylinder fleet register on the real inventory page: what a vessel's row shows and offers as
// its stored record stands (a test date that does not read is never a safe one), the evidence and
// the customer a row action asks first, and the refusals a row action meets when its record changed
// elsewhere.
#include "../EquipmentRegisterChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::crw;

class TstCylinderFleet : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // What a vessel's row shows and offers by its test date and status: an expired date or one
    // that does not read is red and offers only the re-certification.
    void aVesselRowFollowsItsTestDate_data()
    {
        QTest::addColumn<int>("fromToday");        // the date edit's date at registration
        QTest::addColumn<QString>("storedDate");   // then written over elsewhere (null: kept)
        QTest::addColumn<QString>("storedStatus"); // likewise
        QTest::addColumn<QString>("status");       // as the store registered it
        QTest::addColumn<QString>("expiry");       // "%1": the stored date
        QTest::addColumn<bool>("alarming");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("yesterday") << -1 << QString() << QString() << "hydro_quarantine" << "%1 [EXPIRED]" << true
                                   << QStringList{kCrwRecertify};
        QTest::newRow("today") << 0 << QString() << QString() << "at_depot_full" << "%1 (0d)" << false
                               << QStringList{kCrwDispatch};
        QTest::newRow("in ten days") << 10 << QString() << QString() << "at_depot_full" << "%1 (10d)" << false
                                     << QStringList{kCrwDispatch};
        QTest::newRow("with a customer") << 10 << QString() << "with_customer" << "at_depot_full" << "%1 (10d)"
                                         << false << QStringList{kCrwReturn};
        QTest::newRow("expired with a customer") << 10 << "@-3" << "with_customer" << "at_depot_full"
                                                 << "%1 [EXPIRED]" << true << QStringList{kCrwRecertify};
        QTest::newRow("empty date") << 10 << "" << QString() << "at_depot_full" << "[TEST DATE UNREADABLE]" << true
                                    << QStringList{kCrwRecertify};
        QTest::newRow("no such day") << 10 << "2025-13-45" << QString() << "at_depot_full"
                                     << "%1 [TEST DATE UNREADABLE]" << true << QStringList{kCrwRecertify};
    }
    void aVesselRowFollowsItsTestDate()
    {
        QFETCH(int, fromToday);
        QFETCH(QString, storedDate);
        QFETCH(QString, storedStatus);
        QFETCH(QString, status);
        QFETCH(QString, expiry);
        QFETCH(bool, alarming);
        QFETCH(QStringList, offered);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwFleetTitle, f, [&](QDialog* d) {
            QCOMPARE(crwRegister(d, QStringLiteral("  k-lpg-50kg-9921 "), fromToday),
                     (QStringList{"Vessel Registered \u2014 CYL-FLT-0001", "K-LPG-50KG-9921"}));
            QCOMPARE(crwVessel(f).status, status);
            QCOMPARE(crwVessel(f).next_hydro_test_date, crwDay(fromToday));
            QCOMPARE(inputs<QLineEdit>(d).value(0)->text(), QString());
            if (!storedDate.isNull() || !storedStatus.isNull()) {
                crwChangeElsewhere(f, [&](CrwVessel& v) {
                    if (!storedDate.isNull())
                        v.next_hydro_test_date = crwDateOf(storedDate);
                    if (!storedStatus.isNull())
                        v.status = storedStatus;
                });
                static_cast<RegisterDialog*>(d)->refill();
            }
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("K-LPG-50KG-9921"));
            QCOMPARE(cellText(t, 0, kCrwExpiry), expiry.contains(u'%') ? expiry.arg(crwVessel(f).next_hydro_test_date)
                                                                     : expiry);
            QCOMPARE(cellColour(t, 0, kCrwExpiry), alarming ? kCrwRed : kCrwGreen);
            QVERIFY(cellBold(t, 0, kCrwExpiry));
            QCOMPARE(crwButtons(d), offered);
        }, &InventoryPage::openCylinderFleetHydroDialog);
    }

    // The re-certification asks for the test certificate in an empty prompt whose OK waits for it;
    // given, the store takes it with a date five years on. Left, nothing is called.
    void aRecertificationAsksForItsCertificate_data()
    {
        QTest::addColumn<QString>("storedDate"); // the expired or unreadable date the vessel holds
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leave");
        QTest::newRow("expired, typed") << "@-1" << "  HT-2031-77 " << int(PromptExit::Ok);
        QTest::newRow("unreadable, typed") << "2025-13-45" << "HT-2031-77" << int(PromptExit::Ok);
        QTest::newRow("empty date, typed") << "" << "HT-2031-77" << int(PromptExit::Ok);
        QTest::newRow("escape") << "@-1" << "HT-2031-77" << int(PromptExit::Escape);
        QTest::newRow("cancel") << "@-1" << "HT-2031-77" << int(PromptExit::Cancel);
        QTest::newRow("blank") << "@-1" << "   " << int(PromptExit::Ok);
    }
    void aRecertificationAsksForItsCertificate()
    {
        QFETCH(QString, storedDate);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        InventoryFixture f;
        QVERIFY(f.open());
        const bool given = !typed.trimmed().isEmpty() && PromptExit(leave) == PromptExit::Ok;
        inRegister(kCrwFleetTitle, f, [&](QDialog* d) {
            crwRegister(d, QStringLiteral("CYL-77"), 10);
            crwChangeElsewhere(f, [&](CrwVessel& v) {
                v.next_hydro_test_date = crwDateOf(storedDate);
                v.status = QStringLiteral("hydro_quarantine");
            });
            static_cast<RegisterDialog*>(d)->refill();
            const QString before = crwFleet(f);
            bool asked = false;
            QString title;
            answerFormPrompt(d, [&](RegisterFormDialog* prompt) {
                asked = true;
                title = prompt->windowTitle();
                QCOMPARE(prompt->fields().edit(0)->text(), QString());
                QVERIFY(!prompt->okButton()->isEnabled());
                QTest::keyClicks(prompt->fields().edit(0), typed);
                QCOMPARE(prompt->okButton()->isEnabled(), !typed.trimmed().isEmpty());
                leavePrompt(prompt, prompt->okButton()->isEnabled() ? PromptExit(leave) : PromptExit::Escape);
            });
            const QStringList toast = crwPress(d, kCrwRecertify);
            QVERIFY(asked);
            QCOMPARE(title, QStringLiteral("Re-Certify +5y \u2014 CYL-FLT-0001"));
            if (!given) {
                QCOMPARE(toast, QStringList());
                QCOMPARE(crwFleet(f), before);
                QCOMPARE(crwButtons(d), QStringList{kCrwRecertify});
                return;
            }
            QCOMPARE(toast, (QStringList{"Hydro-Test Re-Certified \u2014 CYL-FLT-0001", "CYL-77"}));
            const CrwVessel v = crwVessel(f);
            QCOMPARE(v.last_hydro_cert_ref, QStringLiteral("HT-2031-77"));
            QCOMPARE(v.next_hydro_test_date, crwFiveYearsOn());
            QCOMPARE(v.status, QStringLiteral("at_depot_full"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellColour(t, 0, kCrwExpiry), kCrwGreen);
            QCOMPARE(crwButtons(d), QStringList{kCrwDispatch});
        }, &InventoryPage::openCylinderFleetHydroDialog);
    }

    // A dispatch asks who takes the vessel; a blank name or a cancelled prompt calls nothing.
    void aDispatchAsksForTheCustomer_data()
    {
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<QString>("holder"); // empty: nothing changes
        QTest::newRow("named") << "  Serena Hotel " << "Serena Hotel";
        QTest::newRow("cancelled") << "" << "";
        QTest::newRow("emptied") << kEmptiedAnswer << "";
        QTest::newRow("blank") << "   " << "";
    }
    void aDispatchAsksForTheCustomer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, holder);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwFleetTitle, f, [&](QDialog* d) {
            crwRegister(d, QStringLiteral("KEG-12"), 30);
            const QString before = crwFleet(f);
            QStringList seen;
            answerPrompts({answer}, &seen);
            QCOMPARE(crwPress(d, kCrwDispatch), QStringList());
            QCOMPARE(seen, (QStringList{"Dispatch Cylinder \u2014 KEG-12", "Customer / Hotel / Plant Name:", ""}));
            if (holder.isEmpty()) {
                QCOMPARE(crwFleet(f), before);
                QCOMPARE(crwButtons(d), QStringList{kCrwDispatch});
                return;
            }
            QCOMPARE(crwVessel(f).current_custody_holder, holder);
            QCOMPARE(crwVessel(f).status, QStringLiteral("with_customer"));
            QCOMPARE(cellText(registerTable(d), 0, 3), holder);
            QCOMPARE(crwButtons(d), QStringList{kCrwReturn});
            // Back at the depot it may go out again.
            QCOMPARE(crwPress(d, kCrwReturn), QStringList());
            QCOMPARE(crwVessel(f).current_custody_holder, QStringLiteral("Depot Refill Floor"));
            QCOMPARE(crwButtons(d), QStringList{kCrwDispatch});
        }, &InventoryPage::openCylinderFleetHydroDialog);
    }

    // A row action on a vessel changed (its test date expired, unreadable or emptied) or removed
    // elsewhere since the fill: the record changed, nothing is asked or stored, and the table shows
    // the list as stored. (An expired vessel is offered no dispatch: the register says so first.)
    void aRefusedRowActionIsReported_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status");    // the vessel's status when the table was filled
        QTest::addColumn<QString>("changedTo"); // its test date changed elsewhere (null: removed)
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("dispatch, expired since") << kCrwDispatch << "at_depot_full" << "@-1" << recordChangedToast();
        QTest::newRow("dispatch, unreadable since") << kCrwDispatch << "at_depot_full" << "2025-13-45"
                                                    << recordChangedToast();
        QTest::newRow("dispatch, emptied since") << kCrwDispatch << "at_depot_full" << "" << recordChangedToast();
        QTest::newRow("dispatch, removed") << kCrwDispatch << "at_depot_full" << QString() << recordChangedToast();
        QTest::newRow("return, removed") << kCrwReturn << "with_customer" << QString() << recordChangedToast();
    }
    void aRefusedRowActionIsReported()
    {
        QFETCH(QString, button);
        QFETCH(QString, status);
        QFETCH(QString, changedTo);
        QFETCH(QStringList, toast);
        InventoryFixture f;
        QVERIFY(f.open());
        inRegister(kCrwFleetTitle, f, [&](QDialog* d) {
            crwRegister(d, QStringLiteral("IBC-4"), 30);
            crwChangeElsewhere(f, [&](CrwVessel& v) { v.status = status; });
            static_cast<RegisterDialog*>(d)->refill();
            QTableView* t = registerTable(d);
            const QStringList shown = cellsAsShown(t);
            if (changedTo.isNull())
                QVERIFY(FamilyList<CrwVessel>::remove(f.store(), kSerializedCylinderFleet, InventoryFixture::kTenant,
                                                   crwVessel(f).id));
            else
                crwChangeElsewhere(f, [&](CrwVessel& v) { v.next_hydro_test_date = crwDateOf(changedTo); });
            const QString before = crwFleet(f);
            QStringList asked;
            answerPrompts({QStringLiteral("Serena Hotel")}, &asked);
            QCOMPARE(crwPress(d, button), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(crwFleet(f), before);
            QCOMPARE(asked, QStringList());
            QVERIFY(cellsAsShown(t) != shown);
        }, &InventoryPage::openCylinderFleetHydroDialog);
    }
};

ZUVENIKA_TEST_MAIN(TstCylinderFleet)
#include "tst_cylinderfleet.moc"
