// AviationFboGroundHandlingTicket (AVI-FBO): the checks of CounterJobCases.h on its own rows.
#include "../CounterJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstAviationFboGroundHandlingTicket : public CounterJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesAreReceiptedRows() override
    {
        const auto row = [](const char* name) { return &QTest::newRow(name); };
        *row("aviation: by bank transfer")
            << "AVI-FBO" << CounterValues{} << true << ""
            << "Bank Transfer" << 308000.0 << "1@308000"
            << ""
            << QString::fromUtf8("Aviation FBO Ground Handling AVI-FBO-0001 (CAA REF-77 · "
                                 "1200L Jet-A1 · 2n Hangar)")
            << QString::fromUtf8("AVI-FBO-0001 — Jet-A1 Fuel Uplift, Hangar & VIP Apron "
                                 "Handling")
            << QString::fromUtf8("Cleared AVI-FBO-0001 (Savannah Holdings · CAA REF-77 · "
                                 "KES 308000)");
        *row("aviation: cash") << "AVI-FBO" << CounterValues{} << true << "Cash"
                               << "Cash" << 308000.0 << "1@308000"
                               << ""
                               << "2n Hangar"
                               << "Handling"
                               << "KES 308000)";
        *row("aviation: 1200.6 litres") << "AVI-FBO" << CounterValues{{"jet_a1_liters_uplifted", 1200.6}} << true << ""
                                        << "Bank Transfer" << 308117.0 << "1@308117"
                                        << ""
                                        << "1201L Jet-A1"
                                        << "Handling"
                                        << "KES 308117)";
        *row("aviation: -3 nights bill none") << "AVI-FBO" << CounterValues{{"hangar_parking_nights", -3}} << true << ""
                                              << "Bank Transfer" << 264000.0 << "1@264000"
                                              << ""
                                              << "-3n Hangar"
                                              << "Handling"
                                              << "KES 264000)";
        *row("aviation: fuel only") << "AVI-FBO"
                                    << CounterValues{{"hangar_parking_nights", 0}, {"vip_apron_handling_fee", 0}}
                                    << true << ""
                                    << "Bank Transfer" << 234000.0 << "1@234000"
                                    << ""
                                    << "0n Hangar"
                                    << "Handling"
                                    << "KES 234000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        const QString fbo = "Enter aircraft tail/operator and valid Jet-A1/hangar/handling tariff.";
        QTest::newRow("aviation: a fee of 0.01 alone") << "AVI-FBO"
                                                       << CounterValues{{"jet_a1_liters_uplifted", 0},
                                                                        {"hangar_parking_nights", 0},
                                                                        {"vip_apron_handling_fee", 0.01}}
                                                       << false << fbo;
        QTest::newRow("aviation: a clearance of spaces")
            << "AVI-FBO" << CounterValues{{"caa_flight_plan_clearance_ref", "  "}} << true
            << QString::fromUtf8(industry::kFboHandlingPolicy.gate.text);
        QTest::newRow("aviation: water test failed")
            << "AVI-FBO" << CounterValues{{"fuel_water_test_passed", false}} << true
            << QString::fromUtf8(industry::kFboHandlingPolicy.gate.text);
        QTest::newRow("aviation: no aircraft and a failed test")
            << "AVI-FBO" << CounterValues{{"aircraft_tail_and_operator", " "}, {"fuel_water_test_passed", false}}
            << false << fbo;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("aviation") << "AVI-FBO" << 308000.0;
        return true;
    }
    bool theReadersClampTheirCountsRows() override
    {
        QTest::newRow("aviation: -3 nights read 0") << "AVI-FBO"
                                                    << "hangar_parking_nights" << QVariant(-3) << 0.0;
        QTest::newRow("aviation: no nights read 2") << "AVI-FBO"
                                                    << "hangar_parking_nights" << QVariant() << 2.0;
        QTest::newRow("aviation: no water test reads false") << "AVI-FBO"
                                                             << "fuel_water_test_passed" << QVariant() << 0.0;
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("aviation") << "AVI-FBO"
                                  << "Failed to issue aviation FBO handling receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAviationFboGroundHandlingTicket)
#include "tst_aviationfbogroundhandlingticket.moc"
