// Stored codes as the words a person reads: account sub-types and record states turn into words;
// names, words and anything else stay as they are.
#include "TestRegistry.h"

#include "core/CodeWords.h"

#include <QTest>

using namespace zuvenika;

// Runs each code through both CodeWords::of, which gives the text to show, and
// CodeWords::isStateCode, which tells whether the code is a record state. The two are checked
// apart because a sub-type such as "MobileMoney" is reworded without being a state.
class TstCodeWords : public QObject
{
    Q_OBJECT

private slots:
    void codesReadAsWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("state");
        QTest::newRow("a sub-type") << "MobileMoney" << "Mobile Money" << false;
        QTest::newRow("small words stay small") << "CostOfGoodsSold" << "Cost of Goods Sold" << false;
        // A run of capitals stays whole and the split falls before its last one, which starts the
        // next word: VAT, then Return.
        QTest::newRow("capitals before a word") << "VATReturn" << "VAT Return" << false;
        QTest::newRow("a state") << "in_bay" << "In bay" << true;
        QTest::newRow("a longer state") << "fresh_on_shelf" << "Fresh on shelf" << true;
        QTest::newRow("a state with a number") << "stage_2_cure" << "Stage 2 cure" << true;
        QTest::newRow("a word") << "Cash" << "Cash" << false;
        QTest::newRow("a lower-case word") << "active" << "active" << false;
        QTest::newRow("an abbreviation") << "VAT" << "VAT" << false;
        QTest::newRow("a brand") << "iPhone" << "iPhone" << false;
        QTest::newRow("a name") << "Wanjiru Kamau" << "Wanjiru Kamau" << false;
        // Shaped like a state code but in capitals, so its underscore stays; in the next row the
        // underscore joins no two words.
        QTest::newRow("a plate") << "KDA_482P" << "KDA_482P" << false;
        QTest::newRow("an underscore at an end") << "_draft" << "_draft" << false;
        QTest::newRow("nothing") << "" << "" << false;
    }
    void codesReadAsWords()
    {
        QFETCH(QString, code);
        QFETCH(QString, words);
        QFETCH(bool, state);
        QCOMPARE(CodeWords::of(code), words);
        QCOMPARE(CodeWords::isStateCode(code), state);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCodeWords)
#include "tst_codewords.moc"
