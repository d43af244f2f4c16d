// ApiaryHoneyExportBatch (APY-HNY): the checks of FitAndMeasuredJobCases.h on its own rows; and the
// export batches a list apart from the bottled honey batches.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies rows to the inherited checks and adds one test of its own about where export batches
// are stored. In the billing rows the last column but one is the gate flag, false only where
// moisture above the limit is meant to be billed.
class TstApiaryHoneyExportBatch : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 400 kg at 850 are 340,000, and the filtering and lab fee of 18,000 makes 358,000.
        QTest::newRow("honey: 400 kg and the lab fee")
            << "APY-HNY" << JobValues{} << ""
            << "Cash" << 358000.0
            << u8("Apiary Honey APY-HNY-0001 (Baringo Acacia Raw Honey · 25kg Food-Grade Drums · 400.0kg · 17.6% H2O · "
                  "REF-77)")
            << u8("APY-HNY-0001 — Raw Honey Extraction & KEBS Lab Batch (400.0 kg)")
            << u8("Dispatched APY-HNY-0001 (Savannah Holdings · 17.6% H2O · KES 358000)") << true << false;
        // Half a kilogram is billed as one, 850 plus 18,000, while the texts keep the real 0.5.
        QTest::newRow("honey: 0.5 kg bill one and show 0.5")
            << "APY-HNY" << JobValues{{"net_kilograms_packed", 0.5}} << ""
            << "Cash" << 18850.0 << u8(" · 0.5kg · 17.6% H2O · REF-77)") << "(0.5 kg)"
            << "KES 18850)" << true << false;
        // The limit itself is allowed; blocking starts above 20.0.
        QTest::newRow("honey: a moisture of 20.0 passes")
            << "APY-HNY" << JobValues{{"moisture_percent", 20}} << ""
            << "Cash" << 358000.0 << u8(" · 20.0% H2O · REF-77)") << "(400.0 kg)" << u8(" · 20.0% H2O · KES 358000)")
            << true << false;
        QTest::newRow("honey: gate off, 25.0 % billed and shown")
            << "APY-HNY" << JobValues{{"moisture_percent", 25}} << ""
            << "Cash" << 358000.0 << u8(" · 25.0% H2O · REF-77)") << "(400.0 kg)" << u8(" · 25.0% H2O · KES 358000)")
            << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("honey: 20.1 % moisture") << "APY-HNY" << JobValues{{"moisture_percent", 20.1}} << true;
        // The gate judges the exact reading and not the printed one, so 20.04 is refused although
        // one decimal shows it as 20.0.
        QTest::newRow("honey: 20.04 % shows 20.0 and blocks")
            << "APY-HNY" << JobValues{{"moisture_percent", 20.04}} << true;
        QTest::newRow("honey: a certificate of blanks")
            << "APY-HNY" << JobValues{{"antibiotic_free_kebs_cert_ref", "   "}} << true;
        // The flag is false because the refusal comes from having nothing to bill, unlike the
        // moisture and certificate rows above.
        QTest::newRow("honey: no price and no lab fee")
            << "APY-HNY" << JobValues{{"price_per_kilogram", 0}, {"filtering_and_kebs_lab_fee", 0}} << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The invalid QVariant stands for a missing value, which the reader fills with 17.6.
        QTest::newRow("honey: no moisture reads 17.6") << "APY-HNY"
                                                       << "moisture_percent" << QVariant() << QVariant(17.6);
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        QTest::newRow("honey") << "APY-HNY"
                               << "documents"
                               << "Failed to issue apiary honey batch invoice.";
        // A failure of the audit log undoes the whole save just as a failed document does, but
        // with a message of its own.
        QTest::newRow("APY-HNY: the audit event") << "APY-HNY"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }

private slots:
    // The export batches keep their own list: billing one leaves the bottled honey batches and
    // their key untouched, and the export getter reads only its key.
    void theExportBatchesAreNotTheBottledBatches()
    {
        // The names cross over here: export batches live under apiary_honey_extraction_batches_,
        // while the record called ApiaryHoneyExtractionBatch is the bottled one, stored under
        // apiary_honey_batches_. Check the key, not the type name, before changing either.
        ApiaryHoneyExportBatch batch = checkedRecord(industry::kHoneyExportPolicy, {});
        QString error;
        QVERIFY2(faceOf<AgroVault>(t->whole()).verifyMoistureAndInvoiceHoney("", batch, true, nullptr, &error),
                 qPrintable(error));
        QVERIFY(!db().getSecret("apiary_honey_extraction_batches_t1").isEmpty());
        QVERIFY(db().getSecret("apiary_honey_batches_t1").isEmpty());
        QVERIFY(faceOf<AgroVault>(t->whole()).getApiaryHoneyBatches("").empty());
        QCOMPARE(faceOf<AgroVault>(t->whole()).getApiaryHoneyExtractionBatches("").size(), std::size_t(1));
        // Compares addresses, so each key must resolve to that very registry entry and not to one
        // that merely looks alike.
        QCOMPARE(FamilyRegistry::familyOfKey("apiary_honey_extraction_batches_t1"),
                 &FamilyRegistry::apiaryHoneyExportBatches);
        QCOMPARE(FamilyRegistry::familyOfKey("apiary_honey_batches_t1"), &FamilyRegistry::apiaryHoneyBatches);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstApiaryHoneyExportBatch)
#include "tst_apiaryhoneyexportbatch.moc"
