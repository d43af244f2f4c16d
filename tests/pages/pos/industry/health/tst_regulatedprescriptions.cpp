// The sale screen's desk "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-
// DISP)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../ClaimAndFillDeskCases.h.
#include "../ClaimAndFillDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::claim_fill_cases {

class TstRegulatedPrescriptions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // A prescription's first fill counts as it is logged; each refill takes one more until the
    // authorised fills are used, when the row names what is needed instead of a button.
    void fillsCountDownToANewPrescription_data()
    {
        QTest::addColumn<int>("fills");
        QTest::addColumn<QStringList>("shown"); // after logging, then after each refill
        QTest::newRow("three fills") << 3 << QStringList{"2 left (1/3)", "1 left (2/3)", "0 left (3/3)"};
        QTest::newRow("one fill") << 1 << QStringList{"0 left (1/1)"};
    }
    void fillsCountDownToANewPrescription()
    {
        QFETCH(int, fills);
        QFETCH(QStringList, shown);
        PosFixture f;
        QVERIFY(f.open());
        inRx(f, [&](QDialog* d) {
            typeRx(d, QStringLiteral(" Achieng Odhiambo "), QStringLiteral("Dr. KMPDC-4421"), fills);
            inputs<QComboBox>(d).value(0)->setCurrentIndex(1);
            QCOMPARE(press(d), (QStringList{"Dispense Logged \u2014 RX-DISP-0001", "Achieng Odhiambo"}));
            // The patient and the dosage are emptied; the prescriber and the fills stay.
            QCOMPARE(inputShowing(d, "Patient / Buyer Full Name")->text(), QString());
            QCOMPARE(inputShowing(d, "e.g. Amoxicillin 500mg TDS \u00D7 5 days")->text(), QString());
            QCOMPARE(inputShowing(d, "e.g. Dr. KMPDC-4421 / Permit #")->text(), QStringLiteral("Dr. KMPDC-4421"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Achieng Odhiambo\nDr. KMPDC-4421"));
            for (int i = 0; i < shown.size(); ++i) {
                QCOMPARE(cellText(t, 0, 3), shown[i]);
                if (i + 1 == shown.size())
                    break;
                clearToastsOn(d->window());
                QVERIFY(pressRowButton(t, 0, 4, QStringLiteral("Dispense Refill"), false));
                QCoreApplication::processEvents();
                QCOMPARE(toastTextsOn(d->window()),
                         (QStringList{"Refill Dispensed \u2014 RX-DISP-0001", "Achieng Odhiambo"}));
            }
            QCOMPARE(rowButtonTexts(t, 0, 4, false), QStringList());
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("Exhausted \u2014 New Rx Req"));
        });
        const RegulatedPrescriptionRecord r =
            faceOf<HealthVault>(f.whole()).getRegulatedPrescriptions(PosFixture::kTenant).at(0);
        QCOMPARE(r.category_type, QStringLiteral("optical_diopter"));
        QCOMPARE(r.dispenses_completed, fills);
    }

    // The store's checks are the desk's: each refusal under its title with the store's text, what
    // was typed kept, the table and the stored list as they were.
    void prescriptionRefusals_data()
    {
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("prescriber");
        QTest::addColumn<bool>("refill");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("no patient") << "" << "Dr. KMPDC-4421" << false
                                    << QStringList{"Rx Compliance Blocked",
                                                   "Enter patient/buyer name and prescription dosage, diopter spec, or "
                                                   "agro-permit details."};
        QTest::newRow("no prescriber") << "Achieng Odhiambo" << "" << false
                                       << QStringList{"Rx Compliance Blocked",
                                                      "Enter licensed prescriber registration # or agro-chemical permit #."};
        // Refilled since the fill: the record changed, the row shows it as stored.
        QTest::newRow("refilled out elsewhere") << "Achieng Odhiambo" << "Dr. KMPDC-4421" << true
                                                << recordChangedToast();
    }
    void prescriptionRefusals()
    {
        QFETCH(QString, patient);
        QFETCH(QString, prescriber);
        QFETCH(bool, refill);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        inRx(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            if (refill) {
                typeRx(d, patient, prescriber, 2);
                press(d);
                const QString id =
                    faceOf<HealthVault>(f.whole()).getRegulatedPrescriptions(PosFixture::kTenant).at(0).id;
                QVERIFY(faceOf<HealthVault>(f.whole()).dispensePrescriptionRefill(PosFixture::kTenant, id));
                const QString before = rxValue(f);
                clearToastsOn(d->window());
                QVERIFY(pressRowButton(t, 0, 4, QStringLiteral("Dispense Refill"), false));
                QCoreApplication::processEvents();
                QCOMPARE(toastTextsOn(d->window()), toast);
                QVERIFY(newestToastIsWarningOn(d->window()));
                QCOMPARE(rxValue(f), before);
                QCOMPARE(cellText(t, 0, 3), QStringLiteral("0 left (2/2)")); // with the refill elsewhere
                return;
            }
            typeRx(d, patient, prescriber, 3);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(inputShowing(d, "Patient / Buyer Full Name")->text(), patient);
            QCOMPARE(inputShowing(d, "e.g. Amoxicillin 500mg TDS \u00D7 5 days")->text(),
                     QStringLiteral("Amoxicillin 500mg TDS \u00D7 5 days"));
            QCOMPARE(rowCount(t), 0);
        });
        if (!refill)
            QCOMPARE(rxValue(f), QString());
    }
};

} // namespace zuvenika::test::claim_fill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::claim_fill_cases::TstRegulatedPrescriptions)
#include "tst_regulatedprescriptions.moc"
