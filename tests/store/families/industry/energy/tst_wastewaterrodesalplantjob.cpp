// WastewaterRoDesalPlantJob (STP-DES): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Feeds the STP-DES plant job through the shared checks of its base class by adding rows to their
// tables; the calls and comparisons are made there. Each override serves the check it is named
// after, and its values must keep the order of that check's columns. The rows sit around two
// limits: a least billed capacity of 5 m³ a day and a TDS of 500 ppm.
class TstWastewaterRoDesalPlantJob : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // Capacity times rate plus the skid fee: 100 × 32,000 + 450,000 = 3,650,000. The two
        // capacity rows below follow from the same figures.
        QTest::newRow("plant: 100 m³/day and the skid")
            << "STP-DES" << JobValues{} << ""
            << "Cash" << 3650000.0
            << u8("RO/STP Plant STP-DES-0001 (100 m³/day Brackish RO Skid + MBBR Wastewater STP · 100 m3/d · TDS 280 "
                  "ppm "
                  "· REF-77)")
            << u8("STP-DES-0001 — RO Desalination & Wastewater STP Plant (100 m3/day · 280 ppm)")
            << u8("Commissioned STP-DES-0001 (Savannah Holdings · 280 ppm · KES 3650000)") << true << false;
        // A capacity under 5 is billed as 5: 5 × 32,000 + 450,000 = 610,000, while the texts show
        // the 2 that was entered.
        QTest::newRow("plant: a capacity of 2 bills 5 and shows 2")
            << "STP-DES" << JobValues{{"capacity_m3_per_day", 2}} << ""
            << "Cash" << 610000.0 << u8(" · 2 m3/d · ") << "(2 m3/day · "
            << "KES 610000)" << true << false;
        // Rounding is for display alone: 7.6 × 32,000 + 450,000 = 693,200, where a billed 8 would
        // come to 706,000.
        QTest::newRow("plant: 7.6 bills 7.6 and shows 8") << "STP-DES" << JobValues{{"capacity_m3_per_day", 7.6}} << ""
                                                          << "Cash" << 693200.0 << u8(" · 8 m3/d · ") << "(8 m3/day · "
                                                          << "KES 693200)" << true << false;
        QTest::newRow("plant: a TDS of 500 passes") << "STP-DES" << JobValues{{"permeate_tds_ppm", 500}} << ""
                                                    << "Cash" << 3650000.0 << "TDS 500 ppm"
                                                    << "500 ppm)" << u8("· 500 ppm ·") << true << false;
        // With the switch off, 900 ppm does not stop the job or change its price; the reading is
        // still printed in the texts.
        QTest::newRow("plant: 900 billed with the switch off")
            << "STP-DES" << JobValues{{"permeate_tds_ppm", 900}} << ""
            << "Cash" << 3650000.0 << "TDS 900 ppm"
            << "900 ppm)" << u8("· 900 ppm ·") << false << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The reading is compared before it is rounded. Testing the displayed 500 would let 500.4
        // through.
        QTest::newRow("plant: TDS 500.4 shown as 500") << "STP-DES" << JobValues{{"permeate_tds_ppm", 500.4}} << true;
        QTest::newRow("plant: no compliance reference")
            << "STP-DES" << JobValues{{"nema_effluent_compliance_ref", ""}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // A stored whole number comes back as a double and is not raised to 5, as that minimum
        // applies when billing.
        QTest::newRow("plant: 2 m³/day read 2") << "STP-DES"
                                                << "capacity_m3_per_day" << QVariant(2) << QVariant(2.0);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The order of this list is part of the check, so moving or adding a member in the writer
        // means changing it here too.
        QTest::newRow("plant")
            << "STP-DES"
            << QStringList{"plant_commission_number", "resort_or_industrial_park",    "membrane_and_stp_capacity_spec",
                           "capacity_m3_per_day",     "cost_per_m3_capacity",         "scada_and_membrane_skid_fee",
                           "permeate_tds_ppm",        "nema_effluent_compliance_ref", "invoice_doc_number"};
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        // The two rows fail at different saves, the document and the audit event, and each has its
        // own message. Neither may leave part of the job behind.
        QTest::newRow("STP-DES: the document") << "STP-DES"
                                               << "documents"
                                               << "Failed to issue RO/STP plant commissioning invoice.";
        QTest::newRow("STP-DES: the audit event") << "STP-DES"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstWastewaterRoDesalPlantJob)
#include "tst_wastewaterrodesalplantjob.moc"
