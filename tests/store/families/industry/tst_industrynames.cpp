// Every name the industry families are called by is taken by address in the member's own rows (its
// <Record>Rows.h, compiled with the conformance tables): a missing or misspelt member, getter,
// operation, reader or writer fails to compile there, and an operation whose signature changed. Here,
// that every member's rows take its names, so a member added without them is seen.
#include "IndustryConformance.h"
#include "TestRegistry.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstIndustryNames : public QObject
{
    Q_OBJECT

private slots:
    void everyMemberTakesItsNames_data()
    {
        QTest::addColumn<int>("names");
        for (const MemberNames& m : memberNames())
            QTest::newRow(qPrintable(m.family)) << m.names;
    }
    void everyMemberTakesItsNames()
    {
        QFETCH(int, names);
        // Its reader and writer and the list it is read by, at the least.
        QVERIFY2(names >= 3, "the member's rows take none of its names, or too few");
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstIndustryNames)
#include "tst_industrynames.moc"
