// The report builder's frame: the letterhead from the tenant, the settings and the signed-in user;
// the period; the dispatch; the common tail (chart fallback, default note, seal, QR text, page
// count); the money and time texts; and the near-empty document of a store that is not open.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "ReportSamples.h"

#include "core/Clock.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/ReportCommonTail.h"
#include "services/reports/ReportDigest.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTest>

using namespace zuvenika;
using test::reportRow;

namespace {

// Checks the report document at two levels: complete reports built through TypesetReportEngine
// from a store, and hand-made documents passed straight to ReportCommonTail or ReportDigest. Store
// tests open a FrameShop first, build a report and compare document members as text. The hand-made
// ones need no store, so each chart, note, seal or layout rule is seen without a kind's own body.
// This instant is the base of all expected generation times: 11:05:09 UTC is printed as 14:05:09,
// three hours ahead, and its date is the today of the period test.
const QDateTime kNow = QDateTime::fromString(QStringLiteral("2026-03-10T11:05:09Z"), Qt::ISODate);

using TextMap = QMap<QString, QString>;

// A store for the shop Duka Bora in Kenya, signed in as its owner, with the given overrides.
struct FrameShop
{
    // The fixture gets its time before open() touches the store, so the store and the reports
    // start from kNow.
    FrameShop()
        : f(kNow)
    {
    }
    // Must be called, and must return true, before a report is built from the store. A key missing
    // from tenantFields takes the default written here, while a key present with an empty or blank
    // text is saved as given; that is how the rows test the report's own fallbacks. Settings get
    // no default here, so a missing setting and an empty one stay different cases.
    bool open(const TextMap& tenantFields = {}, const TextMap& settings = {}, const QString& userName = "Amina Wanjiru")
    {
        if (!f.openAs(QStringLiteral("tenant-duka")))
            return false;
        // The stored configuration is read and changed rather than built anew, so the fields not
        // named here keep what the fixture gave them.
        TenantConfig t = f.store().tenantConfig();
        t.name = tenantFields.value("name", QStringLiteral("Duka Bora Supermarket"));
        t.country_code = tenantFields.value("country_code", QStringLiteral("KE"));
        t.base_currency = tenantFields.value("base_currency", QStringLiteral("KES"));
        t.phone = tenantFields.value("phone");
        t.email = tenantFields.value("email");
        UserProfile p;
        p.name = userName;
        // The profile is saved only if the tenant was saved, and the loop below stops writing
        // after the first failure, so one false result stands for any failed step.
        bool ok = f.store().saveTenantConfig(t) && f.store().saveUserProfile(p);
        for (auto it = settings.begin(); it != settings.end(); ++it)
            ok = ok && f.store().setSecret(it.key(), it.value());
        return ok;
    }
    test::StoreFixture f;
};

// Lets a data row name a document member by text, so that a row lists just the members it is
// about.
QString memberOf(const TypesetDocument& d, const QString& name)
{
    const QMap<QString, QString> members{{"businessName", d.businessName},
                                         {"addressLine", d.addressLine},
                                         {"taxId", d.taxId},
                                         {"taxAuthorityLabel", d.taxAuthorityLabel},
                                         {"contactLine", d.contactLine},
                                         {"jurisdictionLine", d.jurisdictionLine},
                                         {"currency", d.currency},
                                         {"themeKey", d.themeKey},
                                         {"generatedAt", d.generatedAt},
                                         {"preparedBy", d.preparedBy},
                                         {"preparerName", d.preparerName},
                                         {"preparerCaption", d.preparerCaption},
                                         {"reviewerCaption", d.reviewerCaption},
                                         {"logoBase64", d.logoBase64}};
    // An unknown name returns a marker text and not an empty one, so a misspelt key in a data row
    // fails the comparison and shows the name.
    return members.value(name, QStringLiteral("<no member %1>").arg(name));
}

// A document with the first table's rows of these last cells under two columns.
TypesetDocument withFirstTableLastCells(const QStringList& lastCells, ReportRowStyle style = ReportRowStyle::Normal)
{
    // Rows are numbered from 1, and the label is longer than 28 letters so that a shortened chart
    // label would show. Two cells {"10", "20"} give the rows "Row 1 with…" | "10" and "Row 2
    // with…" | "20".
    TypesetDocument d;
    ReportTable t = test::reportTableOf(0);
    for (int i = 0; i < lastCells.size(); ++i)
        t.rows << reportRow({QStringLiteral("Row %1 with a label longer than 28 letters").arg(i + 1), lastCells.at(i)},
                            style);
    d.tables << t;
    return d;
}

// Flattens each slice to label|amount|amountText|colour, so one list comparison covers the count,
// the order and all four values. The last two texts go in with a single arg call, so marks inside
// the amount text are not taken for places to fill.
QStringList sliceTexts(const TypesetDocument& d)
{
    QStringList out;
    for (const ReportChartSlice& s : d.chartSlices)
        out << QStringLiteral("%1|%2|%3|%4").arg(s.label).arg(s.amount).arg(s.amountText, s.colorHex);
    return out;
}

} // namespace

