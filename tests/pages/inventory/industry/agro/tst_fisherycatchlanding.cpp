// The fish landing register on the real inventory page: what a landing stores and shows, what is
// refused with nothing changed, and how the form opens.
#include "../StockedBatchChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cfch;

class TstFisheryCatchLanding : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aRecordIsStoredAndShown_data()
    {
        cfch::aRecordIsStoredAndShownColumns();
        QTest::newRow("FSH-LND 200 kg at 35 %")
            << int(Fishery) << "  MV Baraka  " << QList<double>{200, 35, 320} << QList<int>{}
            << QStringList{"Catch Landed \u2014 FSH-LND-0001", "Voucher {doc} + Fillets Taken In"}
            << QStringList{"FSH-LND-0001", "MV Baraka \u00B7 Nile Perch", "200.0 kg -> 130.0 kg fillets",
                           "KES 64,000", "\u2713 {doc}"}
            << "" << true;
        QTest::newRow("FSH-LND no loss")
            << int(Fishery) << "MV Baraka" << QList<double>{180.5, 0, 300} << QList<int>{}
            << QStringList{"Catch Landed \u2014 FSH-LND-0001", "Voucher {doc} + Fillets Taken In"}
            << QStringList{"FSH-LND-0001", "MV Baraka \u00B7 Nile Perch", "180.5 kg -> 180.5 kg fillets",
                           "KES 54,150", "\u2713 {doc}"}
            << "" << true;
        QTest::newRow("FSH-LND at the highest loss the form takes")
            << int(Fishery) << "MV Baraka" << QList<double>{200, 75, 320} << QList<int>{}
            << QStringList{"Catch Landed \u2014 FSH-LND-0001", "Voucher {doc} + Fillets Taken In"}
            << QStringList{"FSH-LND-0001", "MV Baraka \u00B7 Nile Perch", "200.0 kg -> 50.0 kg fillets",
                           "KES 64,000", "\u2713 {doc}"}
            << "" << true;
    }
    void aRecordIsStoredAndShown() { cfch::aRecordIsStoredAndShownCheck(); }

    void aRefusalChangesNothing_data()
    {
        cfch::aRefusalChangesNothingColumns();
        QTest::newRow("FSH-LND no boat")
            << int(Fishery) << "   " << QList<double>{200, 35, 320} << QList<int>{}
            << QStringList{"Landing Blocked",
                           "Enter boat/fisherman name, gross catch kg, valid gutting/ice loss %, and buy rate/kg."};
    }
    void aRefusalChangesNothing() { cfch::aRefusalChangesNothingCheck(); }

    void theFormOpensAsTheShopNeedsIt_data()
    {
        cfch::theFormOpensAsTheShopNeedsItColumns();
        QTest::newRow("FSH-LND") << int(
            Fishery) << QStringList{"", "Whole Weight: 200.00 kg whole", "Gut & Ice Loss: 35.00% gut/ice", "320.00"};
    }
    void theFormOpensAsTheShopNeedsIt() { cfch::theFormOpensAsTheShopNeedsItCheck(); }
};

ZUVENIKA_TEST_MAIN(TstFisheryCatchLanding)
#include "tst_fisherycatchlanding.moc"
