// CarpetRugCleaningTicket (CRP-CLN): the checks of ReceiptedServiceJobCases.h on its own rows.
#include "../ReceiptedServiceJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the carpet-cleaning rows for test cases inherited from ReceiptedServiceJobCases; the
// checks themselves run in that base. Each override adds its rows and returns true. The key
// CRP-CLN names the kind of job, and a ReceiptValues map holds only the fields a row changes, so
// an empty map is the default job.
class TstCarpetRugCleaningTicket : public ReceiptedServiceJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesReceiptRows() override
    {
        // The default job bills 120 × 85 = 10200 plus 1500 for the stain treatment, 11700 in all,
        // as a single line of quantity 1.
        QTest::newRow("carpet: 120 sq ft at 85 and the stain treatment")
            << "CRP-CLN" << ReceiptValues{} << ""
            << "M-Pesa" << 11700.0 << 1.0 << 11700.0
            << QString::fromUtf8("Carpet & Rug Cleaning CRP-CLN-0001 (Persian Wool Rug · ROLL-104 · 120 sq-ft)")
            << QString::fromUtf8("CRP-CLN-0001 — Rug Wash & Stain Treatment (Persian Wool Rug · ROLL-104)")
            << QString::fromUtf8("Logged CRP-CLN-0001 (Acacia Estates · 120 sq-ft · KES 11700)");
        // Billing and display treat the area differently: 0.4 is raised to 1 for the price, 1 ×
        // 100 = 100, but the text rounds it to 0.
        QTest::newRow("carpet: 0.4 sq ft bills one and shows 0")
            << "CRP-CLN"
            << ReceiptValues{{"area_sq_feet", 0.4}, {"rate_per_sq_foot", 100}, {"stain_treatment_addon", 0}} << "Cash"
            << "Cash" << 100.0 << 1.0 << 100.0 << QString::fromUtf8(" · 0 sq-ft)") << "Rug Wash"
            << QString::fromUtf8(" · 0 sq-ft · KES 100)");
        QTest::newRow("carpet: 0.6 sq ft shows 1")
            << "CRP-CLN"
            << ReceiptValues{{"area_sq_feet", 0.6}, {"rate_per_sq_foot", 100}, {"stain_treatment_addon", 0}} << ""
            << "M-Pesa" << 100.0 << 1.0 << 100.0 << QString::fromUtf8(" · 1 sq-ft)") << "Rug Wash"
            << QString::fromUtf8(" · 1 sq-ft · KES 100)");
        // A negative rate counts as nothing instead of eating into the add-on: the total is 1500,
        // not 1500 - 10200.
        QTest::newRow("carpet: a negative rate bills the add-on")
            << "CRP-CLN" << ReceiptValues{{"rate_per_sq_foot", -85}} << ""
            << "M-Pesa" << 1500.0 << 1.0 << 1500.0 << "120 sq-ft"
            << "Rug Wash"
            << "KES 1500)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The total comes to 1 × 0.01 = 0.01, so a positive amount can still be too small to
        // receipt.
        QTest::newRow("carpet: 1 sq ft at 0.01")
            << "CRP-CLN" << ReceiptValues{{"area_sq_feet", 1}, {"rate_per_sq_foot", 0.01}, {"stain_treatment_addon", 0}}
            << false;
        // Two conditions fail at once here, and the flag is that of the amount row above, not of
        // the row that is merely unsigned.
        QTest::newRow("carpet: a client of spaces, unsigned")
            << "CRP-CLN" << ReceiptValues{{"client_name_and_phone", "   "}, {"pre_wash_inspection_signed", false}}
            << false;
        QTest::newRow("carpet: not inspected")
            << "CRP-CLN" << ReceiptValues{{"pre_wash_inspection_signed", false}} << true;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("carpet") << "CRP-CLN" << 11700.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // The one-foot minimum belongs to billing alone, so a stored 0.4 reads back as 0.4.
        QTest::newRow("carpet: area as stored") << "CRP-CLN"
                                                << "area_sq_feet" << QVariant(0.4) << 0.4;
        return true;
    }
    bool aFailedReceiptKeepsNothingRows() override
    {
        QTest::newRow("carpet") << "CRP-CLN"
                                << "Failed to issue carpet cleaning receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCarpetRugCleaningTicket)
#include "tst_carpetrugcleaningticket.moc"
