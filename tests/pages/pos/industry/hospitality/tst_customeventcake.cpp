// The sale screen's desk "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery
// (CKR-EVT)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../CheckedReleaseDeskCases.h.
#include "TestRegistry.h"
#include "../CheckedReleaseDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_release_cases {

class TstCustomEventCake : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClientAloneIsRefusedByTheGate_data()
    {
        checked_release_cases::aClientAloneIsRefusedByTheGate_columns();
        checked_release_cases::aClientAloneIsRefusedByTheGate_row("CKR-EVT", "Cake Allergen & Proof Gate Blocked",
            "Cake Allergen & Proof Gate Blocked: Client allergen disclosure and design proof sign-off are required.");
    }
    void aClientAloneIsRefusedByTheGate() { checked_release_cases::aClientAloneIsRefusedByTheGate(); }

    void theWorkedValuesBillTheReceipt_data()
    {
        checked_release_cases::theWorkedValuesBillTheReceipt_columns();
        QTest::newRow("CKR-EVT") << "CKR-EVT" << "Event Cake Billed"
                                 << "4-Tier Red Velvet & Passion \u00B7 Gold Leaf Fondant" << "4 tiers" << "KES 64,500"
                                 << "M-Pesa" << 64500.0 << "Cake Allergen & Proof Gate Blocked";
    }
    void theWorkedValuesBillTheReceipt() { checked_release_cases::theWorkedValuesBillTheReceipt(); }

    void theInputsEdgesAreTheStores_data()
    {
        checked_release_cases::theInputsEdgesAreTheStores_columns();
        const QString none;
        QTest::newRow("cake client of blanks")
            << "CKR-EVT" << QStringList{" \t ", none} << QList<double>{}
            << QStringList{"Cake Allergen & Proof Gate Blocked",
                           "Enter event client name and valid cake tier count & rate."}
            << QStringList{};
        QTest::newRow("cake of its own design and three tiers")
            << "CKR-EVT" << QStringList{"Wanjiru & Otieno Wedding", "  3-Tier Lemon Chiffon \u00B7 Fresh Roses  "}
            << QList<double>{3} << QStringList{}
            << QStringList{"Wanjiru & Otieno Wedding \u00B7 3-Tier Lemon Chiffon \u00B7 Fresh Roses", "3 tiers",
                           "KES 50,000"};
        QTest::newRow("cake of fifteen tiers")
            << "CKR-EVT" << QStringList{"Grand Regency Gala", none} << QList<double>{15} << QStringList{}
            << QStringList{"Grand Regency Gala \u00B7 4-Tier Red Velvet & Passion \u00B7 Gold Leaf Fondant", "15 tiers",
                           "KES 224,000"};
    }
    void theInputsEdgesAreTheStores() { checked_release_cases::theInputsEdgesAreTheStores(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        checked_release_cases::storedRecordsShowWhatTheyHold_columns();
        QTest::newRow("cake unsigned, two tiers")
            << "CKR-EVT" << R"("cake_tiers_count":2,"receipt_doc_number":"RCP-0042")"
            << QStringList{"2 tiers", "KES 35,500", "\u2713 RCP-0042"};
    }
    void storedRecordsShowWhatTheyHold() { checked_release_cases::storedRecordsShowWhatTheyHold(); }

    void aShopInAnotherCurrencyBillsInIt_data()
    {
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_columns();
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_rowsOf1(3);
    }
    void aShopInAnotherCurrencyBillsInIt() { checked_release_cases::aShopInAnotherCurrencyBillsInIt(); }
};

} // namespace zuvenika::test::checked_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_release_cases::TstCustomEventCake)
#include "tst_customeventcake.moc"
