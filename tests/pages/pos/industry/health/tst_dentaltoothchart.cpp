// The sale screen's desk "Dental Clinic Tooth-Chart (FDI 11–48), Crown Lab & Insurer Split (DNT-
// CHR)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../SplitBillDeskCases.h.
#include "TestRegistry.h"
#include "../SplitBillDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::split_bill_cases {

class TstDentalToothChart : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aBillShowsItsWorkedCells_data()
    {
        split_bill_cases::aBillShowsItsWorkedCells_columns();
        const QString dental = QStringLiteral("Amina Otieno \u00B7 FDI #16, #26 (Zirconia Crown + Root Canal)");
        QTest::newRow("dental split") << int(DentalChartDesk) << 28000.0 << 18000.0
                                      << QStringList{"Dental Split Billed \u2014 DNT-CHR-0001", "{receipt} / {claim}"}
                                      << QStringList{dental, "KES 28,000", "{receipt} (10,000)", "{claim} (18,000)"}
                                      << 2;
        QTest::newRow("dental cover of the whole fee")
            << int(DentalChartDesk) << 28000.0 << 28000.0
            << QStringList{"Dental Split Billed \u2014 DNT-CHR-0001", " / {claim}"}
            << QStringList{dental, "KES 28,000", " (0)", "{claim} (28,000)"} << 1;
        QTest::newRow("dental without cover") << int(DentalChartDesk) << 28000.0 << 0.0
                                              << QStringList{"Dental Split Billed \u2014 DNT-CHR-0001", "{receipt} / "}
                                              << QStringList{dental, "KES 28,000", "{receipt} (28,000)", " (0)"}
                                              << 1;
    }
    void aBillShowsItsWorkedCells() { split_bill_cases::aBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        split_bill_cases::refusalsChangeNothing_columns();
        QTest::newRow("cover above the gross fee")
            << int(DentalChartDesk) << 28000.0 << 28000.5 << "Amina Otieno"
            << QStringList{"Dental Billing Blocked",
                           "Enter patient name, FDI tooth chart #, gross fee, and valid insurer cover (<= gross fee)."};
        QTest::newRow("dental without a patient")
            << int(DentalChartDesk) << 28000.0 << 18000.0 << "   "
            << QStringList{"Dental Billing Blocked",
                           "Enter patient name, FDI tooth chart #, gross fee, and valid insurer cover (<= gross fee)."};
    }
    void refusalsChangeNothing() { split_bill_cases::refusalsChangeNothing(); }
};

} // namespace zuvenika::test::split_bill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::split_bill_cases::TstDentalToothChart)
#include "tst_dentaltoothchart.moc"
