// Each document an industry family issues, as the documents page's filters find it: an invoice is
// saved "unpaid", so "Unpaid Invoices" (type "invoice", status "unpaid") lists it, and a receipt
// is "paid". A row is a family's name and a call that issues one document on a fresh store.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/industry/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/DrivingPracticalLogbookCard.h"
#include "store/families/industry/FuneralParlourCaseRecord.h"
#include "store/families/industry/PrintingPressJobEstimate.h"
#include "store/families/industry/SchoolBooklistBundleQuote.h"
#include "store/families/industry/ThirdPartyPalletStorageLot.h"
#include "store/families/industry/WeighbridgeTonnageTicket.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using IssueOne = bool (*)(VaultDatabase&, FinancialDocument*);

bool clearingInvoice(VaultDatabase& db, FinancialDocument* out)
{
    ClearingForwardingDemurrageJob j;
    j.importer_client_name = QStringLiteral("Mombasa Imports");
    j.container_number = QStringLiteral("MSKU 1");
    j.agency_clearing_fee = 5000;
    return db.openClearingForwardingJob("", j, nullptr) && db.clearAndBillContainerJob("", j.id, 20, out, nullptr);
}

// Only the depositor and the commodity are set; the remaining members keep the record's defaults,
// and the release is billed on those.
bool storageInvoice(VaultDatabase& db, FinancialDocument* out)
{
    ThirdPartyPalletStorageLot l;
    l.depositor_client_name = QStringLiteral("Kilimo Grain");
    l.commodity_description = QStringLiteral("Maize");
    return db.intakeThirdPartyStorageLot("", l, nullptr) && db.releaseAndBillThirdPartyStorageLot("", l.id, 15, out, nullptr);
}

// The receipt comes from the contribution of 10000, not from the intake.
bool funeralReceipt(VaultDatabase& db, FinancialDocument* out)
{
    FuneralParlourCaseRecord c;
    c.deceased_full_name = QStringLiteral("Wanjiru Kamau");
    c.next_of_kin_name = QStringLiteral("Peter Kamau");
    return db.intakeFuneralParlourCase("", c, nullptr)
        && db.recordFuneralContributionOrRelease("", c.id, 10000, false, "", out, nullptr);
}

bool booklistReceipt(VaultDatabase& db, FinancialDocument* out)
{
    SchoolBooklistBundleQuote q;
    q.grade_or_class_title = QStringLiteral("Grade 4");
    return db.createSchoolBooklistQuote("", q, nullptr) && db.convertSchoolBooklistToSale("", q.id, "", out, nullptr);
}

// One call both stores the ticket and issues its receipt, so there is no second step to chain.
bool weighbridgeReceipt(VaultDatabase& db, FinancialDocument* out)
{
    WeighbridgeTonnageTicket w;
    w.tipper_plate_number = QStringLiteral("KBX 123");
    return db.issueWeighbridgeTonnageTicket("", w, "", out, nullptr);
}

// The estimate is stored with its proof already approved, and the "print_and_bill" action is what
// yields the document.
bool printingReceipt(VaultDatabase& db, FinancialDocument* out)
{
    PrintingPressJobEstimate e;
    e.client_name = QStringLiteral("Rafiki Sacco");
    e.job_title = QStringLiteral("Flyers");
    e.proof_approved = true;
    return db.createPrintingPressEstimate("", e, nullptr)
        && db.approveOrBillPrintingPressJob("", e.id, "print_and_bill", "", out, nullptr);
}

// The deposit is set on the card before enrolment, and the enrolment itself issues the receipt.
bool drivingReceipt(VaultDatabase& db, FinancialDocument* out)
{
    DrivingPracticalLogbookCard c;
    c.learner_full_name = QStringLiteral("Kevin Mutua");
    c.tuition_paid_to_date = 5000;
    return db.enrollDrivingLearnerLogbook("", c, "", out, nullptr);
}

} // namespace

// QTest keeps column values as meta types, so the function pointer type has to be declared before
// it can be a column and be fetched.
Q_DECLARE_METATYPE(IssueOne)

class TstIndustryUnpaidInvoices : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Usable only between init() and cleanup(), while the fixture exists.
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        // QTest runs init() before each data row, so a row starts on a new store and sees no
        // document of the row before. The fixed moment keeps the run independent of the day's
        // date.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        // The later lookups pass the same "t1", so documents are read from the account they were
        // issued under.
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void invoicesAreUnpaidAndReceiptsPaid_data()
    {
        QTest::addColumn<IssueOne>("issue");
        QTest::addColumn<QString>("type");
        // The cast turns the function's name into a value of the column's exact type, which QTest
        // checks when the row is filled.
        QTest::newRow("clearing & forwarding settlement") << IssueOne(clearingInvoice) << "invoice";
        QTest::newRow("pallet storage release") << IssueOne(storageInvoice) << "invoice";
        QTest::newRow("funeral contribution") << IssueOne(funeralReceipt) << "receipt";
        QTest::newRow("booklist sale") << IssueOne(booklistReceipt) << "receipt";
        QTest::newRow("weighbridge ticket") << IssueOne(weighbridgeReceipt) << "receipt";
        QTest::newRow("print run") << IssueOne(printingReceipt) << "receipt";
        QTest::newRow("driving course deposit") << IssueOne(drivingReceipt) << "receipt";
    }
    void invoicesAreUnpaidAndReceiptsPaid()
    {
        QFETCH(IssueOne, issue);
        QFETCH(QString, type);
        FinancialDocument issued;
        QVERIFY(issue(db(), &issued));
        QCOMPARE(issued.doc_type, type);
        FinancialDocument stored;
        // The document is read back by its id, so the status checked is the stored one and not
        // just what the call handed out.
        QVERIFY(db().findDocument("t1", issued.id, &stored));
        QCOMPARE(stored.status, type == "invoice" ? QStringLiteral("unpaid") : QStringLiteral("paid"));
        // The documents page's "Unpaid Invoices": type "invoice", status "unpaid".
        QStringList unpaid;
        // The type is filtered by the store and the status here, which leaves the list the page
        // would show.
        for (const FinancialDocument& d : db().getDocuments("t1", "invoice"))
            if (d.status == QLatin1String("unpaid"))
                unpaid << d.id;
        // This is checked both ways: an invoice must be in the list and a receipt must be absent
        // from it.
        QCOMPARE(unpaid.contains(issued.id), type == "invoice");
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstIndustryUnpaidInvoices)
#include "tst_industryunpaidinvoices.moc"
