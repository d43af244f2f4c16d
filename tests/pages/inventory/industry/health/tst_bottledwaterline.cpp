// The bottled water filling line register on the real inventory page and store: how it opens, the
// invoice a dispatch issues, the refusals that change nothing and the marks of batches that did not pass.
#include "../PlantQcChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::plantqc;

class TstBottledWaterLine : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        plantqc::opensWithEvidenceUnsetColumns();
        const QString unset = QStringLiteral("\u2014 not measured \u2014");
        QTest::newRow("BTL-WTR") << int(PlantQc::Water) << "Beverage Distributor / Retail Chain Client"
                                 << QStringList{"Cases: 500 cases", unset} << QStringList();
    }
    void opensWithEvidenceUnset() { plantqc::opensWithEvidenceUnsetCheck(); }

    void aDispatchInvoicesTheBatch_data()
    {
        plantqc::aDispatchInvoicesTheBatchColumns();
        const int water = int(PlantQc::Water);
        const QString water500 = QStringLiteral("Savannah Holdings \u00B7 500mL Still Spring Water \u00B7 24-Pack Shrink Cases");
        QTest::newRow("BTL-WTR 500 cases at 0 CFU")
            << water << "KEBS-SM-WTR-2026-8812" << -1.0 << 0.0 << false
            << QStringList{water500, "0 CFU \u2713", "KES 175000"} << 175000.0;
        QTest::newRow("BTL-WTR numbered apart from the micro-plant")
            << water << "KEBS-SM-WTR-2026-8812" << -1.0 << 0.0 << true
            << QStringList{water500, "0 CFU \u2713", "KES 175000"} << 175000.0;
        QTest::newRow("BTL-WTR 10 cases, reference trimmed")
            << water << "  KEBS-SM-WTR-2026-9001 " << 10.0 << 0.0 << false
            << QStringList{water500, "0 CFU \u2713", "KES 18200"} << 18200.0;
    }
    void aDispatchInvoicesTheBatch() { plantqc::aDispatchInvoicesTheBatchCheck(); }

    void aRefusalChangesNothing_data()
    {
        plantqc::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Savannah Holdings");
        plantQcRefusalRows(PlantQc::Water, client);
        plantQcPast("BTL-WTR 0.01 CFU", PlantQc::Water, 0.01, client);
    }
    void aRefusalChangesNothing() { plantqc::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        plantqc::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("BTL-WTR 3 CFU")
            << int(PlantQc::Water)
            << QVariantMap{{"coliform_cfu_per_100ml", 3}, {"kebs_batch_lab_cert_ref", "KEBS-OLD-1"},
                           {"invoice_doc_number", "INV-000077"}}
            << QStringList{"3 CFU (not verified)", "\u2713 INV-000077"};
        QTest::newRow("BTL-WTR 0 CFU without a certificate")
            << int(PlantQc::Water) << QVariantMap{{"coliform_cfu_per_100ml", 0}}
            << QStringList{"0 CFU (not verified)", "\u2014"};
    }
    void marksStateWhatTheRecordHolds() { plantqc::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstBottledWaterLine)
#include "tst_bottledwaterline.moc"
