// Waste skip manifests: the swaps (at least one billed) and the landfill tonnes invoiced unpaid,
// a tipping charge too small for a line still counted, and the tipping ticket's gate.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The two refusal texts are shared by the data rows and compared in full, so a row states not only
// that a manifest is refused but which check refused it.
const QString kGateText = QStringLiteral("Waste Disposal Gate Blocked: Licensed landfill weighbridge / NEMA tipping "
                                         "ticket reference is mandatory before billing.");
const QString kEnter = QStringLiteral("Enter client estate/factory name and valid skip-bin swap / tipping tariff.");

} // namespace

// Every row expects the number WST-SKP-0001, which holds because init gives each row a store
// without earlier manifests.
class TstWasteSkips : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 9, 3), QTime(7, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // Each expected line is written as name|unit|quantity|unit price, the form the test builds
    // from the invoice. The skip type and the plate inside the names are defaults of the manifest,
    // which the test does not set.
    void aManifestInvoicesSwapsAndTipping_data()
    {
        QTest::addColumn<int>("swaps");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("tonnes");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("total");
        const QString swapLine = QStringLiteral("WST-SKP-0001 — Commercial Skip-Bin Swaps (12m3 Roll-On Skip · TRK 001A)");
        const QString tipLine = QStringLiteral("WST-SKP-0001 — Landfill Weighbridge Tipping (NEMA-TT-77)");
        // 2 × 14,000 = 28,000 for the swaps and 8.5 × 2,200 = 18,700 for the tipping, 46,700 in
        // all.
        QTest::newRow("the defaults") << 2 << 14000.0 << 8.5 << 2200.0
                                      << QStringList{swapLine + "|swaps|2|14000", tipLine + "|tonnes|8.5|2200"}
                                      << 2 * 14000.0 + 8.5 * 2200.0;
        QTest::newRow("no tonnes: the swaps alone")
            << 2 << 14000.0 << 0.0 << 2200.0 << QStringList{swapLine + "|swaps|2|14000"} << 28000.0;
        // The line for the swaps stays at a price of 0, and the whole total of 18,700 comes from
        // the tipping.
        QTest::newRow("a swap rate of 0 keeps its line")
            << 2 << 0.0 << 8.5 << 2200.0 << QStringList{swapLine + "|swaps|2|0", tipLine + "|tonnes|8.5|2200"} << 18700.0;
        QTest::newRow("no swaps bill one") << 0 << 14000.0 << 0.0 << 2200.0 << QStringList{swapLine + "|swaps|1|14000"}
                                           << 14000.0;
        // 0.01 t × 1 gives a charge of 0.01. The grand total therefore exceeds the sum of the
        // visible lines by that amount, and anyone computing the total from the lines alone would
        // break this row.
        QTest::newRow("a tipping charge of 0.01 gets no line but counts")
            << 2 << 14000.0 << 0.01 << 1.0 << QStringList{swapLine + "|swaps|2|14000"} << 28000.01;
    }
    void aManifestInvoicesSwapsAndTipping()
    {
        QFETCH(int, swaps);
        QFETCH(double, rate);
        QFETCH(double, tonnes);
        QFETCH(double, fee);
        QFETCH(QStringList, lines);
        QFETCH(double, total);
        WasteSkipDisposalManifest m;
        m.client_estate_or_factory = QStringLiteral("Riverside Estate");
        m.nema_disposal_ticket_ref = QStringLiteral("NEMA-TT-77");
        m.skip_swaps_count = swaps, m.rate_per_skip_swap = rate;
        m.landfill_tipping_tonnes = tonnes, m.tipping_fee_per_tonne = fee;
        FinancialDocument invoice;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<ConstructionVault>(t->whole()).logAndInvoiceWasteSkipDisposal("", m, true, &invoice, &error),
                 qPrintable(error));
        // The manifest and its invoice are announced together by a single signal; one signal per
        // write would fail here.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m.manifest_number, QStringLiteral("WST-SKP-0001"));
        QCOMPARE(m.invoice_doc_number, invoice.doc_number);
        // The caller's record keeps the count it passed, even 0, although the invoice then bills
        // one swap.
        QCOMPARE(m.skip_swaps_count, swaps);
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Riverside Estate"));
        QCOMPARE(invoice.grand_total, total);
        QCOMPARE(invoice.notes, QStringLiteral("Waste Skip-Bin Swap & Landfill Disposal WST-SKP-0001 (12m3 Roll-On Skip · "
                                               "TRK 001A · NEMA Ticket NEMA-TT-77)"));
        QStringList got;
        // Name and unit are filled in by one arg call, so a percent sign in the name could not be
        // taken for a later place marker. The numbers use the default format, which writes 8.5 and
        // 14000 without trailing zeros.
        for (const DocumentLineItem& l : invoice.line_items) {
            got << QStringLiteral("%1|%2|%3|%4").arg(l.name, l.unit).arg(l.quantity).arg(l.unit_price);
            QCOMPARE(l.tax_rate, 0.0);
        }
        // Comparing whole lists also checks the number of lines and their order, swaps before
        // tipping.
        QCOMPARE(got, lines);
        // Tonnes are written with one decimal, so the row with 0.01 t expects 0.0t.
        QCOMPARE(summariesOf(db(), "waste_skip_disposed_invoiced"),
                 QStringList{QStringLiteral("Disposed WST-SKP-0001 (Riverside Estate · %1t · Ticket NEMA-TT-77)")
                                 .arg(QString::number(tonnes, 'f', 1))});
        // Stored as passed; a count below one reads back as one.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getWasteSkipManifests("").front().skip_swaps_count,
                 std::max(swaps, 1));
    }

    // Each row names the refusal it expects, and a row without one is a manifest that must go
    // through. A ticket of spaces counts as blank, and with the gate off a blank ticket is billed
    // all the same.
    void theTippingTicketGatesTheInvoice_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a blank ticket with the gate on") << "Riverside" << "  " << 14000.0 << true << kGateText;
        QTest::newRow("a blank ticket with the gate off") << "Riverside" << "" << 14000.0 << false << QString();
        // Both checks would refuse this manifest. The validation text is expected, so the amounts
        // have to be checked before the gate.
        QTest::newRow("both failing: the validation first") << "Riverside" << "" << 0.0 << true << kEnter;
        QTest::newRow("a blank client") << " " << "NEMA-1" << 14000.0 << true << kEnter;
    }
    void theTippingTicketGatesTheInvoice()
    {
        QFETCH(QString, client);
        QFETCH(QString, ticket);
        QFETCH(double, rate);
        QFETCH(bool, gate);
        QFETCH(QString, refusal);
        WasteSkipDisposalManifest m;
        m.client_estate_or_factory = client;
        m.nema_disposal_ticket_ref = ticket;
        m.rate_per_skip_swap = rate;
        // A rate of 0 alone is not refused: the default 8.5 t of tipping would still give an
        // amount to bill, and the gate would answer instead of the validation. Clearing the tonnes
        // leaves nothing to bill.
        if (rate == 0)
            m.landfill_tipping_tonnes = 0;
        QString error;
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).logAndInvoiceWasteSkipDisposal("", m, gate, nullptr, &error),
                 refusal.isEmpty());
        // Compared in accepted rows as well, where the error must stay empty.
        QCOMPARE(error, refusal);
        // The cast is there because this list counts in std::size_t while the documents below use
        // Qt's signed size. Both must agree: a refusal leaves neither manifest nor invoice.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getWasteSkipManifests("").size(),
                 std::size_t(refusal.isEmpty() ? 1 : 0));
        QCOMPARE(db().getDocuments("t1", QString()).size(), refusal.isEmpty() ? 1 : 0);
    }

    void aFailedInvoiceStoresNothing()
    {
        QVERIFY(breakTable(t->dbPath(), "documents"));
        // Client and ticket are both given, so validation and gate pass and the broken documents
        // table is the only reason left to fail.
        WasteSkipDisposalManifest m;
        m.client_estate_or_factory = QStringLiteral("Riverside Estate");
        m.nema_disposal_ticket_ref = QStringLiteral("NEMA-TT-77");
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).logAndInvoiceWasteSkipDisposal("", m, true, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue commercial waste disposal invoice."));
        QVERIFY(faceOf<ConstructionVault>(t->whole()).getWasteSkipManifests("").empty());
        // No event either, so the log cannot report a disposal that was not stored.
        QCOMPARE(eventsOf(db(), "waste_skip_disposed_invoiced"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstWasteSkips)
#include "tst_wasteskips.moc"
