// EwasteItadManifest (EWS-ITD): the invoice checks of InvoicedContractCases.h on its own rows.
#include "../InvoicedContractCases.h"
#include "TestRegistry.h"

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/EwasteItadManifest.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Tests invoicing a lot of discarded equipment by weight, behind a gate on the wipe certificate
// and the permit. family() ties the vault operation to a base set of input, a data row replaces
// some of those fields, and the inherited runCase() carries out the case. Qt Test calls
// ewasteLots_data() first and then ewasteLots() once for each row. The text here is the refusal
// for unusable input, shared by the two rows whose total is too small.
const char* const kEwasteInput = "Enter corporate client and valid e-waste disposal weight and fee.";

} // namespace

class TstEwasteItadManifest : public InvoicedContractCases
{
    Q_OBJECT

    // The family's operation and the evidence its gate asks for.
    static const Invoiced& family()
    {
        // Built on the first call and then shared by the rows. It stays constant; a row's own JSON
        // carries the differences, such as blanks in place of WIPE-7781.
        static const Invoiced f = invoiced(&ConstructionVault::certifyWipeAndInvoiceEwasteLot,
                                           {{"corporate_client_name", "Umoja Bank"},
                                            {"nema_ewaste_permit_cleared", true},
                                            {"nist_data_wipe_cert_ref", "WIPE-7781"}});
        return f;
    }

private slots:
    void ewasteLots_data()
    {
        // The columns must exist before the first newRow().
        caseColumns();
        // 320 kg x 140 = 44800. The last column joins pieces of the note, the line name and the
        // summary with bars, so later rows can give just the fragments they care about.
        QTest::newRow("worked")
            << QJsonObject{} << true << "" << 44800.0 << 1 << 320.0 << 140.0
            << "ITAD E-Waste Manifest EWS-ITD-0001 (40x Retired Laptops & 6x Rack Servers · NIST "
               "WIPE-7781 · NEMA Cleared) | EWS-ITD-0001 — Certified ITAD Data-Wipe & E-Waste Disposal "
               "(320 kg) | Certified EWS-ITD-0001 (Umoja Bank · 320 kg · NIST WIPE-7781)";
        // Less than a kilogram is billed as one, 1 x 140, but the texts print the entered weight
        // rounded, hence 0 kg.
        QTest::newRow("0.4 kg billed as 1") << QJsonObject{{"gross_ewaste_weight_kg", 0.4}} << true << "" << 140.0 << 1
                                            << 1.0 << 140.0 << "Disposal (0 kg) | (Umoja Bank · 0 kg ·";
        // The same floor covers a weight below zero: -3 kg bills as 1 x 50 = 50.
        QTest::newRow("negative weight") << QJsonObject{{"gross_ewaste_weight_kg", -3}, {"disposal_fee_per_kg", 50}}
                                         << true << "" << 50.0 << 1 << 1.0 << 50.0 << "";
        QTest::newRow("fee 0") << QJsonObject{{"disposal_fee_per_kg", 0}} << true << kEwasteInput << 0.0 << 0 << 0.0
                               << 0.0 << "";
        // The total decides, not the fee: 1 x 0.01 is refused, while 2 x 0.01 = 0.02 in the next
        // row passes.
        QTest::newRow("1 kg at 0.01") << QJsonObject{{"gross_ewaste_weight_kg", 1}, {"disposal_fee_per_kg", 0.01}}
                                      << true << kEwasteInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("2 kg at 0.01") << QJsonObject{{"gross_ewaste_weight_kg", 2}, {"disposal_fee_per_kg", 0.01}}
                                      << true << "" << 0.02 << 1 << 2.0 << 0.01 << "";
        // Only the printed weight is rounded, 12.5 to 13; the bill keeps the fraction, 12.5 x 100
        // = 1250.
        QTest::newRow("12.5 kg at 100") << QJsonObject{{"gross_ewaste_weight_kg", 12.5}, {"disposal_fee_per_kg", 100}}
                                        << true << "" << 1250.0 << 1 << 12.5 << 100.0 << "Disposal (13 kg)";
        // Blanks do not count as a certificate, even with the permit cleared.
        QTest::newRow("wipe reference of spaces")
            << QJsonObject{{"nist_data_wipe_cert_ref", "  "}} << true
            << "ITAD Wipe & NEMA Gate Blocked: Valid NIST/DoD wipe certificate and NEMA e-waste permit clearance are "
               "required."
            << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("gate off, nothing checked")
            << QJsonObject{{"nema_ewaste_permit_cleared", false}, {"nist_data_wipe_cert_ref", ""}} << false << ""
            << 44800.0 << 1 << 320.0 << 140.0 << "Servers · NEMA Cleared)";
    }
    void ewasteLots() { runCase(family()); }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstEwasteItadManifest)
#include "tst_ewasteitadmanifest.moc"
