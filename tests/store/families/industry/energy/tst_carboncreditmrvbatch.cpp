// CarbonCreditMrvBatch (CRB-MRV): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/CarbonCreditMrvBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the rows for a batch billed by the tonne plus an audit fee, to be run by the inherited
// checks. Where a row names no other value, 2,500 t at 1,400 and a fee of 180,000 apply. The rows
// also cover the currency used when the tenant has none.
class TstCarbonCreditMrvBatch : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 2,500 × 1,400 = 3,500,000, plus 180,000 for the audit.
        QTest::newRow("carbon: 2,500 t at 1,400 and the audit")
            << "CRB-MRV" << JobValues{} << ""
            << "Cash" << 3680000.0
            << "Carbon MRV CRB-MRV-0001 (2026 Kenya Clean-Cookstove Vintage · Verra VCS · 2500 tCO2e · Serial "
               "REF-77)"
            << "CRB-MRV-0001 — Verified Carbon Offset Vintage & MRV Audit (2500 tCO2e)"
            << "Settled CRB-MRV-0001 (Savannah Holdings · REF-77 · KES 3680000)" << true << false;
        // Less than a tonne is billed as one. With the fee cleared the total is 1 × 1,400, while
        // the texts round 0.4 to 0 tCO2e.
        QTest::newRow("carbon: 0.4 t bill a tonne")
            << "CRB-MRV" << JobValues{{"verified_tonnes_co2e", 0.4}, {"mrv_audit_and_registry_fee", 0}} << ""
            << "Cash" << 1400.0 << " · 0 tCO2e · "
            << "(0 tCO2e)"
            << "KES 1400)" << true << false;
        // With the price at zero the fee carries the bill alone; the whole-number event text shows
        // it as 0.
        QTest::newRow("carbon: a fee of 0.02 alone")
            << "CRB-MRV" << JobValues{{"price_per_tonne_co2e", 0}, {"mrv_audit_and_registry_fee", 0.02}} << ""
            << "Cash" << 0.02 << "2500 tCO2e"
            << "(2500 tCO2e)"
            << "KES 0)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // Exactly 0.01 is still too little, against the 0.02 billed above.
        QTest::newRow("carbon: a fee of exactly 0.01")
            << "CRB-MRV" << JobValues{{"price_per_tonne_co2e", 0}, {"mrv_audit_and_registry_fee", 0.01}} << false;
        // The flag and the serial are separate conditions: each of these two rows fails one of
        // them.
        QTest::newRow("carbon: not verified")
            << "CRB-MRV" << JobValues{{"independent_mrv_and_serial_retired", false}} << true;
        QTest::newRow("carbon: a serial of blanks")
            << "CRB-MRV" << JobValues{{"verra_registry_serial_ref", " "}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The stored fraction survives reading; neither the one-tonne minimum nor the rounding of
        // the texts reaches it.
        QTest::newRow("carbon: 0.4 t as stored") << "CRB-MRV"
                                                 << "verified_tonnes_co2e" << QVariant(0.4) << QVariant(0.4);
        return true;
    }
    bool anEmptyCurrencyIsTheTenantsRows() override
    {
        // An empty base currency ends up as KES.
        QTest::newRow("carbon, no base currency") << "CRB-MRV"
                                                  << ""
                                                  << "KES";
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        // The document and the list fail with one and the same message.
        QTest::newRow("CRB-MRV: the document")
            << "CRB-MRV" << false << "Failed to issue carbon credit MRV settlement invoice.";
        QTest::newRow("CRB-MRV: the list")
            << "CRB-MRV" << true << "Failed to issue carbon credit MRV settlement invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCarbonCreditMrvBatch)
#include "tst_carboncreditmrvbatch.moc"
