// The flower export register on the real inventory page: what a pack batch stores and shows, what
// is refused with nothing changed, and how the form opens.
#include "../StockedBatchChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cfch;

class TstFloricultureExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void aRecordIsStoredAndShown_data()
    {
        cfch::aRecordIsStoredAndShownColumns();
        const QString consignee = QStringLiteral("Nairobi Flower Auction \u00B7 Consignee 12");
        QTest::newRow("FLR-EXP 10,000 less 400")
            << int(Flowers) << QString() << QList<double>{38} << QList<int>{10000, 400}
            << QStringList{"Export Packed \u2014 FLR-EXP-0001", "Invoice {doc}"}
            << QStringList{"FLR-EXP-0001", consignee + " \u00B7 Red Naomi Roses \u00B7 60cm", "9600 stems (48 boxes)",
                           "KES 364,800", "\u2713 {doc}"}
            << consignee << false;
        QTest::newRow("FLR-EXP a part box")
            << int(Flowers) << QString() << QList<double>{40} << QList<int>{1000, 1}
            << QStringList{"Export Packed \u2014 FLR-EXP-0001", "Invoice {doc}"}
            << QStringList{"FLR-EXP-0001", consignee + " \u00B7 Red Naomi Roses \u00B7 60cm", "999 stems (4 boxes)",
                           "KES 39,960", "\u2713 {doc}"}
            << consignee << false;
    }
    void aRecordIsStoredAndShown() { cfch::aRecordIsStoredAndShownCheck(); }

    void aRefusalChangesNothing_data()
    {
        cfch::aRefusalChangesNothingColumns();
        QTest::newRow("FLR-EXP no consignee")
            << int(Flowers) << "" << QList<double>{38} << QList<int>{10000, 400}
            << QStringList{"Packhouse Blocked", "Enter buyer/auction consignee, gross stems, valid defect count "
                                                "(< gross), stems/box, and FOB price."};
        QTest::newRow("FLR-EXP every stem rejected")
            << int(Flowers) << QString() << QList<double>{38} << QList<int>{500, 500}
            << QStringList{"Packhouse Blocked", "Enter buyer/auction consignee, gross stems, valid defect count "
                                                "(< gross), stems/box, and FOB price."};
    }
    void aRefusalChangesNothing() { cfch::aRefusalChangesNothingCheck(); }

    void theFormOpensAsTheShopNeedsIt_data()
    {
        cfch::theFormOpensAsTheShopNeedsItColumns();
        QTest::newRow("FLR-EXP") << int(Flowers)
                                 << QStringList{"Nairobi Flower Auction \u00B7 Consignee 12",
                                                "Red Naomi Roses \u00B7 60cm", "Stems: 10000 stems",
                                                "Rejected Stems: 400 reject", "FOB: 38.00"};
    }
    void theFormOpensAsTheShopNeedsIt() { cfch::theFormOpensAsTheShopNeedsItCheck(); }
};

ZUVENIKA_TEST_MAIN(TstFloricultureExport)
#include "tst_floricultureexport.moc"
