// A state's stored code in the words a shop reads, and any other text left as it is.
#include "TestRegistry.h"
#include "ui/StatusWords.h"

#include <QTest>

using namespace zuvenika;

// Feeds sample texts through StatusWords::of row by row: a lower-case code gets spaces for
// underscores and one leading capital, and other texts come back unchanged.
class TstStatusWords : public QObject
{
    Q_OBJECT

private slots:
    void inWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("joined") << "ready_on_rack" << "Ready on rack";
        QTest::newRow("joined, three words") << "in_transit_sealed" << "In transit sealed";
        QTest::newRow("one word") << "completed" << "Completed";
        // Lower-case letters alone don't make a code: the space marks this as typed text, so it
        // keeps its small first letter, while "completed" above gains a capital.
        QTest::newRow("typed words") << "lost ticket" << "lost ticket";
        QTest::newRow("already words") << "In Bay" << "In Bay";
        QTest::newRow("a mark and words") << "\u2713 Collected" << "\u2713 Collected";
        QTest::newRow("a reference") << "RCP-202612-0041" << "RCP-202612-0041";
        QTest::newRow("empty") << "" << "";
    }
    void inWords()
    {
        QFETCH(QString, code);
        QFETCH(QString, words);
        QCOMPARE(StatusWords::of(code), words);
    }
};

ZUVENIKA_TEST_MAIN(TstStatusWords)
#include "tst_statuswords.moc"
