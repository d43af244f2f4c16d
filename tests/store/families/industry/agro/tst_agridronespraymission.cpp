// AgriDroneSprayMission (DRN-AGR): the checks of ReceiptedServiceJobCases.h on its own rows.
#include "../ReceiptedServiceJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/AgriDroneSprayMission.h"

using namespace zuvenika;
using namespace zuvenika::test;

// The overrides only add data rows; the checks that use them are inherited. QTest::newRow appends
// to the table of the running data function, so the columns must exist before a hook runs, and
// values must be streamed in column order with matching types, which is why whole amounts are
// written as 195000.0.
class TstAgriDroneSprayMission : public ReceiptedServiceJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesReceiptRows() override
    {
        // 150 acres at 1,200 are 180,000, and the mixing fee of 15,000 brings the receipt to
        // 195,000.
        QTest::newRow("drones: 150 acres and the mixing")
            << "DRN-AGR" << ReceiptValues{} << ""
            << "M-Pesa" << 195000.0 << 1.0 << 195000.0
            << QString::fromUtf8("Agri-Drone Mission DRN-AGR-0001 (Hexacopter Sprayer 30L · 150-Acre Wheat Fungicide · "
                                 "150 acres · RPA REF-31)")
            << QString::fromUtf8("DRN-AGR-0001 — Precision Drone Spraying & Mapping (150 acres)")
            << QString::fromUtf8("Flown DRN-AGR-0001 (Acacia Estates · 150 acres · KES 195000)");
        // Less than an acre is billed as a whole one, so 0.4 acres cost 1,200 with the fee
        // removed. The texts show the acres flown, rounded to 0, and not the acre billed.
        QTest::newRow("drones: 0.4 acres bill one and show 0")
            << "DRN-AGR" << ReceiptValues{{"acres_sprayed", 0.4}, {"chemical_mix_handling_fee", 0}} << ""
            << "M-Pesa" << 1200.0 << 1.0 << 1200.0 << " · 0 acres · "
            << "(0 acres)"
            << " · 0 acres · KES 1200)";
        // A rate of 0 is accepted as long as the mixing fee leaves something to bill.
        QTest::newRow("drones: a rate of 0 bills the mixing") << "DRN-AGR" << ReceiptValues{{"rate_per_acre", 0}} << ""
                                                              << "M-Pesa" << 15000.0 << 1.0 << 15000.0 << "150 acres"
                                                              << "(150 acres)"
                                                              << "KES 15000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The last column is false here, where there is nothing to bill, and true on the rows
        // refused over airspace or licence.
        QTest::newRow("drones: rate and fee 0")
            << "DRN-AGR" << ReceiptValues{{"rate_per_acre", 0}, {"chemical_mix_handling_fee", 0}} << false;
        QTest::newRow("drones: airspace not cleared")
            << "DRN-AGR" << ReceiptValues{{"airspace_cleared", false}} << true;
        QTest::newRow("drones: a licence of blanks")
            << "DRN-AGR" << ReceiptValues{{"kcaa_rpa_pilot_license_ref", " "}} << true;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("drones") << "DRN-AGR" << 195000.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // The minimum of one acre belongs to billing alone: the reader returns a stored -3
        // unchanged.
        QTest::newRow("drones: acres as stored") << "DRN-AGR"
                                                 << "acres_sprayed" << QVariant(-3) << -3.0;
        return true;
    }
    bool aFailedReceiptKeepsNothingRows() override
    {
        QTest::newRow("drones") << "DRN-AGR"
                                << "Failed to issue agri-drone mission receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAgriDroneSprayMission)
#include "tst_agridronespraymission.moc"
