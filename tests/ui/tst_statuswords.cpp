// A state's stored code in the words a shop reads, and a text already in words left as it is.
#include "TestRegistry.h"
#include "ui/StatusWords.h"

#include <QTest>

using namespace zuvenika;

class TstStatusWords : public QObject
{
    Q_OBJECT

private slots:
    void inWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("joined, a small word inside") << "ready_on_rack" << "Ready on Rack";
        QTest::newRow("joined") << "in_transit_sealed" << "In Transit Sealed";
        QTest::newRow("a small word first") << "on_hold" << "On Hold";
        QTest::newRow("one word") << "completed" << "Completed";
        QTest::newRow("spaced") << "lost ticket penalty" << "Lost Ticket Penalty";
        QTest::newRow("already words") << "In Bay" << "In Bay";
        QTest::newRow("a mark and words") << "\u2713 Collected" << "\u2713 Collected";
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
