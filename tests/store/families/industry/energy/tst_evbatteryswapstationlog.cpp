// EvBatterySwapStationLog (EVB-SWP): the checks of InvoicedJobCases.h on its own rows.
#include "../InvoicedJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/EvBatterySwapStationLog.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstEvBatterySwapStationLog : public InvoicedJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("swaps: 30 at 250") << "EVB-SWP" << JobValues{} << 7500.0 << 30.0 << 250.0
                                          << QString::fromUtf8("E-Mobility Battery Swap Sub EVB-SWP-0001 (Pack "
                                                               "LFP-72V-PACK-8812 · SOH 92% · 30 swaps)")
                                          << QString::fromUtf8("EVB-SWP-0001 — Fleet Battery Swaps (30 swaps · Pack "
                                                               "LFP-72V-PACK-8812)")
                                          << QString::fromUtf8("Dispatched EVB-SWP-0001 (LFP-72V-PACK-8812 · SOH 92% · "
                                                               "KES 7500)");
        QTest::newRow("swaps: health of 70 passes")
            << "EVB-SWP" << JobValues{{"measured_soh_percent", 70}} << 7500.0 << 30.0 << 250.0
            << QString::fromUtf8("SOH 70% · 30 swaps") << "(30 swaps"
            << "SOH 70%";
        QTest::newRow("swaps: none bills one")
            << "EVB-SWP" << JobValues{{"swaps_billed_count", 0}} << 250.0 << 1.0 << 250.0 << "0 swaps)"
            << "(0 swaps "
            << "KES 250)";
        QTest::newRow("swaps: minus three bills one")
            << "EVB-SWP" << JobValues{{"swaps_billed_count", -3}} << 250.0 << 1.0 << 250.0 << "-3 swaps)"
            << "(-3 swaps "
            << "KES 250)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("swaps: health of 69.99") << "EVB-SWP" << JobValues{{"measured_soh_percent", 69.99}} << true;
        QTest::newRow("swaps: health of 40") << "EVB-SWP" << JobValues{{"measured_soh_percent", 40}} << true;
        QTest::newRow("swaps: 4 at 0.0025")
            << "EVB-SWP" << JobValues{{"swaps_billed_count", 4}, {"fee_per_swap", 0.0025}} << false;
        QTest::newRow("swaps: a negative fee") << "EVB-SWP" << JobValues{{"fee_per_swap", -250}} << false;
        QTest::newRow("swaps: no account and a weak pack")
            << "EVB-SWP" << JobValues{{"rider_or_fleet_account", " "}, {"measured_soh_percent", 40}} << false;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        QTest::newRow("swaps: 1 reads 1") << "EVB-SWP"
                                          << "swaps_billed_count" << QVariant(1) << 1.0;
        QTest::newRow("swaps: 0 reads 1") << "EVB-SWP"
                                          << "swaps_billed_count" << QVariant(0) << 1.0;
        QTest::newRow("swaps: none reads 30") << "EVB-SWP"
                                              << "swaps_billed_count" << QVariant() << 30.0;
        QTest::newRow("swaps: health unbounded") << "EVB-SWP"
                                                 << "measured_soh_percent" << QVariant(140) << 140.0;
        return true;
    }
    bool aFailedInvoiceKeepsNothingRows() override
    {
        QTest::newRow("swaps") << "EVB-SWP"
                               << "Failed to issue battery-swap fleet invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstEvBatterySwapStationLog)
#include "tst_evbatteryswapstationlog.moc"
