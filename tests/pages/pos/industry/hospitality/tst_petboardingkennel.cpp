// The sale screen's desk "Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../GatedRowDeskCases.h.
#include "TestRegistry.h"
#include "../GatedRowDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::gated_row_cases {

// Each case here is a table of rows for a body shared through the namespace; a slot ending in
// _data fills the table and its partner forwards the call. Both must be private slots of this
// class, since Qt Test finds cases through the meta-object.
class TstPetBoardingKennel : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, so no prepared answer outlives the row that set it.
    void cleanup() { dropDeskAnswers(); }

    void aGatedDeskOpensOnItsBlockingChoice_data()
    {
        gated_row_cases::aGatedDeskOpensOnItsBlockingChoice_columns();
        // The clearing choice is listed first, yet the desk must open on the blocking one, so that
        // a check-in needs a deliberate change. The row carries both outcomes: the refusal while
        // blocked and the toast with the first number once cleared.
        QTest::newRow("pet") << "PET-BRD" << QStringList{"Rabies/DHPP Verified \u2713", "Unvaccinated (Block)"}
                             << "Golden Retriever \u00B7 VIP Suite K-04"
                             << QStringList{"Pet Vaccination Gate Blocked",
                                            "Pet Vaccination Gate Blocked: Valid Rabies/DHPP vaccination clearance is "
                                            "required before kennel check-in."}
                             << "Pet Checked-In \u2014 PET-BRD-0001";
    }
    void aGatedDeskOpensOnItsBlockingChoice() { gated_row_cases::aGatedDeskOpensOnItsBlockingChoice(); }

    void theDesksBillTheirWorkedAmounts_data()
    {
        gated_row_cases::theDesksBillTheirWorkedAmounts_columns();
        // 5 nights at 2,500 plus 3,000 for grooming make 15,500. The receipt number is not known
        // beforehand, so <doc> marks its place.
        QTest::newRow("pet, five nights") << "PET-BRD" << 5.0
                                          << QStringList{"5 nights", "KES 15,500", "\u2713 <doc>"} << "";
        // Grooming is charged once however long the stay: 90 x 2,500 + 3,000 = 228,000.
        QTest::newRow("pet, the longest stay") << "PET-BRD" << 90.0
                                               << QStringList{"90 nights", "KES 228,000", "\u2713 <doc>"} << "";
    }
    void theDesksBillTheirWorkedAmounts() { gated_row_cases::theDesksBillTheirWorkedAmounts(); }

    void aRefusalChangesNothing_data()
    {
        gated_row_cases::aRefusalChangesNothing_columns();
        // The clearance is given here, so the blank owner is the only cause. Both refusals share a
        // title, and only the second text tells them apart.
        QTest::newRow("pet, no owner")
            << "PET-BRD" << " " << true << QString() << false
            << QStringList{"Pet Vaccination Gate Blocked", "Enter pet owner/name and valid boarding nights and rate."};
        // The reverse case: the owner is valid and the missing clearance alone blocks the
        // check-in.
        QTest::newRow("pet, unvaccinated")
            << "PET-BRD" << "Wanjiru \u00B7 Simba" << false << QString() << false
            << QStringList{"Pet Vaccination Gate Blocked", "Pet Vaccination Gate Blocked: Valid Rabies/DHPP "
                                                           "vaccination clearance is required before kennel check-in."};
    }
    void aRefusalChangesNothing() { gated_row_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        gated_row_cases::theRegisterShowsTheStoredRecord_columns();
        // Zero stored nights are shown and billed as one: 2,500 + 3,000 = 5,500. The record has no
        // clearance field, and the row is still expected to appear.
        QTest::newRow("pet, no nights")
            << "PET-BRD"
            << R"({"id":"p1","kennel_number":"PET-BRD-0007","owner_and_pet_name":"Otieno","nights_booked":0,
                  "nightly_boarding_rate":2500,"grooming_spa_addon":3000,"receipt_doc_number":"RCP-8","currency":"KES"})"
            << QStringList{"1 nights", "KES 5,500", "\u2713 RCP-8"} << "";
    }
    // The qualified name reaches the shared body; unqualified, the slot would call itself.
    void theRegisterShowsTheStoredRecord() { gated_row_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::gated_row_cases

// The macro stands outside the namespace and so takes the full class name.
ZUVENIKA_TEST_MAIN(zuvenika::test::gated_row_cases::TstPetBoardingKennel)
#include "tst_petboardingkennel.moc"
