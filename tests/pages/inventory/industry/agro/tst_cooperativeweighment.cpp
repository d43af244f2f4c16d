// The cooperative weighment register on the real inventory page and store: what a weighment
// reckons and shows, the row action that pays the farmer, and the refusals that change nothing.
#include "../StockStepChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::tpbw;

class TstCooperativeWeighment : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aStoredRecordShowsAsKept_data()
    {
        tpbw::aStoredRecordShowsAsKeptColumns();
        QTest::newRow("AG-CUM negative advance raises nothing")
            << "AG-CUM" << "advance -800"
            << QStringList{"MBR-0001 \u00B7 Mary Njeri (Raw Milk)", "80.0 kg", "KES 4,400 - -800", "KES 4,400.00"};
    }
    void aStoredRecordShowsAsKept() { tpbw::aStoredRecordShowsAsKeptCheck(); }

    void aWriteShowsItsReckoning_data()
    {
        tpbw::aWriteShowsItsReckoningColumns();
        QTest::newRow("AG-CUM initial values")
            << "AG-CUM" << 0 << QStringList{"MBR-0142", "Mary Njeri"} << QList<double>()
            << QStringList{"Weighment Logged \u2014 AG-CUM-0001", "80.0 kg"} << false
            << QStringList{"MBR-0142 \u00B7 Mary Njeri (Raw Milk)", "80.0 kg", "KES 4,400 - 800", "KES 3,600.00"}
            << QString() << QStringList{"", ""} << false;
        QTest::newRow("AG-CUM seventh record, no member typed")
            << "AG-CUM" << 6 << QStringList{"", "Mary Njeri"} << QList<double>{10, 0, kTpbwKeep, 900}
            << QStringList{"Weighment Logged \u2014 AG-CUM-0007", "10.0 kg"} << false
            << QStringList{"MBR-0007 \u00B7 Mary Njeri (Raw Milk)", "10.0 kg", "KES 550 - 900", "KES 0.00"} << QString()
            << QStringList{"", ""} << false;
    }
    void aWriteShowsItsReckoning() { tpbw::aWriteShowsItsReckoningCheck(); }

    void aRefusedWriteChangesNothing_data()
    {
        tpbw::aRefusedWriteChangesNothingColumns();
        QTest::newRow("AG-CUM no farmer")
            << "AG-CUM" << QStringList{"MBR-0001", ""} << QList<double>()
            << QStringList{"Weighment Blocked", "Enter farmer name, morning/evening weighment (kg), and rate per kg."};
        QTest::newRow("AG-CUM nothing weighed")
            << "AG-CUM" << QStringList{"MBR-0001", "Mary Njeri"} << QList<double>{0, 0}
            << QStringList{"Weighment Blocked", "Enter farmer name, morning/evening weighment (kg), and rate per kg."};
    }
    void aRefusedWriteChangesNothing() { tpbw::aRefusedWriteChangesNothingCheck(); }

    void aRowActionClosesItsStep_data()
    {
        tpbw::aRowActionClosesItsStepColumns();
        QTest::newRow("AG-CUM pay the farmer")
            << "AG-CUM" << QList<double>() << "Pay Farmer" << QStringList{"M-Pesa"}
            << QStringList{"Farmer Settled \u2014 AG-CUM-0001", "Voucher <doc>"} << QStringList() << "\u2713 <doc>"
            << "settled" << -1.0 << -1;
        QTest::newRow("AG-CUM advance above the gross")
            << "AG-CUM" << QList<double>{kTpbwKeep, kTpbwKeep, kTpbwKeep, 5000} << "Pay Farmer" << QStringList{"M-Pesa"}
            << QStringList{"Farmer Settled \u2014 AG-CUM-0001", "Voucher "} << QStringList() << "\u2713 "
            << "settled" << -1.0 << -1;
    }
    void aRowActionClosesItsStep() { tpbw::aRowActionClosesItsStepCheck(); }

    void aRefusedRowActionIsReported_data()
    {
        tpbw::aRefusedRowActionIsReportedColumns();
        QTest::newRow("AG-CUM pay") << "AG-CUM" << "Pay Farmer" << recordChangedToast();
    }
    void aRefusedRowActionIsReported() { tpbw::aRefusedRowActionIsReportedCheck(); }
};

ZUVENIKA_TEST_MAIN(TstCooperativeWeighment)
#include "tst_cooperativeweighment.moc"