// Qt Test runs a slot named X_data before X and then calls X once for each row, so the two names
// must stay paired and the QFETCH names must match the columns. Each test makes its own shop or
// document and passes no state to the next through members of this class.
class TstReportFrame : public QObject
{
    Q_OBJECT

private slots:
    // A row names only the members it is about; the others go unchecked in that row. The text
    // {role} in an expected value is filled in by letterhead(), since the role name comes from the
    // store.
    void letterhead_data()
    {
        QTest::addColumn<TextMap>("tenant");
        QTest::addColumn<TextMap>("settings");
        QTest::addColumn<QString>("user");
        QTest::addColumn<TextMap>("expected"); // member name to its text
        // The separator is part of this text because it goes away with the industry: a blank
        // industry must leave the address line without a trailing dot.
        const QString industry = QStringLiteral("   ·   Retail, Wholesale & Commercial Enterprise");
        // With no settings stored, the address line falls back to the country code, as no country
        // name is known, and the tax ID text appears both alone and inside the jurisdiction line.
        QTest::newRow("defaults")
            << TextMap{} << TextMap{} << "Amina Wanjiru"
            << TextMap{{"businessName", "Duka Bora Supermarket"},
                       {"addressLine", "Nairobi, KE" + industry},
                       {"taxId", "Registered Enterprise"},
                       {"taxAuthorityLabel", "KRA eTIMS / Double-Entry GL"},
                       {"contactLine", "Official Enterprise Financial & Operational Ledger"},
                       {"jurisdictionLine", "Jurisdiction: KE   ·   Currency: KES   ·   Tax ID: Registered Enterprise"},
                       {"currency", "KES"},
                       {"themeKey", "navy_gold"},
                       {"generatedAt", "10 Mar 2026, 14:05:09"},
                       {"preparedBy", "Amina Wanjiru ({role})"},
                       {"preparerName", "Amina Wanjiru ({role})"},
                       {"preparerCaption", "Prepared & Verified By"},
                       {"reviewerCaption", "Reviewed & Approved By (Finance / Director)"}};
        QTest::newRow("blank name") << TextMap{{"name", "   "}} << TextMap{} << "Amina"
                                    << TextMap{{"businessName", "Zuvenika Rovez Enterprise"}};
        QTest::newRow("name trimmed") << TextMap{{"name", "  Duka Bora  "}} << TextMap{} << "Amina"
                                      << TextMap{{"businessName", "Duka Bora"}};
        // The street comes first, then the city, then the country. The stored country name
        // replaces the code KE, and the blanks around the street are trimmed.
        QTest::newRow("full address") << TextMap{}
                                      << TextMap{{"business_address", " Moi Avenue 14 "}, {"country_name", "Kenya"}}
                                      << "Amina"
                                      << TextMap{{"addressLine", "Moi Avenue 14, Nairobi, Kenya" + industry}};
        // The country is left out when the city text already contains it, compared without regard
        // to case; otherwise the line would read "Nairobi, KENYA, Kenya".
        QTest::newRow("city names the country in another case")
            << TextMap{} << TextMap{{"business_city", "Nairobi, KENYA"}, {"country_name", "Kenya"}} << "Amina"
            << TextMap{{"addressLine", "Nairobi, KENYA" + industry}};
        // A city stored as empty is respected and does not bring back the default Nairobi, which
        // is used when the setting is absent. No stray comma may remain before the country.
        QTest::newRow("empty city: the country alone")
            << TextMap{} << TextMap{{"business_city", ""}, {"country_name", "Kenya"}, {"business_industry", " "}}
            << "Amina" << TextMap{{"addressLine", "Kenya"}};
        QTest::newRow("empty address and industry")
            << TextMap{} << TextMap{{"business_address", ""}, {"business_industry", ""}} << "Amina"
            << TextMap{{"addressLine", "Nairobi, KE"}};
        // The two lines fall back differently when the code is empty: the address line prints the
        // name Kenya, the jurisdiction line the code KE.
        QTest::newRow("no country code")
            << TextMap{{"country_code", ""}} << TextMap{} << "Amina"
            << TextMap{
                   {"addressLine", "Nairobi, Kenya" + industry},
                   {"jurisdictionLine", "Jurisdiction: KE   ·   Currency: KES   ·   Tax ID: Registered Enterprise"}};
        QTest::newRow("another country and currency")
            << TextMap{{"country_code", "UG"}, {"base_currency", "UGX"}} << TextMap{{"business_city", "Kampala"}}
            << "Amina"
            << TextMap{
                   {"addressLine", "Kampala, UG" + industry},
                   {"currency", "UGX"},
                   {"jurisdictionLine", "Jurisdiction: UG   ·   Currency: UGX   ·   Tax ID: Registered Enterprise"}};
        // Blanks count as no currency, so the fallback must test the trimmed text and not just an
        // empty one.
        QTest::newRow("blank currency") << TextMap{{"base_currency", "  "}} << TextMap{} << "Amina"
                                        << TextMap{{"currency", "KES"}};
        QTest::newRow("phone and e-mail")
            << TextMap{{"phone", " +254 700 111 222 "}, {"email", " accounts@dukabora.co.ke "}} << TextMap{} << "Amina"
            << TextMap{{"contactLine", "Tel: +254 700 111 222   ·   Email: accounts@dukabora.co.ke"}};
        // A blank phone takes its "Tel:" label and the separator with it, so the line starts at
        // the e-mail.
        QTest::newRow("e-mail only") << TextMap{{"phone", "  "}, {"email", "a@duka.co.ke"}} << TextMap{} << "Amina"
                                     << TextMap{{"contactLine", "Email: a@duka.co.ke"}};
        QTest::newRow("tax id from the business tax id")
            << TextMap{} << TextMap{{"business_tax_id", " P051234567X "}} << "Amina"
            << TextMap{{"taxId", "P051234567X"},
                       {"jurisdictionLine", "Jurisdiction: KE   ·   Currency: KES   ·   Tax ID: P051234567X"}};
        // Both settings are stored, so this row fixes the order of precedence and not merely that
        // the PIN is read.
        QTest::newRow("seller PIN over the tax id")
            << TextMap{} << TextMap{{"business_tax_id", "OLD"}, {"kra_seller_pin", "P000111222Z"}} << "Amina"
            << TextMap{{"taxId", "P000111222Z"}};
        // The label keeps its outer blanks, unlike the name, the street and the tax ID, which are
        // trimmed.
        QTest::newRow("theme and label as stored")
            << TextMap{} << TextMap{{"report_theme_style", "emerald"}, {"tax_authority_label", " URA EFRIS "}}
            << "Amina" << TextMap{{"themeKey", "emerald"}, {"taxAuthorityLabel", " URA EFRIS "}};
        // A name that already holds a parenthesis gets no role added, which avoids two parentheses
        // in a row.
        QTest::newRow("user name with a parenthesis")
            << TextMap{} << TextMap{} << "Amina (Night Shift)"
            << TextMap{{"preparedBy", "Amina (Night Shift)"}, {"preparerName", "Amina (Night Shift)"}};
        // With no name the role stands alone, without the parentheses that would surround it after
        // a name.
        QTest::newRow("blank user name") << TextMap{} << TextMap{} << "  " << TextMap{{"preparedBy", "{role}"}};
    }
    // Goes through the full build, so the values pass from the saved tenant, settings and profile
    // into the document just as they do for a real report.
    void letterhead()
    {
        QFETCH(TextMap, tenant);
        QFETCH(TextMap, settings);
        QFETCH(QString, user);
        QFETCH(TextMap, expected);
        FrameShop shop;
        QVERIFY(shop.open(tenant, settings, user));
        ReportFilterParams request;
        request.kind = ReportKind::TrialBalance;
        const TypesetDocument d = TypesetReportEngine::buildReport(&shop.f.store(), request);
        // The role as the store names the signed-in user's.
        const QString role = shop.f.store().activeRoleDisplayName();
        // An empty role would turn the placeholder into nothing, and the rows could then no longer
        // show that a role is printed.
        QVERIFY(!role.isEmpty());
        // The replacement works on a copy of the expected text, as the fetched map is walked
        // through const iterators' values and must stay unchanged. Texts without {role} pass
        // through as they are.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(memberOf(d, it.key()), QString(it.value()).replace(QStringLiteral("{role}"), role));
    }

