// The borehole drilling register on the real inventory page and store: how it opens, the invoice
// a verified project issues, the refusals that change nothing and the marks of projects not verified.
#include "../PlantQcChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::plantqc;

// Supplies the borehole rows for the plant checks shared through PlantQcChecks.h. Each test is a
// pair: the data function declares the shared columns and adds the rows, and the test of the same
// name hands over to the shared check. The rows follow a project from a form without evidence,
// through an invoiced handover and the refusals, to records whose permit was never verified.
class TstBoreholeProjects : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        plantqc::opensWithEvidenceUnsetColumns();
        // The kind of plant travels as an int, since the rows stream plain column types.
        QTest::newRow("WTR-DRL") << int(PlantQc::Borehole) << "Estate / Commercial Farm Borehole Client"
                                 << QStringList{"Depth: 220.00 m"}
                                 << QStringList{"WRA Permit & Yield Log OK \u2713", "Missing Permit (Block)",
                                                "Missing Permit (Block)", "2"};
    }
    void opensWithEvidenceUnset() { plantqc::opensWithEvidenceUnsetCheck(); }

    void aDispatchInvoicesTheBatch_data()
    {
        plantqc::aDispatchInvoicesTheBatchColumns();
        const int bore = int(PlantQc::Borehole);
        // The amount is given twice, as the text shown in the row and as the number 1,900,000, so
        // display and figure are both pinned.
        QTest::newRow("WTR-DRL 220 m verified")
            << bore << "WRA-DRL-NRB-2026-448" << -1.0 << 1.0 << false
            << QStringList{"Savannah Holdings \u00B7 220m Drilled \u00B7 Steel Casing \u00B7 12 m\u00B3/hr 24hr Yield",
                           "WRA-DRL-NRB-2026-448 \u2713", "KES 1900000"}
            << 1900000.0;
    }
    void aDispatchInvoicesTheBatch() { plantqc::aDispatchInvoicesTheBatchCheck(); }

    void aRefusalChangesNothing_data()
    {
        plantqc::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Savannah Holdings");
        plantQcRefusalRows(PlantQc::Borehole, client);
        plantQcPast("WTR-DRL missing permit", PlantQc::Borehole, 0, client);
    }
    void aRefusalChangesNothing() { plantqc::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        plantqc::marksStateWhatTheRecordHoldsColumns();
        // The record has a permit number but no verification flag at all. The number alone must
        // not earn the tick, and the invoice mark stays a dash.
        QTest::newRow("WTR-DRL permit typed, never verified")
            << int(PlantQc::Borehole) << QVariantMap{{"wra_permit_number", "WRA-OLD-9"}}
            << QStringList{"WRA-OLD-9 (not verified)", "\u2014"};
        // Here the flag is the text "true", not a boolean. A loose conversion would read it as
        // verified; the row expects the same marks as with no flag.
        QTest::newRow("WTR-DRL flag not a boolean")
            << int(PlantQc::Borehole)
            << QVariantMap{{"wra_permit_number", "WRA-OLD-9"}, {"wra_permit_and_yield_log_verified", "true"}}
            << QStringList{"WRA-OLD-9 (not verified)", "\u2014"};
    }
    void marksStateWhatTheRecordHolds() { plantqc::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstBoreholeProjects)
#include "tst_boreholeprojects.moc"
