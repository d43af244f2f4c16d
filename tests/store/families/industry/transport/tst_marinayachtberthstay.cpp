// MarinaYachtBerthStay (MAR-BRH): the checks of CounterJobCases.h on its own rows.
#include "../CounterJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/MarinaYachtBerthStay.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the MAR-BRH rows for the inherited checks. They cover the berth sum with its minimums,
// the clearance gate, the reading of stored counts and a receipt that fails.
class TstMarinaYachtBerthStay : public CounterJobCases
{
    Q_OBJECT

protected:
    // The default berth is 42 ft x 5 nights x 120 = 25200, plus 150 kWh x 35 = 5250, plus 18000
    // for the haul-out, together 48450. Nights and feet bill at least one: 0 nights give 5040 +
    // 5250 + 18000 = 28290, and half a foot gives 600 + 5250 + 18000 = 23850. The notes still show
    // 0n. With the gate off, a blank clearance is left out of the notes, which then end after the
    // nights.
    bool theWorkedExamplesAreReceiptedRows() override
    {
        // A lambda without a stated return type drops the reference that newRow returns and would
        // try to copy the row. Returning the address and dereferencing it at the call streams the
        // values into the row that Qt holds.
        const auto row = [](const char* name) { return &QTest::newRow(name); };
        *row("berth: 42 ft, 5 nights") << "MAR-BRH" << CounterValues{} << true << ""
                                       << "M-Pesa" << 48450.0 << "1@48450"
                                       << ""
                                       << QString::fromUtf8("Marina Berth & Shore Power MAR-BRH-0001 (Kilifi Pier A · "
                                                            "Slip 08 · 42ft × 5n · Clearance REF-77)")
                                       << QString::fromUtf8("MAR-BRH-0001 — Yacht Mooring, Shore Power (150 kWh) & "
                                                            "Slipway")
                                       << QString::fromUtf8("Cleared MAR-BRH-0001 (Savannah Holdings · KES 48450)");
        *row("berth: 0 nights bill one") << "MAR-BRH" << CounterValues{{"mooring_nights", 0}} << true << ""
                                         << "M-Pesa" << 28290.0 << "1@28290"
                                         << "" << QString::fromUtf8("42ft × 0n") << "Slipway"
                                         << "KES 28290)";
        *row("berth: half a foot bills one")
            << "MAR-BRH" << CounterValues{{"vessel_length_overall_ft", 0.5}} << true << ""
            << "M-Pesa" << 23850.0 << "1@23850"
            << "" << QString::fromUtf8(" × 5n") << "Slipway"
            << "KES 23850)";
        *row("berth: the haul-out alone")
            << "MAR-BRH" << CounterValues{{"rate_per_foot_per_night", 0}, {"shore_power_kwh_used", 0}} << true << ""
            << "M-Pesa" << 18000.0 << "1@18000"
            << ""
            << "Clearance REF-77"
            << "(0 kWh)"
            << "KES 18000)";
        *row("berth: a blank clearance, gate off")
            << "MAR-BRH" << CounterValues{{"harbor_master_clearance_ref", "  "}} << false << ""
            << "M-Pesa" << 48450.0 << "1@48450"
            << "" << QString::fromUtf8("42ft × 5n)") << "Slipway"
            << "KES 48450)";
        return true;
    }
    // The first expected text is read from the policy, so it follows a change of wording there;
    // the second is written out and has to be changed by hand. A vessel name of one blank counts
    // as missing.
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("berth: a clearance of blanks")
            << "MAR-BRH" << CounterValues{{"harbor_master_clearance_ref", "   "}} << true
            << QString::fromUtf8(industry::kMarinaBerthPolicy.gate.text);
        QTest::newRow("berth: no vessel") << "MAR-BRH" << CounterValues{{"vessel_name_and_captain", " "}} << false
                                          << "Enter vessel/captain name and valid berth/slipway tariff.";
        return true;
    }
    // 48450 is the total of the default berth worked out above.
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("berth") << "MAR-BRH" << 48450.0;
        return true;
    }
    // Nights are raised to 1 when 0 is stored and read as 5 when there is no value, so zero and
    // missing are told apart. The length comes back as 0.5: its minimum of one foot is applied
    // when billing, not when reading.
    bool theReadersClampTheirCountsRows() override
    {
        QTest::newRow("berth: 0 nights read 1") << "MAR-BRH"
                                                << "mooring_nights" << QVariant(0) << 1.0;
        QTest::newRow("berth: no nights read 5") << "MAR-BRH"
                                                 << "mooring_nights" << QVariant() << 5.0;
        QTest::newRow("berth: length as stored") << "MAR-BRH"
                                                 << "vessel_length_overall_ft" << QVariant(0.5) << 0.5;
        return true;
    }
    // The error expected here names the departure receipt, the document issued for the berth.
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("berth") << "MAR-BRH"
                               << "Failed to issue marina berth departure receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstMarinaYachtBerthStay)
#include "tst_marinayachtberthstay.moc"
