// The sale screen's desk "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay
// Split (PHY-RHB)" on the real page and store; the steps its cases share with the desks tested
// beside it are in ../DispatchAndPlanDeskCases.h.
#include "../DispatchAndPlanDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::dispatch_plan_cases {

class TstPhysioRehabCarePlans : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensOnItsForm_data()
    {
        dispatch_plan_cases::eachDeskOpensOnItsForm_columns();
        QTest::newRow("PHY-RHB") << int(Physio)
                                 << QStringList{"Patient Name & Clinical Diagnosis (e.g. Post-ACL Knee Rehab)",
                                                "Knee flexion improved to 115 deg \u00B7 Gait steady"}
                                 << QStringList{"", ""} << QStringList{}
                                 << QStringList{"Sessions: | sess|0|1|60|10", "Insurer's Share: |% ins|0|0|100|80"}
                                 << "  Enroll && Split Bill";
    }
    void eachDeskOpensOnItsForm() { dispatch_plan_cases::eachDeskOpensOnItsForm(); }

    void eachDeskStoresItsWorkedValues_data()
    {
        dispatch_plan_cases::eachDeskStoresItsWorkedValues_columns();
        const QString plan = QStringLiteral("Care Plan Enrolled \u2014 PHY-RHB-0001");
        QTest::newRow("10 sessions, 80 % cover") << int(Physio) << "KES"
            << TowPhysioDonorForm{{" Achieng Otieno \u00B7 Post-ACL Knee Rehab ", ""}, {}, {10, 80}}
            << QStringList{"Achieng Otieno \u00B7 Post-ACL Knee Rehab", "0/10 (Active rehab)",
                           "Co-Pay KES 7,000 \u00B7 Ins 28,000", "Log +1 ROM"}
            << plan << "Co-Pay %1 \u00B7 Insurer %2"
            << QStringList{"receipt|paid|M-Pesa|7000.00", "invoice|unpaid|Cash|28000.00"};
        QTest::newRow("no cover: the receipt alone") << int(Physio) << "KES"
            << TowPhysioDonorForm{{"Achieng Otieno", ""}, {}, {10, 0}}
            << QStringList{"Achieng Otieno", "0/10 (Active rehab)", "Co-Pay KES 35,000 \u00B7 Ins 0", "Log +1 ROM"}
            << plan << "Co-Pay %1" << QStringList{"receipt|paid|M-Pesa|35000.00"};
        QTest::newRow("whole cover: the invoice alone") << int(Physio) << "TZS"
            << TowPhysioDonorForm{{"Achieng Otieno", ""}, {}, {10, 100}}
            << QStringList{"Achieng Otieno", "0/10 (Active rehab)", "Co-Pay TZS 0 \u00B7 Ins 35,000", "Log +1 ROM"}
            << plan << "Co-Pay  \u00B7 Insurer %1" << QStringList{"invoice|unpaid|Cash|35000.00"};
        QTest::newRow("one session, half covered") << int(Physio) << "KES"
            << TowPhysioDonorForm{{"Achieng Otieno", ""}, {}, {1, 50}}
            << QStringList{"Achieng Otieno", "0/1 (Active rehab)", "Co-Pay KES 1,750 \u00B7 Ins 1,750", "Log +1 ROM"}
            << plan << "Co-Pay %1 \u00B7 Insurer %2"
            << QStringList{"receipt|paid|M-Pesa|1750.00", "invoice|unpaid|Cash|1750.00"};
    }
    void eachDeskStoresItsWorkedValues() { dispatch_plan_cases::eachDeskStoresItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        dispatch_plan_cases::aRefusalChangesNothing_columns();
        const QStringList plan{"Care Plan Blocked", "Enter patient name/diagnosis and valid rehab session tariff."};
        QTest::newRow("no patient") << int(Physio) << TowPhysioDonorForm{{"", "Gait steady"}, {}, {6, 40}} << plan;
        QTest::newRow("blanks for a patient") << int(Physio) << TowPhysioDonorForm{{" \t ", ""}, {}, {60, 100}} << plan;
        QTest::newRow("plan pressed again") << int(Physio) << TowPhysioDonorForm{} << plan;
    }
    void aRefusalChangesNothing() { dispatch_plan_cases::aRefusalChangesNothing(); }

    // "Log +1 ROM" signs one session of its own plan, not the newest, with the note as the form
    // holds it (trimmed), and the note stays for the next session: a plan's last session
    // discharges it, its button replaced by the final text; a plan with sessions left keeps its
    // button, and the other plan is left as it was.
    void aSessionIsSignedFromItsRow_data()
    {
        QTest::addColumn<double>("booked");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("patientCell");
        QTest::addColumn<QString>("sessionsCell");
        QTest::addColumn<bool>("discharged");
        const QString older = QStringLiteral("Older Patient \u00B7 Post-ACL Knee Rehab");
        QTest::newRow("a one-session plan discharged") << 1.0 << 1 << "Flexion improved to 120 deg"
            << older + " \u00B7 ROM: Flexion improved to 120 deg" << "1/1 (Completed discharged)" << true;
        QTest::newRow("one of ten signed") << 10.0 << 1 << "  Gait steady, no effusion  "
            << older + " \u00B7 ROM: Gait steady, no effusion" << "1/10 (Active rehab)" << false;
        QTest::newRow("one note, both sessions of two") << 2.0 << 2 << "Full extension"
            << older + " \u00B7 ROM: Full extension" << "2/2 (Completed discharged)" << true;
    }
    void aSessionIsSignedFromItsRow()
    {
        QFETCH(double, booked);
        QFETCH(int, presses);
        QFETCH(QString, note);
        QFETCH(QString, patientCell);
        QFETCH(QString, sessionsCell);
        QFETCH(bool, discharged);
        PosFixture f;
        QVERIFY(f.open());
        inTowPhysioDonorDesk(f, Physio, [&](QDialog* d) {
            enrolPhysioPlan(d, QStringLiteral("Older Patient \u00B7 Post-ACL Knee Rehab"), booked);
            enrolPhysioPlan(d, QStringLiteral("Newer Patient \u00B7 Frozen Shoulder"), 10);
            QLineEdit* romNote = inputs<QLineEdit>(d)[1];
            romNote->setText(note);
            QTableView* t = registerTable(d);
            const QString newerSessions = cellText(t, 0, 2);
            const int documents = towPhysioDonorDocuments(f);
            for (int i = 0; i < presses; ++i) {
                QCOMPARE(pressRowReadToast(d, 1, kPhysioActionColumn, kLogSession),
                         (QStringList{"ROM Session Logged", "Session progress signed & recorded."}));
                QVERIFY(!newestToastIsWarningOn(d->window()));
            }
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 1, 1), patientCell);
            QCOMPARE(cellText(t, 1, 2), sessionsCell);
            QCOMPARE(rowButtonTexts(t, 1, kPhysioActionColumn, false),
                     discharged ? QStringList() : QStringList{kLogSession});
            QCOMPARE(cellText(t, 1, kPhysioActionColumn), discharged ? QStringLiteral("\u2713 Discharged") : QString());
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Newer Patient \u00B7 Frozen Shoulder"));
            QCOMPARE(cellText(t, 0, 2), newerSessions);
            QCOMPARE(rowButtonTexts(t, 0, kPhysioActionColumn, false), QStringList{kLogSession});
            QCOMPARE(romNote->text(), note);
            QCOMPARE(towPhysioDonorDocuments(f), documents); // a session issues nothing
        });
        const PhysioRehabCarePlan signedPlan =
            faceOf<HealthVault>(f.whole()).getPhysioRehabCarePlans(PosFixture::kTenant).at(1);
        QCOMPARE(signedPlan.sessions_completed_count, presses);
        QCOMPARE(signedPlan.latest_rom_progress_notes, note.trimmed());
    }

    // A session refused is the store's text under the clinical gate's title when no note is typed
    // (as the desk opens) or blanks stand for one; a plan whose sessions another desk signed
    // meanwhile says the record changed. Nothing is signed or told, the note keeps its text.
    void aSessionRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("signedElsewhere");
        QTest::addColumn<QString>("text");
        QTest::newRow("the note as the desk opens") << QString() << false << kRomGate;
        QTest::newRow("blanks for a note") << "   " << false << kRomGate;
        QTest::newRow("the last session signed elsewhere") << "Flexion 110 deg" << true << QString();
    }
    void aSessionRefusalChangesNothing()
    {
        QFETCH(QString, note);
        QFETCH(bool, signedElsewhere);
        QFETCH(QString, text);
        PosFixture f;
        QVERIFY(f.open());
        inTowPhysioDonorDesk(f, Physio, [&](QDialog* d) {
            enrolPhysioPlan(d, QStringLiteral("Achieng Otieno"), 1);
            QLineEdit* romNote = inputs<QLineEdit>(d)[1];
            QCOMPARE(romNote->text(), QString());
            if (!note.isNull())
                romNote->setText(note);
            if (signedElsewhere)
                inTowPhysioDonorDesk(f, Physio, [&](QDialog* other) {
                    inputs<QLineEdit>(other)[1]->setText(QStringLiteral("Signed at the other desk"));
                    QVERIFY(!pressRowReadToast(other, 0, kPhysioActionColumn, kLogSession).isEmpty());
                    QVERIFY(!newestToastIsWarningOn(other->window()));
                });
            const QString before = towPhysioDonorStored(f, Physio);
            const QString sessions = cellText(registerTable(d), 0, 2);
            QSignalSpy changed(&f.store(), &VaultCore::dataChanged);
            // A plan signed off elsewhere since the fill: the record changed, its row as stored.
            QCOMPARE(pressRowReadToast(d, 0, kPhysioActionColumn, kLogSession),
                     signedElsewhere ? recordChangedToast() : (QStringList{"Physio Clinical Gate Blocked", text}));
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(towPhysioDonorStored(f, Physio), before);
            QCOMPARE(changed.count(), 0);
            if (signedElsewhere) {
                QVERIFY(cellText(registerTable(d), 0, 2) != sessions);
            } else {
                QCOMPARE(cellText(registerTable(d), 0, 2), sessions);
                QCOMPARE(rowButtonTexts(registerTable(d), 0, kPhysioActionColumn, false), QStringList{kLogSession});
            }
            QCOMPARE(romNote->text(), note);
        });
    }
};

} // namespace zuvenika::test::dispatch_plan_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::dispatch_plan_cases::TstPhysioRehabCarePlans)
#include "tst_physiorehabcareplans.moc"
