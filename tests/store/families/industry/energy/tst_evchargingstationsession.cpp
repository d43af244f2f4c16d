// EvChargingStationSession (EVS-CHG): the checks of CounterJobCases.h on its own rows.
#include "../CounterJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/EvChargingStationSession.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstEvChargingStationSession : public CounterJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesAreReceiptedRows() override
    {
        const auto row = [](const char* name) { return &QTest::newRow(name); };
        *row("charging: kWh and idle lines")
            << "EVS-CHG" << CounterValues{} << true << ""
            << "M-Pesa" << 2410.0 << "48@45|10@25"
            << ""
            << QString::fromUtf8("EV Fast-Charge Session EVS-CHG-0001 (Bay 02 · CCS2 "
                                 "120kW Fast-DC · 48.0 kWh · 10 billable idle min)")
            << QString::fromUtf8("EVS-CHG-0001 — EV DC Energy Delivered (Bay 02 · CCS2 "
                                 "120kW Fast-DC)")
            << QString::fromUtf8("Settled EVS-CHG-0001 (48.0 kWh · KES 2410)");
        *row("charging: within the grace") << "EVS-CHG" << CounterValues{{"idle_overstay_minutes", 8}} << true << ""
                                           << "M-Pesa" << 2160.0 << "48@45"
                                           << ""
                                           << "0 billable idle min"
                                           << "Energy Delivered"
                                           << "KES 2160)";
        *row("charging: a penalty too small for a line")
            << "EVS-CHG" << CounterValues{{"idle_penalty_per_minute", 0.001}} << true << ""
            << "M-Pesa" << 2160.01 << "48@45"
            << ""
            << "10 billable idle min"
            << "Energy Delivered"
            << "KES 2160)";
        *row("charging: idle minutes alone")
            << "EVS-CHG" << CounterValues{{"kwh_energy_delivered", 0}, {"idle_overstay_minutes", 15}} << true << ""
            << "M-Pesa" << 125.0 << "0@45|5@25"
            << ""
            << "0.0 kWh"
            << "Energy Delivered"
            << "(0.0 kWh · KES 125)";
        *row("charging: a negative grace bills every minute")
            << "EVS-CHG" << CounterValues{{"idle_grace_minutes", -5}} << true << ""
            << "M-Pesa" << 2660.0 << "48@45|20@25"
            << ""
            << "20 billable idle min"
            << "Energy Delivered"
            << "KES 2660)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("charging: 0.0002 kWh")
            << "EVS-CHG" << CounterValues{{"kwh_energy_delivered", 0.0002}, {"idle_overstay_minutes", 0}} << false
            << "Enter driver/fleet RFID tag and valid EV kWh session energy.";
        return true;
    }
    bool theReadersClampTheirCountsRows() override
    {
        QTest::newRow("charging: -5 idle minutes read 0") << "EVS-CHG"
                                                          << "idle_overstay_minutes" << QVariant(-5) << 0.0;
        QTest::newRow("charging: -1 grace reads 0") << "EVS-CHG"
                                                    << "idle_grace_minutes" << QVariant(-1) << 0.0;
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("charging") << "EVS-CHG"
                                  << "Failed to issue EV charging station receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstEvChargingStationSession)
#include "tst_evchargingstationsession.moc"
