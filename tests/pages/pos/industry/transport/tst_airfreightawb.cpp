// The sale screen's desk "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB
// Billing (AIR-AWB)" on the real page and store; the steps its cases share with the desks tested
// beside it are in ../WorkedBillDeskCases.h.
#include "TestRegistry.h"
#include "../WorkedBillDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::worked_bill_cases {

class TstAirFreightAwb : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void gateReferencesStartEmpty_data()
    {
        worked_bill_cases::gateReferencesStartEmpty_columns();
        QTest::newRow("air waybill") << int(AirWaybillDesk)
                                     << QStringList{"", "NBO -> LHR \u00B7 Express Commercial"}
                                     << QStringList{"Shipper / Consignee Name", ""};
    }
    void gateReferencesStartEmpty() { worked_bill_cases::gateReferencesStartEmpty(); }

    void aBillShowsItsWorkedCells_data()
    {
        worked_bill_cases::aBillShowsItsWorkedCells_columns();
        const QList<double> opening{-1, -1, -1};
        const QStringList awb{"AWB Uplift Cleared \u2014 AIR-AWB-0001", "Receipt {doc}"};
        QTest::newRow("awb at the opening values, volumetric")
            << int(AirWaybillDesk) << opening << QString() << awb
            << QStringList{"24.0 kg (vol 24.0)", "KES 24,960", "\u2713 {doc}"} << "screened";
        QTest::newRow("awb heavier than its volume")
            << int(AirWaybillDesk) << QList<double>{30, -1, -1} << QString() << awb
            << QStringList{"30.0 kg (vol 24.0)", "KES 30,825", "\u2713 {doc}"} << "screened";
        QTest::newRow("awb longer, the volume wins")
            << int(AirWaybillDesk) << QList<double>{18, 100, 1000} << QString() << awb
            << QStringList{"40.0 kg (vol 40.0)", "KES 47,500", "\u2713 {doc}"} << "screened";
    }
    void aBillShowsItsWorkedCells() { worked_bill_cases::aBillShowsItsWorkedCells(); }

    void refusalsChangeNothing_data()
    {
        worked_bill_cases::refusalsChangeNothing_columns();
        const QStringList awbInput{"AWB Security Blocked",
                                   "Enter shipper/consignee name and valid cargo weight/dimensions."};
        QTest::newRow("awb pressed again") << int(AirWaybillDesk) << QString() << QString() << awbInput;
        QTest::newRow("awb with a blank shipper") << int(AirWaybillDesk) << "   " << QString() << awbInput;
    }
    void refusalsChangeNothing() { worked_bill_cases::refusalsChangeNothing(); }
};

} // namespace zuvenika::test::worked_bill_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::worked_bill_cases::TstAirFreightAwb)
#include "tst_airfreightawb.moc"
