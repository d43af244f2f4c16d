// The sale screen's desk "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../PrepaidReleaseDeskCases.h.
#include "../PrepaidReleaseDeskCases.h"
#include "NamedBox.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/HealthVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::prepaid_release_cases {

class TstPrepaidSpaPunchPass : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // Sold and receipted as deferred income, each visit recognising its share (the pack over its
    // visits), until none is left and the row says so instead of offering a punch.
    void aPassIsPunchedToItsLastVisit_data()
    {
        QTest::addColumn<int>("visits");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("recognized");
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
        inPasses(f, [&](QDialog* d) {
            inputShowing(d, "Client / Patient Name")->setText(QStringLiteral(" Amina Hassan "));
            inputShowing(d, "Bundle (e.g. 6-Session Physiotherapy Rehab / Laser Pack)")
                ->setText(QStringLiteral("Physiotherapy Rehab"));
            inputs<QSpinBox>(d)[0]->setValue(visits);
            inputs<QDoubleSpinBox>(d)[0]->setValue(price);
            QCOMPARE(zuvenika::test::nameAndPrefix(inputs<QDoubleSpinBox>(d)[0]), QStringLiteral("Pack: "));
            const QStringList sold = press(d);
            const PrepaidSessionPunchPass p =
                faceOf<HealthVault>(f.whole()).getPrepaidSessionPunchPasses(PosFixture::kTenant).at(0);
            QCOMPARE(sold, (QStringList{"Punch-Pass Issued \u2014 SPA-PKG-0001",
                                        "Deferred Receipt " + p.upfront_receipt_number + receiptNotPrinted()}));
            QCOMPARE(inputShowing(d, "Client / Patient Name")->text(), QString());
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Amina Hassan \u2014 Physiotherapy Rehab"));
            QCOMPARE(cellText(t, 0, 3), value);
            for (int punched = 1; punched <= visits; ++punched) {
                const QStringList toast = pressRowReadToast(d, 0, 5, QStringLiteral("Punch 1 Visit"));
                QCOMPARE(toast.value(0), QStringLiteral("Visit Punched \u2014 SPA-PKG-0001"));
                QVERIFY2(toast.value(1).startsWith(recognized) && toast.value(1).endsWith(u')'),
                         qPrintable(toast.value(1)));
                QVERIFY(toast.value(1).size() > recognized.size() + 1); // the journal's number
            }
            QCOMPARE(cellText(t, 0, 2), QStringLiteral("%1 / %1 (0 left)").arg(visits));
            QCOMPARE(cellText(t, 0, 4), QStringLiteral("Exhausted"));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Exhausted"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }
};

} // namespace zuvenika::test::prepaid_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::prepaid_release_cases::TstPrepaidSpaPunchPass)
#include "tst_prepaidspapunchpass.moc"
