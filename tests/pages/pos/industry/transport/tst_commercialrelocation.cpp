// The sale screen's desk "Commercial Moving, Office Relocation & Fine-Art Pre-Load Condition Gate
// (MOV-RLC)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../CheckedReleaseDeskCases.h.
#include "TestRegistry.h"
#include "../CheckedReleaseDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_release_cases {

class TstCommercialRelocation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClientAloneIsRefusedByTheGate_data()
    {
        checked_release_cases::aClientAloneIsRefusedByTheGate_columns();
        checked_release_cases::aClientAloneIsRefusedByTheGate_row("MOV-RLC", "Relocation Pre-Load Gate Blocked",
            "Relocation Pre-Load Gate Blocked: Client-signed item condition inventory is required before insured "
            "transit.");
    }
    void aClientAloneIsRefusedByTheGate() { checked_release_cases::aClientAloneIsRefusedByTheGate(); }

    void theWorkedValuesBillTheReceipt_data()
    {
        checked_release_cases::theWorkedValuesBillTheReceipt_columns();
        QTest::newRow("MOV-RLC") << "MOV-RLC" << "Relocation Settled"
                                 << "Westlands to Karen \u00B7 35 cbm Crated Office & Art" << "35.0 cbm"
                                 << "KES 180,000" << "M-Pesa" << 180000.0 << "Relocation Pre-Load Gate Blocked";
    }
    void theWorkedValuesBillTheReceipt() { checked_release_cases::theWorkedValuesBillTheReceipt(); }

    void theInputsEdgesAreTheStores_data()
    {
        checked_release_cases::theInputsEdgesAreTheStores_columns();
        const QString none;
        QTest::newRow("move of its own route and half a cubic metre")
            << "MOV-RLC" << QStringList{"Ubuntu Law Chambers", " Upper Hill to Gigiri \u00B7 Archive Crates "}
            << QList<double>{12.5} << QStringList{}
            << QStringList{"Ubuntu Law Chambers \u00B7 Upper Hill to Gigiri \u00B7 Archive Crates", "12.5 cbm",
                           "KES 78,750"};
        QTest::newRow("move of one cubic metre")
            << "MOV-RLC" << QStringList{"Ubuntu Law Chambers", none} << QList<double>{1} << QStringList{}
            << QStringList{"Ubuntu Law Chambers \u00B7 Westlands to Karen \u00B7 35 cbm Crated Office & Art", "1.0 cbm",
                           "KES 27,000"};
    }
    void theInputsEdgesAreTheStores() { checked_release_cases::theInputsEdgesAreTheStores(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        checked_release_cases::storedRecordsShowWhatTheyHold_columns();
        QTest::newRow("move unsigned, below a cubic metre")
            << "MOV-RLC" << R"("volume_cubic_meters":0.44,"receipt_doc_number":"RCP-0042")"
            << QStringList{"0.4 cbm", "KES 27,000", "\u2713 RCP-0042"};
    }
    void storedRecordsShowWhatTheyHold() { checked_release_cases::storedRecordsShowWhatTheyHold(); }

    void aShopInAnotherCurrencyBillsInIt_data()
    {
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_columns();
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_rowsOf1(6);
    }
    void aShopInAnotherCurrencyBillsInIt() { checked_release_cases::aShopInAnotherCurrencyBillsInIt(); }
};

} // namespace zuvenika::test::checked_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_release_cases::TstCommercialRelocation)
#include "tst_commercialrelocation.moc"
