// HvTransformerServiceJob (TRF-HVT): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/HvTransformerServiceJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Gives the base class the transformer rows. Two rules run through them: oil is billed from a
// minimum of 50 litres, and the breakdown voltage must reach 60 kV unless the switch is off.
// Values are judged and billed as entered and rounded only for the texts, so several rows pair a
// figure with the different figure that is shown. As in any QtTest table, values must keep the
// base's column order and types.
class TstHvTransformerServiceJob : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // The defaults give 1800 x 160 + 132000 = 420000. With no method passed, this job is
        // written as a bank transfer.
        QTest::newRow("transformer: 1,800 L and the tests, by bank transfer")
            << "TRF-HVT" << JobValues{} << ""
            << "Bank Transfer" << 420000.0
            << u8("HV Transformer TRF-HVT-0001 (2.5 MVA 33/11kV Transformer · Vacuum Oil Dehydration + Bushings · "
                  "1800L · BDV 68.5 kV · REF-77)")
            << u8("TRF-HVT-0001 — HV Transformer Oil Dehydration & BDV Test (1800L · 68.5 kV)")
            << u8("Energized TRF-HVT-0001 (Savannah Holdings · 68.5 kV · KES 420000)") << true << false;
        // 20 litres are charged as 50, 50 x 160 + 132000 = 140000, and the texts still say 20L.
        QTest::newRow("transformer: 20 L bill 50 and show 20")
            << "TRF-HVT" << JobValues{{"oil_liters_filtered", 20}} << ""
            << "Bank Transfer" << 140000.0 << u8(" · 20L · ") << "(20L · 68.5 kV)"
            << "KES 140000)" << true << false;
        // The limit itself passes: 60.0 is enough, so the comparison must include equality.
        QTest::newRow("transformer: a breakdown of 60.0 passes")
            << "TRF-HVT" << JobValues{{"dielectric_breakdown_kv", 60.0}} << ""
            << "Bank Transfer" << 420000.0 << "BDV 60.0 kV"
            << "60.0 kV)" << u8("· 60.0 kV ·") << true << false;
        // The same bill goes through at 40 kV once the switch is off, and the low reading is still
        // printed in all three texts.
        QTest::newRow("transformer: 40.0 billed with the switch off")
            << "TRF-HVT" << JobValues{{"dielectric_breakdown_kv", 40}} << ""
            << "Bank Transfer" << 420000.0 << "BDV 40.0 kV"
            << "40.0 kV)" << u8("· 40.0 kV ·") << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The value is compared before it is rounded. 59.96 prints as 60.0 but lies below the
        // limit, so testing the printed figure would wrongly accept it.
        QTest::newRow("transformer: breakdown 59.96 shown as 60.0")
            << "TRF-HVT" << JobValues{{"dielectric_breakdown_kv", 59.96}} << true;
        QTest::newRow("transformer: no sign-off")
            << "TRF-HVT" << JobValues{{"epra_substation_sign_off_ref", ""}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // Stored as an integer and read as a double, still 20: the 50-litre minimum is not applied
        // on reading.
        QTest::newRow("transformer: 20 L read 20") << "TRF-HVT"
                                                   << "oil_liters_filtered" << QVariant(20) << QVariant(20.0);
        // A job stored without a reading takes the default of 68.5 instead of 0, which would fall
        // below the limit.
        QTest::newRow("transformer: no breakdown reads 68.5")
            << "TRF-HVT"
            << "dielectric_breakdown_kv" << QVariant() << QVariant(68.5);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The order is part of the check; the receipt number comes last, after the sign-off
        // reference.
        QTest::newRow("transformer") << "TRF-HVT" << QStringList{"transformer_job_number",
                                                                 "utility_or_industrial_substation",
                                                                 "kva_rating_and_oil_work_spec",
                                                                 "oil_liters_filtered",
                                                                 "rate_per_liter_filtered",
                                                                 "winding_and_bdv_test_fee",
                                                                 "dielectric_breakdown_kv",
                                                                 "epra_substation_sign_off_ref",
                                                                 "receipt_doc_number"};
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        // The second value names the table whose write fails. A failed document gives the job's
        // own message, a failed audit event the general one.
        QTest::newRow("TRF-HVT: the document") << "TRF-HVT"
                                               << "documents"
                                               << "Failed to issue HV transformer service receipt.";
        QTest::newRow("TRF-HVT: the audit event") << "TRF-HVT"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstHvTransformerServiceJob)
#include "tst_hvtransformerservicejob.moc"
