// The industry kit on a test-only family of its own: a field's own reader default, the signed-in
// operator's name for a blank inspector, the update's repeat guard, the one-pass texts, the receipt
// method that the books follow, and the tenant's code key made once, inside a committed operation.
#include "../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "RawSqlite.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/counter/FxRate.h"
#include "store/families/industry/IndustryKit.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccountHelpers.h"
#include "store/settings/UserProfile.h"

#include <QMessageAuthenticationCode>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The record is kept small but has one field for each behaviour under test: inspector_name for the
// operator's name, status for the repeat guard, billed_month for the month run, and grade and
// reading for reader defaults that differ from the starting values.
struct KitInspection
{
    // The starting values come from the rows of fields(), not from member initialisers. A double
    // has no value of its own, so without its row reading would start undefined.
    KitInspection() { json::setDefaults<KitInspection>(*this, fields()); }
    QString id, tenant_id, inspection_number, site, inspector_name, grade, status, billed_month, created_at;
    double reading;

    // One table serves the constructor, fromJson and toJson, so a new member needs a row here or
    // it is neither given a start value, read back nor saved. A row wrapped in readingAs holds two
    // defaults: reading starts at 5 in a new record but reads as -1 from a stored one that lacks
    // it.
    static json::FieldTable<KitInspection> fields()
    {
        using T = KitInspection;
        static const json::FieldRow<T> table[] = {
            json::text("id", &T::id),
            json::text("tenant_id", &T::tenant_id),
            json::text("inspection_number", &T::inspection_number),
            json::text("site", &T::site),
            json::text("inspector_name", &T::inspector_name),
            // a record kept before grades were given reads "ungraded", while a new one starts "A"
            json::readingAs(json::text("grade", &T::grade, "A"), "ungraded"),
            json::text("status", &T::status, "open"),
            json::text("billed_month", &T::billed_month),
            json::text("created_at", &T::created_at),
            json::readingAs(json::number("reading", &T::reading, 5), -1.0),
        };
        return table;
    }
    static KitInspection fromJson(const QJsonObject& o)
    {
        // The record is built with its constructor defaults first and the stored object is then
        // read over it.
        KitInspection r;
        json::readRecord<KitInspection>(o, r, fields());
        return r;
    }
    static QJsonObject toJson(const KitInspection& r) { return json::writeRecord<KitInspection>(r, fields()); }
};

// The tenant's id is added to the first text to name the secret that holds the list, so tenant t1
// has its inspections under test_inspections_t1. The last text starts the record numbers, as in
// KIT-0001.
const FamilyDescriptor kInspections{"test_inspections_", FamilyDescriptor::Shape::List,
                                    FamilyDescriptor::Elements::Skipped, FamilyDescriptor::Reset::Cleared, "KIT"};
// The spec joins the family to its record type: how a record is read and written, which members
// hold its id and number, and what to answer for an unknown id. Naming inspector_name as
// operatorName is what makes create fill it when it is blank.
const FamilySpec<KitInspection> kInspectionSpec{
    .family = kInspections,
    .codec = {KitInspection::fromJson, KitInspection::toJson, &KitInspection::id, &KitInspection::inspection_number},
    .initialStatus = "open", .notFound = "Inspection not found.", .operatorName = &KitInspection::inspector_name};

// The empty tenant stands for the one signed in, t1 in these tests. The record is passed by
// reference because create writes back into it, and the tests read the id, number and inspector
// name from r afterwards.
bool inspect(VaultDatabase& db, KitInspection& r, QString* error = nullptr)
{
    return FamilyList<KitInspection>::create(db, kInspectionSpec, "", r, error, {});
}

// The repeat guard looks at the status before the step runs. An open inspection passes and is set
// to closed; on a second call the status already equals "closed", so the update is refused and %1
// in the message becomes the inspection's number.
bool closeInspection(VaultDatabase& db, const QString& id, QString* error)
{
    const auto close = [](FamilyList<KitInspection>&, KitInspection& r) {
        r.status = QStringLiteral("closed");
        return true;
    };
    return FamilyList<KitInspection>::update(
        db, kInspectionSpec, "", id, nullptr, error,
        {.step = close, .repeat = {&KitInspection::status, "closed", "Inspection %1 is already closed."}});
}

