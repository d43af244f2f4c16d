// DialysisInfusionSessionJob (CLN-HPR): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/DialysisInfusionSessionJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstDialysisInfusionSessionJob : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("dialysis: three sessions and the lab")
            << "CLN-HPR" << JobValues{} << ""
            << "M-Pesa" << 44000.0
            << u8("Dialysis/Infusion CLN-HPR-0001 (Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes · 3 sessions · "
                  "Rx REF-77)")
            << u8("CLN-HPR-0001 — Dialysis/HBOT Sessions & Consumables (3x)")
            << u8("Billed CLN-HPR-0001 (Savannah Holdings · REF-77 · KES 44000)") << true << true;
        for (const int sessions : {0, -2, 1}) {
            QTest::addRow("dialysis: %d sessions bill one", sessions)
                << "CLN-HPR" << JobValues{{"sessions_billed", sessions}} << ""
                << "M-Pesa" << 19000.0
                << u8("Dialysis/Infusion CLN-HPR-0001 (Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes · %1 "
                      "sessions · Rx REF-77)")
                       .arg(sessions)
                << u8("CLN-HPR-0001 — Dialysis/HBOT Sessions & Consumables (%1x)").arg(sessions)
                << u8("Billed CLN-HPR-0001 (Savannah Holdings · REF-77 · KES 19000)") << true << true;
        }
        QTest::newRow("dialysis: a fraction rounds in the summary, a blank method kept")
            << "CLN-HPR" << JobValues{{"fee_per_session", 12500.4}} << " "
            << " " << 44001.2
            << u8("Dialysis/Infusion CLN-HPR-0001 (Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes · 3 sessions · "
                  "Rx REF-77)")
            << u8("CLN-HPR-0001 — Dialysis/HBOT Sessions & Consumables (3x)")
            << u8("Billed CLN-HPR-0001 (Savannah Holdings · REF-77 · KES 44001)") << true << true;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("dialysis: vitals not cleared")
            << "CLN-HPR" << JobValues{{"specialist_rx_and_vitals_cleared", false}} << true;
        QTest::newRow("dialysis: a prescription of blanks")
            << "CLN-HPR" << JobValues{{"nephrologist_rx_ref", "   "}} << true;
        QTest::newRow("dialysis: no fee and no lab, vitals not cleared")
            << "CLN-HPR"
            << JobValues{{"fee_per_session", 0},
                         {"lab_and_consumables_fee", 0},
                         {"specialist_rx_and_vitals_cleared", false}}
            << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        QTest::newRow("dialysis: -2 sessions") << "CLN-HPR"
                                               << "sessions_billed" << QVariant(-2) << QVariant(-2.0);
        QTest::newRow("dialysis: no sessions") << "CLN-HPR"
                                               << "sessions_billed" << QVariant() << QVariant(3.0);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        QTest::newRow("dialysis") << "CLN-HPR" << QStringList{"therapy_and_consumables_spec",
                                                              "sessions_billed",
                                                              "fee_per_session",
                                                              "lab_and_consumables_fee",
                                                              "specialist_rx_and_vitals_cleared",
                                                              "nephrologist_rx_ref"}
                                  << "session_job_number"
                                  << "patient_or_medical_panel_name"
                                  << "receipt_doc_number";
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        QTest::newRow("dialysis") << "CLN-HPR" << false << "Failed to issue dialysis/infusion therapy receipt.";
        QTest::newRow("CLN-HPR: the list") << "CLN-HPR" << true << QString();
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDialysisInfusionSessionJob)
#include "tst_dialysisinfusionsessionjob.moc"
