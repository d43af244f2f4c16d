// CharterAviationFlightJob (AVN-CHT): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/CharterAviationFlightJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstCharterAviationFlightJob : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("charter: 3.5 hours and the fees, by bank transfer")
            << "AVN-CHT" << JobValues{} << ""
            << "Bank Transfer" << 375000.0
            << u8("Charter Flight AVN-CHT-0001 (5Y-BSK Cessna Caravan · Wilson -> Maasai Mara · 3.5 hrs · CRS REF-77)")
            << u8("AVN-CHT-0001 — Charter Block Hours & Landing Fees (3.5 hrs)")
            << u8("Cleared AVN-CHT-0001 (Savannah Holdings · REF-77 · KES 375000)") << true << true;
        QTest::newRow("charter: 0.2 hours bill half an hour and show 0.2")
            << "AVN-CHT" << JobValues{{"block_flight_hours", 0.2}} << ""
            << "Bank Transfer" << 90000.0
            << u8("Charter Flight AVN-CHT-0001 (5Y-BSK Cessna Caravan · Wilson -> Maasai Mara · 0.2 hrs · CRS REF-77)")
            << u8("AVN-CHT-0001 — Charter Block Hours & Landing Fees (0.2 hrs)")
            << u8("Cleared AVN-CHT-0001 (Savannah Holdings · REF-77 · KES 90000)") << true << true;
        QTest::newRow("charter: a negative landing fee counts as 0, M-Pesa named")
            << "AVN-CHT" << JobValues{{"landing_and_navigation_fees", -42500}} << "M-Pesa"
            << "M-Pesa" << 332500.0
            << u8("Charter Flight AVN-CHT-0001 (5Y-BSK Cessna Caravan · Wilson -> Maasai Mara · 3.5 hrs · CRS REF-77)")
            << u8("AVN-CHT-0001 — Charter Block Hours & Landing Fees (3.5 hrs)")
            << u8("Cleared AVN-CHT-0001 (Savannah Holdings · REF-77 · KES 332500)") << true << true;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("charter: release not signed")
            << "AVN-CHT" << JobValues{{"kcaa_release_to_service_signed", false}} << true;
        QTest::newRow("charter: a flight plan of blanks")
            << "AVN-CHT" << JobValues{{"kcaa_crs_and_flight_plan_ref", "  "}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        QTest::newRow("charter: 0.2 hours") << "AVN-CHT"
                                            << "block_flight_hours" << QVariant(0.2) << QVariant(0.2);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        QTest::newRow("charter") << "AVN-CHT" << QStringList{"aircraft_tail_and_route_spec",
                                                             "block_flight_hours",
                                                             "rate_per_block_hour",
                                                             "landing_and_navigation_fees",
                                                             "kcaa_release_to_service_signed",
                                                             "kcaa_crs_and_flight_plan_ref"}
                                 << "charter_flight_number"
                                 << "passenger_or_safari_operator"
                                 << "receipt_doc_number";
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        QTest::newRow("charter") << "AVN-CHT" << false << "Failed to issue charter aviation receipt.";
        QTest::newRow("AVN-CHT: the list") << "AVN-CHT" << true << QString();
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCharterAviationFlightJob)
#include "tst_charteraviationflightjob.moc"
