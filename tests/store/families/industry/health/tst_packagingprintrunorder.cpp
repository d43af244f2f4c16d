// PackagingPrintRunOrder (PKG-MNF): the checks of VerifiedBillCases.h on its own rows.
#include "../VerifiedBillCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"

using namespace zuvenika;
using namespace zuvenika::test;

using PackagingPrintRunOrderJob =
    VerifiedJob<PackagingPrintRunOrder, industry::kPrintRunPolicy, &HealthVault::verifyFoodGradeAndInvoicePrintRun,
                &HealthVault::getPackagingPrintRunOrders>;

// Supplies the rows for packaging print runs to the shared bill checks, with the vault's verifying
// and reading functions bound in through the job alias above. A row gives the PKG-MNF key, the
// fields that differ from the shared values, and the outcome expected: amounts with text
// fragments, a refusal flag, a value read back, or an error message. The class keeps no state of
// its own; its overrides only add data.
class TstPackagingPrintRunOrder : public VerifiedBillCasesOf<PackagingPrintRunOrderJob>
{
    Q_OBJECT

protected:
    void workedRows() override
    {
        // 5000 x 42 = 210000, plus the setup fee of 28000, makes 238000. The empty payment method
        // comes back as Cash.
        QTest::newRow("print run: 5,000 at 42 and the setup")
            << "PKG-MNF" << SharedValues{} << ""
            << "Cash" << 238000.0 << 1.0 << 238000.0
            << u8("Packaging Print Run PKG-MNF-0001 (5-Ply Export Avocado Cartons · 4-Color Flexo · 5000 cartons · "
                  "Cert "
                  "REF-77)")
            << u8("PKG-MNF-0001 — Food-Grade Carton/Label Print Run & Plates (5000 units)")
            << u8("Palletized PKG-MNF-0001 (Savannah Holdings · 5000 cartons · KES 238000)");
        // The bill has a floor of 100 units: 100 x 10 = 1000 with the setup at 0. The texts still
        // show the 50 that were ordered, so billed and printed counts differ here on purpose.
        QTest::newRow("print run: 50 units bill 100") << "PKG-MNF"
                                                      << SharedValues{{"carton_units_ordered", 50},
                                                                      {"unit_print_price", 10},
                                                                      {"flexo_plate_and_die_setup_fee", 0}}
                                                      << ""
                                                      << "Cash" << 1000.0 << 1.0 << 1000.0 << u8(" · 50 cartons · ")
                                                      << "(50 units)" << u8(" · 50 cartons · KES 1000)");
        // A negative price counts as 0 instead of cutting into the setup fee, so 28000 remains,
        // not 28000 - 15000.
        QTest::newRow("print run: no price leaves the setup")
            << "PKG-MNF" << SharedValues{{"unit_print_price", -3}} << ""
            << "Cash" << 28000.0 << 1.0 << 28000.0 << "5000 cartons"
            << "(5000 units)"
            << "KES 28000)";
    }
    void refusalRows() override
    {
        // The closing flag is false here, where there is no amount, and true on the two rows
        // below, where the amount stands but the quality check or the certificate is absent.
        QTest::newRow("print run: nothing to bill")
            << "PKG-MNF" << SharedValues{{"unit_print_price", 0}, {"flexo_plate_and_die_setup_fee", 0}} << false;
        QTest::newRow("print run: ink migration failed")
            << "PKG-MNF" << SharedValues{{"food_grade_migration_qc_passed", false}} << true;
        QTest::newRow("print run: no certificate")
            << "PKG-MNF" << SharedValues{{"brc_kebs_packaging_cert_ref", " "}} << true;
    }
    bool readerRows() override
    {
        // The reader applies the same floor of 100 as the bill, while a count that was never
        // stored falls back to 5000, not to the floor.
        QTest::newRow("print run: 50 reads 100") << "PKG-MNF"
                                                 << "carton_units_ordered" << QVariant(50) << 100.0;
        QTest::newRow("print run: 100 reads 100") << "PKG-MNF"
                                                  << "carton_units_ordered" << QVariant(100) << 100.0;
        QTest::newRow("print run: none reads 5000") << "PKG-MNF"
                                                    << "carton_units_ordered" << QVariant() << 5000.0;
        return true;
    }
    void failureRows() override
    {
        QTest::newRow("print run") << "PKG-MNF"
                                   << "Failed to issue packaging print run invoice.";
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPackagingPrintRunOrder)
#include "tst_packagingprintrunorder.moc"