// A paid expense on cost of sales, with no method given.
FamilyBills::Spec expense(const char* vendor, double amount)
{
    FamilyBills::Spec bill;
    bill.vendorName = QString::fromLatin1(vendor);
    bill.accountCode = QStringLiteral("5000");
    bill.accountName = QStringLiteral("Cost of Goods Sold");
    bill.amount = amount;
    return bill;
}

// A monthly charge of 100 an inspection; a site named "fail" cannot be invoiced.
industry::MonthRun<KitInspection> monthRun(industry::MonthRun<KitInspection>::EmptyMonth empty)
{
    // billed_month is the run's memory: it holds the last month billed for each record, and a
    // month not later than it is passed over. The emptyMonth choice matters only when the caller
    // gives no month.
    industry::MonthRun<KitInspection> run{.spec = kInspectionSpec, .lastBilled = &KitInspection::billed_month,
                                          .emptyMonth = empty};
    // The answer tells the run whether this record was billed, and the charge goes back through
    // amount. For the site "fail" it returns before an invoice is issued or an amount set, so the
    // run has nothing to add for that record.
    run.bill = [](VaultCore& db, const QString& tenant, KitInspection& r, const QString& month, double* amount,
                  QString* error) {
        if (r.site == QLatin1String("fail"))
            return false;
        industry::Issue invoice;
        invoice.variant = industry::Variant::Invoice;
        invoice.customer = r.site;
        invoice.notes = r.inspection_number + u' ' + month;
        invoice.lines = {FamilyPostings::line("Monthly inspection", "month", 1, 100)};
        // The invoice total and the amount reported to the run are set together, so the total of a
        // run matches its invoices: two inspections give 200.
        invoice.total = *amount = 100;
        return industry::issue(db, tenant, invoice, nullptr, error);
    };
    // The tests count audit events of this type to tell whether a run left its mark.
    run.auditType = "kit_month_billed";
    run.summary = [](const QString& month, int count, double total) {
        return QStringLiteral("Billed %1: %2 for %3").arg(month).arg(count).arg(total);
    };
    return run;
}

} // namespace

// Qt Test runs init before and cleanup after each test, and again for each row of a _data
// function, so no row sees records left by another and numbering starts again at KIT-0001.
class TstIndustryKit : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->whole(); }

