// School booklist quotes: quoted above half a cent for a named grade, the buyer named for a walk-in,
// the item counts read with their floors, and a quote converted once into a paid receipt.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Drives the booklist half of HospitalityVault through a real store: a quote is created, listed,
// converted to a receipt, and read back from stored JSON. Each case goes through the StoreFixture
// in t, which init rebuilds and cleanup drops, so nothing carries over between cases or data rows.
// Creation has to come before conversion, because the conversion finds its quote by id in the
// stored list. An empty tenant argument means the tenant opened in init, t1, which is why
// documents and secrets are checked under that name.
class TstBooklistQuotes : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // Qt Test runs init before every data row as well as every plain test, so numbering starts
        // afresh and each accepted quote can be expected as BKL-TRM-0001.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void aQuoteNeedsATitleAndAPayableAmount_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("payable");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("storedParent"); // empty: refused
        // The limit itself is refused: 0.005 fails and 0.006 passes, so the amount must be
        // strictly above half a cent.
        QTest::newRow("half a cent is refused") << "Grade 4 CBC" << 0.005 << "Amina" << "";
        QTest::newRow("0.006 is accepted") << "Grade 4 CBC" << 0.006 << "Amina" << "Amina";
        QTest::newRow("a blank title is refused") << "   " << 18000.0 << "Amina" << "";
        QTest::newRow("a blank parent is a walk-in") << "Grade 4 CBC" << 18000.0 << ""
                                                     << "Walk-in Parent / Guardian";
        QTest::newRow("an all-space parent is a walk-in") << "Grade 4 CBC" << 18000.0 << "   "
                                                          << "Walk-in Parent / Guardian";
        // Spaces count only when deciding whether a name was given. " Amina " is stored with its
        // spaces, while three spaces alone become the walk-in label.
        QTest::newRow("a given name is kept as typed") << "Grade 4 CBC" << 18000.0 << " Amina " << " Amina ";
    }
    void aQuoteNeedsATitleAndAPayableAmount()
    {
        QFETCH(QString, title);
        QFETCH(double, payable);
        QFETCH(QString, parent);
        QFETCH(QString, storedParent);
        SchoolBooklistBundleQuote q;
        q.grade_or_class_title = title;
        q.parent_or_student_name = parent;
        q.selected_payable_amount = payable;
        // Set on purpose to a status the caller must not be able to choose; the stored quote is
        // expected to say quoted all the same.
        q.status = QStringLiteral("converted_paid");
        QString error;
        // One column serves both outcomes: an empty storedParent expects false, anything else
        // expects true.
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).createSchoolBooklistQuote("", q, &error), !storedParent.isEmpty());
        if (storedParent.isEmpty()) {
            QCOMPARE(error, QStringLiteral("Enter grade/school booklist title and selected bundle total."));
            // A refusal must also leave the list empty, so a quote saved before its checks ran
            // would be caught here.
            QVERIFY(faceOf<HospitalityVault>(t->whole()).getSchoolBooklistQuotes("").empty());
            return;
        }
        const SchoolBooklistBundleQuote stored = faceOf<HospitalityVault>(t->whole()).getSchoolBooklistQuotes("").front();
        QCOMPARE(stored.parent_or_student_name, storedParent);
        QCOMPARE(stored.status, QStringLiteral("quoted"));
        QCOMPARE(stored.booklist_number, QStringLiteral("BKL-TRM-0001"));
        // Quoting alone issues no document; the receipt comes with the conversion.
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    // Counts are stored and converted as passed, even more chosen than listed.
    void aConversionReceiptsThePayableAmountOnce()
    {
        SchoolBooklistBundleQuote q;
        q.grade_or_class_title = QStringLiteral("Form 1 Kenya High");
        q.parent_or_student_name = QStringLiteral("Grace Wambui");
        q.total_checklist_items = 12;
        q.selected_checklist_items = 14;
        q.full_bundle_price = 21000;
        q.selected_payable_amount = 19500;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).createSchoolBooklistQuote("", q, nullptr));
        // The summary shows chosen before listed, 14/12, and the payable 19500.00 rather than the
        // full bundle price of 21000.
        QCOMPARE(summariesOf(db(), "school_booklist_quoted"),
                 QStringList{"Quoted BKL-TRM-0001 (Form 1 Kenya High · 14/12 items · KES 19500.00)"});
        FinancialDocument receipt;
        QString error;
        // The spy starts after the quote is created, so it counts the conversion alone: saving the
        // receipt and updating the quote must together announce one change.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // The payment method is left empty here, and the receipt is expected to fall back to
        // M-Pesa.
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).convertSchoolBooklistToSale("", q.id, "", &receipt, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Grace Wambui"));
        QCOMPARE(receipt.grand_total, 19500.0);
        QCOMPARE(receipt.notes, QStringLiteral("School Booklist & Uniform Bundle BKL-TRM-0001 (Form 1 Kenya High · 14/12 items)"));
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items.front().name, QStringLiteral("BKL-TRM-0001 — Form 1 Kenya High"));
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("bundle"));
        QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        const SchoolBooklistBundleQuote done = faceOf<HospitalityVault>(t->whole()).getSchoolBooklistQuotes("").front();
        QCOMPARE(done.status, QStringLiteral("converted_paid"));
        QCOMPARE(done.converted_doc_number, receipt.doc_number);
        QCOMPARE(summariesOf(db(), "school_booklist_converted"),
                 QStringList{"Converted BKL-TRM-0001 -> Receipt " + receipt.doc_number});
        // A second conversion with a different method must still be refused, and the document
        // count below stays at one.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).convertSchoolBooklistToSale("", q.id, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("This school booklist bundle has already been converted to a paid sale."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    void aFailedReceiptLeavesTheQuoteOpen()
    {
        SchoolBooklistBundleQuote q;
        // No amount is set, so this create relies on the default payable being large enough to
        // quote.
        q.grade_or_class_title = QStringLiteral("Grade 7");
        QVERIFY(faceOf<HospitalityVault>(t->whole()).createSchoolBooklistQuote("", q, nullptr));
        // The table is broken only after the quote is stored, so the failure falls inside the
        // conversion.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FinancialDocument receipt;
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).convertSchoolBooklistToSale("", q.id, "Cash", &receipt, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        // The caller's receipt must stay unfilled on failure, as an id here would point to a
        // document that was never saved.
        QVERIFY(receipt.id.isEmpty());
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).getSchoolBooklistQuotes("").front().status, QStringLiteral("quoted"));
        QCOMPARE(eventsOf(db(), "school_booklist_converted"), 0);
        // An unknown id gets its own message even with the documents table broken, so the quote is
        // looked up before a receipt is attempted.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).convertSchoolBooklistToSale("", "nobody", "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("School booklist quote not found."));
    }

    void storedCountsReadTheirFloors_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("selected");
        // A stored number below 1 is raised to 1, while a missing or non-numeric value takes the
        // default of 12. The text "9" is not converted to 9.
        QTest::newRow("0 reads 1") << R"([{"selected_checklist_items":0}])" << 1;
        QTest::newRow("negative reads 1") << R"([{"selected_checklist_items":-3}])" << 1;
        QTest::newRow("missing reads 12") << R"([{"grade_or_class_title":"Grade 2"}])" << 12;
        QTest::newRow("text reads 12") << R"([{"selected_checklist_items":"9"}])" << 12;
    }
    void storedCountsReadTheirFloors()
    {
        QFETCH(QString, stored);
        QFETCH(int, selected);
        // Writing the JSON directly bypasses the checks made at creation, so only the reader's own
        // handling is tested.
        QVERIFY(db().setSecret("school_booklist_quotes_t1", stored));
        const SchoolBooklistBundleQuote q = faceOf<HospitalityVault>(t->whole()).getSchoolBooklistQuotes("").front();
        QCOMPARE(q.selected_checklist_items, selected);
        QCOMPARE(q.total_checklist_items, 12);
        QCOMPARE(q.selected_payable_amount, 18000.0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBooklistQuotes)
#include "tst_booklistquotes.moc"
