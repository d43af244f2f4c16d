// ArmoredVipCitAssignment (VIP-CIT): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/ArmoredVipCitAssignment.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstArmoredVipCitAssignment : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("escort: five shifts and the insurance, by bank transfer")
            << "VIP-CIT" << JobValues{} << ""
            << "Bank Transfer" << 365000.0
            << u8("Armored Escort VIP-CIT-0001 (B6 Armored Land Cruiser + 4 PSRA Close-Protection Guards · 5 shifts · "
                  "PSRA REF-77)")
            << u8("VIP-CIT-0001 — Armored VIP / CIT Escort & Vault Insurance (5 shifts)")
            << u8("Cleared VIP-CIT-0001 (Savannah Holdings · REF-77 · KES 365000)") << true << false;
        QTest::newRow("escort: no shifts bill one and show 0")
            << "VIP-CIT" << JobValues{{"escort_shifts_billed", 0}} << ""
            << "Bank Transfer" << 109000.0 << u8(" · 0 shifts · ") << "(0 shifts)"
            << "KES 109000)" << true << false;
        QTest::newRow("escort: no rate bills the insurance")
            << "VIP-CIT" << JobValues{{"rate_per_shift", 0}} << "M-Pesa"
            << "M-Pesa" << 45000.0 << "5 shifts"
            << "(5 shifts)"
            << "KES 45000)" << true << false;
        QTest::newRow("escort: not briefed, billed with the switch off")
            << "VIP-CIT" << JobValues{{"psra_licensed_and_briefed", false}} << ""
            << "Bank Transfer" << 365000.0 << "PSRA REF-77)"
            << "(5 shifts)"
            << "KES 365000)" << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("escort: not briefed, the clearance given")
            << "VIP-CIT" << JobValues{{"psra_licensed_and_briefed", false}} << true;
        QTest::newRow("escort: briefed, a clearance of blanks")
            << "VIP-CIT" << JobValues{{"psra_guard_clearance_ref", "   "}} << true;
        QTest::newRow("escort: no rate and no insurance")
            << "VIP-CIT" << JobValues{{"rate_per_shift", 0}, {"armored_vault_insurance_fee", 0}} << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        QTest::newRow("escort: 0 shifts read 0") << "VIP-CIT"
                                                 << "escort_shifts_billed" << QVariant(0) << QVariant(0.0);
        QTest::newRow("escort: past 32 bits reads 5")
            << "VIP-CIT"
            << "escort_shifts_billed" << QVariant(4294967296.0) << QVariant(5.0);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        QTest::newRow("escort") << "VIP-CIT" << QStringList{"escort_order_number",
                                                            "bank_or_diplomatic_client",
                                                            "armored_fleet_and_route_spec",
                                                            "escort_shifts_billed",
                                                            "rate_per_shift",
                                                            "armored_vault_insurance_fee",
                                                            "psra_licensed_and_briefed",
                                                            "psra_guard_clearance_ref",
                                                            "receipt_doc_number"};
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        QTest::newRow("VIP-CIT: the document") << "VIP-CIT"
                                               << "documents"
                                               << "Failed to issue armored VIP/CIT escort receipt.";
        QTest::newRow("VIP-CIT: the audit event") << "VIP-CIT"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstArmoredVipCitAssignment)
#include "tst_armoredvipcitassignment.moc"
