// The pharma GMP contract register on the real inventory page and store: how it opens, the invoice
// its signed release issues, the refusals that change nothing and the mark of an unsigned batch.
#include "../GatedLotChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::gatelot;

class TstPharmaGmpContract : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        gatelot::opensWithEvidenceUnsetColumns();
        QTest::newRow("PHR-GMP") << "PHR-GMP"
                                 << "Pharma Distributor / Hospital Supply Client"
                                 << QStringList{"", "", "Packs: 50000 packs", "Quarantined (Block)"}
                                 << QStringList{"Stability & QP Signed \u2713", "Quarantined (Block)"};
    }
    void opensWithEvidenceUnset() { gatelot::opensWithEvidenceUnsetCheck(); }

    void theCheckGivenInvoices_data()
    {
        gatelot::theCheckGivenInvoicesColumns();
        const QString p = QStringLiteral("PHR-GMP");
        QTest::newRow("PHR-GMP signed")
            << p << " PPB-GMP-QP-2026-991 " << kGateLotKeep << "GMP Batch Released \u2014 PHR-GMP-0001"
            << QStringList{"Apex Hospital \u00B7 Amoxicillin 500mg Blister Packs \u00B7 GMP Lot 26A \u00B7 50k Packs",
                           "PPB-GMP-QP-2026-991 \u2713", "KES 3400000"};
    }
    void theCheckGivenInvoices() { gatelot::theCheckGivenInvoicesCheck(); }

    void aRefusalChangesNothing_data()
    {
        gatelot::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Apex Hospital");
        const QString pharma = QStringLiteral("PPB GMP Qualified-Person Gate Blocked");
        QTest::newRow("PHR-GMP client alone")
            << "PHR-GMP" << client << QString() << kGateLotKeep << -1 << QStringList{pharma, kGateLotPharmaGate};
        QTest::newRow("PHR-GMP quarantined") << "PHR-GMP" << client << "PPB-GMP-QP-2026-991" << kGateLotKeep << 1
                                             << QStringList{pharma, kGateLotPharmaGate};
        QTest::newRow("PHR-GMP signed without a reference")
            << "PHR-GMP" << client << "" << kGateLotKeep << 0 << QStringList{pharma, kGateLotPharmaGate};
        QTest::newRow("PHR-GMP no client")
            << "PHR-GMP"
            << ""
            << "PPB-GMP-QP-2026-991" << kGateLotKeep << 0
            << QStringList{pharma, "Enter pharma distributor/hospital and valid GMP contract batch rate."};
    }
    void aRefusalChangesNothing() { gatelot::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        gatelot::marksStateWhatTheRecordHoldsColumns();
        gateLotStoredRows("PHR-GMP");
    }
    void marksStateWhatTheRecordHolds() { gatelot::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstPharmaGmpContract)
#include "tst_pharmagmpcontract.moc"
