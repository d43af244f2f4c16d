// The sale screen's desk "Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate
// (CRP-CLN)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../GatedRowDeskCases.h.
#include "TestRegistry.h"
#include "../GatedRowDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::gated_row_cases {

class TstCarpetRugCleaning : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aGatedDeskOpensOnItsBlockingChoice_data()
    {
        gated_row_cases::aGatedDeskOpensOnItsBlockingChoice_columns();
        QTest::newRow("carpet") << "CRP-CLN" << QStringList{"Pre-Wash Signed \u2713", "Unsigned (Block)"}
                                << "Persian Wool Rug \u00B7 ROLL-104"
                                << QStringList{"Rug Pre-Inspection Gate Blocked",
                                               "Rug Pre-Inspection Gate Blocked: Signed pre-wash stain & fabric "
                                               "condition inspection is required before intake."}
                                << "Rug Logged \u2014 CRP-CLN-0001";
    }
    void aGatedDeskOpensOnItsBlockingChoice() { gated_row_cases::aGatedDeskOpensOnItsBlockingChoice(); }

    void theDesksBillTheirWorkedAmounts_data()
    {
        gated_row_cases::theDesksBillTheirWorkedAmounts_columns();
        QTest::newRow("carpet, the defaults") << "CRP-CLN" << 120.0
                                              << QStringList{"120 sq-ft", "KES 11,700", "\u2713 <doc>"} << "";
        QTest::newRow("carpet, the smallest rug") << "CRP-CLN" << 10.0
                                                  << QStringList{"10 sq-ft", "KES 2,350", "\u2713 <doc>"} << "";
        QTest::newRow("carpet, part of a square foot") << "CRP-CLN" << 120.6
                                                       << QStringList{"121 sq-ft", "KES 11,751", "\u2713 <doc>"} << "";
    }
    void theDesksBillTheirWorkedAmounts() { gated_row_cases::theDesksBillTheirWorkedAmounts(); }

    void aRefusalChangesNothing_data()
    {
        gated_row_cases::aRefusalChangesNothing_columns();
        QTest::newRow("carpet, no client")
            << "CRP-CLN" << "   " << true << QString() << false
            << QStringList{"Rug Pre-Inspection Gate Blocked", "Enter client name and valid carpet/rug cleaning area and rate."};
        QTest::newRow("carpet, unsigned")
            << "CRP-CLN" << "Amina Yusuf" << false << QString() << false
            << QStringList{"Rug Pre-Inspection Gate Blocked",
                           "Rug Pre-Inspection Gate Blocked: Signed pre-wash stain & fabric condition inspection is "
                           "required before intake."};
    }
    void aRefusalChangesNothing() { gated_row_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        gated_row_cases::theRegisterShowsTheStoredRecord_columns();
        QTest::newRow("carpet, under a square foot")
            << "CRP-CLN"
            << R"({"id":"c1","ticket_number":"CRP-CLN-0007","client_name_and_phone":"Amina","area_sq_feet":0.4,
                  "rate_per_sq_foot":85,"stain_treatment_addon":-200,"currency":"KES"})"
            << QStringList{"0 sq-ft", "KES 85", "\u2014"} << "";
    }
    void theRegisterShowsTheStoredRecord() { gated_row_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::gated_row_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::gated_row_cases::TstCarpetRugCleaning)
#include "tst_carpetrugcleaning.moc"
