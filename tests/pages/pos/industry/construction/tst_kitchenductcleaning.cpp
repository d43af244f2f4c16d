// The sale screen's desk "Commercial Kitchen Hood, Exhaust Duct & NFPA-96 Fire-Code Gate (KTC-DCT)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../CheckedReleaseDeskCases.h.
#include "TestRegistry.h"
#include "../CheckedReleaseDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::checked_release_cases {

class TstKitchenDuctCleaning : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aClientAloneIsRefusedByTheGate_data()
    {
        checked_release_cases::aClientAloneIsRefusedByTheGate_columns();
        checked_release_cases::aClientAloneIsRefusedByTheGate_row("KTC-DCT", "NFPA-96 Kitchen Fire-Code Gate Blocked",
            "NFPA-96 Kitchen Fire-Code Gate Blocked: Bare-metal hood degreasing inspection and NFPA-96/County Fire "
            "clearance certificate are required.");
    }
    void aClientAloneIsRefusedByTheGate() { checked_release_cases::aClientAloneIsRefusedByTheGate(); }

    void theWorkedValuesBillTheReceipt_data()
    {
        checked_release_cases::theWorkedValuesBillTheReceipt_columns();
        QTest::newRow("KTC-DCT") << "KTC-DCT" << "Kitchen Duct Certified"
                                 << "Main Extraction Hood + 24m Duct + 500L Grease Trap" << "NFPA96-KNY-2026-410 \u2713"
                                 << "KES 85,700" << "M-Pesa" << 85700.0 << "NFPA-96 Kitchen Fire-Code Gate Blocked";
    }
    void theWorkedValuesBillTheReceipt() { checked_release_cases::theWorkedValuesBillTheReceipt(); }

    void theInputsEdgesAreTheStores_data()
    {
        checked_release_cases::theInputsEdgesAreTheStores_columns();
        QTest::newRow("duct of a metre and a half")
            << "KTC-DCT" << QStringList{"Java House Kitchen", "NFPA96-KNY-2026-410"} << QList<double>{1.5}
            << QStringList{}
            << QStringList{"Java House Kitchen \u00B7 Main Extraction Hood + 24m Duct + 500L Grease Trap",
                           "NFPA96-KNY-2026-410 \u2713", "KES 22,700"};
    }
    void theInputsEdgesAreTheStores() { checked_release_cases::theInputsEdgesAreTheStores(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        checked_release_cases::storedRecordsShowWhatTheyHold_columns();
        QTest::newRow("duct with a negative rate")
            << "KTC-DCT" << R"("nfpa_cert_number":"NFPA-1","rate_per_linear_meter":-100,"receipt_doc_number":"RCP-7")"
            << QStringList{"NFPA-1 (not verified)", "KES 18,500", "\u2713 RCP-7"};
    }
    void storedRecordsShowWhatTheyHold() { checked_release_cases::storedRecordsShowWhatTheyHold(); }

    void aShopInAnotherCurrencyBillsInIt_data()
    {
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_columns();
        checked_release_cases::aShopInAnotherCurrencyBillsInIt_rowsOf1(8);
    }
    void aShopInAnotherCurrencyBillsInIt() { checked_release_cases::aShopInAnotherCurrencyBillsInIt(); }
};

} // namespace zuvenika::test::checked_release_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::checked_release_cases::TstKitchenDuctCleaning)
#include "tst_kitchenductcleaning.moc"
