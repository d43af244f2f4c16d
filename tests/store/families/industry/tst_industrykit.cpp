// The industry kit on a test-only family of its own: a field's own reader default, the signed-in
// operator's name for a blank inspector, the update's repeat guard, the one-pass texts, the receipt
// method that the books follow, and the tenant's code key made once, inside a committed operation.
#include "../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/IndustryKit.h"
#include "store/ledger/LedgerAccountHelpers.h"
#include "store/settings/UserProfile.h"

#include <QMessageAuthenticationCode>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

struct KitInspection
{
    KitInspection() { json::setDefaults<KitInspection>(*this, fields()); }
    QString id, tenant_id, inspection_number, site, inspector_name, grade, status, created_at;
    double reading;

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
            json::text("created_at", &T::created_at),
            json::readingAs(json::number("reading", &T::reading, 5), -1.0),
        };
        return table;
    }
    static KitInspection fromJson(const QJsonObject& o)
    {
        KitInspection r;
        json::readRecord<KitInspection>(o, r, fields());
        return r;
    }
    static QJsonObject toJson(const KitInspection& r) { return json::writeRecord<KitInspection>(r, fields()); }
};

const FamilyDescriptor kInspections{"test_inspections_", FamilyDescriptor::Shape::List,
                                    FamilyDescriptor::Elements::Skipped, FamilyDescriptor::Reset::Cleared, "KIT"};
const FamilySpec<KitInspection> kInspectionSpec{
    .family = kInspections,
    .codec = {KitInspection::fromJson, KitInspection::toJson, &KitInspection::id, &KitInspection::inspection_number},
    .initialStatus = "open", .notFound = "Inspection not found.", .operatorName = &KitInspection::inspector_name};

bool inspect(VaultDatabase& db, KitInspection& r, QString* error = nullptr)
{
    return FamilyList<KitInspection>::create(db, kInspectionSpec, "", r, error, {});
}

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

} // namespace

class TstIndustryKit : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void aFieldReadsItsOwnDefault()
    {
        const KitInspection fresh;
        QCOMPARE(fresh.grade, QStringLiteral("A"));
        QCOMPARE(fresh.reading, 5.0);
        const KitInspection old = KitInspection::fromJson(QJsonObject{{"site", "Pit 3"}, {"reading", "high"}});
        QCOMPARE(old.grade, QStringLiteral("ungraded"));
        QCOMPARE(old.reading, -1.0);
        QCOMPARE(old.status, QStringLiteral("open")); // a row without one reads its constructor default
        QCOMPARE(KitInspection::fromJson(QJsonObject{{"grade", "B"}, {"reading", 7}}).grade, QStringLiteral("B"));
    }

    void aBlankInspectorIsWhoeverIsSignedIn()
    {
        UserProfile profile;
        profile.name = QStringLiteral("Neema Achieng");
        QVERIFY(db().saveUserProfile(profile));
        KitInspection blank;
        blank.inspector_name = QStringLiteral("  ");
        QVERIFY(inspect(db(), blank));
        QCOMPARE(blank.inspector_name, QStringLiteral("Neema Achieng"));
        KitInspection named;
        named.inspector_name = QStringLiteral("Otieno");
        QVERIFY(inspect(db(), named));
        QCOMPARE(named.inspector_name, QStringLiteral("Otieno"));
        QCOMPARE(named.inspection_number, QStringLiteral("KIT-0002"));
    }

    void aStepIsNotDoneTwice()
    {
        KitInspection r;
        QVERIFY(inspect(db(), r));
        QString error;
        QVERIFY(closeInspection(db(), r.id, &error));
        QSignalSpy changed(&db(), &VaultDatabase::dataChanged);
        QVERIFY(!closeInspection(db(), r.id, &error));
        QCOMPARE(error, QStringLiteral("Inspection KIT-0001 is already closed."));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!closeInspection(db(), "nope", &error));
        QCOMPARE(error, QStringLiteral("Inspection not found."));
    }

    void textsAreFilledInOnePass_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<double>("reading");
        QTest::addColumn<QString>("filled");
        QTest::newRow("plain") << "Pit 3" << 6500.0 << "Pit 3 read 6500.00 (KIT) %7";
        QTest::newRow("a placeholder typed in") << "%2 Guest" << 1.005 << "%2 Guest read 1.01 (KIT) %7";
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
        const industry::Text<KitInspection> text{
            "%1 read %2 (%3) %7", {&KitInspection::site, {&KitInspection::reading, 2}, &KitInspection::grade}};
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
        QVERIFY(FamilyFrame::operation(db(), [&] { return industry::issue(db(), "t1", receipt, &doc, &error); }));
        QCOMPARE(doc.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(cashAccountCodeForPaymentMethod(doc.payment_method), QStringLiteral("1020"));
        QCOMPARE(doc.line_items.front().tax_rate, 0.0);
        industry::Issue invoice = receipt;
        invoice.variant = industry::Variant::Invoice;
        QVERIFY(FamilyFrame::operation(db(), [&] { return industry::issue(db(), "t1", invoice, &doc, &error); }));
        QCOMPARE(doc.status, QStringLiteral("unpaid"));
        QCOMPARE(doc.payment_method, QStringLiteral("Cash"));
        QCOMPARE(db().getDocuments("t1", "invoice").front().status, QStringLiteral("unpaid"));
    }

    // The code key is made once a tenant, only by an operation that commits, and keys the codes.
    void theCodeKeyIsMadeOnceInsideACommit()
    {
        const QString name = QStringLiteral("industry_code_key_t1");
        QString error;
        QVERIFY(!FamilyFrame::operation(db(), [&] {
            industry::codeKey(db(), "t1", &error);
            return failWith(&error, QStringLiteral("refused"));
        }));
        QVERIFY(db().getSecret(name).isEmpty());
        QByteArray code;
        QVERIFY(FamilyFrame::operation(db(), [&] {
            code = industry::keyedCode(db(), "", "CU-SIG text", &error);
            return !code.isEmpty();
        }));
        const QString key = db().getSecret(name);
        QCOMPARE(key.size(), 64);
        QCOMPARE(code, QMessageAuthenticationCode::hash("CU-SIG text", key.toUtf8(), QCryptographicHash::Sha256));
        QVERIFY(code != QCryptographicHash::hash("CU-SIG text", QCryptographicHash::Sha256));
        QByteArray again, other;
        QVERIFY(FamilyFrame::operation(db(), [&] {
            again = industry::keyedCode(db(), "t1", "CU-SIG text", &error);
            other = industry::keyedCode(db(), "t2", "CU-SIG text", &error);
            return true;
        }));
        QCOMPARE(again, code);
        QCOMPARE(db().getSecret(name), key);
        QVERIFY(other != code);
        QVERIFY(!error.contains(key));
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 100))
            QVERIFY(!e.summary.contains(key));
        // A transactions-only reset keeps it: the codes already issued stay verifiable.
        QVERIFY2(db().resetShopData("t1", "transactions_only", &error), qPrintable(error));
        QCOMPARE(db().getSecret(name), key);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstIndustryKit)
#include "tst_industrykit.moc"
