// GolfCountryClubTeeBooking (GLF-CLB): the checks of ReceiptedServiceJobCases.h on its own rows.
#include "../ReceiptedServiceJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstGolfCountryClubTeeBooking : public ReceiptedServiceJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesReceiptRows() override
    {
        QTest::newRow("golf: four players and the buggy")
            << "GLF-CLB" << ReceiptValues{} << " Airtel Money "
            << " Airtel Money " << 18000.0 << 1.0 << 18000.0
            << QString::fromUtf8("Golf Club Tee Ticket GLF-CLB-0001 (07:40 AM · 18-Hole Championship · 4 players · "
                                 "Handicap OK)")
            << QString::fromUtf8("GLF-CLB-0001 — Green Fees, Caddie & Buggy (07:40 AM · 18-Hole Championship)")
            << QString::fromUtf8("Checked-in GLF-CLB-0001 (Acacia Estates · 4 players · KES 18000)");
        QTest::newRow("golf: no players bill one and show 0")
            << "GLF-CLB" << ReceiptValues{{"players_count", 0}, {"caddie_and_buggy_fee", 0}} << ""
            << "M-Pesa" << 3500.0 << 1.0 << 3500.0 << QString::fromUtf8(" · 0 players · Handicap OK)") << "Green Fees"
            << QString::fromUtf8(" · 0 players · KES 3500)");
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("golf: one player at 0.01")
            << "GLF-CLB"
            << ReceiptValues{{"players_count", 1}, {"green_fee_per_player", 0.01}, {"caddie_and_buggy_fee", 0}}
            << false;
        QTest::newRow("golf: no handicap card")
            << "GLF-CLB" << ReceiptValues{{"handicap_card_verified", false}} << true;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("golf") << "GLF-CLB" << 18000.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        QTest::newRow("golf: 0 players read 1") << "GLF-CLB"
                                                << "players_count" << QVariant(0) << 1.0;
        QTest::newRow("golf: no players read 4") << "GLF-CLB"
                                                 << "players_count" << QVariant() << 4.0;
        return true;
    }
    bool aFailedReceiptKeepsNothingRows() override
    {
        QTest::newRow("golf") << "GLF-CLB"
                              << "Failed to issue golf tee check-in receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGolfCountryClubTeeBooking)
#include "tst_golfcountryclubteebooking.moc"
