// EdibleOilMillBatch (OIL-MIL): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/EdibleOilMillBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies rows only. Each override adds its rows and returns true, while the checks that consume
// them come from the base class. Values must be streamed in the order and types of the columns
// declared for that table.
class TstEdibleOilMillBatch : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // The empty JobValues leaves every field at its default. The figures in this table fit a
        // price of 92,000 a drum and a fee of 30,000: 15 x 92,000 + 30,000 = 1,410,000.
        QTest::newRow("oil: 15 drums and the lab fee")
            << "OIL-MIL" << JobValues{} << ""
            << "Cash" << 1410000.0
            << u8("Cold-Press Oil OIL-MIL-0001 (Extra-Virgin Cold-Press Avocado Oil · 200L Steel Drums · 15 drums · PV "
                  "4.2 meq · REF-77)")
            << u8("OIL-MIL-0001 — Cold-Press Edible Oil Export Drums (15x · PV 4.2 meq)")
            << u8("Dispatched OIL-MIL-0001 (Savannah Holdings · PV 4.2 meq · KES 1410000)") << true << false;
        // Billing and wording part here: the amount is for one drum, 92,000 + 30,000 = 122,000,
        // while the texts keep the 0 that was entered. From this row on the texts are fragments of
        // the full ones above.
        QTest::newRow("oil: no drums bill one and show 0")
            << "OIL-MIL" << JobValues{{"drums_packed", 0}} << ""
            << "Cash" << 122000.0 << u8(" · 0 drums · ") << "(0x · PV 4.2 meq)"
            << "KES 122000)" << true << false;
        // A count below zero is billed like 0, again 122,000, and the texts show -3 unchanged.
        QTest::newRow("oil: a negative count bills one and shows it")
            << "OIL-MIL" << JobValues{{"drums_packed", -3}} << ""
            << "Cash" << 122000.0 << u8(" · -3 drums · ") << "(-3x · "
            << "KES 122000)" << true << false;
        // The limit is inclusive: 10.0 is billed, and 10.1 is among the refusals below.
        QTest::newRow("oil: a peroxide value of 10.0 passes")
            << "OIL-MIL" << JobValues{{"peroxide_value_meq_per_kg", 10.0}} << ""
            << "Cash" << 1410000.0 << u8(" · PV 10.0 meq · REF-77)") << "PV 10.0 meq)"
            << "PV 10.0 meq" << true << false;
        // The first of the two closing flags is the switch. With it off, a value over the limit is
        // billed at the full 1,410,000 and still printed in the texts.
        QTest::newRow("oil: 12.0 billed with the switch off")
            << "OIL-MIL" << JobValues{{"peroxide_value_meq_per_kg", 12.0}} << ""
            << "Cash" << 1410000.0 << "PV 12.0 meq"
            << "PV 12.0 meq)"
            << "PV 12.0 meq" << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The nearest step above the accepted 10.0, which pins the limit from the other side.
        QTest::newRow("oil: peroxide 10.1") << "OIL-MIL" << JobValues{{"peroxide_value_meq_per_kg", 10.1}} << true;
        // A reference made of spaces counts as missing.
        QTest::newRow("oil: a certificate of blanks")
            << "OIL-MIL" << JobValues{{"oil_lab_coa_cert_ref", "   "}} << true;
        // Both amounts are zero, so the bill would come to nothing whatever the number of drums.
        QTest::newRow("oil: no price and no fee")
            << "OIL-MIL" << JobValues{{"price_per_drum", 0}, {"nitrogen_flush_and_ffa_lab_fee", 0}} << false;
        // Two faults in one row: a buyer of blanks counts as none, and 12 is a peroxide value that
        // the switched-off row above does bill.
        QTest::newRow("oil: no buyer and peroxide 12")
            << "OIL-MIL" << JobValues{{"export_buyer_or_food_processor", "  "}, {"peroxide_value_meq_per_kg", 12}}
            << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // A stored 0 is a value, not a gap, so the default of 15 must not replace it.
        QTest::newRow("oil: 0 drums read 0") << "OIL-MIL"
                                             << "drums_packed" << QVariant(0) << QVariant(0.0);
        // Negative counts come back as stored too; raising them to one drum belongs to billing,
        // not to reading.
        QTest::newRow("oil: -3 drums read -3") << "OIL-MIL"
                                               << "drums_packed" << QVariant(-3) << QVariant(-3.0);
        // A count that is not whole is dropped for the default of 15, not cut to 2 or rounded to
        // 3.
        QTest::newRow("oil: 2.5 drums read 15") << "OIL-MIL"
                                                << "drums_packed" << QVariant(2.5) << QVariant(15.0);
        // The empty QVariant stands for a field without a stored value, which reads as the
        // default.
        QTest::newRow("oil: no drums read 15") << "OIL-MIL"
                                               << "drums_packed" << QVariant() << QVariant(15.0);
        QTest::newRow("oil: no peroxide reads 4.2") << "OIL-MIL"
                                                    << "peroxide_value_meq_per_kg" << QVariant() << QVariant(4.2);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The sequence of the list is itself what is expected, so a field added to the writer must
        // be put at the same place here.
        QTest::newRow("oil") << "OIL-MIL" << QStringList{"oil_batch_number",
                                                         "export_buyer_or_food_processor",
                                                         "oil_grade_and_drum_spec",
                                                         "drums_packed",
                                                         "price_per_drum",
                                                         "nitrogen_flush_and_ffa_lab_fee",
                                                         "peroxide_value_meq_per_kg",
                                                         "oil_lab_coa_cert_ref",
                                                         "invoice_doc_number"};
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        // The second column names the table whose save fails, the third the message expected. A
        // failed document gives the message of this batch type.
        QTest::newRow("OIL-MIL: the document") << "OIL-MIL"
                                               << "documents"
                                               << "Failed to issue edible oil mill batch invoice.";
        // The event has a message of its own, and its failure must keep the invoice from being
        // stored as well.
        QTest::newRow("OIL-MIL: the audit event") << "OIL-MIL"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstEdibleOilMillBatch)
#include "tst_edibleoilmillbatch.moc"
