// The glass bottle furnace register on the real inventory page and store: how it opens, the
// invoice its burst pressure issues, the refusals that change nothing and the mark of weak bottles.
#include "../GatedLotChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::gatelot;

class TstGlassBottleFurnace : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        gatelot::opensWithEvidenceUnsetColumns();
        QTest::newRow("GLS-BOT") << "GLS-BOT"
                                 << "Beverage / Brewery Bottler Client"
                                 << QStringList{"", "", "Pallets: 40 plts", kGateLotNotMeasured} << QStringList();
    }
    void opensWithEvidenceUnset() { gatelot::opensWithEvidenceUnsetCheck(); }

    void theCheckGivenInvoices_data()
    {
        gatelot::theCheckGivenInvoicesColumns();
        const QString glass = QStringLiteral(
            "Apex Hospital \u00B7 500ml Returnable Amber Beer Bottles \u00B7 40 Pallets \u00B7 Lehrs Annealed");
        QTest::newRow("GLS-BOT 21.4 bar")
            << "GLS-BOT"
            << "KEBS-GLS-BST-2026-518" << 21.4 << "Glass Lot Dispatched \u2014 GLS-BOT-0001"
            << QStringList{glass, "21.4 bar \u2713", "KES 2800000"};
        QTest::newRow("GLS-BOT at 18.0 bar")
            << "GLS-BOT"
            << "KEBS-GLS-BST-2026-518" << 18.0 << "Glass Lot Dispatched \u2014 GLS-BOT-0001"
            << QStringList{glass, "18.0 bar \u2713", "KES 2800000"};
    }
    void theCheckGivenInvoices() { gatelot::theCheckGivenInvoicesCheck(); }

    void aRefusalChangesNothing_data()
    {
        gatelot::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Apex Hospital");
        gateLotMeasuredRefusals("GLS-BOT", client);
    }
    void aRefusalChangesNothing() { gatelot::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        gatelot::marksStateWhatTheRecordHoldsColumns();
        gateLotStoredRows("GLS-BOT");
    }
    void marksStateWhatTheRecordHolds() { gatelot::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstGlassBottleFurnace)
#include "tst_glassbottlefurnace.moc"
