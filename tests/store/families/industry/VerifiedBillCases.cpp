#include "VerifiedBillCases.h"

#include <QTest>

namespace zuvenika::test {

void VerifiedBillCases::init()
{
    t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 4, 7), QTime(10, 0), Qt::UTC));
    QVERIFY(t->openAs("t1"));
}

void VerifiedBillCases::cleanup()
{
    t.reset();
}

void VerifiedBillCases::theWorkedExamplesBill_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<SharedValues>("values");
    QTest::addColumn<QString>("method"); // passed to a receipt's operation
    QTest::addColumn<QString>("paidBy"); // on the document
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("notes");   // found in the notes
    QTest::addColumn<QString>("line");    // found in the line's name
    QTest::addColumn<QString>("summary"); // found in the audit summary
    workedRows();
}

void VerifiedBillCases::refusalsStoreNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<SharedValues>("values");
    QTest::addColumn<bool>("byGate"); // else by the first check
    refusalRows();
}

void VerifiedBillCases::theReadersRaiseTheirCounts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored"); // invalid: the key left out
    QTest::addColumn<double>("read");
    if (!readerRows())
        QSKIP("the family's readers keep what is stored");
}

void VerifiedBillCases::aFailedDocumentKeepsNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("failure");
    failureRows();
}

} // namespace zuvenika::test

#include "moc_VerifiedBillCases.cpp"
