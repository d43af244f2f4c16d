// QuarryAggregateDispatchTicket (QRY-BAL): the invoice checks of InvoicedContractCases.h on its own rows.
#include "../InvoicedContractCases.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Shared by the rows that fail on the client name or the net weight, which all get this one
// message.
const char* const kHaulInput = "Enter contractor client name and valid gross/tare weighbridge tonnage.";

} // namespace

// Each row overrides some ticket fields, says whether the gate is on, and gives the expected
// error, total, line count, quantity, unit price and text pieces. The inherited runCase bills the
// row through family() and compares the outcome. Unchanged fields keep 32 t gross, 12 t tare,
// 1,850 a tonne and a cess of 150 a tonne.
class TstQuarryAggregateDispatchTicket : public InvoicedContractCases
{
    Q_OBJECT

    // The family's operation and the evidence its gate asks for.
    static const Invoiced& family()
    {
        // A static local is built once, on first use, and then shared by the tests. A row can
        // still override the evidence given here, as the rows without a certificate do.
        static const Invoiced f =
            invoiced(&ConstructionVault::weighAndInvoiceQuarryDispatch,
                     {{"contractor_client_name", "Thika Road Builders"}, {"weighbridge_cert_ref", "WM-2026-88"}});
        return f;
    }

private slots:
    void quarryDispatches_data()
    {
        caseColumns();
        // Net weight is 32 - 12 = 20 t; 20 × 1,850 = 37,000 for material plus 20 × 150 = 3,000
        // cess makes 40,000 on two lines.
        QTest::newRow("worked")
            << QJsonObject{} << true << "" << 40000.0 << 2 << 20.0 << 1850.0
            << "Quarry Weighbridge Dispatch QRY-BAL-0001 (Machine-Cut Ballast 1/2in · KDM 330Z · 20.0t "
               "net · Cert WM-2026-88) | QRY-BAL-0001 — Quarry Aggregate Material (Machine-Cut Ballast "
               "1/2in · KDM 330Z) | QRY-BAL-0001 — Statutory County / Mining Tonnage Royalty Cess | "
               "Dispatched QRY-BAL-0001 (20.0t · KES 40000)";
        // Material is 0.02 × 1,850 = 37 and cess 0.02 × 0.5 = 0.01. That cess is too small for a
        // line of its own but stays in the total of 37.01, while the text rounds to 0.0t and KES
        // 37.
        QTest::newRow("cess of 0.01 counted, no line")
            << QJsonObject{{"gross_truck_tonnes", 0.02},
                           {"tare_truck_tonnes", 0},
                           {"mining_royalty_cess_per_tonne", 0.5}}
            << true << "" << 37.01 << 1 << 0.02 << 1850.0 << "(0.0t · KES 37)";
        QTest::newRow("cess 0") << QJsonObject{{"mining_royalty_cess_per_tonne", 0}} << true << "" << 37000.0 << 1
                                << 20.0 << 1850.0 << "";
        // A negative tare counts as 0 and is not added to the load: the net is 32 t, not 36, and
        // 32 × 2,000 = 64,000.
        QTest::newRow("negative tare") << QJsonObject{{"tare_truck_tonnes", -4}} << true << "" << 64000.0 << 2 << 32.0
                                       << 1850.0 << "32.0t net";
        QTest::newRow("tare above gross")
            << QJsonObject{{"tare_truck_tonnes", 40}} << true << kHaulInput << 0.0 << 0 << 0.0 << 0.0 << "";
        // The net weight has to be more than 0.01 t, so exactly 0.01 is refused and 0.011 in the
        // next row is billed.
        QTest::newRow("net 0.01") << QJsonObject{{"gross_truck_tonnes", 0.01}, {"tare_truck_tonnes", 0}} << true
                                  << kHaulInput << 0.0 << 0 << 0.0 << 0.0 << "";
        QTest::newRow("net 0.011") << QJsonObject{{"gross_truck_tonnes", 0.011}, {"tare_truck_tonnes", 0}} << true << ""
                                   << 0.011 * 2000 << 2 << 0.011 << 1850.0 << "";
        // Prices are not part of the input check: a load with a valid weight goes through at 0,
        // still with its material line.
        QTest::newRow("rate and cess 0") << QJsonObject{{"rate_per_tonne", 0}, {"mining_royalty_cess_per_tonne", 0}}
                                         << true << "" << 0.0 << 1 << 20.0 << 0.0 << "KES 0)";
        // Both the client and the certificate are missing, and the expected message is the input
        // one, which shows that the input is checked before the gate.
        QTest::newRow("contractor of spaces, no certificate")
            << QJsonObject{{"contractor_client_name", " "}, {"weighbridge_cert_ref", ""}} << true << kHaulInput << 0.0
            << 0 << 0.0 << 0.0 << "";
        QTest::newRow("no certificate") << QJsonObject{{"weighbridge_cert_ref", "  "}} << true
                                        << "Quarry Weighbridge Gate Blocked: Valid Weights & Measures calibration / "
                                           "NEMA quarry ticket reference is "
                                           "mandatory."
                                        << 0.0 << 0 << 0.0 << 0.0 << "";
        // With the gate off, the missing certificate no longer blocks the bill, and the notes
        // leave out the Cert part instead of showing it empty.
        QTest::newRow("gate off, no certificate") << QJsonObject{{"weighbridge_cert_ref", ""}} << false << "" << 40000.0
                                                  << 2 << 20.0 << 1850.0 << "KDM 330Z · 20.0t net)";
    }
    void quarryDispatches() { runCase(family()); }
    // The second record of a family is numbered 0002 and listed first.
    void theSecondRecordIsListedFirst()
    {
        // Both runs use the same values, so the number and the place in the list are what tell the
        // two tickets apart.
        for (int n = 0; n < 2; ++n)
            QVERIFY(family().bill(t->whole(), {}, true, nullptr, nullptr, nullptr));
        const auto tickets = faceOf<ConstructionVault>(t->whole()).getQuarryDispatchTickets("");
        QCOMPARE(int(tickets.size()), 2);
        QCOMPARE(tickets.front().ticket_number, QStringLiteral("QRY-BAL-0002"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstQuarryAggregateDispatchTicket)
#include "tst_quarryaggregatedispatchticket.moc"
