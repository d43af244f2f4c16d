// The sale screen's desk "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../RemittanceDeskCases.h.
#include "TestRegistry.h"
#include "../RemittanceDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::remittance_cases {

class TstRiderCodRemittance : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theFormOpensAsTheCounterStartsIt_data()
    {
        remittance_cases::theFormOpensAsTheCounterStartsIt_columns();
        QTest::newRow("COD-RDR") << int(RkaCod)
                                 << QStringList{"line||Rider Name & Bike Reg", "line||Merchant / Online Store",
                                                "box|COD: ||100|10000000|2|48000", "box|Fee: ||50|500000|2|3600"};
    }
    void theFormOpensAsTheCounterStartsIt() { remittance_cases::theFormOpensAsTheCounterStartsIt(); }

    void aBillShowsItsWorkedValues_data()
    {
        remittance_cases::aBillShowsItsWorkedValues_columns();
        QTest::newRow("COD default run")
            << int(RkaCod) << " Otieno Juma \u00B7 KMFA 221B " << "Kilimall Duka " << 48000.0 << 3600.0 << -1
            << QStringList{"COD Settled \u2014 %number", "Fee Receipt %doc"}
            << QStringList{"Otieno Juma \u00B7 KMFA 221B -> Kilimall Duka", "KES 48,000", "%doc (3,600)",
                           "KES 44,400"}
            << "RCP-" << QList<int>{0, 1};
        QTest::newRow("COD rounded to whole shillings")
            << int(RkaCod) << "Wanjiru" << "Jumia Vendor 4471" << 1234567.6 << 50.4 << -1
            << QStringList{"COD Settled \u2014 %number", "Fee Receipt %doc"}
            << QStringList{"Wanjiru -> Jumia Vendor 4471", "KES 1,234,568", "%doc (50)", "KES 1,234,517"} << "RCP-"
            << QList<int>{0, 1};
        QTest::newRow("COD fee equal to the collection")
            << int(RkaCod) << "Hassan" << "Mama Mboga" << 2400.0 << 2400.0 << -1
            << QStringList{"COD Settled \u2014 %number", "Fee Receipt %doc"}
            << QStringList{"Hassan -> Mama Mboga", "KES 2,400", "%doc (2,400)", "KES 0"} << "RCP-" << QList<int>{0, 1};
    }
    void aBillShowsItsWorkedValues() { remittance_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        remittance_cases::aRefusalChangesNothing_columns();
        const QString cod = QStringLiteral("COD Reconciliation Blocked");
        const QString codText =
            QStringLiteral("Enter rider name, merchant name, gross COD collected, and valid delivery fee.");
        QTest::newRow("COD fee above the collection")
            << int(RkaCod) << "Otieno" << "Kilimall" << 3000.0 << 3600.0 << QStringList{cod, codText};
        QTest::newRow("COD without a merchant") << int(RkaCod) << "Otieno" << "  " << 48000.0 << 3600.0
                                                << QStringList{cod, codText};
    }
    void aRefusalChangesNothing() { remittance_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::remittance_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::remittance_cases::TstRiderCodRemittance)
#include "tst_ridercodremittance.moc"
