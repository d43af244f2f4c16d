// AdvocateClientTrustMatter (LAW-TRN): the invoice checks of InvoicedContractCases.h on its own rows.
#include "../InvoicedContractCases.h"
#include "TestRegistry.h"

#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/services/ServicesVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Bills a client matter's fee note from rows of changed inputs and compares the outcome with the
// results each row expects. Qt Test calls advocateFeeNotes_data() first, where caseColumns() sets
// the columns and the rows fill them, then runs advocateFeeNotes() once per row, which hands
// family() to runCase(). A row must stream its values in the order and types of those columns. The
// text below is the refusal two of the rows expect.
const char* const kMatterInput = "Enter client matter title and valid advocate scale fee / disbursements.";

} // namespace

class TstAdvocateClientTrustMatter : public InvoicedContractCases
{
    Q_OBJECT

    // The family's operation and the evidence its gate asks for.
    static const Invoiced& family()
    {
        // Built on the first call and kept for the rest of the run, so the returned reference
        // stays valid from row to row.
        static const Invoiced f = invoiced(&ServicesVault::openMatterAndBillAdvocateFeeNote,
                                           {{"advocate_name_and_lsk_pc_ref", "Adv. W. Kamau · LSK/PC/2026/3312"}});
        return f;
    }

private slots:
    void advocateFeeNotes_data()
    {
        caseColumns();
        // The trust left is what was held less the fee note: 500000 - 155000 = 345000.
        QTest::newRow("worked")
            << QJsonObject{} << true << "" << 155000.0 << 1 << 1.0 << 155000.0
            << "Advocate Fee Note LAW-TRN-0001 (PC Adv. W. Kamau · LSK/PC/2026/3312 · Client Escrow "
               "Held: KES 500000 · Trust Bal Remaining: 345000) | LAW-TRN-0001 — Advocate Scale Legal "
               "Fee & Registry Disbursements | Billed LAW-TRN-0001 (PC Adv. W. Kamau · "
               "LSK/PC/2026/3312 · Fee 155000 · Trust Rem 345000)";
        // 100000 - 155000 would be -55000; the note shows 0 and the full 155000 is still billed.
        QTest::newRow("trust below the fee note")
            << QJsonObject{{"client_trust_escrow_held", 100000}} << true << "" << 155000.0 << 1 << 1.0 << 155000.0
            << "Held: KES 100000 · Trust Bal "
               "Remaining: 0)";
        QTest::newRow("negative trust") << QJsonObject{{"client_trust_escrow_held", -2500}} << true << "" << 155000.0
                                        << 1 << 1.0 << 155000.0 << "Held: KES -2500 · Trust Bal Remaining: 0)";
        QTest::newRow("disbursements 0.01")
            << QJsonObject{{"advocate_scale_legal_fee", 0}, {"court_and_registry_disbursements", 0.01}} << true
            << kMatterInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("disbursements 100")
            << QJsonObject{{"advocate_scale_legal_fee", 0}, {"court_and_registry_disbursements", 100}} << true << ""
            << 100.0 << 1 << 1.0 << 100.0 << "";
        // The total is 35000, not 500 less: a negative fee adds nothing and does not eat into the
        // disbursements.
        QTest::newRow("negative fee") << QJsonObject{{"advocate_scale_legal_fee", -500}} << true << "" << 35000.0 << 1
                                      << 1.0 << 35000.0 << "";
        // Title and certificate are both missing, and the text expected is the one for the input,
        // so the input is checked before the evidence.
        QTest::newRow("title of spaces, no certificate")
            << QJsonObject{{"client_and_matter_title", "  "}, {"advocate_name_and_lsk_pc_ref", ""}} << true
            << kMatterInput << 0.0 << 0 << 0.0 << 0.0 << "";
        // The matter number runs straight into "(Client" and "(Fee": without a certificate its
        // whole part of the text is dropped, separator included.
        QTest::newRow("gate off, no certificate")
            << QJsonObject{{"advocate_name_and_lsk_pc_ref", ""}} << false << "" << 155000.0 << 1 << 1.0 << 155000.0
            << "LAW-TRN-0001 (Client | LAW-TRN-0001 (Fee";
    }
    void advocateFeeNotes() { runCase(family()); }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAdvocateClientTrustMatter)
#include "tst_advocateclienttrustmatter.moc"
