// The sale screen's desk "Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../QuoteToReceiptDeskCases.h.
#include "TestRegistry.h"
#include "../QuoteToReceiptDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::quote_receipt_cases {

class TstPrintingPressEstimator : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theFormBecomesTheRecord_data()
    {
        quote_receipt_cases::theFormBecomesTheRecord_columns();
        QTest::newRow("banner by the square foot")
            << int(PrintDesk) << " Nyeri Agrovet " << " Outdoor Flex Banner " << QList<double>{120, 180, 3500}
            << QStringList{"Estimate Saved \u2014 PRT-EST-0001", "Outdoor Flex Banner"}
            << QStringList{"Nyeri Agrovet \u2014 Outdoor Flex Banner", "KES 25,100", "\u23F3 Awaiting Proof"}
            << QStringList{"Approve Proof", "Print & Bill"};
        QTest::newRow("a part square foot, no set-up")
            << int(PrintDesk) << "Kamau Hardware" << "Vinyl Sticker" << QList<double>{12.5, 40, 0}
            << QStringList{"Estimate Saved \u2014 PRT-EST-0001", "Vinyl Sticker"}
            << QStringList{"Kamau Hardware \u2014 Vinyl Sticker", "KES 500", "\u23F3 Awaiting Proof"}
            << QStringList{"Approve Proof", "Print & Bill"};
    }
    void theFormBecomesTheRecord() { quote_receipt_cases::theFormBecomesTheRecord(); }

    void aStoredRecordReadsAsItsRow_data()
    {
        quote_receipt_cases::aStoredRecordReadsAsItsRow_columns();
        const QStringList both{"Approve Proof", "Print & Bill"};
        QTest::newRow("no quantity") << int(PrintDesk) << QList<double>{0, 180, 3500} << false << "KES"
                                     << QStringList{"KES 3,500", "\u23F3 Awaiting Proof"} << both;
        QTest::newRow("a negative quantity") << int(PrintDesk) << QList<double>{-40, 180, 3500} << false << "KES"
                                             << QStringList{"KES 3,500", "\u23F3 Awaiting Proof"} << both;
        QTest::newRow("proof approved when priced")
            << int(PrintDesk) << QList<double>{1000, 12.5, 1500} << true << "UGX"
            << QStringList{"UGX 14,000", "\u2713 Proof Approved"} << QStringList{"Print & Bill"};
    }
    void aStoredRecordReadsAsItsRow() { quote_receipt_cases::aStoredRecordReadsAsItsRow(); }

    void aRowIsCarriedToItsEnd_data()
    {
        quote_receipt_cases::aRowIsCarriedToItsEnd_columns();
        QTest::newRow("proof approved") << int(PrintDesk) << "" << QStringList{"Approve Proof"} << QStringList{}
                                        << "\u2713 Proof Approved" << QStringList{"Print & Bill"} << "";
        QTest::newRow("approved, printed and billed")
            << int(PrintDesk) << "" << QStringList{"Approve Proof", "Print & Bill"}
            << QStringList{"Job Billed \u2014 PRT-EST-0001", "Receipt %1"} << "\u2713 Proof Approved" << QStringList{}
            << "Card";
    }
    void aRowIsCarriedToItsEnd() { quote_receipt_cases::aRowIsCarriedToItsEnd(); }

    void aRefusalChangesNothing_data()
    {
        quote_receipt_cases::aRefusalChangesNothing_columns();
        QTest::newRow("printed before the proof")
            << int(PrintDesk) << "" << "Print & Bill"
            << QStringList{"Press Blocked",
                           "Proof Gate Blocked: Client artwork proof must be approved before press run & billing!"};
        QTest::newRow("approving a billed job")
            << int(PrintDesk) << "billed" << "Approve Proof" << recordChangedToast();
        QTest::newRow("billing a billed job") << int(PrintDesk) << "billed" << "Print & Bill" << recordChangedToast();
        QTest::newRow("approving a job gone") << int(PrintDesk) << "removed" << "Approve Proof"
                                              << recordChangedToast();
    }
    void aRefusalChangesNothing() { quote_receipt_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::quote_receipt_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::quote_receipt_cases::TstPrintingPressEstimator)
#include "tst_printingpressestimator.moc"
