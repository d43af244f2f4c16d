// SchoolBusTransportPass (SCH-BUS): the checks of CounterJobCases.h on its own rows.
#include "../CounterJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/SchoolBusTransportPass.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the school bus rows for the checks inherited from CounterJobCases. Each row names the
// SCH-BUS code, the fields changed from the defaults and the expected outcome. Together the rows
// fix one rule from several sides: the trip direction picks the tariff, the payment is measured
// against it, and the gate decides whether an unpaid balance refuses the pass or leaves it
// pending.
class TstSchoolBusTransportPass : public CounterJobCases
{
    Q_OBJECT

protected:
    // The receipt holds what was paid, up to the tariff: 11000 one way although more was handed
    // over, 18000 two-way, and 10000 for a part payment. Only the exact one_way gets the lower
    // tariff; One_Way or a leading blank is charged 18000, while the notes repeat the mode as
    // typed. A payment of 17999.995 still counts as paid in full, but the receipt keeps that
    // amount and is not rounded up. With the gate off, a part payment is saved as balance_pending.
    bool theWorkedExamplesAreReceiptedRows() override
    {
        // Hands back the address of the new row, since returning it by value would need a copy and
        // the << chain has to reach the row itself.
        const auto row = [](const char* name) { return &QTest::newRow(name); };
        *row("bus: paid in full") << "SCH-BUS" << CounterValues{} << true << ""
                                  << "M-Pesa" << 18000.0 << "1@18000"
                                  << "boarding_cleared"
                                  << QString::fromUtf8("School Bus Term Pass SCH-BUS-0001 (Zone B · Karen-Langata Bus "
                                                       "#03 · Term 2 2026 · two_way)")
                                  << QString::fromUtf8("SCH-BUS-0001 — School Bus Termly Pass (Zone B · Karen-Langata "
                                                       "Bus #03)")
                                  << QString::fromUtf8("Cleared SCH-BUS-0001 (Savannah Holdings · Zone B · "
                                                       "Karen-Langata Bus #03)");
        *row("bus: one way, the change not receipted")
            << "SCH-BUS" << CounterValues{{"trip_direction_mode", "one_way"}} << true << ""
            << "M-Pesa" << 11000.0 << "1@11000"
            << "boarding_cleared" << QString::fromUtf8("Term 2 2026 · one_way)") << "Termly Pass"
            << "Cleared SCH-BUS-0001";
        *row("bus: One_Way is two-way") << "SCH-BUS" << CounterValues{{"trip_direction_mode", "One_Way"}} << true << ""
                                        << "M-Pesa" << 18000.0 << "1@18000"
                                        << "boarding_cleared"
                                        << "One_Way)"
                                        << "Termly Pass"
                                        << "Cleared SCH-BUS-0001";
        *row("bus: a leading blank is two-way")
            << "SCH-BUS" << CounterValues{{"trip_direction_mode", " one_way"}} << true << ""
            << "M-Pesa" << 18000.0 << "1@18000"
            << "boarding_cleared" << QString::fromUtf8("·  one_way)") << "Termly Pass"
            << "Cleared SCH-BUS-0001";
        *row("bus: half a cent short passes") << "SCH-BUS" << CounterValues{{"amount_paid", 17999.995}} << true << ""
                                              << "M-Pesa" << 17999.995 << "1@17999.995"
                                              << "boarding_cleared"
                                              << "two_way)"
                                              << "Termly Pass"
                                              << "Cleared SCH-BUS-0001";
        *row("bus: a part payment, gate off") << "SCH-BUS" << CounterValues{{"amount_paid", 10000}} << false << ""
                                              << "M-Pesa" << 10000.0 << "1@10000"
                                              << "balance_pending"
                                              << "two_way)"
                                              << "Termly Pass"
                                              << "Cleared SCH-BUS-0001";
        return true;
    }
    bool aRecordWithNothingReceivedIsKeptWithoutAReceiptRows() override
    {
        // With nothing paid the pass is still kept, as balance_pending, and the audit text says
        // Cleared all the same.
        QTest::newRow("bus: paid 0") << "SCH-BUS" << CounterValues{{"amount_paid", 0}} << "balance_pending"
                                     << "Cleared SCH-BUS-0001 (Savannah Holdings";
        // A cent counts as nothing received, so it gives no receipt either.
        QTest::newRow("bus: paid a cent") << "SCH-BUS" << CounterValues{{"amount_paid", 0.01}} << "balance_pending"
                                          << "Cleared SCH-BUS-0001 (Savannah Holdings";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The balance is the two-way tariff less the payment: 18000 - 10000 = 8000.
        QTest::newRow("bus: a balance of 8000") << "SCH-BUS" << CounterValues{{"amount_paid", 10000}} << true
                                                << "School Bus Boarding Gate Blocked: Term transport balance KES 8000 "
                                                   "remains unpaid.";
        // The message takes the currency from the record and rounds the balance to a whole number:
        // 140.6 is shown as USD 141.
        QTest::newRow("bus: a balance in dollars")
            << "SCH-BUS" << CounterValues{{"amount_paid", 0}, {"currency", "USD"}, {"two_way_term_tariff", 140.6}}
            << true
            << "School Bus Boarding Gate Blocked: Term transport balance USD 141 "
               "remains unpaid.";
        // Only the one-way tariff is set to 0. The two-way tariff keeps its default and does not
        // stand in for it.
        QTest::newRow("bus: no one-way tariff")
            << "SCH-BUS" << CounterValues{{"trip_direction_mode", "one_way"}, {"one_way_term_tariff", 0}} << false
            << "Enter student/parent name and valid zone transport tariff.";
        // The gate is off, so the open balance alone would not refuse this pass; the missing name
        // does.
        QTest::newRow("bus: no student and a balance")
            << "SCH-BUS" << CounterValues{{"student_and_parent_name", ""}, {"amount_paid", 0}} << false
            << "Enter student/parent name and valid zone transport tariff.";
        return true;
    }
    bool theReadersClampTheirCountsRows() override
    {
        // Unlike the counts that are raised to a minimum on reading, the amount paid comes back as
        // stored, so -5 stays -5.
        QTest::newRow("bus: paid as stored") << "SCH-BUS"
                                             << "amount_paid" << QVariant(-5) << -5.0;
        return true;
    }
    bool aFailedDocumentKeepsNothingRows() override
    {
        // Gives the message expected when the receipt cannot be issued.
        QTest::newRow("bus") << "SCH-BUS"
                             << "Failed to issue school bus pass receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSchoolBusTransportPass)
#include "tst_schoolbustransportpass.moc"
