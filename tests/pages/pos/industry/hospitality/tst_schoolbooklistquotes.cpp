// The sale screen's desk "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../QuoteToReceiptDeskCases.h.
#include "TestRegistry.h"
#include "../QuoteToReceiptDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::quote_receipt_cases {

// Feeds rows of school booklist quotes to the shared quote-to-receipt checks and runs them under
// Qt Test. Each check is a pair of slots: the one ending in _data lays out the columns and fills
// the rows, and its partner hands over to the shared function of the same name, which reads the
// current row. The rows follow a quote from the form, through the table, to its conversion into a
// receipt, and then through the refusals. What the desk must show is held entirely in the rows, so
// a change to its texts or arithmetic is answered there.
class TstSchoolBooklistQuotes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, failed ones too, so an answer left waiting by one
    // case cannot reach the next.
    void cleanup() { dropDeskAnswers(); }

    void theFormBecomesTheRecord_data()
    {
        // The columns must exist before the first newRow, and the values streamed below must match
        // them in order and type; hence int(BooklistDesk) rather than the bare enumerator.
        quote_receipt_cases::theFormBecomesTheRecord_columns();
        const QStringList convert{"Convert -> Receipt"};
        // The numbers are items taken, items listed and the bundle total: 10 of 12 is 83.3, shown
        // as 83%. The spaces around the typed grade and parent must be gone from both the toast
        // and the row.
        QTest::newRow("ten of twelve items") << int(BooklistDesk) << " Grade 7 CBC Term 1 " << " Amina Otieno "
                                             << QList<double>{10, 12, 14800}
                                             << QStringList{"Booklist Quoted \u2014 BKL-TRM-0001", "Grade 7 CBC Term 1"}
                                             << QStringList{"Grade 7 CBC Term 1 \u2014 Amina Otieno", "10/12 (83%)",
                                                            "KES 14,800"}
                                             << convert;
        // With 12 taken against 10 listed, the listed count is raised to the taken one, so the row
        // reads 12/12 and the share stops at 100%.
        QTest::newRow("more taken than listed") << int(BooklistDesk) << "Form 2 Uniforms" << "Peter Mwangi"
                                                << QList<double>{12, 10, 9500}
                                                << QStringList{"Booklist Quoted \u2014 BKL-TRM-0001", "Form 2 Uniforms"}
                                                << QStringList{"Form 2 Uniforms \u2014 Peter Mwangi", "12/12 (100%)",
                                                               "KES 9,500"}
                                                << convert;
        // An empty parent is no refusal: the row falls back to the walk-in wording. The share is a
        // rounding edge, as 3 of 8 is 37.5 and must show as 38%.
        QTest::newRow("no parent named") << int(BooklistDesk) << "Grade 4 Booklist" << ""
                                         << QList<double>{3, 8, 2250000}
                                         << QStringList{"Booklist Quoted \u2014 BKL-TRM-0001", "Grade 4 Booklist"}
                                         << QStringList{"Grade 4 Booklist \u2014 Walk-in Parent / Guardian",
                                                        "3/8 (38%)", "KES 2,250,000"}
                                         << convert;
    }
    // The namespace has to be spelled out: inside the class the bare name finds this slot first,
    // and it would call itself without end.
    void theFormBecomesTheRecord() { quote_receipt_cases::theFormBecomesTheRecord(); }

    void aStoredRecordReadsAsItsRow_data()
    {
        quote_receipt_cases::aStoredRecordReadsAsItsRow_columns();
        // Thirds test the rounding both ways: 33.3 goes down to 33% here, and 66.7 goes up to 67%
        // in the next row.
        QTest::newRow("one of three") << int(BooklistDesk) << QList<double>{1, 3, 4200} << false << "KES"
                                      << QStringList{"1/3 (33%)", "KES 4,200"} << QStringList{"Convert -> Receipt"};
        QTest::newRow("two of three") << int(BooklistDesk) << QList<double>{2, 3, 18000} << false << "TZS"
                                      << QStringList{"2/3 (67%)", "TZS 18,000"} << QStringList{"Convert -> Receipt"};
    }
    void aStoredRecordReadsAsItsRow() { quote_receipt_cases::aStoredRecordReadsAsItsRow(); }

    void aRowIsCarriedToItsEnd_data()
    {
        quote_receipt_cases::aRowIsCarriedToItsEnd_columns();
        // Shared by the three rows below, since the way of paying does not alter the toast. The
        // number ending in 0001 holds only if the quote is the first in its store.
        const QStringList sold{"Booklist Sold \u2014 BKL-TRM-0001", "Receipt %1"};
        QTest::newRow("paid in cash") << int(BooklistDesk) << "Cash" << QStringList{"Convert -> Receipt"} << sold
                                      << "" << QStringList{} << "Cash";
        QTest::newRow("paid by bank transfer") << int(BooklistDesk) << "Bank Transfer"
                                               << QStringList{"Convert -> Receipt"} << sold << "" << QStringList{}
                                               << "Bank Transfer";
        QTest::newRow("paid by card") << int(BooklistDesk) << "Card" << QStringList{"Convert -> Receipt"} << sold << ""
                                      << QStringList{} << "Card";
    }
    void aRowIsCarriedToItsEnd() { quote_receipt_cases::aRowIsCarriedToItsEnd(); }

    void aRefusalChangesNothing_data()
    {
        quote_receipt_cases::aRefusalChangesNothing_columns();
        // The button text is empty because this refusal comes from the form; the two rows after it
        // press a row's button.
        QTest::newRow("quote without a grade")
            << int(BooklistDesk) << "" << ""
            << QStringList{"Booklist Blocked", "Enter grade/school booklist title and selected bundle total."};
        // A quote converted elsewhere and one that is gone give the same toast, so the desk is not
        // expected to tell the two apart.
        QTest::newRow("quote converted at another desk")
            << int(BooklistDesk) << "converted" << "Convert -> Receipt"
            << recordChangedToast();
        QTest::newRow("quote gone") << int(BooklistDesk) << "removed" << "Convert -> Receipt" << recordChangedToast();
    }
    void aRefusalChangesNothing() { quote_receipt_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::quote_receipt_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::quote_receipt_cases::TstSchoolBooklistQuotes)
#include "tst_schoolbooklistquotes.moc"
