// The sale screen's desk "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-
// DLR)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../CheckedReleaseDeskCases.h.
#include "TestRegistry.h"
#include "../CheckedReleaseDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_release_cases {

class TstCarDealershipDeals : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClientAloneIsRefusedByTheGate_data()
    {
        checked_release_cases::aClientAloneIsRefusedByTheGate_columns();
        checked_release_cases::aClientAloneIsRefusedByTheGate_row("CAR-DLR", "NTSA Logbook Gate Blocked",
            "NTSA Logbook Gate Blocked: Verified NTSA TIMS transfer and chassis inspection ref are required before "
            "release.");
    }
    void aClientAloneIsRefusedByTheGate() { checked_release_cases::aClientAloneIsRefusedByTheGate(); }

    void theWorkedValuesBillTheReceipt_data()
    {
        checked_release_cases::theWorkedValuesBillTheReceipt_columns();
        QTest::newRow("CAR-DLR") << "CAR-DLR" << "Vehicle Released" << "2020 Hybrid SUV \u00B7 CH-HYB80-1142"
                                 << "NTSA-TIMS-2026-9941 \u2713" << "KES 3,000,000" << "Bank Transfer" << 3000000.0
                                 << "NTSA Logbook Gate Blocked";
    }
    void theWorkedValuesBillTheReceipt() { checked_release_cases::theWorkedValuesBillTheReceipt(); }

    void theInputsEdgesAreTheStores_data()
    {
        checked_release_cases::theInputsEdgesAreTheStores_columns();
        QTest::newRow("vehicle traded in at its price")
            << "CAR-DLR" << QStringList{"Amina Yusuf ID 28817345", "NTSA-TIMS-2026-9941"}
            << QList<double>{4200000, 4200000} << QStringList{"NTSA Logbook Gate Blocked", kDtdCarEnter}
            << QStringList{};
        QTest::newRow("vehicle traded in above its price")
            << "CAR-DLR" << QStringList{"Amina Yusuf ID 28817345", "NTSA-TIMS-2026-9941"}
            << QList<double>{100000, 2500000} << QStringList{"NTSA Logbook Gate Blocked", kDtdCarEnter}
            << QStringList{};
        QTest::newRow("vehicle with no trade-in")
            << "CAR-DLR" << QStringList{"Amina Yusuf ID 28817345", "NTSA-TIMS-2026-9941"} << QList<double>{4350000, 0}
            << QStringList{}
            << QStringList{"Amina Yusuf ID 28817345 \u00B7 2020 Hybrid SUV \u00B7 CH-HYB80-1142",
                           "NTSA-TIMS-2026-9941 \u2713", "KES 4,350,000"};
        QTest::newRow("vehicle buyer of blanks")
            << "CAR-DLR" << QStringList{"   ", "NTSA-TIMS-2026-9941"} << QList<double>{}
            << QStringList{"NTSA Logbook Gate Blocked", kDtdCarEnter} << QStringList{};
    }
    void theInputsEdgesAreTheStores() { checked_release_cases::theInputsEdgesAreTheStores(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        checked_release_cases::storedRecordsShowWhatTheyHold_columns();
        QTest::newRow("vehicle not verified")
            << "CAR-DLR"
            << R"("chassis_inspection_cert_ref":"TIMS-1","ntsa_tims_logbook_verified":false,)"
               R"("receipt_doc_number":"RCP-0042")"
            << QStringList{"TIMS-1 (not verified)", "KES 3,000,000", "\u2713 RCP-0042"};
        QTest::newRow("vehicle verified, no receipt number")
            << "CAR-DLR" << R"("chassis_inspection_cert_ref":"TIMS-1","ntsa_tims_logbook_verified":true)"
            << QStringList{"TIMS-1 \u2713", "KES 3,000,000", "\u2014"};
        QTest::newRow("vehicle verified without a reference")
            << "CAR-DLR" << R"("ntsa_tims_logbook_verified":true,"receipt_doc_number":"RCP-0042")"
            << QStringList{"(not verified)", "KES 3,000,000", "\u2713 RCP-0042"};
        QTest::newRow("vehicle with a negative allowance")
            << "CAR-DLR" << R"("trade_in_allowance_credit":-50000,"receipt_doc_number":"RCP-0042")"
            << QStringList{"(not verified)", "KES 4,200,000", "\u2713 RCP-0042"};
        QTest::newRow("vehicle priced below its allowance")
            << "CAR-DLR" << R"("vehicle_list_price":900000,"receipt_doc_number":"RCP-0042")"
            << QStringList{"(not verified)", "KES 0", "\u2713 RCP-0042"};
    }
    void storedRecordsShowWhatTheyHold() { checked_release_cases::storedRecordsShowWhatTheyHold(); }

    void aShopInAnotherCurrencyBillsInIt_data()
    {
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_columns();
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_rowsOf1(0);
    }
    void aShopInAnotherCurrencyBillsInIt() { checked_release_cases::aShopInAnotherCurrencyBillsInIt(); }
};

} // namespace zuvenika::test::checked_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_release_cases::TstCarDealershipDeals)
#include "tst_cardealershipdeals.moc"
