// A device-wide list rewritten whole with a few changes: the elements kept from the stored list
// keep their stored text, and what is stored and read back is exactly the new list, whatever was
// dropped, added, edited, moved or given twice.
#include "TestRegistry.h"
#include "TempStore.h"

#include "store/settings/DeviceJsonList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

constexpr char kKey[] = "edge_cluster_commit_log"; // a list of the store's own, classified for backups

QJsonObject entry(int n, const QString& note = QString())
{
    QJsonObject o{{"seq", n}, {"op_id", QStringLiteral("op-%1").arg(n)}, {"payload", QJsonObject{{"delta", -n}}}};
    if (!note.isEmpty())
        o.insert("note", note);
    return o;
}

std::vector<QJsonObject> entries(std::initializer_list<int> seqs)
{
    std::vector<QJsonObject> out;
    for (const int n : seqs)
        out.push_back(entry(n));
    return out;
}

QString compact(const std::vector<QJsonObject>& elements)
{
    QJsonArray a;
    for (const QJsonObject& o : elements)
        a.append(o);
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

} // namespace

Q_DECLARE_METATYPE(std::vector<QJsonObject>)

class TstDeviceJsonList : public QObject
{
    Q_OBJECT

private slots:
    void rewrittenListIsExactlyTheNewOne_data()
    {
        QTest::addColumn<std::vector<QJsonObject>>("before");
        QTest::addColumn<std::vector<QJsonObject>>("after");
        const std::vector<QJsonObject> six = entries({1, 2, 3, 4, 5, 6});
        std::vector<QJsonObject> edited = six;
        edited[2] = entry(3, QStringLiteral("changed"));
        std::vector<QJsonObject> editedTwice = six;
        editedTwice[0] = entry(1, QStringLiteral("first"));
        editedTwice[5] = entry(6, QStringLiteral("last"));
        QTest::newRow("oldest dropped, one added") << six << entries({2, 3, 4, 5, 6, 7});
        QTest::newRow("three oldest dropped, three added") << six << entries({4, 5, 6, 7, 8, 9});
        QTest::newRow("one added") << six << entries({1, 2, 3, 4, 5, 6, 7});
        QTest::newRow("one edited in place") << six << edited;
        QTest::newRow("first and last edited") << six << editedTwice;
        QTest::newRow("one inserted in the middle") << six << entries({1, 2, 3, 9, 4, 5, 6});
        QTest::newRow("one taken from the middle") << six << entries({1, 2, 4, 5, 6});
        QTest::newRow("two swapped") << six << entries({2, 1, 3, 4, 6, 5});
        QTest::newRow("reversed") << six << entries({6, 5, 4, 3, 2, 1});
        QTest::newRow("the same one twice") << six << entries({1, 1, 2, 2, 3, 3});
        QTest::newRow("all new") << six << entries({10, 11, 12});
        QTest::newRow("emptied") << six << std::vector<QJsonObject>();
        QTest::newRow("from empty") << std::vector<QJsonObject>() << six;
        QTest::newRow("unchanged") << six << six;
    }
    void rewrittenListIsExactlyTheNewOne()
    {
        QFETCH(std::vector<QJsonObject>, before);
        QFETCH(std::vector<QJsonObject>, after);
        TempStore t;
        QVERIFY(t.open());
        VaultCore& db = t.store();
        const DeviceJsonList list(kKey);
        list.write(&db, before);
        QCOMPARE(list.read(&db), before); // read once, so the next write works from the kept list
        list.write(&db, after);
        QCOMPARE(db.getSecret(QLatin1String(kKey)), compact(after));
        QCOMPARE(list.read(&db), after);
        // And once more over a list that was itself rewritten.
        list.write(&db, before);
        QCOMPARE(db.getSecret(QLatin1String(kKey)), compact(before));
        QCOMPARE(list.read(&db), before);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDeviceJsonList)
#include "tst_devicejsonlist.moc"
