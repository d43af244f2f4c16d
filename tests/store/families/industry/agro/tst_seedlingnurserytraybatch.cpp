// SeedlingNurseryTrayBatch (NRS-GRW): the checks of InvoicedJobCases.h on its own rows.
#include "../InvoicedJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds the shared invoiced-job checks with rows for the NRS-GRW job. Each override adds the rows
// of one check and returns true, while the columns and the test bodies are in the base class.
// JobValues lists only what differs from a valid default job.
class TstSeedlingNurseryTrayBatch : public InvoicedJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // Total, quantity and unit price: 200 × 350 = 70,000.
        QTest::newRow("seedlings: 200 trays at 350")
            << "NRS-GRW" << JobValues{} << 70000.0 << 200.0 << 350.0
            << QString::fromUtf8("Nursery Seedling Dispatch NRS-GRW-0001 (Hass Avocado Grafted & F1 Tomato Trays · "
                                 "200 trays · KEPHIS REF-77)")
            << QString::fromUtf8("NRS-GRW-0001 — Certified Disease-Free Seedling Trays (200 trays)")
            << QString::fromUtf8("Cleared NRS-GRW-0001 (Savannah Holdings · 200 trays · KES 70000)");
        // At least one tray is billed, 1 × 350 = 350, while the texts go on showing the 0 trays
        // recorded.
        QTest::newRow("seedlings: none bills one")
            << "NRS-GRW" << JobValues{{"trays_propagated_count", 0}} << 350.0 << 1.0 << 350.0 << "0 trays"
            << "(0 trays)"
            << "0 trays · KES 350)";
        return true;
    }
    // The last value is true where the quality check or the certificate stops the job, and false
    // for the price that leaves nothing to bill.
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("seedlings: quarantined") << "NRS-GRW" << JobValues{{"disease_free_qc_passed", false}} << true;
        QTest::newRow("seedlings: no certificate") << "NRS-GRW" << JobValues{{"kephis_phyto_cert_ref", ""}} << true;
        QTest::newRow("seedlings: a price of 0") << "NRS-GRW" << JobValues{{"price_per_tray", 0}} << false;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("seedlings") << "NRS-GRW" << 70000.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // A stored negative count is raised to 1 when it is read.
        QTest::newRow("seedlings: -2 reads 1") << "NRS-GRW"
                                               << "trays_propagated_count" << QVariant(-2) << 1.0;
        return true;
    }
    bool aFailedInvoiceKeepsNothingRows() override
    {
        QTest::newRow("seedlings") << "NRS-GRW"
                                   << "Failed to issue seedling nursery invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSeedlingNurseryTrayBatch)
#include "tst_seedlingnurserytraybatch.moc"
