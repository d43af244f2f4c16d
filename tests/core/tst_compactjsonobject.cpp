// Text written straight from members must be the bytes QJsonDocument writes for a QJsonObject of
// the same members: a backup written either way reads (and hashes) the same. Each row writes one
// member both ways; the strings cover every escape and each UTF-16 form, the numbers the line
// where a double is kept as an integer.
#include "TestRegistry.h"
#include "core/CompactJsonObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

using namespace zuvenika;

namespace {

QByteArray viaToolkit(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray direct(const CompactJsonObject& o)
{
    QByteArray out("prefix");
    o.appendTo(out);
    return out.mid(6);
}

// One member of the value, written both ways.
template <typename Value>
void compareOneMember(const Value& value)
{
    QJsonObject expected;
    expected.insert(QLatin1String("k"), value);
    CompactJsonObject o;
    o.insert("k", value);
    QCOMPARE(direct(o), viaToolkit(expected));
}

} // namespace

class TstCompactJsonObject : public QObject
{
    Q_OBJECT

private slots:
    void writesStringsAsTheToolkit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("Customer 12 / Nairobi");
        QTest::newRow("quote and backslash") << QStringLiteral("a \"b\" c\\d");
        QTest::newRow("named control escapes") << QStringLiteral("\b\f\n\r\t");
        QTest::newRow("other control characters") << QString::fromUtf16(u"\x01\x1f\x7f");
        QTest::newRow("two-byte UTF-8") << QStringLiteral("Caf\u00e9 \u00a9");
        QTest::newRow("three-byte UTF-8") << QStringLiteral("\u20ac 100 \u0915 \ufffe \uffff");
        QTest::newRow("a pair: four-byte UTF-8") << QString::fromUtf16(u"\U0001F600 ok");
        QTest::newRow("lone high half, then text") << QString::fromUtf16(u"a\xd83d" "b");
        QTest::newRow("lone high half at the end") << QString::fromUtf16(u"a\xd83d");
        QTest::newRow("lone low half") << QString::fromUtf16(u"\xde00z");
        QTest::newRow("long text grows the buffer") << QString(5000, QChar(0x1)) + QStringLiteral("\u20ac");
    }
    void writesStringsAsTheToolkit()
    {
        QFETCH(QString, text);
        compareOneMember(text);
    }

    void writesNumbersAsTheToolkit_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative zero") << -0.0;
        QTest::newRow("whole") << 150.0;
        QTest::newRow("negative whole") << -42.0;
        QTest::newRow("cents") << 19.68;
        QTest::newRow("a sum of tenths") << 0.1 + 0.2;
        QTest::newRow("small") << 1e-7;
        QTest::newRow("2^53 - 1") << 9007199254740991.0;
        QTest::newRow("2^53") << 9007199254740992.0;
        QTest::newRow("10^18") << 1e18;
        QTest::newRow("10^21") << 1e21;
        QTest::newRow("10^300") << 1e300;
        QTest::newRow("-2^63") << -9223372036854775808.0;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    }
    void writesNumbersAsTheToolkit()
    {
        QFETCH(double, value);
        compareOneMember(value);
    }

    // Keys in the toolkit's order whatever the order of insertion, a key given twice keeps its
    // later value, and every kind of value sits beside the others.
    void writesObjectsAsTheToolkit()
    {
        const QJsonArray serials{QStringLiteral("SN-1"), QStringLiteral("SN \"2\"")};
        QJsonObject expected;
        CompactJsonObject o;
        const auto both = [&](const char* key, const auto& value) {
            expected.insert(QLatin1String(key), value);
            o.insert(key, value);
        };
        both("total", 12.5);
        both("name", QStringLiteral("first"));
        both("a_b", true);
        both("ab", false);
        both("a", 7);
        both("tax_name", "VAT");
        both("serial_numbers", serials);
        both("name", QStringLiteral("second"));
        both("empty_list", QJsonArray());
        expected.insert(QLatin1String("lines"), QJsonArray{QJsonObject{{QLatin1String("x"), 1}}});
        o.insertText(QLatin1String("lines"), "[{\"x\":1}]");
        QCOMPARE(direct(o), viaToolkit(expected));
        QCOMPARE(direct(CompactJsonObject()), viaToolkit(QJsonObject()));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCompactJsonObject)
#include "tst_compactjsonobject.moc"