private slots:
    void init()
    {
        // The clock is set to 2 March 2026, which makes 2026-03 the current month for the billing
        // rows that give none. Signing in as t1 is what lets the other tests pass an empty tenant.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void aFieldReadsItsOwnDefault()
    {
        const KitInspection fresh;
        QCOMPARE(fresh.grade, QStringLiteral("A"));
        QCOMPARE(fresh.reading, 5.0);
        // The grade is missing and the reading is text where a number belongs. Both take the
        // reader default, so a value of the wrong type counts as absent and does not become 0 or
        // 5.
        const KitInspection old = KitInspection::fromJson(QJsonObject{{"site", "Pit 3"}, {"reading", "high"}});
        QCOMPARE(old.grade, QStringLiteral("ungraded"));
        QCOMPARE(old.reading, -1.0);
        QCOMPARE(old.status, QStringLiteral("open")); // a row without one reads its constructor default
        // A value that is present and of the right type wins over both defaults.
        QCOMPARE(KitInspection::fromJson(QJsonObject{{"grade", "B"}, {"reading", 7}}).grade, QStringLiteral("B"));
    }

    void aBlankInspectorIsWhoeverIsSignedIn()
    {
        // The name is taken from the saved profile, so the profile has to be stored before the
        // inspection is created.
        UserProfile profile;
        profile.name = QStringLiteral("Neema Achieng");
        QVERIFY(db().saveUserProfile(profile));
        KitInspection blank;
        // Spaces alone count as blank; a test for an empty string would keep them as the name.
        blank.inspector_name = QStringLiteral("  ");
        QVERIFY(inspect(db(), blank));
        QCOMPARE(blank.inspector_name, QStringLiteral("Neema Achieng"));
        KitInspection named;
        named.inspector_name = QStringLiteral("Otieno");
        QVERIFY(inspect(db(), named));
        QCOMPARE(named.inspector_name, QStringLiteral("Otieno"));
        // The blank inspection above took KIT-0001, so this one is the second of the series.
        QCOMPARE(named.inspection_number, QStringLiteral("KIT-0002"));
    }

    void aStepIsNotDoneTwice()
    {
        KitInspection r;
        QVERIFY(inspect(db(), r));
        QString error;
        QVERIFY(closeInspection(db(), r.id, &error));
        // The spy starts after the first close, whose own notice would otherwise be counted. The
        // refused close must send none, as nothing was written.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!closeInspection(db(), r.id, &error));
        QCOMPARE(error, QStringLiteral("Inspection KIT-0001 is already closed."));
        QCOMPARE(changed.count(), 0);
        // An id that matches no record gets the family's notFound text, not the guard's message.
        QVERIFY(!closeInspection(db(), "nope", &error));
        QCOMPARE(error, QStringLiteral("Inspection not found."));
    }

    void textsAreFilledInOnePass_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<double>("reading");
        QTest::addColumn<QString>("filled");
        // %7 has no value behind it and stays as written, while the grade, set to "KIT" in the
        // test, fills %3.
        QTest::newRow("plain") << "Pit 3" << 6500.0 << "Pit 3 read 6500.00 (KIT) %7";
        // The site brings its own %2, which must come out untouched; filling one placeholder after
        // another would put the reading there. 1.005 is held in binary as slightly less than that,
        // so plain rounding to two places would give 1.00 where 1.01 is expected.
        QTest::newRow("a placeholder typed in") << "%2 Guest" << 1.005 << "%2 Guest read 1.01 (KIT) %7";
        // -0.004 rounds to zero at two places, and the text must show 0.00 without a minus sign.
        QTest::newRow("a value holding %1") << "%1%1" << -0.004 << "%1%1 read 0.00 (KIT) %7";
    }
    void textsAreFilledInOnePass()
    {
        QFETCH(QString, site);
        QFETCH(double, reading);
        QFETCH(QString, filled);
        KitInspection r;
        r.site = site;
        r.reading = reading;
        r.grade = QStringLiteral("KIT");
        // The values follow the order of the placeholders, and the 2 beside reading is its number
        // of decimals.
        const industry::Text<KitInspection> text{
            "%1 read %2 (%3) %7", {&KitInspection::site, {&KitInspection::reading, 2}, &KitInspection::grade}};
        // German writes a decimal comma, so 6500.00 would come out differently if the text
        // followed the default locale. The former locale is put back before the comparison because
        // a failing QCOMPARE returns at once and would leave German set for later tests.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString out = industry::fill(text, r, 0, 0);
        QLocale::setDefault(before);
        QCOMPARE(out, filled);
    }

    // An empty method takes the fallback, and the money goes to that method's account.
    void theReceiptMethodIsTheOneTheBooksTake()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        industry::Issue receipt;
        receipt.customer = QStringLiteral("Walk-in");
        receipt.lines = {FamilyPostings::line("Service", "pcs", 1, 500)};
        receipt.total = 500;
        FinancialDocument doc;
        QString error;
        // The receipt names no method, so the document comes back with the fallback, M-Pesa, and
        // that method leads to account 1020. The later comparisons read doc, which issue fills in.
        QVERIFY(FamilyFrame::operation(db(), [&] { return industry::issue(db(), "t1", receipt, &doc, &error); }));
        QCOMPARE(doc.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(cashAccountCodeForPaymentMethod(doc.payment_method), QStringLiteral("1020"));
        QCOMPARE(doc.line_items.front().tax_rate, 0.0);
        // The invoice is a copy of the receipt with only the variant changed, so the different
        // status and method come from the variant alone. No money has been taken: it is unpaid and
        // carries Cash, not the M-Pesa fallback.
        industry::Issue invoice = receipt;
        invoice.variant = industry::Variant::Invoice;
        QVERIFY(FamilyFrame::operation(db(), [&] { return industry::issue(db(), "t1", invoice, &doc, &error); }));
        QCOMPARE(doc.status, QStringLiteral("unpaid"));
        QCOMPARE(doc.payment_method, QStringLiteral("Cash"));
        // The stored invoice is read back too, since doc alone would not show what was saved.
        QCOMPARE(db().getDocuments("t1", "invoice").front().status, QStringLiteral("unpaid"));
    }

    // Each row bills two inspections for the first month and then runs again for the second.
    // secondOk is apart from secondCount because a run that finds nothing to bill still succeeds,
    // while a malformed month is refused.
    void aMonthIsBilledOnce_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("noRun");
        QTest::addColumn<int>("firstCount");
        QTest::addColumn<int>("secondCount");
        QTest::addColumn<bool>("secondOk");
        QTest::newRow("the same month twice") << "2026-02" << "2026-02" << false << 2 << 0 << true;
        // The month is trimmed before it is compared; with the spaces left in, it would not match
        // the stored 2026-02.
        QTest::newRow("the same month written another way") << "2026-02" << " 2026-02 " << false << 2 << 0 << true;
        // An earlier month is passed over and not billed late: 2025-12 comes before the 2026-01
        // already held, so the run succeeds with a count of 0.
        QTest::newRow("December after January") << "2026-01" << "2025-12" << false << 2 << 0 << true;
        QTest::newRow("the next month") << "2026-01" << "2026-02" << false << 2 << 2 << true;
        // As text this sorts before 2026-01 and would pass for an earlier month with nothing to
        // do. The expected refusal shows that the form is checked first.
        QTest::newRow("not a month") << "2026-01" << "2025-3" << false << 2 << 0 << false;
        // The form is right but there is no such month. Since it sorts after 2026-01, both
        // inspections would be billed if only the order were compared.
        QTest::newRow("month 13") << "2026-01" << "2026-13" << false << 2 << 0 << false;
        // The empty month becomes 2026-03 from the test clock, which is later than 2026-02, so
        // both inspections are billed again.
        QTest::newRow("empty: the current month") << "2026-02" << "" << false << 2 << 2 << true;
        // With NoRun the same empty month bills nothing and is still a success.
        QTest::newRow("empty: no run") << "2026-02" << "" << true << 2 << 0 << true;
    }
    void aMonthIsBilledOnce()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, noRun);
        QFETCH(int, firstCount);
        QFETCH(int, secondCount);
        QFETCH(bool, secondOk);
        const auto run = monthRun(noRun ? industry::MonthRun<KitInspection>::EmptyMonth::NoRun
                                        : industry::MonthRun<KitInspection>::EmptyMonth::Current);
        for (int i = 0; i < 2; ++i) {
            KitInspection r;
            r.site = QStringLiteral("Pit %1").arg(i);
            QVERIFY(inspect(db(), r));
        }
        // The results start at -1 so that a 0 can only have been written by the call.
        int count = -1;
        double total = -1;
        QString error;
        QVERIFY(industry::billMonth(db(), run, "", first, &count, &total, &error));
        QCOMPARE(count, firstCount);
        QCOMPARE(total, 100.0 * firstCount);
        // The list is kept as its raw stored text, so that even a rewrite with altered content
        // would show when the second run bills nothing.
        const QString before = db().getSecret("test_inspections_t1");
        const int events = eventsOf(db(), "kit_month_billed");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QCOMPARE(industry::billMonth(db(), run, "", second, &count, &total, &error), secondOk);
        QCOMPARE(count, secondCount);
        QCOMPARE(total, 100.0 * secondCount);
        // The notice belongs to the run and not to the record: two inspections billed still give
        // one notice and one audit event, and a run that bills none gives neither.
        QCOMPARE(changed.count(), secondCount > 0 ? 1 : 0);
        QCOMPARE(eventsOf(db(), "kit_month_billed"), events + (secondCount > 0 ? 1 : 0));
        if (secondCount == 0)
            QCOMPARE(db().getSecret("test_inspections_t1"), before);
        // Each billed record has one invoice, so two runs of two leave 4, and a second run that
        // bills none leaves 2.
        QCOMPARE(db().getDocuments("t1", "invoice").size(), firstCount + secondCount);
        if (second.isEmpty() && secondCount > 0)
            QCOMPARE(FamilyList<KitInspection>::get(db(), kInspectionSpec, "").front().billed_month,
                     QStringLiteral("2026-03"));
    }

    // A record whose invoice fails is left unbilled; the others are billed and the list written once.
    void aFailedRecordLeavesTheOthersBilled()
    {
        // The failing site is created between the other two, so whichever end the run starts from,
        // a good record still comes after the failure.
        for (const char* site : {"Pit 1", "fail", "Pit 3"}) {
            KitInspection r;
            r.site = QString::fromLatin1(site);
            QVERIFY(inspect(db(), r));
        }
        int count = 0;
        double total = 0;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // One failed record does not fail the run, which answers true with a count of 2. The month
        // is given, so the value-initialised emptyMonth plays no part.
        QVERIFY(industry::billMonth(db(), monthRun({}), "", "2026-02", &count, &total, nullptr));
        QCOMPARE(count, 2);
        QCOMPARE(total, 200.0);
        QCOMPARE(changed.count(), 1);
        QStringList months;
        for (const KitInspection& r : FamilyList<KitInspection>::get(db(), kInspectionSpec, ""))
            months << r.site + u'=' + r.billed_month;
        // The list holds the newest record first, hence Pit 3 at the front. The empty month after
        // "fail=" leaves that record open to a later run.
        QCOMPARE(months, (QStringList{"Pit 3=2026-02", "fail=", "Pit 1=2026-02"}));
        QCOMPARE(db().getDocuments("t1", "invoice").size(), 2);
        // An unreadable list is refused and reports nothing billed.
        QVERIFY(db().setSecret("test_inspections_t1", "{bad"));
        QString error;
        QVERIFY(!industry::billMonth(db(), monthRun({}), "", "2026-04", &count, &total, &error));
        // count and total still held 2 and 200 from the run above, so the zeros show that a
        // refused run resets them.
        QCOMPARE(count, 0);
        QCOMPARE(total, 0.0);
        QCOMPARE(error, QStringLiteral("Stored records could not be read (test_inspections_); nothing was changed."));
    }

    // A paid expense with no method given takes the fallback, and is paid from that method's account.
    void aBillIsPaidFromItsMethodsAccount()
    {
        ExpenseBill bill;
        QString error;
        QVERIFY2(FamilyFrame::operation(db(), [&] {
            return industry::postBill(db(), "t1", expense("Nyeri Fuel", 1500), "M-Pesa", &bill, &error);
        }), qPrintable(error));
        // expense() sets no method, so the fallback handed to postBill decides both the method and
        // the account the money leaves, 1020.
        QCOMPARE(bill.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(bill.paid_from_account_code, QStringLiteral("1020"));
        QVERIFY(bill.ref_number.startsWith(QLatin1String("EXP")));
    }

    // A new item takes the record's currency for its price and is costed in the shop's at the rate
    // held (refused, with nothing saved, while none is); a held item moves through the audited
    // adjustment, and one kept by variant is refused before anything changes.
    void stockMovesThroughTheAudit()
    {
        InventoryItem item = makeItem("t1", "", "Curing Compound", 0, 800, 500);
        // The id is emptied so that the item counts as new; the one used with setStock below was
        // given when it was saved.
        item.id.clear();
        QString error;
        QVERIFY(!FamilyFrame::operation(db(), [&] { return industry::newItem(db(), "t1", item, 5, "UGX", &error); }));
        QVERIFY2(error.contains(QLatin1String("UGX")) && error.contains(QLatin1String("Analytics & FX")),
                 qPrintable(error));
        QVERIFY(db().getInventoryItems("t1", true).isEmpty());
        // One UGX is worth 0.035 KES. The price stays 800 in UGX, while the cost of 500 is
        // converted for the books: 500 x 0.035 = 17.5.
        QVERIFY(db().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        QVERIFY2(FamilyFrame::operation(db(), [&] { return industry::newItem(db(), "t1", item, 5, "UGX", &error); }),
                 qPrintable(error));
        const QList<InventoryItem> items = db().getInventoryItems("t1", true);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.front().currency, QStringLiteral("UGX"));
        QCOMPARE(items.front().unit_price, 800.0);
        QCOMPARE(items.front().cost_price, 17.5);
        QCOMPARE(items.front().stock_qty, 5.0);
        // Saved with its opening stock: no adjustment; the stock of an item held moves through one.
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        // The 2 is the quantity to end with, not a change, so the stock goes from 5 to 2 and the
        // difference is written as one stock_adjust event.
        QVERIFY(FamilyFrame::operation(db(), [&] { return industry::setStock(db(), "t1", items.front().id, 2, &error); }));
        QCOMPARE(stored(db(), items.front().id).stock_qty, 2.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 1);
        QVERIFY(saveVariantItem(db(), "shirt"));
        // This item's stock is kept by variant, so a single figure for the whole item has no place
        // to go. The event count stays at 1.
        QVERIFY(!FamilyFrame::operation(db(), [&] { return industry::setStock(db(), "t1", "shirt", 1, &error); }));
        QCOMPARE(error, QStringLiteral("Choose which variant of 'Shirt' to adjust."));
        QCOMPARE(eventsOf(db(), "stock_adjust"), 1);
    }

    // An operation posting every kind leaves nothing at all when any one of them fails.
    void aFailedPostingChangesNothing_data()
    {
        // Each row names the table that is broken before the operation runs; "none" breaks nothing
        // and proves that the full operation works.
        QTest::addColumn<QString>("table");
        for (const char* table : {"none", "documents", "expenses_bills", "journal_entries", "inventory_items",
                                  "product_serials", "security_audit_log", "secure_kv"})
            QTest::newRow(table) << QString::fromLatin1(table);
    }
    void aFailedPostingChangesNothing()
    {
        QFETCH(QString, table);
        VaultDatabase& store = db();
        QVERIFY(store.ensureDefaultChartOfAccounts("t1"));
        QVERIFY(store.upsertInventoryItem(makeItem("t1", "cement", "Cement", 40, 900, 700), false));
        QString error;
        // This runs as the step of create, so its postings share one operation with the saving of
        // the list. The chain stops at the first false, and that answer undoes the postings made
        // before it.
        const auto everything = [&](FamilyList<KitInspection>& list, KitInspection& r) {
            industry::Issue invoice;
            invoice.variant = industry::Variant::Invoice;
            invoice.customer = r.site;
            invoice.lines = {FamilyPostings::line("Inspection", "visit", 1, 900)};
            invoice.total = 900;
            InventoryItem sample = makeItem("t1", "", "Core Sample", 0, 50, 20);
            FamilyPostings::Journal accrual;
            accrual.memo = QStringLiteral("Inspection accrual");
            accrual.debitCode = QStringLiteral("1200"), accrual.debitName = QStringLiteral("Inventory");
            accrual.creditCode = QStringLiteral("1000"), accrual.creditName = QStringLiteral("Cash");
            accrual.amount = 250;
            FinancialDocument issued;
            // The order matters here: payInvoice needs the document that issue has just filled in.
            // Paying 400 of 900 leaves the invoice partial.
            return industry::issue(store, list.tenant(), invoice, &issued, &error)
                && industry::payInvoice(store, list.tenant(), issued, 400, QString(), "M-Pesa", "DEP-1", &error)
                && industry::postBill(store, list.tenant(), expense("Lab", 300), "M-Pesa", nullptr, &error)
                && FamilyPostings::journal(store, list.tenant(), accrual, &error)
                && industry::newItem(store, list.tenant(), sample, 3, "KES", &error)
                && industry::setStock(store, list.tenant(), "cement", 35, &error)
                && industry::registerSerials(store, list.tenant(), "cement", QString(), {"SN-1", "SN-2"}, 12, false,
                                             &error)
                && FamilyPostings::audit(store, list.tenant(), "kit_everything", "info", "posted", &error);
        };
        // Rows are counted straight from the database file, so a leftover that the store's own
        // calls would not list still shows. Within the loop t is a table name and hides the
        // fixture pointer used just above it.
        const auto counts = [&] {
            RawSqlite raw(t->dbPath(), true);
            QStringList out;
            for (const char* t : {"documents", "expenses_bills", "journal_entries", "inventory_items", "product_serials",
                                  "secure_kv"})
                out << QString::number(raw.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t).toInt());
            out << QString::number(stored(store, "cement").stock_qty) << QString::number(eventsOf(store, "stock_adjust"))
                << QString::number(eventsOf(store, "kit_everything"))
                << store.getDocuments("t1", "invoice").value(0).status;
            return out.join(u',');
        };
        // The chart of accounts and the cement item are already in place, so this snapshot is what
        // a failed operation must return to.
        const QString before = counts();
        KitInspection r;
        r.site = QStringLiteral("Pit 5");
        if (table == QLatin1String("none")) { // everything posts, so each count above can tell
            QVERIFY2(FamilyList<KitInspection>::create(store, kInspectionSpec, "", r, &error, {.step = everything}),
                     qPrintable(error));
            // the list and its counter, the counters of the journal and the bill series, and the role
            // seed's marks, among the keys; the invoice part paid; the new item saved with its
            // stock, no adjustment
            QCOMPARE(counts(), QStringLiteral("1,1,1,2,2,8,35,1,1,partial"));
            return;
        }
        // The table is broken only after the setup and the snapshot, so the failure falls inside
        // the operation under test.
        QVERIFY(breakTable(t->dbPath(), table));
        QSignalSpy changed(&store, &VaultCore::dataChanged);
        QVERIFY(!FamilyList<KitInspection>::create(store, kInspectionSpec, "", r, &error, {.step = everything}));
        QVERIFY(!error.isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(counts(), before);
        // No inspection had been saved before, so undoing the operation leaves the list's secret
        // empty and not an empty list written in its place.
        QVERIFY(store.getSecret("test_inspections_t1").isEmpty());
    }

    // A refused call keeps its part with a warning event and one notice, then answers its refusal.
    void aRefusalKeepsItsPart()
    {
        VaultDatabase& store = db();
        KitInspection lot;
        lot.site = QStringLiteral("Pit 9");
        QString error;
        // The part is handed over as a function so that refuseKeeping decides when it runs. It
        // captures lot by reference, which lets the second half of the test put another record in
        // its place.
        const auto keepRejected = [&] {
            const auto reject = [&store, &error](FamilyList<KitInspection>& list, KitInspection& r) {
                r.status = QStringLiteral("rejected");
                return FamilyPostings::audit(store, list.tenant(), "kit_lot_rejected", "warning",
                                             r.inspection_number + " rejected", &error);
            };
            return FamilyList<KitInspection>::create(store, kInspectionSpec, "", lot, &error, {.step = reject});
        };
        QSignalSpy changed(&store, &VaultCore::dataChanged);
        // The answer is false even though the rejected lot was saved, so a caller learns which
        // case it has from the error text and not from the result.
        QVERIFY(!industry::refuseKeeping(store, keepRejected, "Reading out of range; the lot is kept as rejected.",
                                         &error));
        QCOMPARE(error, QStringLiteral("Reading out of range; the lot is kept as rejected."));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(eventsOf(store, "kit_lot_rejected"), 1);
        const auto kept = FamilyList<KitInspection>::get(store, kInspectionSpec, "");
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(kept.front().status, QStringLiteral("rejected"));
        // A part that cannot be kept changes nothing, and says so.
        QVERIFY(breakTable(t->dbPath(), "security_audit_log"));
        KitInspection second;
        // The first call filled lot with an id and number, so it is replaced by an unused record
        // to make the second call a new inspection.
        lot = second;
        error.clear();
        QVERIFY(!industry::refuseKeeping(store, keepRejected, "refused", &error));
        // The save error takes the place of "refused": a caller must not be told that the lot was
        // kept when it was not. The list and the notice count stay at 1.
        QVERIFY2(error.startsWith(QLatin1String("Could not save")), qPrintable(error));
        QCOMPARE(FamilyList<KitInspection>::get(store, kInspectionSpec, "").size(), std::size_t(1));
        QCOMPARE(changed.count(), 1);
    }

    // The code key is made once a tenant, only by an operation that commits, and keys the codes.
    void theCodeKeyIsMadeOnceInsideACommit()
    {
        const QString name = QStringLiteral("industry_code_key_t1");
        QString error;
        // The key is made inside an operation that then answers false, since failWith sets the
        // error and returns false. The key is undone with the rest, so no secret is found
        // afterwards.
        QVERIFY(!FamilyFrame::operation(db(), [&] {
            industry::codeKey(db(), "t1", &error);
            return failWith(&error, QStringLiteral("refused"));
        }));
        QVERIFY(db().getSecret(name).isEmpty());
        QByteArray code;
        QVERIFY(FamilyFrame::operation(db(), [&] {
            // The empty tenant again means t1, which is why the key turns up under that tenant's
            // name.
            code = industry::keyedCode(db(), "", "CU-SIG text", &error);
            return !code.isEmpty();
        }));
        const QString key = db().getSecret(name);
        QCOMPARE(key.size(), 64);
        // The HMAC is keyed with the 64 stored characters as they stand, in UTF-8, and not with
        // bytes decoded from them. A change there would alter the codes for texts already coded.
        QCOMPARE(code, QMessageAuthenticationCode::hash("CU-SIG text", key.toUtf8(), QCryptographicHash::Sha256));
        // A plain SHA-256 needs no key, so an equal result would mean that the key had no part in
        // the code.
        QVERIFY(code != QCryptographicHash::hash("CU-SIG text", QCryptographicHash::Sha256));
        QByteArray again, other;
        QVERIFY(FamilyFrame::operation(db(), [&] {
            // Naming t1 outright finds the key made before and repeats the code, while t2 has a
            // key of its own and gives another code for the same text.
            again = industry::keyedCode(db(), "t1", "CU-SIG text", &error);
            other = industry::keyedCode(db(), "t2", "CU-SIG text", &error);
            return true;
        }));
        QCOMPARE(again, code);
        QCOMPARE(db().getSecret(name), key);
        QVERIFY(other != code);
        // The key's text must appear neither in an error shown to the user nor in the summaries of
        // the audit log.
        QVERIFY(!error.contains(key));
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 100))
            QVERIFY(!e.summary.contains(key));
        // A transactions-only reset keeps it: the codes already issued stay verifiable.
        QVERIFY2(db().resetShopData("t1", "transactions_only", &error), qPrintable(error));
        // A new key would give other codes for the same texts, so the reset must leave this very
        // value and not merely some key.
        QCOMPARE(db().getSecret(name), key);
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here after the class.
ZUVENIKA_TEST_GUILESS_MAIN(TstIndustryKit)
#include "tst_industrykit.moc"
