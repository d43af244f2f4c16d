// AirFreightAwbShipment (AIR-AWB): the checks of CounterJobCases.h on its own rows.
#include "../CounterJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/AirFreightAwbShipment.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Fills in the data rows for air waybills, while the checks that read them are inherited from
// CounterJobCases. Each override adds its rows with QTest::newRow and returns true. The streamed
// values must keep the order and types of the columns the inherited check expects.
class TstAirFreightAwbShipment : public CounterJobCases
{
    Q_OBJECT

protected:
    // The totals fit 850 per chargeable kg, the surcharge on that freight, then a flat 1500 fee.
    // At 0 percent, 24 x 850 + 1500 = 21900; at 50 percent, 20400 x 1.5 + 1500 = 32100; the
    // default 24960 fits 15 percent. An actual 30 kg exceeds the volumetric 24 and is charged
    // instead: 25500 x 1.15 + 1500 = 30825. The surcharge is held between 0 and 50.
    bool theWorkedExamplesAreReceiptedRows() override
    {
        // Returns the address because a plain auto return would drop the reference and try to copy
        // the QTestData, which cannot be copied.
        const auto row = [](const char* name) { return &QTest::newRow(name); };
        *row("awb: the volumetric 24 kg") << "AIR-AWB" << CounterValues{} << true << ""
                                          << "M-Pesa" << 24960.0 << "1@24960"
                                          << ""
                                          << QString::fromUtf8("Air Freight AWB AIR-AWB-0001 (NBO -> LHR · Express "
                                                               "Commercial Sample · Chg Wt 24.0 kg · X-Ray Cleared)")
                                          << QString::fromUtf8("AIR-AWB-0001 — Air Freight Chargeable 24.0 kg + Fuel & "
                                                               "Security")
                                          << QString::fromUtf8("Cleared AIR-AWB-0001 (24.0 kg chargeable · KES 24960)");
        *row("awb: 30 kg actual") << "AIR-AWB" << CounterValues{{"actual_gross_weight_kg", 30}} << true << "Cash"
                                  << "Cash" << 30825.0 << "1@30825"
                                  << ""
                                  << "Chg Wt 30.0 kg"
                                  << "30.0 kg"
                                  << "KES 30825)";
        *row("awb: fuel 80 as 50") << "AIR-AWB" << CounterValues{{"fuel_surcharge_percent", 80}} << true << ""
                                   << "M-Pesa" << 32100.0 << "1@32100"
                                   << ""
                                   << "24.0 kg"
                                   << "24.0 kg"
                                   << "KES 32100)";
        *row("awb: fuel below 0 as 0") << "AIR-AWB" << CounterValues{{"fuel_surcharge_percent", -5}} << true << ""
                                       << "M-Pesa" << 21900.0 << "1@21900"
                                       << ""
                                       << "24.0 kg"
                                       << "24.0 kg"
                                       << "KES 21900)";
        *row("awb: the fee alone") << "AIR-AWB"
                                   << CounterValues{{"actual_gross_weight_kg", 0},
                                                    {"length_cm", 0},
                                                    {"rate_per_chargeable_kg", 0}}
                                   << true << ""
                                   << "M-Pesa" << 1500.0 << "1@1500"
                                   << ""
                                   << "Chg Wt 0.0 kg"
                                   << "0.0 kg"
                                   << "KES 1500)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // This message is a literal, so rewording it in the store means rewording it here.
        const QString awb = "Enter shipper/consignee name and valid cargo weight/dimensions.";
        // Differs from the fee-alone row above by a zero screening fee: a bill of 1500 passes, a
        // bill of 0 is refused.
        QTest::newRow("awb: nothing to bill") << "AIR-AWB"
                                              << CounterValues{{"actual_gross_weight_kg", 0},
                                                               {"length_cm", 0},
                                                               {"rate_per_chargeable_kg", 0},
                                                               {"security_screening_fee", 0}}
                                              << false << awb;
        // The expected text is read from the policy, so it follows any rewording of the gate.
        QTest::newRow("awb: not X-rayed") << "AIR-AWB" << CounterValues{{"xray_security_cleared", false}} << true
                                          << QString::fromUtf8(industry::kAirWaybillPolicy.gate.text);
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        // The same total as the first worked row, so a change to the default figures touches both.
        QTest::newRow("awb") << "AIR-AWB" << 24960.0;
        return true;
    }
    bool theReadersClampTheirCountsRows() override
    {
        // An invalid QVariant stands for the absent key, and 0.0 is false as a number.
        QTest::newRow("awb: no X-ray key reads false") << "AIR-AWB"
                                                       << "xray_security_cleared" << QVariant() << 0.0;
        // The word "true" as text is not a JSON bool and must not count as X-ray clearance.
        QTest::newRow("awb: a text flag reads false") << "AIR-AWB"
                                                      << "xray_security_cleared" << QVariant("true") << 0.0;
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("awb") << "AIR-AWB"
                             << "Failed to issue air freight AWB receipt.";
        return true;
    }
};

// The .moc include has to follow the class, since Q_OBJECT is used in a .cpp file and the
// generated code needs the full definition.
ZUVENIKA_TEST_GUILESS_MAIN(TstAirFreightAwbShipment)
#include "tst_airfreightawbshipment.moc"
