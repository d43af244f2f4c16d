// Employee numbering: the schemes, the stored setting, the number every scheme gives, and the next
// free number proposed against the staff already on record.
#include "TestRegistry.h"
#include "services/EmpNumberGenerator.h"

#include "StaffRows.h"
#include "TempStore.h"
#include "core/Clock.h"
#include "store/VaultDatabase.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kConfigKey = QStringLiteral("emp_num_config");
const QDate kDate(2026, 11, 5);

EmpNumberConfig configFrom(const QString& json)
{
    return EmpNumberConfig::fromJson(QJsonDocument::fromJson(json.toUtf8()).object());
}

QStringList numbered(const QString& prefix, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out.append(prefix + QString::number(i).rightJustified(4, QLatin1Char('0')));
    return out;
}

} // namespace

class TstEmpNumberGenerator : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    QString tenant;

private slots:
    // One store for every case (opening one is not free); each case starts with no staff, no
    // numbering setting and the same business.
    void initTestCase()
    {
        // "Today" for the cases with an invalid date.
        Clock::setFixedNow(QDateTime(QDate(2027, 2, 10), QTime(12, 0), Qt::UTC));
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        TenantConfig tc;
        tc.id = QStringLiteral("tenant-savannah");
        tc.name = QStringLiteral("Savannah Premium Enterprises Ltd");
        tc.country_code = QStringLiteral("UG");
        QVERIFY(t->store().saveTenantConfig(tc));
        UserProfile up;
        up.branch_name = QStringLiteral("Westlands");
        QVERIFY(t->store().saveUserProfile(up));
        tenant = t->store().currentTenantId();
        QCOMPARE(tenant, tc.id);
    }
    void cleanupTestCase()
    {
        t.reset();
        Clock::clearFixedNow();
    }

    void init()
    {
        if (!t->store().isOpen())
            QVERIFY(t->reopen());
        QVERIFY(t->store().removeSecret(kConfigKey));
        QVERIFY(StaffRows::removeAll(t->whole()));
    }
    void schemes()
    {
        const QList<EmpNumberScheme> s = EmpNumberGenerator::availableSchemes();
        const QStringList keys = {"prefix_seq",      "company_seq",   "year_seq",      "year_month_seq",
                                  "dept_seq",        "role_seq",      "country_dept_year_seq",
                                  "numeric_payroll", "prefix_random", "custom_pattern", "manual"};
        QCOMPARE(s.size(), keys.size());
        for (int i = 0; i < s.size(); ++i)
            QCOMPARE(s.at(i).key, keys.at(i));
        QCOMPARE(s.at(1).title, QStringLiteral("Company Initials + Sequence"));
        QCOMPARE(s.at(1).sample, QStringLiteral("SPE-0001, SPE-0002"));
        QCOMPARE(s.at(6).title, QStringLiteral("Country + Dept + Year + Sequence"));
        QCOMPARE(s.at(9).sample, QStringLiteral("{COMP}/{DEPT}/{YY}/{SEQ}"));
        QCOMPARE(s.at(10).title, QStringLiteral("Manual Entry Only (Type Each ID)"));
        QCOMPARE(s.at(10).sample, QStringLiteral("Entered manually per staff"));
    }

    // What the stored text reads as, key by key.
    void storedConfig_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("manualOverride");

        QTest::newRow("absent") << QString() << "prefix_seq" << "-" << 4 << 1 << 1 << true;
        QTest::newRow("not json") << "{scheme" << "prefix_seq" << "-" << 4 << 1 << 1 << true;
        QTest::newRow("an array") << "[1,2]" << "prefix_seq" << "-" << 4 << 1 << 1 << true;
        QTest::newRow("padding 1") << R"({"padding_digits":1})" << "prefix_seq" << "-" << 2 << 1 << 1 << true;
        QTest::newRow("padding 9") << R"({"padding_digits":9})" << "prefix_seq" << "-" << 8 << 1 << 1 << true;
        QTest::newRow("padding as text") << R"({"padding_digits":"6"})" << "prefix_seq" << "-" << 4 << 1 << 1 << true;
        QTest::newRow("start 0, next absent") << R"({"start_number":0})" << "prefix_seq" << "-" << 4 << 1 << 1 << true;
        QTest::newRow("next follows start") << R"({"start_number":50})" << "prefix_seq" << "-" << 4 << 50 << 50 << true;
        QTest::newRow("next below start") << R"({"start_number":50,"next_sequence":10})" << "prefix_seq" << "-" << 4
                                          << 50 << 50 << true;
        QTest::newRow("next ahead") << R"({"start_number":5,"next_sequence":70})" << "prefix_seq" << "-" << 4 << 5
                                    << 70 << true;
        QTest::newRow("empty separator kept") << R"({"separator":""})" << "prefix_seq" << "" << 4 << 1 << 1 << true;
        QTest::newRow("separator of wrong type") << R"({"separator":5})" << "prefix_seq" << "-" << 4 << 1 << 1 << true;
        QTest::newRow("flag off") << R"({"allow_manual_override":false})" << "prefix_seq" << "-" << 4 << 1 << 1
                                  << false;
        QTest::newRow("flag as text") << R"({"allow_manual_override":"false"})" << "prefix_seq" << "-" << 4 << 1 << 1
                                      << true;
        QTest::newRow("scheme kept as stored") << R"({"scheme":"Dept_Seq"})" << "Dept_Seq" << "-" << 4 << 1 << 1
                                               << true;
    }

    void storedConfig()
    {
        QFETCH(QString, stored);
        QFETCH(QString, scheme);
        QFETCH(QString, separator);
        QFETCH(int, padding);
        QFETCH(int, start);
        QFETCH(int, next);
        QFETCH(bool, manualOverride);

        if (!stored.isNull())
            QVERIFY(t->store().setSecret(kConfigKey, stored));
        const EmpNumberConfig c = EmpNumberGenerator::loadConfig(&t->whole());
        QCOMPARE(c.scheme, scheme);
        QCOMPARE(c.prefix, QStringLiteral("EMP"));
        QCOMPARE(c.separator, separator);
        QCOMPARE(c.paddingDigits, padding);
        QCOMPARE(c.startNumber, start);
        QCOMPARE(c.nextSequence, next);
        QCOMPARE(c.customPattern, QStringLiteral("{PREFIX}-{DEPT}-{YYYY}-{SEQ}"));
        QCOMPARE(c.allowManualOverride, manualOverride);
    }

    void saveWritesNormalisedCompactJson()
    {
        EmpNumberConfig c;
        c.scheme = QStringLiteral("dept_seq");
        c.separator = QString();
        c.paddingDigits = 20;
        c.startNumber = -3;
        c.nextSequence = 0;
        c.allowManualOverride = false;
        QCOMPARE(c.toJson().value("padding_digits").toInt(), 20); // held as given
        QVERIFY(EmpNumberGenerator::saveConfig(&t->whole(), c));

        const QString text = t->store().getSecret(kConfigKey);
        QVERIFY2(!text.contains(' ') && !text.contains('\n'), qPrintable(text));
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        QCOMPARE(o.size(), 8);
        QCOMPARE(o.value("padding_digits").toVariant(), QVariant(qlonglong(8)));
        QCOMPARE(o.value("start_number").toInt(), 1);
        QCOMPARE(o.value("next_sequence").toInt(), 1);
        QCOMPARE(o.value("separator"), QJsonValue(QString()));
        QCOMPARE(o.value("allow_manual_override"), QJsonValue(false));

        const EmpNumberConfig back = EmpNumberGenerator::loadConfig(&t->whole());
        QCOMPARE(back.scheme, c.scheme);
        QCOMPARE(back.separator, QString());
        QCOMPARE(back.paddingDigits, 8);
        QVERIFY(!back.allowManualOverride);

        // No store, or a closed one: defaults, and nothing written.
        QVERIFY(!EmpNumberGenerator::saveConfig(nullptr, c));
        QCOMPARE(EmpNumberGenerator::loadConfig(nullptr).scheme, QStringLiteral("prefix_seq"));
        t->store().close();
        QCOMPARE(EmpNumberGenerator::loadConfig(&t->whole()).scheme, QStringLiteral("prefix_seq"));
        QVERIFY(!EmpNumberGenerator::saveConfig(&t->whole(), EmpNumberConfig()));
        QVERIFY(t->reopen());
        QCOMPARE(EmpNumberGenerator::loadConfig(&t->whole()).scheme, QStringLiteral("dept_seq"));
    }

    // The number each scheme gives for one sequence and context.
    void formatSample_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");

        const QString co = "Savannah Premium Enterprises Ltd";
        const QString sales = "Sales & Point of Sale";
        auto row = [&](const char* tag, const QString& config, int seq, const QString& expected,
                       const QString& company = "Acme", const QString& country = "KE", const QString& branch = "HQ",
                       const QString& dept = "Sales & Point of Sale", const QString& role = "Cashier",
                       const QDate& date = kDate) {
            QTest::newRow(tag) << config << seq << company << country << branch << dept << role << date << expected;
        };

        row("prefix_seq defaults", "{}", 1, "EMP-0001");
        row("sequence longer than padding", R"({"padding_digits":2})", 123, "EMP-123");
        row("padding 8", R"({"padding_digits":8})", 42, "EMP-00000042");
        row("sequence 0 counts as 1", "{}", 0, "EMP-0001");
        row("negative sequence counts as 1", "{}", -7, "EMP-0001");
        row("prefix trimmed and upper-cased", R"({"prefix":"  staff "})", 9, "STAFF-0009");
        row("blank prefix", R"({"prefix":"   "})", 9, "EMP-0009");
        row("prefix not filtered", R"({"prefix":"k/e"})", 9, "K/E-0009");
        row("empty separator", R"({"separator":""})", 9, "EMP0009");
        row("separator as typed", R"({"separator":" / "})", 9, "EMP / 0009");
        row("unknown scheme", R"({"scheme":"Prefix_Seq"})", 3, "EMP-0003");

        row("company initials", R"({"scheme":"company_seq"})", 1, "SPE-0001", co);
        row("company stop words", R"({"scheme":"company_seq"})", 2, "SPE-0002", "The Savannah and Premium Enterprises");
        row("company one word", R"({"scheme":"company_seq"})", 3, "ACM-0003", "Acme");
        row("company of stop words", R"({"scheme":"company_seq"})", 4, "THE-0004", "The And");
        row("company empty", R"({"scheme":"company_seq"})", 5, "ZS-0005", "");
        row("company short word", R"({"scheme":"company_seq"})", 6, "AB-0006", "Ab");
        row("company of two words", R"({"scheme":"company_seq"})", 7, "OS-0007", "Omega sellers");

        row("year", R"({"scheme":"year_seq"})", 1, "EMP-2026-0001");
        row("year and month", R"({"scheme":"year_month_seq"})", 12, "EMP-202611-0012");
        row("month padded", R"({"scheme":"year_month_seq"})", 1, "EMP-202603-0001", "Acme", "KE", "HQ", sales,
            "Cashier", QDate(2026, 3, 31));
        row("invalid date is today", R"({"scheme":"year_month_seq"})", 1, "EMP-202702-0001", "Acme", "KE", "HQ",
            sales, "Cashier", QDate());

        row("department", R"({"scheme":"dept_seq"})", 1, "SAL-0001");
        row("short department padded", R"({"scheme":"dept_seq"})", 2, "HRX-0002", "Acme", "KE", "HQ", "HR");
        row("department of punctuation", R"({"scheme":"dept_seq"})", 3, "GEN-0003", "Acme", "KE", "HQ", "&& -");
        row("department digits kept", R"({"scheme":"dept_seq","separator":"/"})", 4, "D9X/0004", "Acme", "KE", "HQ",
            "d-9");
        row("role", R"({"scheme":"role_seq"})", 1, "CAS-0001");
        row("empty role", R"({"scheme":"role_seq"})", 2, "STF-0002", "Acme", "KE", "HQ", sales, "");

        row("country name shortened", R"({"scheme":"country_dept_year_seq"})", 1, "KEN-SAL-26-0001", "Acme",
            "Kenya");
        row("country code lower case", R"({"scheme":"country_dept_year_seq"})", 2, "KE-SAL-26-0002", "Acme", "ke");
        row("country of three letters", R"({"scheme":"country_dept_year_seq"})", 3, "UGA-SAL-26-0003", "Acme",
            "uga");
        row("country empty", R"({"scheme":"country_dept_year_seq"})", 4, "KE-HRX-26-0004", "Acme", " ", "HQ", "HR");

        row("payroll small", R"({"scheme":"numeric_payroll"})", 7, "10007");
        row("payroll 999", R"({"scheme":"numeric_payroll"})", 999, "10999");
        row("payroll 1000", R"({"scheme":"numeric_payroll"})", 1000, "1000");
        row("payroll with start 1000", R"({"scheme":"numeric_payroll","start_number":1000})", 7, "7");
        row("payroll ignores prefix and padding", R"({"scheme":"numeric_payroll","prefix":"X","padding_digits":8})",
            12, "10012");

        row("pattern tokens in any case", R"({"scheme":"custom_pattern","custom_pattern":"{comp}/{Dept}/{yy}/{SEQ}"})",
            1, "SPE/SAL/26/0001", co);
        row("default pattern", R"({"scheme":"custom_pattern"})", 2, "EMP-SAL-2026-0002");
        row("blank pattern", R"({"scheme":"custom_pattern","custom_pattern":"   "})", 3, "EMP-0003");
        row("pattern ignores the separator",
            R"({"scheme":"custom_pattern","separator":"#","custom_pattern":" id:{PREFIX}{MM}{seq} "})", 4,
            "id:EMP110004");
        row("branch code", R"({"scheme":"custom_pattern","custom_pattern":"{BRANCH}-{ROLE}-{COUNTRY}"})", 5,
            "WES-CAS-UG", "Acme", "ug", "Westlands");
        row("empty branch is the country", R"({"scheme":"custom_pattern","custom_pattern":"{BRANCH}-{SEQ}"})", 6,
            "KE-0006", "Acme", "", "");
        row("short branch padded", R"({"scheme":"custom_pattern","custom_pattern":"{BRANCH}"})", 7, "HQX");
        row("every token twice",
            R"({"scheme":"custom_pattern","custom_pattern":"{YYYY}{yyyy}-{YY}{yy}-{PREFIX}{prefix}"})", 8,
            "20262026-2626-EMPEMP");

        row("manual", R"({"scheme":"manual"})", 1, "");
    }

    void formatSample()
    {
        QFETCH(QString, config);
        QFETCH(int, sequence);
        QFETCH(QString, company);
        QFETCH(QString, country);
        QFETCH(QString, branch);
        QFETCH(QString, department);
        QFETCH(QString, role);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(EmpNumberGenerator::formatSample(configFrom(config), sequence, company, country, branch, department,
                                                  role, date),
                 expected);
    }

    void randomCode()
    {
        EmpNumberConfig c = configFrom(R"({"scheme":"prefix_random","prefix":"emp","separator":"/"})");
        static const QRegularExpression shape(QStringLiteral("^EMP/(\\d{5})$"));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString n = EmpNumberGenerator::formatSample(c, 1, "", "", "", "", "", kDate);
            const QRegularExpressionMatch m = shape.match(n);
            QVERIFY2(m.hasMatch(), qPrintable(n));
            const int code = m.captured(1).toInt();
            QVERIFY(code >= 10000 && code <= 99999);
            seen.insert(n);
        }
        QVERIFY(seen.size() > 150); // a new draw every call
    }

    // The proposal against the staff on record: never a number that is taken.
    void previewNext_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QStringList>("staff");      // employee ids of the tenant's staff
        QTest::addColumn<QStringList>("otherStaff"); // of another tenant
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("error");

        const QStringList none;
        QTest::newRow("no staff") << "{}" << none << none << "EMP-0001" << false;
        QTest::newRow("past the staff count") << "{}" << QStringList{"EMP-0001", "EMP-0002", "EMP-0003"} << none
                                              << "EMP-0004" << false;
        QTest::newRow("staff without numbers still count") << "{}" << QStringList{"", "", "  "} << none << "EMP-0004"
                                                           << false;
        QTest::newRow("taken in another case or with spaces")
            << "{}" << QStringList{"EMP-0003", " emp-0004 ", "x"} << none << "EMP-0005" << false;
        QTest::newRow("taken with a tab") << "{}" << QStringList{"\tEMP-0002"} << none << "EMP-0003" << false;
        QTest::newRow("taken with an accent")
            << R"({"prefix":"émp"})" << QStringList{"émp-0002"} << none << u8"ÉMP-0003" << false;
        QTest::newRow("other tenant's numbers are free") << "{}" << none << QStringList{"EMP-0001"} << "EMP-0001"
                                                         << false;
        QTest::newRow("next sequence ahead") << R"({"next_sequence":10})" << QStringList{"EMP-0001", "EMP-0002"}
                                             << none << "EMP-0010" << false;
        QTest::newRow("start plus staff") << R"({"start_number":100})" << QStringList{"A", "B", "C"} << none
                                          << "EMP-0103" << false;
        QTest::newRow("payroll jumps from 10999 to 1000")
            << R"({"scheme":"numeric_payroll","next_sequence":999})" << QStringList{"10999"} << none << "1000"
            << false;
        QTest::newRow("fixed pattern free") << R"({"scheme":"custom_pattern","custom_pattern":"{PREFIX}-{DEPT}"})"
                                            << none << none << "EMP-SAL" << false;
        QTest::newRow("fixed pattern taken") << R"({"scheme":"custom_pattern","custom_pattern":"{PREFIX}-{DEPT}"})"
                                             << QStringList{"emp-sal"} << none << "" << true;
        QTest::newRow("context of the store")
            << R"({"scheme":"custom_pattern","custom_pattern":"{COMP}-{COUNTRY}-{BRANCH}-{SEQ}"})" << none << none
            << "SPE-UG-WES-0001" << false;
        QTest::newRow("manual") << R"({"scheme":"manual"})" << QStringList{"EMP-0001"} << none << "" << false;
        QTest::newRow("last sequence taken") << R"({"next_sequence":2147483647})" << QStringList{"EMP-2147483647"}
                                             << none << "" << true;

        // 5000 candidates are tried: base 5000 with 4999 taken gives the last one; with one more
        // staff member (base 5001) all 5000 are taken.
        QTest::newRow("last of 5000 candidates free") << "{}" << numbered("EMP-", 5000, 9998) << none << "EMP-9999"
                                                      << false;
        QTest::newRow("all 5000 candidates taken") << "{}" << numbered("EMP-", 5001, 10000) << none << "" << true;

        QStringList allCodes;
        for (int code = 10000; code <= 99999; ++code)
            allCodes.append("R-" + QString::number(code));
        QTest::newRow("every random code taken") << R"({"scheme":"prefix_random","prefix":"r"})" << allCodes << none
                                                 << "" << true;
    }

    void previewNext()
    {
        QFETCH(QString, config);
        QFETCH(QStringList, staff);
        QFETCH(QStringList, otherStaff);
        QFETCH(QString, expected);
        QFETCH(bool, error);

        QVERIFY(StaffRows::insert(t->whole(), tenant, staff));
        QVERIFY(StaffRows::insert(t->whole(), "tenant-other", otherStaff));
        const EmpNumberConfig c = configFrom(config);
        const QString settingBefore = t->store().getSecret(kConfigKey, "<absent>");

        QString err = "stale";
        const QString proposed =
            EmpNumberGenerator::previewNext(&t->whole(), "Sales & Point of Sale", "Cashier", kDate, &c, &err);
        QCOMPARE(proposed, expected);
        QCOMPARE(!err.isEmpty(), error);
        if (!proposed.isEmpty()) {
            QVERIFY(!t->store().isEmployeeIdTaken(tenant, proposed));
        }
        // The same through the stored setting; nothing is written.
        QVERIFY(EmpNumberGenerator::saveConfig(&t->whole(), c));
        if (c.scheme != "prefix_random") {
            QCOMPARE(EmpNumberGenerator::previewNext(&t->whole(), "Sales & Point of Sale", "Cashier", kDate), expected);
        }
        QVERIFY(t->store().removeSecret(kConfigKey));
        QCOMPARE(t->store().getSecret(kConfigKey, "<absent>"), settingBefore);
    }

    void previewNextWithoutAStore()
    {
        QCOMPARE(EmpNumberGenerator::previewNext(nullptr, "Sales & Point of Sale", "Cashier", QDate()),
                 QStringLiteral("EMP-0001"));
        const EmpNumberConfig c = configFrom(R"({"scheme":"custom_pattern","custom_pattern":"{COMP}-{COUNTRY}-{BRANCH}"})");
        QCOMPARE(EmpNumberGenerator::previewNext(nullptr, "", "", kDate, &c), QStringLiteral("ZR-KE-HQX"));
        VaultDatabase closed;
        QCOMPARE(EmpNumberGenerator::previewNext(&closed, "", "", kDate, &c), QStringLiteral("ZR-KE-HQX"));
        QVERIFY(!EmpNumberGenerator::recordIssuedNumber(&closed, "EMP-0001"));
        QVERIFY(!EmpNumberGenerator::recordIssuedNumber(nullptr, "EMP-0001"));
    }

    void randomProposalIsFree()
    {
        // 89,000 of the 90,000 codes held: a draw is free about once in ninety, so the 5000 draws
        // always find one, and it must be one of the free ones.
        QStringList taken;
        QSet<QString> free;
        for (int code = 10000; code <= 99999; ++code) {
            const QString n = "R-" + QString::number(code);
            if (code % 90 == 0)
                free.insert(n);
            else
                taken.append(n);
        }
        QCOMPARE(free.size(), 1000);
        QVERIFY(StaffRows::insert(t->whole(), tenant, taken));
        const EmpNumberConfig c = configFrom(R"({"scheme":"prefix_random","prefix":"R"})");
        for (int i = 0; i < 50; ++i) {
            QString err;
            const QString n = EmpNumberGenerator::previewNext(&t->whole(), "", "", kDate, &c, &err);
            QVERIFY2(free.contains(n), qPrintable(n + " " + err));
            QVERIFY(err.isEmpty());
        }
    }

    void recordIssuedNumber_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("staffAfterSave");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("next");

        QTest::newRow("start 1, four staff") << "{}" << 4 << "EMP-0004" << true << 5;
        QTest::newRow("sequence ahead of the staff") << R"({"next_sequence":10})" << 4 << "EMP-0010" << true << 11;
        QTest::newRow("start plus staff ahead") << R"({"start_number":100})" << 4 << "EMP-0103" << true << 104;
        QTest::newRow("manual scheme still advances") << R"({"scheme":"manual"})" << 1 << "typed-7" << true << 2;
        QTest::newRow("blank number") << "{}" << 4 << "  " << false << 1;
        QTest::newRow("at the largest sequence") << R"({"next_sequence":2147483647})" << 1 << "EMP-X" << true
                                                 << 2147483647;
    }

    void recordIssuedNumber()
    {
        QFETCH(QString, config);
        QFETCH(int, staffAfterSave);
        QFETCH(QString, number);
        QFETCH(bool, written);
        QFETCH(int, next);

        QVERIFY(EmpNumberGenerator::saveConfig(&t->whole(), configFrom(config)));
        QStringList ids;
        for (int i = 0; i < staffAfterSave; ++i)
            ids.append("S" + QString::number(i));
        QVERIFY(StaffRows::insert(t->whole(), tenant, ids));
        QVERIFY(StaffRows::insert(t->whole(), "tenant-other", ids)); // not counted
        QCOMPARE(EmpNumberGenerator::recordIssuedNumber(&t->whole(), number), written);
        QCOMPARE(EmpNumberGenerator::loadConfig(&t->whole()).nextSequence, next);
    }

    // A proposed number that was never issued is proposed again; an issued one moves the next on.
    void proposeSaveRecord()
    {
        VaultDatabase* db = &t->whole();
        QVERIFY(StaffRows::insert(*db, tenant, {"EMP-0001", "EMP-0002", "EMP-0003"}));
        const QString first = EmpNumberGenerator::previewNext(db, "Sales", "Cashier", kDate);
        QCOMPARE(first, QStringLiteral("EMP-0004"));
        QCOMPARE(EmpNumberGenerator::previewNext(db, "Sales", "Cashier", kDate), first);

        QVERIFY(StaffRows::insert(*db, tenant, {first}));
        QVERIFY(EmpNumberGenerator::recordIssuedNumber(db, first));
        QCOMPARE(EmpNumberGenerator::loadConfig(db).nextSequence, 5);
        QCOMPARE(EmpNumberGenerator::previewNext(db, "Sales", "Cashier", kDate), QStringLiteral("EMP-0005"));

        // A number typed by hand ahead of the sequence is stepped over.
        QVERIFY(StaffRows::insert(*db, tenant, {"emp-0006"}));
        QCOMPARE(EmpNumberGenerator::previewNext(db, "Sales", "Cashier", kDate), QStringLiteral("EMP-0007"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstEmpNumberGenerator)
#include "tst_empnumbergenerator.moc"
