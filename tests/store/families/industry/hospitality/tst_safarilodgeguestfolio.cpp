// SafariLodgeGuestFolio (LDG-SAF): the checks of CounterJobCases.h on its own rows.
#include "../CounterJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies QTest rows to checks inherited from the base class, each override filling one table and
// returning true. The rows start from a default stay of 2 adults and 1 child for 3 nights and
// change a few values at a time, so every expected amount can be worked out from the same rates.
// They cover the split into receipt lines, the lower limits on guests and nights, refusals, and
// the error text of a failed document.
class TstSafariLodgeGuestFolio : public CounterJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesAreReceiptedRows() override
    {
        // Returns a pointer because a lambda with a deduced return type would drop the reference
        // from newRow and try to copy QTestData, which cannot be copied. Callers dereference it to
        // stream their columns.
        const auto row = [](const char* name) { return &QTest::newRow(name); };
        *row("lodge: three lines") << "LDG-SAF" << CounterValues{} << true << ""
                                   << "M-Pesa" << 185000.0 << "1@135000|1@36000|1@14000"
                                   << ""
                                   << QString::fromUtf8("Safari Lodge Guest Folio LDG-SAF-0001 (Mara River Luxury Tent "
                                                        "#06 · 2A/1C × 3n)")
                                   << QString::fromUtf8("LDG-SAF-0001 — Half-Board Sharing Accommodation (Mara River "
                                                        "Luxury Tent #06)")
                                   << QString::fromUtf8("Settled LDG-SAF-0001 (Savannah Holdings · KES 185000)");
        *row("lodge: extras of 0.01 counted without a line")
            << "LDG-SAF" << CounterValues{{"game_drive_and_bush_dinner_extras", 0.01}} << true << ""
            << "M-Pesa" << 171000.01 << "1@135000|1@36000"
            << ""
            << "2A/1C"
            << "Accommodation"
            << "KES 171000)";
        *row("lodge: 0 adults, 0 nights bill one each")
            << "LDG-SAF" << CounterValues{{"adult_guests_count", 0}, {"nights_stayed", 0}} << true << ""
            << "M-Pesa" << 49000.0 << "1@27000|1@8000|1@14000"
            << "" << QString::fromUtf8("0A/1C × 0n") << "Accommodation"
            << "KES 49000)";
        *row("lodge: negative children count 0") << "LDG-SAF" << CounterValues{{"child_guests_count", -2}} << true << ""
                                                 << "M-Pesa" << 146000.0 << "1@108000|1@24000|1@14000"
                                                 << "" << QString::fromUtf8("2A/-2C × 3n") << "Accommodation"
                                                 << "KES 146000)";
        *row("lodge: no levy, no extras")
            << "LDG-SAF"
            << CounterValues{{"conservancy_park_levy_per_person_night", 0}, {"game_drive_and_bush_dinner_extras", 0}}
            << true << "Card"
            << "Card" << 135000.0 << "1@135000"
            << ""
            << "3n)"
            << "Accommodation"
            << "KES 135000)";
        *row("lodge: the extras alone") << "LDG-SAF"
                                        << CounterValues{{"adult_per_night_sharing_rate", 0},
                                                         {"child_per_night_rate", 0},
                                                         {"conservancy_park_levy_per_person_night", 0},
                                                         {"game_drive_and_bush_dinner_extras", 500}}
                                        << true << ""
                                        << "M-Pesa" << 500.0 << "1@0|1@500"
                                        << ""
                                        << "3n)"
                                        << "Accommodation"
                                        << "KES 500)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        const QString lodge = "Enter guest name/origin and valid safari lodge room/conservancy tariff.";
        // All four amounts must be zeroed to reach this refusal, since extras of 500 alone are
        // accepted above.
        QTest::newRow("lodge: nothing to bill") << "LDG-SAF"
                                                << CounterValues{{"adult_per_night_sharing_rate", 0},
                                                                 {"child_per_night_rate", 0},
                                                                 {"conservancy_park_levy_per_person_night", 0},
                                                                 {"game_drive_and_bush_dinner_extras", 0}}
                                                << false << lodge;
        // The tariff here is the valid default, so the refusal comes from the blank name alone;
        // both causes share one message.
        QTest::newRow("lodge: a guest of spaces")
            << "LDG-SAF" << CounterValues{{"guest_name_and_origin", "   "}} << false << lodge;
        return true;
    }
    bool theReadersClampTheirCountsRows() override
    {
        QTest::newRow("lodge: 0 adults read 1") << "LDG-SAF"
                                                << "adult_guests_count" << QVariant(0) << 1.0;
        // Children may be zero, so -1 is raised only to 0, whereas adults and nights are raised to
        // 1.
        QTest::newRow("lodge: -1 child reads 0") << "LDG-SAF"
                                                 << "child_guests_count" << QVariant(-1) << 0.0;
        QTest::newRow("lodge: 0 nights read 1") << "LDG-SAF"
                                                << "nights_stayed" << QVariant(0) << 1.0;
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("lodge") << "LDG-SAF"
                               << "Failed to issue safari lodge guest folio receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSafariLodgeGuestFolio)
#include "tst_safarilodgeguestfolio.moc"
