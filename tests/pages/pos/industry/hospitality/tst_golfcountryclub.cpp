// The sale screen's desk "Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../GatedRowDeskCases.h.
#include "TestRegistry.h"
#include "../GatedRowDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::gated_row_cases {

class TstGolfCountryClub : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aGatedDeskOpensOnItsBlockingChoice_data()
    {
        gated_row_cases::aGatedDeskOpensOnItsBlockingChoice_columns();
        QTest::newRow("golf") << "GLF-CLB" << QStringList{"Handicap Card Verified \u2713", "No Handicap (Block)"}
                              << "07:40 AM \u00B7 18-Hole Championship"
                              << QStringList{"Golf Handicap Gate Blocked",
                                             "Golf Handicap Gate Blocked: Verified member/guest handicap card is "
                                             "required before tee check-in."}
                              << "Tee Checked-In \u2014 GLF-CLB-0001";
    }
    void aGatedDeskOpensOnItsBlockingChoice() { gated_row_cases::aGatedDeskOpensOnItsBlockingChoice(); }

    void theDesksBillTheirWorkedAmounts_data()
    {
        gated_row_cases::theDesksBillTheirWorkedAmounts_columns();
        QTest::newRow("golf, a fourball") << "GLF-CLB" << 4.0
                                          << QStringList{"4 players", "KES 18,000", "\u2713 <doc>"} << "";
        QTest::newRow("golf, one player") << "GLF-CLB" << 1.0
                                          << QStringList{"1 players", "KES 7,500", "\u2713 <doc>"} << "";
    }
    void theDesksBillTheirWorkedAmounts() { gated_row_cases::theDesksBillTheirWorkedAmounts(); }

    void aRefusalChangesNothing_data()
    {
        gated_row_cases::aRefusalChangesNothing_columns();
        QTest::newRow("golf, no member")
            << "GLF-CLB" << "" << true << QString() << false
            << QStringList{"Golf Handicap Gate Blocked", "Enter member/guest group name and valid green-fee billing."};
        QTest::newRow("golf, no handicap card")
            << "GLF-CLB" << "Muthaiga Fourball" << false << QString() << false
            << QStringList{"Golf Handicap Gate Blocked", "Golf Handicap Gate Blocked: Verified member/guest handicap "
                                                         "card is required before tee check-in."};
    }
    void aRefusalChangesNothing() { gated_row_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        gated_row_cases::theRegisterShowsTheStoredRecord_columns();
        QTest::newRow("golf, no players and a large green fee")
            << "GLF-CLB"
            << R"({"id":"g1","tee_ticket_number":"GLF-CLB-0007","member_or_guest_name":"Karen Club","players_count":0,
                  "green_fee_per_player":1234567.6,"caddie_and_buggy_fee":0,"receipt_doc_number":"RCP-9","currency":"UGX"})"
            << QStringList{"1 players", "UGX 1,234,568", "\u2713 RCP-9"} << "";
    }
    void theRegisterShowsTheStoredRecord() { gated_row_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::gated_row_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::gated_row_cases::TstGolfCountryClub)
#include "tst_golfcountryclub.moc"
