// FortifiedFlourMillBatch (FRT-FLR): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/FortifiedFlourMillBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies table rows only: there is no test slot here, and the checks that use the rows come from
// the base class. Each override adds its rows with QTest::newRow, so the values must match the
// base's columns in order and type; a whole amount is written 2100000.0 because QtTest rejects an
// int in a double column. A row with JobValues{} bills the job's default values, and the other
// rows change just the named members.
class TstFortifiedFlourMillBatch : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // Together the rows fix the default rate and fee: 25 x 82000 + 50000 = 2100000. This first
        // row carries the complete texts; later rows give just the fragments their changed value
        // touches.
        QTest::newRow("flour: 25 t and the premix")
            << "FRT-FLR" << JobValues{} << ""
            << "Cash" << 2100000.0
            << u8("Fortified Flour FRT-FLR-0001 (Grade-1 Fortified Wheat Flour · 24kg Bales · Vitamin-A/Iron · 25.0 MT "
                  "· REF-77)")
            << u8("FRT-FLR-0001 — Fortified Flour Mill Batch & KEBS Assay (25.0 MT)")
            << u8("Dispatched FRT-FLR-0001 (Savannah Holdings · REF-77 · KES 2100000)") << true << false;
        // Less than one tonne is billed as one, 82000 + 50000 = 132000, while the texts keep the
        // 0.4 that was entered.
        QTest::newRow("flour: 0.4 t bill one and show 0.4")
            << "FRT-FLR" << JobValues{{"metric_tonnes_milled", 0.4}} << ""
            << "Cash" << 132000.0 << u8(" · 0.4 MT · ") << "(0.4 MT)"
            << "KES 132000)" << true << false;
        // Rounding is for display alone: 12.24 x 82000 + 50000 = 1053680, whereas billing the
        // shown 12.2 would give 1050400.
        QTest::newRow("flour: 12.24 t bill as they stand and show 12.2")
            << "FRT-FLR" << JobValues{{"metric_tonnes_milled", 12.24}} << ""
            << "Cash" << 1053680.0 << u8(" · 12.2 MT · ") << "(12.2 MT)"
            << "KES 1053680)" << true << false;
        // A failed assay does not alter the amount; with the switch off the batch is billed the
        // same 2100000 as a passed one.
        QTest::newRow("flour: the assay not passed, billed with the switch off")
            << "FRT-FLR" << JobValues{{"vitamin_a_and_iron_assay_passed", false}} << ""
            << "Cash" << 2100000.0 << "25.0 MT"
            << "(25.0 MT)"
            << "REF-77" << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("flour: the assay not passed, the lot sealed")
            << "FRT-FLR" << JobValues{{"vitamin_a_and_iron_assay_passed", false}} << true;
        // Two spaces must count as no lot reference, so a plain test for an empty string would not
        // be enough.
        QTest::newRow("flour: a lot seal of blanks")
            << "FRT-FLR" << JobValues{{"kebs_fortification_lot_ref", "  "}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The minimum of one tonne belongs to billing; the reader must hand back 0.4 and not raise
        // it to 1.
        QTest::newRow("flour: 0.4 t read 0.4") << "FRT-FLR"
                                               << "metric_tonnes_milled" << QVariant(0.4) << QVariant(0.4);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The list is compared in order, so moving, renaming or adding a written member means
        // changing this row as well.
        QTest::newRow("flour") << "FRT-FLR"
                               << QStringList{"mill_batch_number",
                                              "wholesale_chain_or_distributor",
                                              "flour_and_fortification_spec",
                                              "metric_tonnes_milled",
                                              "price_per_metric_tonne",
                                              "premix_dosing_and_kebs_lab_fee",
                                              "vitamin_a_and_iron_assay_passed",
                                              "kebs_fortification_lot_ref",
                                              "invoice_doc_number"};
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        QTest::newRow("FRT-FLR: the document") << "FRT-FLR"
                                               << "documents"
                                               << "Failed to issue fortified flour batch invoice.";
        // The audit event is part of the save: when it can't be written the job is not kept
        // either, and the user sees this general message instead of the job's own.
        QTest::newRow("FRT-FLR: the audit event") << "FRT-FLR"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

// The class with Q_OBJECT lives in a .cpp, so the .moc include has to stay below it, where the
// class is already defined.
ZUVENIKA_TEST_GUILESS_MAIN(TstFortifiedFlourMillBatch)
#include "tst_fortifiedflourmillbatch.moc"