    // The logo is carried as stored; the painter decides whether it can be drawn.
    void logoAsStored()
    {
        FrameShop shop;
        QVERIFY(shop.open());
        // The data prefix is part of the stored value, so cutting it off or encoding the picture
        // again on the way to the document would fail the comparison.
        QVERIFY(shop.f.store().setSecret(QStringLiteral("business_logo_base64"),
                                         QStringLiteral("data:image/gif;base64,R0lG")));
        const TypesetDocument d = TypesetReportEngine::buildReport(&shop.f.store(), ReportFilterParams());
        QCOMPARE(d.logoBase64, QStringLiteral("data:image/gif;base64,R0lG"));
    }

    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QDate>("resolvedFrom");
        QTest::addColumn<QDate>("resolvedTo");
        // Must be the date of kNow. Thirty days back from 10 March 2026 is 8 February 2026.
        const QDate today(2026, 3, 10);
        QTest::newRow("default request: the last 30 days") << QDate() << QDate() << today.addDays(-30) << today;
        // The default start counts from today and not from the given end: the period is 8 to 28
        // February, not one starting on 29 January.
        QTest::newRow("null from date") << QDate() << QDate(2026, 2, 28) << today.addDays(-30) << QDate(2026, 2, 28);
        QTest::newRow("null to date") << QDate(2026, 1, 1) << QDate() << QDate(2026, 1, 1) << today;
        // The context neither swaps nor corrects the dates, so each kind's body must cope with a
        // start later than its end.
        QTest::newRow("reversed period reaches the kind as it is")
            << QDate(2026, 3, 1) << QDate(2026, 2, 1) << QDate(2026, 3, 1) << QDate(2026, 2, 1);
    }
    // Asks the context directly, since the resolved dates, tenant and number format are what every
    // kind's body receives before it builds anything.
    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QDate, resolvedFrom);
        QFETCH(QDate, resolvedTo);
        FrameShop shop;
        // The currency is emptied on purpose, so that the KES expected below proves the context's
        // fallback and not the stored value.
        QVERIFY(shop.open({{"base_currency", ""}}));
        ReportFilterParams request;
        request.fromDate = from;
        request.toDate = to;
        const ReportBuildContext c = ReportBuildContext::of(shop.f.store(), request);
        QCOMPARE(c.from, resolvedFrom);
        QCOMPARE(c.to, resolvedTo);
        QCOMPARE(c.tenantId, QStringLiteral("tenant-duka"));
        QCOMPARE(c.currency, QStringLiteral("KES"));
        // Pins the comma for thousands and the point for decimals, whatever the locale of the
        // machine running the test.
        QCOMPARE(c.english.toString(1234567.5, 'f', 2), QStringLiteral("1,234,567.50"));
    }

    // Every request gets exactly one kind's body; numbers outside 0 to 9 build the payables ageing.
    // The Z-report is known by the number of its closure.
    void dispatch_data()
    {
        // The kind travels as an int so that rows can hold numbers outside the known kinds.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reference");
        // The position in this list is the number of the kind, so the order matters, and the loop
        // below must end at the last entry.
        const char* const references[] = {"REG-X",  "REG-Y",   "Z-0001", "FIN-JNL", "FIN-PNL", "INV-VAL",
                                          "HR-ATT", "CRM-AGE", "FIN-BS", "FIN-TB",  "AP-AGE"};
        for (int k = 0; k <= 10; ++k)
            QTest::newRow(qPrintable(QString::number(k))) << k << QString::fromLatin1(references[k]);
        QTest::newRow("11") << 11 << "AP-AGE";
        QTest::newRow("-1") << -1 << "AP-AGE";
    }
    void dispatch()
    {
        QFETCH(int, kind);
        QFETCH(QString, reference);
        FrameShop shop;
        QVERIFY(shop.open());
        ReportFilterParams request;
        // The cast lets any number through. The document must hand back the number it was asked
        // for even where the payables ageing is built: a request of -1 gives kind -1 with the
        // reference AP-AGE.
        request.kind = ReportKind(kind);
        const TypesetDocument d = TypesetReportEngine::buildReport(&shop.f.store(), request);
        QCOMPARE(int(d.kind), kind);
        QCOMPARE(d.reference, reference);
        QCOMPARE(d.notes.size(), 1); // the tail ran
        QCOMPARE(d.pageCount, 1);
    }

    void notOpen_data()
    {
        QTest::addColumn<bool>("closed"); // false: no store at all
        QTest::newRow("null store") << false;
        QTest::newRow("closed store") << true;
    }
    // Nothing but the kind: no letterhead, no body, no tail.
    void notOpen()
    {
        QFETCH(bool, closed);
        FrameShop shop;
        QVERIFY(shop.open());
        // The shop is opened first and then closed, so the store has had a tenant and a user; none
        // of that may reach the document afterwards.
        shop.f.store().close();
        ReportFilterParams request;
        request.kind = ReportKind::BalanceSheet;
        const TypesetDocument d = TypesetReportEngine::buildReport(closed ? &shop.f.store() : nullptr, request);
        QCOMPARE(d.kind, ReportKind::BalanceSheet);
        QVERIFY(d.businessName.isEmpty() && d.reference.isEmpty() && d.generatedAt.isEmpty());
        QVERIFY(d.digest.isEmpty() && d.qrPayload.isEmpty() && d.notes.isEmpty() && d.chartTitle.isEmpty());
        // The page count and the currency still hold usable values, 1 and KES, although nothing
        // has been computed for them.
        QCOMPARE(d.pageCount, 1);
        QCOMPARE(d.currency, QStringLiteral("KES"));
    }

    void chartFromTheFirstTable_data()
    {
        QTest::addColumn<QStringList>("lastCells");
        // Each text has the form made by sliceTexts().
        QTest::addColumn<QStringList>("slices"); // label|amount|amountText|colour
        // The label is the first cell whole (the chart's legend fits it to its room).
        const auto label = [](int n) { return QStringLiteral("Row %1 with a label longer than 28 letters").arg(n); };
        // The chart stops after five slices. The rows with 60 and 70 are dropped and not gathered
        // into a slice for the rest.
        QTest::newRow("seven eligible rows: five slices in palette order")
            << QStringList{"10", "20", "30", "40", "50", "60", "70"}
            << QStringList{label(1) + "|10|10|#2563EB", label(2) + "|20|20|#059669", label(3) + "|30|30|#D97706",
                           label(4) + "|40|40|#7C3AED", label(5) + "|50|50|#E11D48"};
        // The amount is a magnitude, so (45.25) becomes 45.25 and -3 becomes 3, while the amount
        // text keeps the cell as written. The label keeps the row's own number.
        QTest::newRow("currency, commas, parentheses, percent and hours stripped")
            << QStringList{"KES 1,200.50", "(45.25)", "12.5%", "7.5 h", "-3"}
            << QStringList{label(1) + "|1200.5|KES 1,200.50|#2563EB", label(2) + "|45.25|(45.25)|#059669",
                           label(3) + "|12.5|12.5%|#D97706", label(4) + "|7.5|7.5 h|#7C3AED",
                           label(5) + "|3|-3|#E11D48"};
        // 0.004 counts as zero. Four of the five rows are skipped, and the fifth takes the first
        // palette colour, because colours advance with the slices made and not with the row's
        // position.
        QTest::newRow("zero and unreadable rows skipped, colours by slices made")
            << QStringList{"0.00", "0.004", "n/a", "—", "15.00"} << QStringList{label(5) + "|15|15.00|#2563EB"};
    }
    void chartFromTheFirstTable()
    {
        QFETCH(QStringList, lastCells);
        QFETCH(QStringList, slices);
        TypesetDocument d = withFirstTableLastCells(lastCells);
        // The heading has a readable 99 and comes first, so it would take the first slice if rows
        // were not chosen by style.
        d.tables[0].rows.prepend(reportRow({QStringLiteral("Heading"), QStringLiteral("99")}, ReportRowStyle::Section));
        // Neither the grand total nor a row without a second cell may be charted. The data row
        // with a single slice shows this best, since it leaves room for more slices after the
        // table's normal rows.
        d.tables[0].rows << reportRow({QStringLiteral("Total"), QStringLiteral("999")}, ReportRowStyle::GrandTotal)
                         << reportRow({QStringLiteral("999")}); // one cell only
        ReportCommonTail::finish(d);
        QCOMPARE(d.chartTitle, QStringLiteral("EXECUTIVE VISUAL PROPORTION & COMPONENT DISTRIBUTION"));
        QCOMPARE(sliceTexts(d), slices);
    }

    // A first table that charts nothing: the first four tiles, each slice at least 1.0.
    void chartFromTheTiles()
    {
        // None of the three cells holds a number, so the table yields no slice and the tail turns
        // to the tiles.
        TypesetDocument d = withFirstTableLastCells({"PAID", "UNPAID", "Overdue"});
        // Five tiles check the limit of four. The (300.00) loses its parentheses, and 0.40 is
        // raised to 1. The 12.5% also comes out as 1 here, whereas the same text in a table cell
        // is charted as 12.5.
        d.tiles = {test::reportTile(QStringLiteral("GROSS SALES AND OTHER INCOME"), QStringLiteral("KES 1,250.50")),
                   test::reportTile(QStringLiteral("REFUNDS"), QStringLiteral("KES (300.00)")),
                   test::reportTile(QStringLiteral("MARGIN"), QStringLiteral("12.5%")),
                   test::reportTile(QStringLiteral("VARIANCE"), QStringLiteral("KES 0.40")),
                   test::reportTile(QStringLiteral("FIFTH"), QStringLiteral("KES 9,999.00"))};
        ReportCommonTail::finish(d);
        QCOMPARE(
            sliceTexts(d),
            (QStringList{"GROSS SALES AND OTHER INCOME|1250.5|KES 1,250.50|#2563EB", "REFUNDS|300|KES (300.00)|#059669",
                         "MARGIN|1|12.5%|#D97706", "VARIANCE|1|KES 0.40|#7C3AED"}));
    }

    void chartKeptOrAbsent_data()
    {
        QTest::addColumn<bool>("ownSlices");
        QTest::addColumn<bool>("table");
        QTest::addColumn<int>("slices");
        QTest::addColumn<QString>("chartTitle");
        // The table would give two slices, 10 and 20, so a count of one proves that the kind's own
        // slice was not replaced or added to.
        QTest::newRow("a kind's own chart stays") << true << true << 1 << "KIND'S CHART";
        // The tile holds a readable amount, yet without a table nothing is charted, and the title
        // set by the kind is left alone.
        QTest::newRow("no table: tiles are not charted") << false << false << 0 << "KIND'S CHART";
    }
    void chartKeptOrAbsent()
    {
        QFETCH(bool, ownSlices);
        QFETCH(bool, table);
        QFETCH(int, slices);
        QFETCH(QString, chartTitle);
        TypesetDocument d = table ? withFirstTableLastCells({"10", "20"}) : TypesetDocument();
        d.chartTitle = QStringLiteral("KIND'S CHART");
        d.tiles << test::reportTile(QStringLiteral("SALES"), QStringLiteral("KES 10.00"));
        if (ownSlices)
            d.chartSlices << ReportChartSlice{.label = "Own", .amount = 5, .amountText = "5", .colorHex = "#000000"};
        ReportCommonTail::finish(d);
        QCOMPARE(d.chartSlices.size(), slices);
        QCOMPARE(d.chartTitle, chartTitle);
    }

    void notes_data()
    {
        QTest::addColumn<QStringList>("kindNotes");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("default note") << QStringList{}
                                      << QStringList{"Audit Certification: Generated from the self-balancing "
                                                     "double-entry SQLite3 General Ledger with cryptographic SHA-256 "
                                                     "verification."};
        QTest::newRow("a kind's note suppresses it")
            << QStringList{"Counted by the shift lead."} << QStringList{"Counted by the shift lead."};
    }
    // Runs the tail on a document with no tables or tiles, so it must cope with an otherwise empty
    // report.
    void notes()
    {
        QFETCH(QStringList, kindNotes);
        QFETCH(QStringList, notes);
        TypesetDocument d;
        d.notes = kindNotes;
        ReportCommonTail::finish(d);
        QCOMPARE(d.notes, notes);
    }

    // Covers the seal from end to end: its form, that it can be computed again from the finished
    // document, its place at the end of the QR text, and that it depends on the time.
    void sealAndQrText()
    {
        FrameShop shop;
        QVERIFY(shop.open());
        ReportFilterParams request;
        request.kind = ReportKind::TrialBalance;
        const TypesetDocument d = TypesetReportEngine::buildReport(&shop.f.store(), request);
        // The seal is 24 capital hexadecimal digits, which is 12 bytes of the hash.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{24}$")).match(d.digest).hasMatch(), qPrintable(d.digest));
        // Computing the seal again on the finished document must give the same value, so it must
        // not depend on anything the tail fills in after sealing.
        QCOMPARE(d.digest, ReportDigest::of(d));
        QCOMPARE(d.qrPayload,
                 QStringLiteral("ZUVENIKA-REPORT|FIN-TB|Duka Bora Supermarket|10 Mar 2026, 14:05:09|") + d.digest);
        // The same books a second later: another generation time, another seal.
        QCOMPARE(TypesetReportEngine::buildReport(&shop.f.store(), request).digest, d.digest);
        // Only the clock moves; the store stays open with the same books. The build before this
        // line already showed that the seal repeats while the time stands still.
        Clock::setFixedNow(kNow.addSecs(1));
        const TypesetDocument later = TypesetReportEngine::buildReport(&shop.f.store(), request);
        QCOMPARE(later.generatedAt, QStringLiteral("10 Mar 2026, 14:05:10"));
        QVERIFY(later.digest != d.digest);
    }

    // A name with the argument marks of a format string is printed as it is.
    void qrTextKeepsPercentMarks()
    {
        // If the QR text were filled by successive arg calls, the %1 in this name would be taken
        // for a place to fill and a later value would land inside the name.
        TypesetDocument d;
        d.businessName = QStringLiteral("100% Fresh %1 Grocers");
        d.reference = QStringLiteral("FIN-TB");
        d.generatedAt = QStringLiteral("10 Mar 2026, 14:05:09");
        ReportCommonTail::finish(d);
        QCOMPARE(d.qrPayload, "ZUVENIKA-REPORT|FIN-TB|100% Fresh %1 Grocers|10 Mar 2026, 14:05:09|" + d.digest);
    }

    // The numbers select a case of the switch in the test, so a new row needs a matching case
    // there; a number without one changes nothing and fails the last check.
    void sealCoversWhatIsPrinted_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("a table cell") << 0;
        QTest::newRow("a tile value") << 1;
        QTest::newRow("a note") << 2;
        QTest::newRow("the generation time") << 3;
        QTest::newRow("a row's style") << 4;
        QTest::newRow("a row's indent") << 5;
        QTest::newRow("a chart slice") << 6;
        QTest::newRow("the signature block") << 7;
        // The joined text of the row is the same before and after, so this row fails unless the
        // seal marks where each cell ends: "A" and "B" must differ from "AB" and an empty cell.
        QTest::newRow("a cell moved to the next column") << 8;
    }
    void sealCoversWhatIsPrinted()
    {
        QFETCH(int, change);
        const TypesetDocument source = test::twoTableReport();
        TypesetDocument d = source;
        // Shows that the copy starts with the sample's own seal. Without this, a sample whose
        // stored seal did not fit would make every change below seem covered.
        QCOMPARE(ReportDigest::of(d), source.digest);
        switch (change) {
        case 0:
            // The fixed positions here and below rely on the shape of the sample report: at least
            // 41 rows in the second table, three tiles, one note and one chart slice.
            d.tables[1].rows[40].cells[2] = QStringLiteral("140.01");
            break;
        case 1:
            d.tiles[2].valueText = QStringLiteral("KES 0.01");
            break;
        case 2:
            d.notes[0] += u'.';
            break;
        case 3:
            d.generatedAt = QStringLiteral("10 Mar 2026, 14:05:10");
            break;
        case 4:
            d.tables[0].rows[2].style = ReportRowStyle::Subtotal;
            break;
        case 5:
            d.tables[0].rows[2].indent = 1;
            break;
        case 6:
            // Only the number changes and the slice's amount text stays, so the seal must cover
            // the amount itself.
            d.chartSlices[0].amount += 1;
            break;
        case 7:
            d.reviewerCaption = QStringLiteral("Reviewed By");
            break;
        case 8: {
            // The reference is needed so that the edits reach d; source is a separate value and
            // keeps the original cells for comparison.
            QStringList& cells = d.tables[0].rows[2].cells;
            cells[0] += cells[1];
            cells[1].clear();
            break;
        }
        }
        QVERIFY(ReportDigest::of(d) != source.digest);
    }

    // The seal is hashed piece by piece as it is written: it must equal the hash of the whole
    // bytes however the texts fall across the pieces, a text longer than a piece included.
    void sealIsTheHashOfTheWholeBytes_data()
    {
        // The rows differ in where the length comes from: many short texts, one very long text, or
        // both, and the last uses letters outside ASCII.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("longText");
        QTest::addColumn<bool>("plainLetters");
        QTest::newRow("two tables") << 0 << 0 << true;
        QTest::newRow("rows across many pieces") << 20000 << 0 << true;
        QTest::newRow("a logo longer than a piece") << 0 << 300000 << true;
        QTest::newRow("a long cell of other letters") << 3000 << 70000 << false;
    }
    void sealIsTheHashOfTheWholeBytes()
    {
        QFETCH(int, rows);
        QFETCH(int, longText);
        QFETCH(bool, plainLetters);
        TypesetDocument d = test::twoTableReport();
        const QString letters = plainLetters ? QStringLiteral("Ab0+/") : QStringLiteral("Ä€ñ—ß");
        QString text;
        // Repeats the chosen letters in turn until the text has exactly longText characters; with
        // 0 it stays empty.
        for (int i = 0; i < longText; ++i)
            text += letters.at(i % letters.size());
        d.logoBase64 = plainLetters ? text : QString();
        // The lengths vary from row to row so that texts end at many different places within a
        // piece. The second cell has 0 to 6 repeats, so empty cells occur too; the third has up to
        // 299 characters, or none where longText is 0.
        for (int i = 0; i < rows; ++i)
            d.tables[1].rows << ReportTableRow{.cells = {QString::number(i), letters.repeated(i % 7), text.left(i % 300)},
                                               .style = ReportRowStyle::Normal,
                                               .indent = i % 3};
        // The long text goes into a cell here because the logo is left empty in this case.
        if (!plainLetters)
            d.tables[0].rows[0].cells[0] = text;
        const QByteArray whole = ReportDigest::serialised(d);
        // The bytes open with a name and a number for the layout of the sealed text, so a change
        // to that opening changes every seal.
        QVERIFY(whole.startsWith("zuvenika-report-seal/1;"));
        // The expected value is worked out independently in one go: the 64 hexadecimal digits of
        // SHA-256, cut to the first 24 and put in capitals.
        QCOMPARE(ReportDigest::of(d),
                 QString::fromLatin1(QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex().left(24)).toUpper());
    }

    // The seal leaves out what it cannot cover: itself, the QR text and the page count.
    void sealLeavesOutItself()
    {
        TypesetDocument d = test::twoTableReport();
        // Kept aside because the next lines overwrite the seal along with the two other members
        // that must have no effect.
        const QString digest = d.digest;
        d.digest = QStringLiteral("0");
        d.qrPayload.clear();
        d.pageCount = 9;
        QCOMPARE(ReportDigest::of(d), digest);
    }

    void pageCountOfTheLayout_data()
    {
        QTest::addColumn<int>("rows");
        // -1 stands for a document without a table, which differs from a table with no rows.
        QTest::newRow("no table") << -1;
        QTest::newRow("one page") << 10;
        QTest::newRow("three pages") << 120;
    }
    void pageCountOfTheLayout()
    {
        QFETCH(int, rows);
        TypesetDocument d;
        if (rows >= 0)
            d.tables << test::reportTableOf(rows);
        ReportCommonTail::finish(d);
        // The layout is run again on the finished document, with the chart and note the tail may
        // have added, and must agree with the stored count.
        QCOMPARE(d.pageCount, TypesetReportEngine::layoutPages(d).pageCount());
        // The fixed counts keep the check above from passing when both sides share the same wrong
        // number: 120 rows take three pages, 10 rows or no table take one.
        QCOMPARE(d.pageCount, rows > 100 ? 3 : 1);
    }

    // Expected times are three hours ahead of UTC, and the pattern drops seconds and milliseconds.
    void timestamps_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("blank") << ""
                               << "—";
        QTest::newRow("spaces") << "   "
                                << "—";
        // Text that cannot be read as a time keeps even its outer blanks, so nothing stored is
        // lost in print.
        QTest::newRow("not a time stamp comes back as it was") << " not a time "
                                                               << " not a time ";
        QTest::newRow("UTC with milliseconds") << "2026-03-10T08:30:00.250Z"
                                               << "10 Mar 2026, 11:30";
        // The shift crosses midnight: 21:15 on the 10th becomes 00:15 on the 11th, so the date
        // must be taken after the conversion.
        QTest::newRow("UTC to the second") << "2026-03-10T21:15:00Z"
                                           << "11 Mar 2026, 00:15";
        // The stored offset is honoured first: 08:30 at +01:00 is 07:30 UTC, which prints as
        // 10:30.
        QTest::newRow("with an offset") << "2026-03-10T08:30:00+01:00"
                                        << "10 Mar 2026, 10:30";
    }
    // Needs no store: the text depends on the stored value and the pattern given by the caller.
    void timestamps()
    {
        QFETCH(QString, stored);
        QFETCH(QString, text);
        QCOMPARE(TypesetReportEngine::formatIsoTimestamp(stored, QStringLiteral("dd MMM yyyy, HH:mm")), text);
    }
};

ZUVENIKA_TEST_MAIN(TstReportFrame)
#include "tst_reportframe.moc"
