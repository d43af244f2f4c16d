// The sale screen's desk "Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order
// (ICD-CNT)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../FinishedRowDeskCases.h.
#include "../FinishedRowDeskCases.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::finished_row_cases {

class TstContainerDepotDemurrage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRegisterReckonsFromTheStoredRecord_data()
    {
        finished_row_cases::theRegisterReckonsFromTheStoredRecord_columns();
        QTest::newRow("depot, reefer fee for every yard day")
            << "ICD-CNT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeGateOut(db, t, 9, 4, 500); }}
            << QStringList{"5d (9d total)", "KES 59,000", "\u2713 KRA-RO-1 / <doc>"} << "";
        QTest::newRow("depot, free days beyond the stay")
            << "ICD-CNT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeGateOut(db, t, 3, 30, 0); }}
            << QStringList{"0d (3d total)", "KES 12,000", "\u2713 KRA-RO-1 / <doc>"} << "";
        QTest::newRow("depot, negative free days")
            << "ICD-CNT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeGateOut(db, t, 9, -2, 0); }}
            << QStringList{"9d (9d total)", "KES 88,500", "\u2713 KRA-RO-1 / <doc>"} << "";
    }
    void theRegisterReckonsFromTheStoredRecord() { finished_row_cases::theRegisterReckonsFromTheStoredRecord(); }

    void theFormsWorkedValuesAreStored_data()
    {
        finished_row_cases::theFormsWorkedValuesAreStored_columns();
        const double keep = std::nan("");
        QTest::newRow("depot, 9 yard days with 4 free")
            << "ICD-CNT" << QStringList{"Siginon Freight ", QString(), "KRA-RO-2026-5511"} << QList<double>{}
            << QStringList{"Container Gated Out \u2014 ICD-CNT-0001", "Receipt <doc>"}
            << "Siginon Freight \u00B7 MSCU-482910-4 \u00B7 40ft HC"
            << QStringList{"5d (9d total)", "KES 54,500", "\u2713 KRA-RO-2026-5511 / <doc>"}
            << QStringList{"", "MSCU-482910-4 \u00B7 40ft HC", "KRA-RO-2026-5511"};
        QTest::newRow("depot, 30 free days")
            << "ICD-CNT" << QStringList{"Siginon Freight", QString(), "KRA-RO-2026-5511"} << QList<double>{keep, 30}
            << QStringList{"Container Gated Out \u2014 ICD-CNT-0001", "Receipt <doc>"}
            << "Siginon Freight \u00B7 MSCU-482910-4 \u00B7 40ft HC"
            << QStringList{"0d (9d total)", "KES 12,000", "\u2713 KRA-RO-2026-5511 / <doc>"}
            << QStringList{"", "MSCU-482910-4 \u00B7 40ft HC", "KRA-RO-2026-5511"};
    }
    void theFormsWorkedValuesAreStored() { finished_row_cases::theFormsWorkedValuesAreStored(); }

    void aRefusalChangesNothing_data()
    {
        finished_row_cases::aRefusalChangesNothing_columns();
        QTest::newRow("depot, the release order left empty")
            << "ICD-CNT" << QStringList{"Siginon Freight"}
            << QStringList{"ICD Gate-Out Blocked", "ICD Gate-Out Blocked: Valid Customs Release Order / DO reference "
                                                   "is mandatory before container lift-off."};
        QTest::newRow("depot, no consignee")
            << "ICD-CNT" << QStringList{"", QString(), "KRA-RO-2026-5511"}
            << QStringList{"ICD Gate-Out Blocked", "Enter consignee/agent, container #, and valid depot tariff."};
    }
    void aRefusalChangesNothing() { finished_row_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::finished_row_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::finished_row_cases::TstContainerDepotDemurrage)
#include "tst_containerdepotdemurrage.moc"
