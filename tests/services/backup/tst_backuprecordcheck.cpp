// The check a restore makes of every record before it writes anything: its verdict and the id it
// finds are always those of the toolkit's parser, whether the quick scan decided or left the text
// to the parser; the scan decides the records a backup is made of, and never says yes to a text
// the parser refuses, however the text was damaged.
#include "TestRegistry.h"

#include "services/backup/BackupJsonReader.h"
#include "services/backup/BackupRecordCheck.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QRandomGenerator>

using namespace zuvenika;

namespace {

// The toolkit's verdict on a record's text and the id a restore takes from it.
bool parserReads(const QByteArray& text, QString* id)
{
    QJsonValue v;
    if (!BackupJsonReader::parseValue(text, &v))
        return false;
    *id = v.toObject().value(QLatin1String("id")).toString();
    return true;
}

QByteArray nested(int depth)
{
    return "{\"id\":\"deep\",\"x\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
}

} // namespace

class TstBackupRecordCheck : public QObject
{
    Q_OBJECT

private slots:
    void sameVerdictAsTheParser_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("scanned"); // decided by the scan alone
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("id");

        const auto scanned = [](const char* name, const QByteArray& text, const char* id) {
            QTest::newRow(name) << text << true << true << QString::fromUtf8(id);
        };
        const auto toParser = [](const char* name, const QByteArray& text, bool readable, const char* id) {
            QTest::newRow(name) << text << false << readable << QString::fromUtf8(id);
        };
        scanned("a document as a backup holds it",
                R"({"id":"doc-1","total":12.5,"paid":true,"note":null,"lines":[{"id":"l1","qty":2,"price":-0.75}]})",
                "doc-1");
        scanned("white space between every token", "{ \"id\" :\t\"a\" ,\r\n\"x\" : [ 1 , -0 ] }", "a");
        scanned("no id", R"({"name":"x"})", "");
        scanned("an id that is no text", R"({"id":7,"name":"x"})", "");
        scanned("an id only inside a line", R"({"line":{"id":"inner"}})", "");
        scanned("names in UTF-8", "{\"id\":\"duka-\xc3\xa9\",\"name\":\"Mama \xe2\x82\xac \xf0\x9f\x98\x80\"}",
                "duka-\xc3\xa9");
        scanned("the common escapes outside the id", "{\"id\":\"a\",\"note\":\"one\\ntwo \\\"q\\\" back\\\\slash \\/ \\t\\b\\f\\r\"}",
                "a");
        scanned("an empty record", "{}", "");
        scanned("empty lists and objects", R"({"a":[],"b":{},"c":[[],{}]})", "");
        scanned("a long decimal", R"({"id":"a","amount":1234.5600000000001,"big":123456789012345678901234567890})",
                "a");
        scanned("deep, within the scan's depth", nested(30), "deep");

        toParser("an id with an escape", "{\"id\":\"a\\\"b\"}", true, "a\"b");
        toParser("an id given twice", R"({"id":"first","x":1,"id":"last"})", true, "last");
        toParser("a \\u escape", R"({"id":"a","n":"\u00e9\u0000"})", true, "a");
        toParser("an id written with \\u escapes", R"({"\u0069d":"a"})", true, "a");
        toParser("an exponent", R"({"id":"a","x":1e5,"y":-2.5E-3})", true, "a");
        toParser("a number of fifty digits", "{\"id\":\"a\",\"x\":" + QByteArray(50, '7') + "}", true, "a");
        toParser("deeper than the scan goes", nested(40), true, "deep");
        toParser("a noncharacter", "{\"id\":\"a\",\"n\":\"\xef\xbf\xbe\"}", true, "a");
        toParser("a text, not a record", R"("text")", true, "");
        toParser("a number, not a record", "5", true, "");
        toParser("a list, not a record", R"([{"id":"a"}])", true, "");
        toParser("a delete byte", "{\"id\":\"a\",\"n\":\"\x7f\"}", true, "a");
        // Not JSON, yet the toolkit's parser reads them, and so the restore takes them as it did.
        toParser("no digit before the point", R"({"id":"a","n":.5})", true, "a");
        toParser("no digit after the point", R"({"id":"a","n":1.})", true, "a");
        toParser("an unknown escape", R"({"id":"a","n":"\x"})", true, "a");

