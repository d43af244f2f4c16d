// FiberOpticOspLinkJob (FBR-OSP): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/services/FiberOpticOspLinkJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the fibre link job's rows to a shared set of checks on billing, refusals, reading,
// writing and failed saves. Each override adds rows to the check it is named after and returns
// true; the steps that run them are in the base class. A row begins with the FBR-OSP code, and
// JobValues holds just the fields that differ from the job's usual values. The rows must keep the
// column order of their check.
class TstFiberOpticOspLinkJob : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // The totals fit a rate of 650 a metre and a fee of 140000: 2400 x 650 = 1560000, and with
        // the fee 1700000.
        QTest::newRow("fibre: 2,400 m and splicing, by bank transfer")
            << "FBR-OSP" << JobValues{} << ""
            << "Bank Transfer" << 1700000.0
            << u8("Fiber OSP FBR-OSP-0001 (96-Core Armored Duct · 2.4km Trench + 48 Fusion Splices · 2400m · OTDR 0.22 "
                  "dB/km · REF-77)")
            << u8("FBR-OSP-0001 — Underground Fiber Trenching & Fusion Splicing (2400m)")
            << u8("Handed over FBR-OSP-0001 (Savannah Holdings · 0.22 dB/km · KES 1700000)") << true << false;
        // The least length billed is 10 m: 10 x 650 + 140000 = 146500. The texts still show the 4
        // m that was entered, so the billed length must not be written back over it.
        QTest::newRow("fibre: 4 m bill 10 and show 4") << "FBR-OSP" << JobValues{{"trenched_meters", 4}} << "Cash"
                                                       << "Cash" << 146500.0 << u8(" · 4m · OTDR") << "(4m)"
                                                       << "KES 146500)" << true << false;
        // Above the minimum the length is billed unrounded: 12.4 x 650 = 8060, and with the fee
        // 148060. Just the text is rounded, to 12m.
        QTest::newRow("fibre: 12.4 m bill 12.4 and show 12, a method of one blank kept")
            << "FBR-OSP" << JobValues{{"trenched_meters", 12.4}} << " "
            << " " << 148060.0 << u8(" · 12m · ") << "(12m)"
            << "KES 148060)" << true << false;
        // The limit itself is allowed. Together with the refusal of 0.351 this row fixes the
        // comparison as "at most 0.35".
        QTest::newRow("fibre: an attenuation of 0.35 passes")
            << "FBR-OSP" << JobValues{{"otdr_attenuation_db_per_km", 0.35}} << ""
            << "Bank Transfer" << 1700000.0 << "OTDR 0.35 dB/km"
            << "(2400m)" << u8("· 0.35 dB/km ·") << true << false;
        // With the switch off a value above the limit is billed too, and the text still shows the
        // real figure, with two decimals.
        QTest::newRow("fibre: 0.5 billed with the switch off, shown 0.50")
            << "FBR-OSP" << JobValues{{"otdr_attenuation_db_per_km", 0.5}} << ""
            << "Bank Transfer" << 1700000.0 << "OTDR 0.50 dB/km"
            << "(2400m)" << u8("· 0.50 dB/km ·") << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The limit is held against the value as entered. Rounding to two decimals first would
        // turn 0.351 into 0.35 and let it through.
        QTest::newRow("fibre: attenuation 0.351 shown as 0.35")
            << "FBR-OSP" << JobValues{{"otdr_attenuation_db_per_km", 0.351}} << true;
        QTest::newRow("fibre: no handover reference") << "FBR-OSP" << JobValues{{"cak_row_handover_ref", ""}} << true;
        // With a rate of 0 the length adds nothing, which leaves a total of 0.01, too little to
        // bill.
        QTest::newRow("fibre: a rate of 0 and a fee of 0.01")
            << "FBR-OSP" << JobValues{{"rate_per_meter", 0}, {"fusion_splicing_and_otdr_fee", 0.01}} << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The minimum of 10 m belongs to the bill; reading a stored job must give back the 4.
        QTest::newRow("fibre: 4 m read 4") << "FBR-OSP"
                                           << "trenched_meters" << QVariant(4) << QVariant(4.0);
        // A stored job without the field reads as 0.22, which lies under the limit of 0.35.
        QTest::newRow("fibre: no attenuation reads 0.22")
            << "FBR-OSP"
            << "otdr_attenuation_db_per_km" << QVariant() << QVariant(0.22);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The list is compared in order, so moving a member in the writer fails this row even when
        // no value changes.
        QTest::newRow("fibre") << "FBR-OSP" << QStringList{"fiber_job_number",
                                                           "telco_or_isp_client",
                                                           "route_and_core_count_spec",
                                                           "trenched_meters",
                                                           "rate_per_meter",
                                                           "fusion_splicing_and_otdr_fee",
                                                           "otdr_attenuation_db_per_km",
                                                           "cak_row_handover_ref",
                                                           "receipt_doc_number"};
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        // Two different writes are made to fail, the document here and the audit event in the next
        // row. Each has its own message, and neither may leave part of the job behind.
        QTest::newRow("FBR-OSP: the document") << "FBR-OSP"
                                               << "documents"
                                               << "Failed to issue fiber OSP handover receipt.";
        QTest::newRow("FBR-OSP: the audit event") << "FBR-OSP"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFiberOpticOspLinkJob)
#include "tst_fiberopticosplinkjob.moc"
