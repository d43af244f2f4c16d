// CommercialRelocationMoveJob (MOV-RLC): the checks of TradeJobCases.h on its own rows.
#include "../TradeJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/CommercialRelocationMoveJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the MOV-RLC rows on which the inherited checks run: totals and texts, a refusal, the
// order of the stored keys and a failed receipt.
class TstCommercialRelocationMoveJob : public TradeJobCases
{
    Q_OBJECT

protected:
    // The two totals fit a rate of 4500 per cbm and a premium of 22500: 35 x 4500 + 22500 =
    // 180000, and 0.5 cbm billed as one gives 4500 + 22500 = 27000. The minimum touches the charge
    // alone; the texts still show 0.5 cbm. The total is billed as one unit.
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("move: 35 cbm and the insurance")
            << "MOV-RLC" << JobValues{} << ""
            << "M-Pesa" << 180000.0 << 1.0 << 180000.0
            << u8("Commercial Relocation MOV-RLC-0001 (Westlands to Karen · 35 cbm Crated Office & Art · 35.0 cbm · "
                  "Pre-Load Signed)")
            << u8("MOV-RLC-0001 — Crated Relocation & Transit Insurance (35.0 cbm)")
            << u8("Relocated MOV-RLC-0001 (Pwani Holdings · 35.0 cbm · KES 180000)");
        QTest::newRow("move: 0.5 cbm bill one and show 0.5")
            << "MOV-RLC" << JobValues{{"volume_cubic_meters", 0.5}} << ""
            << "M-Pesa" << 27000.0 << 1.0 << 27000.0 << u8(" · 0.5 cbm · Pre-Load Signed)") << "(0.5 cbm)"
            << u8(" · 0.5 cbm · KES 27000)");
        return true;
    }
    // The unsigned inventory is the one value changed from the defaults that bill above, so it
    // alone has to bring the refusal.
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("move: the inventory not signed")
            << "MOV-RLC" << JobValues{{"pre_load_condition_inventory_signed", false}} << true;
        return true;
    }
    // The stored keys are expected in this sequence, so moving a member in the writer fails the
    // row even when every value is right.
    bool theWriterKeepsTheMembersOrderRows() override
    {
        QTest::newRow("move") << "MOV-RLC"
                              << QStringList{"route_and_packing_spec", "volume_cubic_meters", "rate_per_cubic_meter",
                                             "transit_insurance_premium", "pre_load_condition_inventory_signed"}
                              << "move_job_number"
                              << "client_or_corporate_office"
                              << "receipt_doc_number";
        return true;
    }
    // The message is compared as text, so rewording it in the vault means changing it here.
    bool aFailedDocumentKeepsNothingRows() override
    {
        QTest::newRow("move") << "MOV-RLC"
                              << "Failed to issue commercial relocation receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCommercialRelocationMoveJob)
#include "tst_commercialrelocationmovejob.moc"
