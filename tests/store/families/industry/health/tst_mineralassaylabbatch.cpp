// MineralAssayLabBatch (ASY-LAB): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/MineralAssayLabBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the mineral assay rows for the shared sign-off-and-rate checks: bills, refusals, a
// stored count, the order of the written keys and failed writes. The overrides hold data only, and
// their cells must match columns declared before the call. Billing is a fee per sample plus a
// certificate fee charged once, and the three worked rows pull these two parts apart.
class TstMineralAssayLabBatch : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // Twelve samples at 8,500 make 102,000, and the certificate adds 25,000, giving 127,000.
        QTest::newRow("assay: twelve samples and the certificate")
            << "ASY-LAB" << JobValues{} << ""
            << "Cash" << 127000.0
            << u8("Mineral Assay ASY-LAB-0001 (Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au · 12 samples · Assayer "
                  "REF-77)")
            << u8("ASY-LAB-0001 — Fire-Assay & Bullion Purity Certificate (12 samples)")
            << u8("Certified ASY-LAB-0001 (Savannah Holdings · REF-77 · KES 127000)") << true << true;
        // No samples are billed as one: 8,500 + 25,000 = 33,500. The texts still say 0 samples.
        QTest::newRow("assay: no samples bill one and show 0")
            << "ASY-LAB" << JobValues{{"samples_assayed", 0}} << ""
            << "Cash" << 33500.0
            << u8("Mineral Assay ASY-LAB-0001 (Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au · 0 samples · Assayer "
                  "REF-77)")
            << u8("ASY-LAB-0001 — Fire-Assay & Bullion Purity Certificate (0 samples)")
            << u8("Certified ASY-LAB-0001 (Savannah Holdings · REF-77 · KES 33500)") << true << true;
        // A negative sample fee counts as 0 and is not set off against the certificate: 12 x
        // -8,500 would take 102,000 away, but the bill stays at 25,000.
        QTest::newRow("assay: a negative sample fee bills the certificate alone")
            << "ASY-LAB" << JobValues{{"fee_per_sample", -8500}} << ""
            << "Cash" << 25000.0
            << u8("Mineral Assay ASY-LAB-0001 (Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au · 12 samples · Assayer "
                  "REF-77)")
            << u8("ASY-LAB-0001 — Fire-Assay & Bullion Purity Certificate (12 samples)")
            << u8("Certified ASY-LAB-0001 (Savannah Holdings · REF-77 · KES 25000)") << true << true;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The seal and the sign-off are separate conditions, so a valid sign-off does not make up
        // for a broken seal, nor an intact seal for a sign-off of blanks.
        QTest::newRow("assay: the seal broken, the sign-off given")
            << "ASY-LAB" << JobValues{{"chain_of_custody_seal_intact", false}} << true;
        QTest::newRow("assay: intact, a sign-off of blanks")
            << "ASY-LAB" << JobValues{{"chief_assayer_sign_off_ref", "  "}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The stored 0 is read back unchanged; the raise to one sample belongs to billing.
        QTest::newRow("assay: 0 samples") << "ASY-LAB"
                                          << "samples_assayed" << QVariant(0) << QVariant(0.0);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The list fixes the order of six keys. The keys for the batch number, the client and the
        // invoice number follow in cells of their own, so a renamed key must be changed in the
        // right place.
        QTest::newRow("assay") << "ASY-LAB" << QStringList{"mineral_and_method_spec",
                                                           "samples_assayed",
                                                           "fee_per_sample",
                                                           "bullion_cert_and_seal_fee",
                                                           "chain_of_custody_seal_intact",
                                                           "chief_assayer_sign_off_ref"}
                               << "assay_batch_number"
                               << "miner_or_bullion_client"
                               << "invoice_doc_number";
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        QTest::newRow("assay") << "ASY-LAB" << false << "Failed to issue mineral assay lab invoice.";
        // This row carries an empty message, unlike the one above, which names the invoice
        // failure.
        QTest::newRow("ASY-LAB: the list") << "ASY-LAB" << true << QString();
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstMineralAssayLabBatch)
#include "tst_mineralassaylabbatch.moc"
