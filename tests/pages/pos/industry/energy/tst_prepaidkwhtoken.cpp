// The sale screen's desk "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../RemittanceDeskCases.h.
#include "TestRegistry.h"
#include "../RemittanceDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::remittance_cases {

class TstPrepaidKwhToken : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theFormOpensAsTheCounterStartsIt_data()
    {
        remittance_cases::theFormOpensAsTheCounterStartsIt_columns();
        QTest::newRow("KWH-VND") << int(RkaKwh)
                                 << QStringList{"line|STS-3728-9901|", "line||Tenant / Apartment Unit",
                                                "box|Amount: ||200|500000|2|1650", "box|Rate/kWh: ||1|500|2|25"};
    }
    void theFormOpensAsTheCounterStartsIt() { remittance_cases::theFormOpensAsTheCounterStartsIt(); }

    void aBillShowsItsWorkedValues_data()
    {
        remittance_cases::aBillShowsItsWorkedValues_columns();
        QTest::newRow("kWh at the standing charge")
            << int(RkaKwh) << QString() << " Block C Unit 4 " << 1650.0 << 25.0 << -1
            << QStringList{"Token Vended \u2014 %number", "%token"}
            << QStringList{"Block C Unit 4 (STS-3728-9901)", "60.0 kWh", "%token", "%doc (1,650)"} << "RCP-"
            << QList<int>{1};
        QTest::newRow("kWh the smallest tender, another meter")
            << int(RkaKwh) << "STS-0001-4410" << "Kiosk 3" << 200.0 << 3.0 << -1
            << QStringList{"Token Vended \u2014 %number", "%token"}
            << QStringList{"Kiosk 3 (STS-0001-4410)", "16.7 kWh", "%token", "%doc (200)"} << "RCP-" << QList<int>{1};
    }
    void aBillShowsItsWorkedValues() { remittance_cases::aBillShowsItsWorkedValues(); }

    // Two vends in a row: each its own token, shown on its own row, the newest first.
    void eachVendShowsItsOwnToken()
    {
        PosFixture f;
        QVERIFY(f.open());
        inRkaDesk(f, RkaKwh, [&](QDialog* d) {
            rkaType(d, QString(), QStringLiteral("Unit 1"), 1650, 25, -1);
            const QString firstToast = press(d).value(1).section(u'\n', 0, 0);
            rkaType(d, QString(), QStringLiteral("Unit 2"), 1650, 25, -1);
            const QString secondToast = press(d).value(1).section(u'\n', 0, 0);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 2);
            QCOMPARE(cellText(t, 0, 3), secondToast);
            QCOMPARE(cellText(t, 1, 3), firstToast);
            QVERIFY(firstToast != secondToast);
            QCOMPARE(firstToast.size(), 24);
        });
    }

    void aRefusalChangesNothing_data()
    {
        remittance_cases::aRefusalChangesNothing_columns();
        const QString kwh = QStringLiteral("Token Vend Blocked");
        const QString kwhText = QStringLiteral(
            "Enter meter serial, unit/tenant name, kWh tariff rate, and tendered amount > standing charge.");
        QTest::newRow("kWh without a unit") << int(RkaKwh) << "STS-3728-9901" << "" << 1650.0 << 25.0
                                            << QStringList{kwh, kwhText};
        QTest::newRow("kWh without a meter") << int(RkaKwh) << " " << "Unit 9" << 1650.0 << 25.0
                                             << QStringList{kwh, kwhText};
    }
    void aRefusalChangesNothing() { remittance_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::remittance_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::remittance_cases::TstPrepaidKwhToken)
#include "tst_prepaidkwhtoken.moc"
