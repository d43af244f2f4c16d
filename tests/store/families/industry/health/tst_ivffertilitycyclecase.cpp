// IvfFertilityCycleCase (IVF-CLN): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/IvfFertilityCycleCase.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the IVF cycle rows for the shared fit-and-measured checks: bills, refusals, stored
// values read back, the order of the written keys and failed saves. The overrides hold data only
// and rely on columns declared before they are called. The amounts depend on the sample case's
// default fees, so a changed default moves several rows at once.
class TstIvfFertilityCycleCase : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("ivf: one cycle and the lab, by M-Pesa")
            << "IVF-CLN" << JobValues{} << ""
            << "M-Pesa" << 505000.0
            << u8("IVF Cycle IVF-CLN-0001 (ICSI Stimulation Cycle + Blastocyst Culture + Cryo Storage · Witness "
                  "REF-77)")
            << u8("IVF-CLN-0001 — IVF Stimulation, Embryology Lab & Cryo (1 cycle)")
            << u8("Settled IVF-CLN-0001 (Savannah Holdings · REF-77 · KES 505000)") << true << false;
        // Only the cycle fee is multiplied. Two more cycles add 1,345,000 - 505,000 = 840,000, or
        // 420,000 each, which leaves a lab and cryo fee of 85,000 charged once per case.
        QTest::newRow("ivf: three cycles") << "IVF-CLN" << JobValues{{"cycles_billed", 3}} << "Cash"
                                           << "Cash" << 1345000.0 << "Witness REF-77)"
                                           << "(3 cycle)"
                                           << "KES 1345000)" << true << false;
        // No cycles are billed as one, 420,000 + 85,000 = 505,000, but the line and the audit text
        // keep the 0.
        QTest::newRow("ivf: no cycles bill one and show 0") << "IVF-CLN" << JobValues{{"cycles_billed", 0}} << ""
                                                            << "M-Pesa" << 505000.0 << "Witness REF-77)"
                                                            << "(0 cycle)"
                                                            << "KES 505000)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The signed flag and the log reference are both needed: this row clears the flag alone,
        // and the next one takes away the log alone.
        QTest::newRow("ivf: not witnessed, the log given")
            << "IVF-CLN" << JobValues{{"double_witness_and_consent_signed", false}} << true;
        QTest::newRow("ivf: no witness log") << "IVF-CLN" << JobValues{{"kmpdc_witness_log_ref", ""}} << true;
        // Both fees are changed because the refusal is about the sum: with -420,000 for the cycle
        // and 0 for the lab, nothing is left to bill.
        QTest::newRow("ivf: a negative fee and no lab fee")
            << "IVF-CLN" << JobValues{{"fee_per_ivf_cycle", -420000}, {"embryology_lab_and_cryo_fee", 0}} << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // A stored 0 stays 0 and only a missing value reads 1, so the raise from 0 to 1 seen in
        // the worked rows happens while billing.
        QTest::newRow("ivf: 0 cycles read 0") << "IVF-CLN"
                                              << "cycles_billed" << QVariant(0) << QVariant(0.0);
        QTest::newRow("ivf: no cycles read 1") << "IVF-CLN"
                                               << "cycles_billed" << QVariant() << QVariant(1.0);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The list is compared in order, so moving a member in the writer fails this row even when
        // no value changes.
        QTest::newRow("ivf") << "IVF-CLN" << QStringList{"ivf_cycle_number",
                                                         "patient_couple_or_panel",
                                                         "protocol_and_embryo_spec",
                                                         "cycles_billed",
                                                         "fee_per_ivf_cycle",
                                                         "embryology_lab_and_cryo_fee",
                                                         "double_witness_and_consent_signed",
                                                         "kmpdc_witness_log_ref",
                                                         "receipt_doc_number"};
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        QTest::newRow("IVF-CLN: the document") << "IVF-CLN"
                                               << "documents"
                                               << "Failed to issue IVF fertility cycle receipt.";
        // The save is broken at a second table as well: a receipt that could be issued must not
        // remain when its audit event cannot be written.
        QTest::newRow("IVF-CLN: the audit event") << "IVF-CLN"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstIvfFertilityCycleCase)
#include "tst_ivffertilitycyclecase.moc"