        toParser("a comma before the end", R"({"id":"a",})", false, "");
        toParser("no colon", R"({"id" "a"})", false, "");
        toParser("a leading zero", R"({"n":01})", false, "");
        toParser("a minus alone", R"({"n":-})", false, "");
        toParser("a word cut short", R"({"n":tru})", false, "");
        toParser("a word run on", R"({"n":nullx})", false, "");
        toParser("a byte that is no UTF-8", "{\"id\":\"a\",\"n\":\"\xff\"}", false, "");
        toParser("an overlong form", "{\"n\":\"\xc0\xaf\"}", false, "");
        toParser("a surrogate in UTF-8", "{\"n\":\"\xed\xa0\x80\"}", false, "");
        toParser("a sequence cut short", "{\"n\":\"\xe2\x82\"}", false, "");
        toParser("a text not closed", "{\"id\":\"a", false, "");
        toParser("brackets that do not match", R"({"a":[1}])", false, "");
        toParser("text after the record", R"({"id":"a"}x)", false, "");
        toParser("a key that is no text", R"({id:"a"})", false, "");
    }

    void sameVerdictAsTheParser()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, scanned);
        QFETCH(bool, readable);
        QFETCH(QString, id);
        QString parserId;
        QCOMPARE(parserReads(text, &parserId), readable);
        QString scanId = QStringLiteral("unset");
        QCOMPARE(BackupRecordCheck::scan(text, &scanId), scanned);
        if (scanned)
            QCOMPARE(scanId, id);
        QString checkId = QStringLiteral("unset");
        QCOMPARE(BackupRecordCheck::check(text, &checkId), readable);
        if (readable) {
            QCOMPARE(parserId, id);
            QCOMPARE(checkId, id);
        }
    }

    // Records damaged at random, a byte put in, taken out or changed at a time: whenever the scan
    // says yes, the parser reads the text and finds the same id, and the check always agrees with
    // the parser.
    void damagedRecordsNeverPassTheScanAlone()
    {
        const QByteArrayList records{
            R"({"id":"doc-17","type":"receipt","total":1250.5,"paid":true,"customer":null,)"
            "\"lines\":[{\"id\":\"l1\",\"sku\":\"KB-01\",\"qty\":2,\"price\":-0.25},{\"id\":\"l2\",\"note\":\"a \\\"b\\\" \\\\ c\"}]}",
            "{\"id\":\"c-9\",\"name\":\"Mama \xc3\xa9 \xe2\x82\xac\",\"phones\":[\"0712\",\"0733\"],\"tags\":{}}",
            R"({"x":{"id":"inner"},"id":"outer","n":[0,-0,10.01,[true,false,null]]})"};
        const QByteArray bytes("\"\\{}[],: \t0123456789.-+eEtfnul/\x7f\xc3\xa9\xe2\x82\xac\xed\xa0\xef\xbf\xbe\xf0\x9f\xff\x01");
        QRandomGenerator random(20261230);
        int scanned = 0;
        int total = 0;
        for (const QByteArray& record : records) {
            for (int round = 0; round < 4000; ++round) {
                QByteArray text = record;
                const int edits = 1 + random.bounded(3);
                for (int e = 0; e < edits && !text.isEmpty(); ++e) {
                    const qsizetype at = random.bounded(int(text.size()));
                    const char b = bytes.at(random.bounded(int(bytes.size())));
                    switch (random.bounded(3)) {
                    case 0:
                        text.insert(at, b);
                        break;
                    case 1:
                        text.remove(at, 1);
                        break;
                    default:
                        text[at] = b;
                        break;
                    }
                }
                QString parserId;
                const bool readable = parserReads(text, &parserId);
                QString id;
                if (BackupRecordCheck::scan(text, &id)) {
                    ++scanned;
                    QVERIFY2(readable, text.constData());
                    QVERIFY2(id == parserId, text.constData());
                }
                QString checkId;
                QVERIFY2(BackupRecordCheck::check(text, &checkId) == readable, text.constData());
                if (readable)
                    QVERIFY2(checkId == parserId, text.constData());
                ++total;
            }
        }
        // Edits that keep a record readable (inside a text, one digit for another) are common
        // enough that the scan is put to the test, not only the parser.
        QVERIFY2(scanned > total / 20, qPrintable(QStringLiteral("%1 of %2 scanned").arg(scanned).arg(total)));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBackupRecordCheck)
#include "tst_backuprecordcheck.moc"
