// ElevatorLiftAmcContract (LFT-AMC): the checks of ReceiptedServiceJobCases.h on its own rows.
#include "../ReceiptedServiceJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/ElevatorLiftAmcContract.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds lift maintenance cases to inherited data-driven checks. Each override adds rows that name
// the contract code and the fields that differ from the worked record, followed by the amounts,
// texts or flag to expect. QTest::newRow() needs its columns declared beforehand, so the base
// class has to do that before it calls an override. The values streamed into a row must follow
// those columns in order and type.
class TstElevatorLiftAmcContract : public ReceiptedServiceJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesReceiptRows() override
    {
        QTest::newRow("lifts: four units at the retainer")
            << "LFT-AMC" << ReceiptValues{} << ""
            << "M-Pesa" << 72000.0 << 4.0 << 18000.0
            << QString::fromUtf8("Elevator Statutory AMC LFT-AMC-0001 (4x Passenger Lifts · 1000kg Traction · DOSH "
                                 "REF-31)")
            << QString::fromUtf8("LFT-AMC-0001 — Lift/Escalator Safety AMC (4 units)")
            << QString::fromUtf8("Cleared LFT-AMC-0001 (Acacia Estates · DOSH REF-31 · KES 72000)");
        // The billed quantity is raised to one unit, 1 x 18000 = 18000, while the printed text
        // keeps the 0 that was entered.
        QTest::newRow("lifts: no units bill one and show 0")
            << "LFT-AMC" << ReceiptValues{{"elevator_units_count", 0}} << ""
            << "M-Pesa" << 18000.0 << 1.0 << 18000.0 << "DOSH REF-31"
            << "(0 units)"
            << "KES 18000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // One unit at 0.01 totals 0.01, which is still too little to bill.
        QTest::newRow("lifts: exactly 0.01")
            << "LFT-AMC" << ReceiptValues{{"elevator_units_count", 1}, {"monthly_retainer_per_unit", 0.01}} << false;
        QTest::newRow("lifts: a negative retainer")
            << "LFT-AMC" << ReceiptValues{{"monthly_retainer_per_unit", -1}} << false;
        // Rows ending in true fail on the safety evidence; the two above end in false because
        // their amount stops them.
        QTest::newRow("lifts: interlock failed")
            << "LFT-AMC" << ReceiptValues{{"safety_brakes_and_interlock_passed", false}} << true;
        QTest::newRow("lifts: no certificate") << "LFT-AMC" << ReceiptValues{{"dosh_inspection_cert_ref", ""}} << true;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("lifts") << "LFT-AMC" << 72000.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // The reader itself lifts a count below one, so -1 comes back as 1.
        QTest::newRow("lifts: -1 units read 1") << "LFT-AMC"
                                                << "elevator_units_count" << QVariant(-1) << 1.0;
        return true;
    }
    bool aFailedReceiptKeepsNothingRows() override
    {
        QTest::newRow("lifts") << "LFT-AMC"
                               << "Failed to issue elevator AMC receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstElevatorLiftAmcContract)
#include "tst_elevatorliftamccontract.moc"
