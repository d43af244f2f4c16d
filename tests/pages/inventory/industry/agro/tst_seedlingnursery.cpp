// The seedling nursery register on the real inventory page: how it opens, what its invoice
// stores, what it refuses with nothing changed, and the mark of a batch that did not pass.
#include "../MeasuredInvoiceChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::cnsd;

class TstSeedlingNursery : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void opensWithEvidenceUnset_data()
    {
        cnsd::opensWithEvidenceUnsetColumns();
        QTest::newRow("NRS-GRW") << "NRS-GRW" << QStringList{"Commercial Grower / Farm Name", "KEPHIS-PHYTO-2026-771"}
                                 << QStringList{"", "", "Trays: 200 trays"}
                                 << QStringList{"Disease-Free QC Passed \u2713", "Quarantined (Block)",
                                                "Quarantined (Block)"};
    }
    void opensWithEvidenceUnset() { cnsd::opensWithEvidenceUnsetCheck(); }

    void anInvoiceStoresWhatWasTyped_data()
    {
        cnsd::anInvoiceStoresWhatWasTypedColumns();
        const QString hass = QStringLiteral(" \u00B7 Hass Avocado Grafted & F1 Tomato Trays");
        QTest::newRow("NRS-GRW 200 trays certified")
            << "NRS-GRW" << QStringList{"Limuru Growers", " KEPHIS-PHYTO-2026-812 "} << QList<double>{kCnsdKeep} << 0
            << "Seedlings Cleared \u2014 NRS-GRW-0001"
            << QStringList{"Limuru Growers" + hass, "KEPHIS-PHYTO-2026-812 \u2713", "KES 70000", "\u2713 %1"}
            << "KEPHIS-PHYTO-2026-812 passed" << QStringList{"", " KEPHIS-PHYTO-2026-812 ", "Trays: 200 trays"};
        QTest::newRow("NRS-GRW one tray")
            << "NRS-GRW" << QStringList{"Limuru Growers", "KEPHIS-PHYTO-2026-813"} << QList<double>{1} << 0
            << "Seedlings Cleared \u2014 NRS-GRW-0001"
            << QStringList{"Limuru Growers" + hass, "KEPHIS-PHYTO-2026-813 \u2713", "KES 350", "\u2713 %1"}
            << "KEPHIS-PHYTO-2026-813 passed" << QStringList{"", "KEPHIS-PHYTO-2026-813", "Trays: 1 trays"};
    }
    void anInvoiceStoresWhatWasTyped() { cnsd::anInvoiceStoresWhatWasTypedCheck(); }

    void aRefusalChangesNothing_data()
    {
        cnsd::aRefusalChangesNothingColumns();
        const QString client = QStringLiteral("Harbour Client");
        const QString nursery = QStringLiteral("KEPHIS Phytosanitary Gate Blocked");
        QTest::newRow("NRS-GRW client alone")
            << "NRS-GRW" << QStringList{client} << QList<double>() << -1 << QStringList{nursery, kCnsdNurseryGate};
        QTest::newRow("NRS-GRW quarantined")
            << "NRS-GRW" << QStringList{client, "KEPHIS-PHYTO-2026-812"} << QList<double>() << 1
            << QStringList{nursery, kCnsdNurseryGate};
        QTest::newRow("NRS-GRW certificate of blanks")
            << "NRS-GRW" << QStringList{client, "   "} << QList<double>() << 0 << QStringList{nursery, kCnsdNurseryGate};
        QTest::newRow("NRS-GRW no client")
            << "NRS-GRW" << QStringList{"", "KEPHIS-PHYTO-2026-812"} << QList<double>() << 0
            << QStringList{nursery, "Enter commercial grower name and valid seedling tray count & price."};
    }
    void aRefusalChangesNothing() { cnsd::aRefusalChangesNothingCheck(); }

    void marksStateWhatTheRecordHolds_data()
    {
        cnsd::marksStateWhatTheRecordHoldsColumns();
        QTest::newRow("NRS-GRW certified, not passed") << "NRS-GRW" << 2 << "KEPHIS-PHYTO-2026-900 (not verified)";
    }
    void marksStateWhatTheRecordHolds() { cnsd::marksStateWhatTheRecordHoldsCheck(); }
};

ZUVENIKA_TEST_MAIN(TstSeedlingNursery)
#include "tst_seedlingnursery.moc"
