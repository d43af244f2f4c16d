// The fortified flour mill register on the real inventory page and store: how it opens, the invoice
// an assayed batch issues, the refusals that change nothing and the marks of batches not sealed.
#include "../PlantQcChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::plantqc;

class TstFortifiedFlourMill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        plantqc::opensWithEvidenceUnsetColumns();
        QTest::newRow("FRT-FLR") << int(PlantQc::Flour) << "Wholesale Chain / Supermarket Flour Buyer"
                                 << QStringList{"Tonnage: 25.00 MT"}
                                 << QStringList{"Vitamin-A/Iron Assay OK \u2713", "Under-Fortified (Block)",
                                                "Under-Fortified (Block)", "2"};
    }
    void opensWithEvidenceUnset() { plantqc::opensWithEvidenceUnsetCheck(); }

    void aDispatchInvoicesTheBatch_data()
    {
        plantqc::aDispatchInvoicesTheBatchColumns();
        const int flour = int(PlantQc::Flour);
        QTest::newRow("FRT-FLR 25 MT assayed")
            << flour << "KEBS-FRT-VITA-2026-339" << -1.0 << 1.0 << false
            << QStringList{"Savannah Holdings \u00B7 Grade-1 Fortified Wheat Flour \u00B7 24kg Bales \u00B7 Vitamin-A/Iron",
                           "KEBS-FRT-VITA-2026-339 \u2713", "KES 2100000"}
            << 2100000.0;
        QTest::newRow("FRT-FLR 1.5 MT billed as it stands")
            << flour << "KEBS-FRT-VITA-2026-339" << 1.5 << 1.0 << false
            << QStringList{"Savannah Holdings \u00B7 Grade-1 Fortified Wheat Flour \u00B7 24kg Bales \u00B7 Vitamin-A/Iron",
                           "KEBS-FRT-VITA-2026-339 \u2713", "KES 173000"}
            << 173000.0;
    }
    void aDispatchInvoicesTheBatch() { plantqc::aDispatchInvoicesTheBatchCheck(); }

    void aRefusalChangesNothing_data()
    {
        plantqc::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Savannah Holdings");
        plantQcRefusalRows(PlantQc::Flour, client);
        plantQcPast("FRT-FLR under-fortified", PlantQc::Flour, 0, client);
    }
    void aRefusalChangesNothing() { plantqc::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        plantqc::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("FRT-FLR seal without the assay flag")
            << int(PlantQc::Flour) << QVariantMap{{"kebs_fortification_lot_ref", "KEBS-OLD"}}
            << QStringList{"KEBS-OLD (not verified)", "\u2014"};
        QTest::newRow("FRT-FLR assayed and sealed")
            << int(PlantQc::Flour)
            << QVariantMap{{"kebs_fortification_lot_ref", "KEBS-OLD"}, {"vitamin_a_and_iron_assay_passed", true},
                           {"invoice_doc_number", "INV-000078"}}
            << QStringList{"KEBS-OLD \u2713", "\u2713 INV-000078"};
    }
    void marksStateWhatTheRecordHolds() { plantqc::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstFortifiedFlourMill)
#include "tst_fortifiedflourmill.moc"
