// RoadsideTowRecoveryDispatch (TOW-RCV): the checks of CounterJobCases.h on its own rows.
#include "../CounterJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the data rows for roadside tow jobs, while the test functions that use them come from
// CounterJobCases. Each row gives the TOW-RCV code, the fields that differ from the defaults, and
// the expected results. The values must follow the order and types of the columns, which have to
// exist before newRow is called, so a column changed in the base means changing the rows here too.
class TstRoadsideTowRecoveryDispatch : public CounterJobCases
{
    Q_OBJECT

protected:
    // The totals show the tariff: 12.34 km costs 13468 and 55 km costs 22000, which gives 200 per
    // km plus 11000 of fixed fees. The text rounds to 12.3 km but the bill does not, or it would
    // be 13460. Negative fees count as 0 and leave the 55 × 200 = 11000. Only the exact
    // insurer_claim_invoice bills the insurer, even when Cash is passed; another case or a
    // trailing blank gives an M-Pesa receipt.
    bool theWorkedExamplesAreReceiptedRows() override
    {
        // Returns a pointer because a lambda with a deduced return type drops the reference, and
        // the row would then have to be copied. Each use dereferences it to fill the row that
        // QtTest holds.
        const auto row = [](const char* name) { return &QTest::newRow(name); };
        *row("tow: the insurer invoiced")
            << "TOW-RCV" << CounterValues{} << true << "Cash"
            << "Insurer Rescue Claim" << 22000.0 << "1@22000"
            << ""
            << QString::fromUtf8("Roadside Flatbed Recovery TOW-RCV-0001 (KDL 712M · Mai "
                                 "Mahiu Escarpment · 55.0 km)")
            << QString::fromUtf8("TOW-RCV-0001 — Flatbed Hook-Up, Winch & Loaded Tow (55.0 "
                                 "km)")
            << QString::fromUtf8("Recovered TOW-RCV-0001 (KDL 712M · Mai Mahiu Escarpment · "
                                 "KES 22000)");
        *row("tow: another case receipted")
            << "TOW-RCV" << CounterValues{{"settlement_mode", "Insurer_claim_invoice"}} << true << ""
            << "M-Pesa" << 22000.0 << "1@22000"
            << ""
            << "55.0 km"
            << "(55.0 km)"
            << "KES 22000)";
        *row("tow: a trailing blank receipted")
            << "TOW-RCV" << CounterValues{{"settlement_mode", "insurer_claim_invoice "}} << true << ""
            << "M-Pesa" << 22000.0 << "1@22000"
            << ""
            << "55.0 km"
            << "(55.0 km)"
            << "KES 22000)";
        *row("tow: cash, 12.34 km") << "TOW-RCV"
                                    << CounterValues{{"settlement_mode", "cash_receipt"},
                                                     {"loaded_tow_distance_km", 12.34}}
                                    << true << "Cash"
                                    << "Cash" << 13468.0 << "1@13468"
                                    << ""
                                    << "12.3 km)"
                                    << "(12.3 km)"
                                    << "KES 13468)";
        *row("tow: negative fees count 0")
            << "TOW-RCV" << CounterValues{{"base_hookup_fee", -100}, {"winch_extraction_fee", -1}} << true << ""
            << "Insurer Rescue Claim" << 11000.0 << "1@11000"
            << ""
            << "55.0 km"
            << "(55.0 km)"
            << "KES 11000)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        const QString tow = "Enter vehicle owner/insurer and valid hook-up / tow distance tariff.";
        // Both fees and the distance have to be zeroed, since whatever is left out keeps its
        // default and would give the job something to bill.
        QTest::newRow("tow: nothing to bill")
            << "TOW-RCV"
            << CounterValues{{"base_hookup_fee", 0}, {"winch_extraction_fee", 0}, {"loaded_tow_distance_km", 0}}
            << false << tow;
        // A total of exactly 0.01 is refused like zero, with the same message.
        QTest::newRow("tow: exactly a cent")
            << "TOW-RCV"
            << CounterValues{{"base_hookup_fee", 0.01}, {"winch_extraction_fee", 0}, {"loaded_tow_distance_km", 0}}
            << false << tow;
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        // The row needs only the job code and the message expected when the billing document
        // cannot be issued.
        QTest::newRow("tow") << "TOW-RCV"
                             << "Failed to issue roadside recovery billing document.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRoadsideTowRecoveryDispatch)
#include "tst_roadsidetowrecoverydispatch.moc"
