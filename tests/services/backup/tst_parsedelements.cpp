// The elements of a working copy's member as a restore takes them while they are parsed on another
// thread: every one, in order, across batches and past the amount held ahead; a member that is no
// array, or an element no parser reads, ends them as failed after the good ones before it; and a
// taker that stops early is not kept waiting by the reader.
#include "TestRegistry.h"

#include "services/backup/BackupSpool.h"
#include "services/backup/ParsedElements.h"

#include <QJsonObject>

using namespace zuvenika;

namespace {

// The text of element i: an object with its number and some filler of the given size.
QByteArray element(int i, int filler)
{
    return "{\"id\":\"r" + QByteArray::number(i) + "\",\"n\":" + QByteArray::number(i) + ",\"f\":\""
           + QByteArray(filler, 'x') + "\"}";
}

} // namespace

class TstParsedElements : public QObject
{
    Q_OBJECT

private slots:
    void everyElementInOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("filler");
        QTest::addColumn<int>("badAt"); // the element that no parser reads; -1 for none
        QTest::addColumn<bool>("array");
        const int batch = int(ParsedElements::kBatchElements);
        QTest::newRow("an empty list") << 0 << 10 << -1 << true;
        QTest::newRow("one element") << 1 << 10 << -1 << true;
        QTest::newRow("one batch") << batch << 10 << -1 << true;
        QTest::newRow("one batch and one") << batch + 1 << 10 << -1 << true;
        QTest::newRow("batches ended by their size") << 300 << 3000 << -1 << true;
        QTest::newRow("far more than is held ahead") << 6000 << 1000 << -1 << true;
        QTest::newRow("an element larger than a batch") << 3 << int(2 * ParsedElements::kBatchBytes) << -1 << true;
        QTest::newRow("a bad element in a later batch") << 500 << 100 << 321 << true;
        QTest::newRow("a bad first element") << 10 << 100 << 0 << true;
        QTest::newRow("no array") << 1 << 10 << -1 << false;
    }
    void everyElementInOrder()
    {
        QFETCH(int, count);
        QFETCH(int, filler);
        QFETCH(int, badAt);
        QFETCH(bool, array);
        BackupSpool spool;
        QVERIFY(spool.good());
        spool.beginMember(QStringLiteral("documents"));
        if (array)
            spool.append("[");
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                spool.append(",");
            spool.append(i == badAt ? QByteArray("{\"id\":\"r") + QByteArray::number(i) + "\",}" : element(i, filler));
        }
        if (array)
            spool.append("]");
        QVERIFY(spool.endMember());
        const BackupSpool::Member* member = spool.find(QStringLiteral("documents"));
        QVERIFY(member);

        ParsedElements in(spool, *member);
        QJsonValue v;
        int taken = 0;
        while (in.next(&v)) {
            const QJsonObject o = v.toObject();
            QCOMPARE(o.value(QLatin1String("id")).toString(), QStringLiteral("r%1").arg(taken));
            QCOMPARE(o.value(QLatin1String("n")).toInt(), taken);
            QCOMPARE(o.value(QLatin1String("f")).toString().size(), filler);
            ++taken;
        }
        const int whole = !array ? 0 : badAt >= 0 ? badAt : count;
        QCOMPARE(taken, whole);
        QCOMPARE(in.failed(), !array || badAt >= 0);
        QVERIFY(!in.next(&v));
    }

    // The reader is far ahead and waiting to hand more over when the taker stops: it lets go.
    void takerStopsEarly()
    {
        BackupSpool spool;
        spool.beginMember(QStringLiteral("documents"));
        spool.append("[");
        for (int i = 0; i < 20000; ++i)
            spool.append((i > 0 ? "," : "") + element(i, 200));
        spool.append("]");
        QVERIFY(spool.endMember());
        for (int stopAfter : {0, 1, 5000}) {
            ParsedElements in(spool, *spool.find(QStringLiteral("documents")));
            QJsonValue v;
            for (int i = 0; i < stopAfter; ++i)
                QVERIFY(in.next(&v));
            if (stopAfter > 0)
                QCOMPARE(v.toObject().value(QLatin1String("n")).toInt(), stopAfter - 1);
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstParsedElements)
#include "tst_parsedelements.moc"
