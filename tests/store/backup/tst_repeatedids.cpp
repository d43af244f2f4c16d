// The search a restore makes for an id given twice in one list: the place it names is the first
// element whose id an earlier element of the same list gave, whichever of the finder's parts the
// ids fall in; a list forgotten and given again counts only what came after; lists do not see each
// other's ids; and a long list with many repeats agrees with a plain set kept in memory.
#include "TestRegistry.h"

#include "store/backup/RepeatedIdFinder.h"

#include <QRandomGenerator>
#include <QSet>

using namespace zuvenika;

namespace {

// One step: an id given in a list (its place the count given there since the list was last
// forgotten), or a list forgotten ("-" as the id).
struct Step
{
    int list;
    QString id;
};
using Steps = QList<Step>;
using Firsts = QHash<int, qint64>;

Steps ids(int list, const QStringList& given)
{
    Steps out;
    for (const QString& id : given)
        out.append({list, id});
    return out;
}

QStringList numbered(const QString& stem, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << stem + QString::number(i);
    return out;
}

bool run(const Steps& steps, Firsts* firsts)
{
    RepeatedIdFinder finder;
    QHash<int, qint64> places;
    for (const Step& s : steps) {
        if (s.id == QLatin1String("-")) {
            finder.forget(s.list);
            places[s.list] = 0;
        } else if (!finder.add(s.list, places[s.list]++, s.id)) {
            return false;
        }
    }
    return finder.good() && finder.firstRepeats(firsts) && finder.good();
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TstRepeatedIds : public QObject
{
    Q_OBJECT

private slots:
    void firstRepeatOfEachList_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Firsts>("firsts");
        const QStringList many = numbered(QStringLiteral("doc-"), 20000);
        QTest::newRow("nothing given") << Steps() << Firsts();
        QTest::newRow("many ids, none twice") << ids(6, many) << Firsts();
        QTest::newRow("the last id again at the end") << ids(6, many + QStringList{many.last()}) << Firsts{{6, 20000}};
        QTest::newRow("the first id again at the end") << ids(6, many + QStringList{many.first()}) << Firsts{{6, 20000}};
        // Of several ids given again, the one given again first, not the one first given.
        QTest::newRow("the earlier repeat of two")
            << ids(6, many + QStringList{many.at(19000), many.at(3)}) << Firsts{{6, 20000}};
        QTest::newRow("one id three times") << ids(2, {"a", "b", "a", "c", "a"}) << Firsts{{2, 2}};
        QTest::newRow("each list on its own")
            << ids(1, {"x", "y"}) + ids(2, {"x", "y"}) + ids(3, {"z"}) + ids(2, {"q", "y"}) << Firsts{{2, 3}};
        QTest::newRow("a repeat forgotten with its list")
            << ids(4, {"a", "b", "a"}) + Steps{{4, "-"}} + ids(4, {"a", "b"}) << Firsts();
        QTest::newRow("a repeat after the list was forgotten")
            << ids(4, {"a", "b"}) + Steps{{4, "-"}} + ids(4, {"b", "c", "b"}) << Firsts{{4, 2}};
        QTest::newRow("forgetting one list keeps another's")
            << ids(4, {"a"}) + ids(5, {"a", "a"}) + Steps{{4, "-"}} << Firsts{{5, 1}};
    }
    void firstRepeatOfEachList()
    {
        QFETCH(Steps, steps);
        QFETCH(Firsts, firsts);
        Firsts found{{99, 99}}; // replaced, not added to
        QVERIFY(run(steps, &found));
        QCOMPARE(found, firsts);
    }

    // Many lists, ids drawn from a pool so that some come again, and lists forgotten now and then:
    // the finder names what a set of the ids seen, kept in memory, names.
    void agreesWithASetOfTheIds()
    {
        QRandomGenerator random(190);
        for (int round = 0; round < 6; ++round) {
            const int pool = 2000 + random.bounded(200000);
            Steps steps;
            Firsts expected;
            QHash<int, QSet<QString>> seen;
            QHash<int, qint64> places;
            for (int i = 0; i < 60000; ++i) {
                const int list = random.bounded(5);
                if (random.bounded(20000) == 0) {
                    steps.append({list, QStringLiteral("-")});
                    seen.remove(list);
                    expected.remove(list);
                    places[list] = 0;
                    continue;
                }
                const QString id = QStringLiteral("rec-%1").arg(random.bounded(pool));
                const qint64 place = places[list]++;
                if (seen[list].contains(id) && !expected.contains(list))
                    expected.insert(list, place);
                seen[list].insert(id);
                steps.append({list, id});
            }
            Firsts found;
            QVERIFY(run(steps, &found));
            QCOMPARE(found, expected);
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRepeatedIds)
#include "tst_repeatedids.moc"
