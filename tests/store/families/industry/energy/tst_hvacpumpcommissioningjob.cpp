// HvacPumpCommissioningJob (HVC-CMS): the checks of ReceiptedServiceJobCases.h on its own rows.
#include "../ReceiptedServiceJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/HvacPumpCommissioningJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstHvacPumpCommissioningJob : public ReceiptedServiceJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesReceiptRows() override
    {
        QTest::newRow("commissioning: labour and switchgear")
            << "HVC-CMS" << ReceiptValues{} << ""
            << "M-Pesa" << 60500.0 << 1.0 << 60500.0
            << QString::fromUtf8("MEP Commissioning HVC-CMS-0001 (150kVA Diesel GenSet & VRF Chiller · SN-902 · Signed "
                                 "REF-31)")
            << QString::fromUtf8("HVC-CMS-0001 — HVAC / Pump / GenSet Commissioning & Load-Test")
            << QString::fromUtf8("Commissioned HVC-CMS-0001 (Acacia Estates · KES 60500)");
        QTest::newRow("commissioning: a negative labour fee")
            << "HVC-CMS" << ReceiptValues{{"commissioning_labor_fee", -42000}, {"consumables_and_switchgear_fee", 500}}
            << ""
            << "M-Pesa" << 500.0 << 1.0 << 500.0 << "Signed REF-31"
            << "Load-Test"
            << "KES 500)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("commissioning: both fees 0")
            << "HVC-CMS" << ReceiptValues{{"commissioning_labor_fee", 0}, {"consumables_and_switchgear_fee", -1}}
            << false;
        QTest::newRow("commissioning: load test failed")
            << "HVC-CMS" << ReceiptValues{{"load_test_amp_pressure_passed", false}} << true;
        QTest::newRow("commissioning: an engineer of blanks")
            << "HVC-CMS" << ReceiptValues{{"commissioning_engineer_ref", "  "}} << true;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("commissioning") << "HVC-CMS" << 60500.0;
        return true;
    }
    bool aFailedReceiptKeepsNothingRows() override
    {
        QTest::newRow("commissioning") << "HVC-CMS"
                                       << "Failed to issue commissioning handover receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstHvacPumpCommissioningJob)
#include "tst_hvacpumpcommissioningjob.moc"
