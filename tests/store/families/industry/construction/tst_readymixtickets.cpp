// The ready-mix plant's batch tickets: the invoice's lines and total with and without the pump, the
// slump band with both ends passing, the input refused before anything is read, the worked texts,
// numbering newest first, and an invoice that fails keeping nothing.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/counter/FxRate.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Only the site name is set, the one required input without a usable default. The rest stays at
// the record's defaults: 8 m³ at 12,500 with a pump hire of 15,000.
ReadyMixConcreteBatchTicket siteTicket()
{
    ReadyMixConcreteBatchTicket t;
    t.project_site_name = QStringLiteral("Kilimani Towers");
    return t;
}

} // namespace

// Each test sends a ticket through the dispatch call and compares three results: the ticket as the
// call filled it in, the invoice it issued, and the stored tickets with their audit events. A
// refusal or a failed invoice must leave all of these without a trace. The store is opened afresh
// for each row, so numbering starts at 0001 every time.
class TstReadyMixTickets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theInvoiceHoldsTheMixAndThePump_data()
    {
        QTest::addColumn<double>("pump");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("lines");
        // 8 × 12,500 = 100,000 for the mix plus 15,000 for the pump.
        QTest::newRow("the defaults") << 15000.0 << 115000.0 << 2;
        QTest::newRow("no pump") << 0.0 << 100000.0 << 1;
        // The hire of 0.004 is added to the total, which is not rounded, but it is too small to
        // get a line.
        QTest::newRow("a pump too small for a line") << 0.004 << 100000.004 << 1;
        // A negative hire is ignored and does not reduce the price of the mix.
        QTest::newRow("a negative pump") << -500.0 << 100000.0 << 1;
    }
    void theInvoiceHoldsTheMixAndThePump()
    {
        QFETCH(double, pump);
        QFETCH(double, total);
        QFETCH(int, lines);
        ReadyMixConcreteBatchTicket ticket = siteTicket();
        ticket.pump_hire_addon = pump;
        FinancialDocument out;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<ConstructionVault>(t->whole()).dispatchReadyMixBatchWithSlumpGate("", ticket, &out, &error),
                 qPrintable(error));
        // Storing the ticket and issuing the invoice must reach listeners as one change.
        QCOMPARE(changed.count(), 1);
        const QList<FinancialDocument> docs = db().getDocuments("t1", "invoice");
        QCOMPARE(docs.size(), 1);
        const FinancialDocument& doc = docs.front();
        // The call writes the invoice number back into the ticket passed to it, which is the link
        // between the two records.
        QCOMPARE(doc.doc_number, ticket.invoice_doc_number);
        QCOMPARE(out.doc_number, doc.doc_number);
        // The invoice is left unpaid even though it names Cash as its payment method.
        QCOMPARE(doc.status, QStringLiteral("unpaid"));
        QCOMPARE(doc.payment_method, QStringLiteral("Cash"));
        QCOMPARE(doc.customer_name, QStringLiteral("Kilimani Towers"));
        QCOMPARE(doc.grand_total, total);
        QCOMPARE(doc.subtotal, total);
        QCOMPARE(doc.tax_total, 0.0);
        QCOMPARE(doc.line_items.size(), lines);
        const DocumentLineItem& mix = doc.line_items.front();
        QCOMPARE(mix.name, QStringLiteral("RMX-CUB-0001 — Transit Mixer C30 Structural Concrete"));
        QCOMPARE(mix.unit, QStringLiteral("m3"));
        QCOMPARE(mix.quantity, 8.0);
        QCOMPARE(mix.unit_price, 12500.0);
        double sum = 0;
        for (const DocumentLineItem& line : doc.line_items) {
            QCOMPARE(line.tax_rate, 0.0);
            sum += line.quantity * line.unit_price;
        }
        // The lines may fall short of the total by a hire that got no line, 0.004 in the third
        // row, so an exact comparison would fail there.
        QVERIFY(std::abs(sum - total) <= 0.01);
        if (lines == 2) {
            QCOMPARE(doc.line_items.at(1).name, QStringLiteral("RMX-CUB-0001 — Boom Concrete Pump Deployment"));
            QCOMPARE(doc.line_items.at(1).unit, QStringLiteral("pour"));
            QCOMPARE(doc.line_items.at(1).quantity, 1.0);
            QCOMPARE(doc.line_items.at(1).unit_price, 15000.0);
        }
        QCOMPARE(ticket.status, QStringLiteral("dispatched_billed"));
    }

    void theSlumpBandAndTheInput_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<double>("slump");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("error");
        const QString input = QStringLiteral("Enter project site name, concrete volume (m³), and rate per m³.");
        const QString slump = QStringLiteral(
            "Ready-Mix Slump QC Rejected: Slump must be within 50–150 mm workability spec before mixer dispatch.");
        // Both ends of the band pass; the rows at 49.9 and 150.1 show that a tenth of a millimetre
        // outside it is refused.
        QTest::newRow("slump 50") << "Site" << 50.0 << 8.0 << 12500.0 << QString();
        QTest::newRow("slump 150") << "Site" << 150.0 << 8.0 << 12500.0 << QString();
        QTest::newRow("slump 49.9") << "Site" << 49.9 << 8.0 << 12500.0 << slump;
        QTest::newRow("slump 150.1") << "Site" << 150.1 << 8.0 << 12500.0 << slump;
        // Volume and rate must each be more than 0.01, so 0.01 itself is refused while a volume of
        // 0.02 is dispatched.
        QTest::newRow("a volume of 0.01") << "Site" << 95.0 << 0.01 << 12500.0 << input;
        QTest::newRow("a rate of 0.01") << "Site" << 95.0 << 8.0 << 0.01 << input;
        QTest::newRow("a volume of 0.02") << "Site" << 95.0 << 0.02 << 12500.0 << QString();
        QTest::newRow("a blank site") << "   " << 95.0 << 8.0 << 12500.0 << input;
        // Both checks would fail here, and the input message is the one expected: the slump is
        // looked at only once the input is complete.
        QTest::newRow("a blank site and a bad slump") << "" << 10.0 << 8.0 << 12500.0 << input;
    }
    void theSlumpBandAndTheInput()
    {
        QFETCH(QString, site);
        QFETCH(double, slump);
        QFETCH(double, volume);
        QFETCH(double, rate);
        QFETCH(QString, error);
        ReadyMixConcreteBatchTicket ticket;
        ticket.project_site_name = site;
        ticket.measured_slump_mm = slump;
        ticket.dispatched_volume_cubic_m = volume;
        ticket.rate_per_cubic_m = rate;
        // The gate is also asked directly, before dispatch. It judges the slump alone, so it
        // passes the rows with a blank site or a tiny volume that the dispatch then refuses.
        QCOMPARE(industry::passesGate(ticket), slump >= 50 && slump <= 150);
        QString refusal;
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).dispatchReadyMixBatchWithSlumpGate("", ticket, nullptr, &refusal),
                 error.isEmpty());
        // On success the expected error is empty, so this also checks that an accepted ticket
        // leaves the message untouched.
        QCOMPARE(refusal, error);
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getReadyMixConcreteTickets("").size(),
                 std::size_t(error.isEmpty() ? 1 : 0));
        // A refused ticket gets neither number nor id, so the caller's record does not look like a
        // stored one.
        if (!error.isEmpty())
            QVERIFY(ticket.ticket_number.isEmpty() && ticket.id.isEmpty());
    }

    void theTextsAreTheWorkedOnes_data()
    {
        QTest::addColumn<double>("slump");
        QTest::addColumn<QString>("written");
        QTest::newRow("95") << 95.0 << "95";
        // The slump is rounded to whole millimetres for the notes: 95.4 gives 95 and 95.6 gives
        // 96, where cutting off the decimals would give 95 for both.
        QTest::newRow("95.4") << 95.4 << "95";
        QTest::newRow("95.6") << 95.6 << "96";
    }
    void theTextsAreTheWorkedOnes()
    {
        QFETCH(double, slump);
        QFETCH(QString, written);
        ReadyMixConcreteBatchTicket ticket = siteTicket();
        ticket.measured_slump_mm = slump;
        FinancialDocument doc;
        QVERIFY(faceOf<ConstructionVault>(t->whole()).dispatchReadyMixBatchWithSlumpGate("", ticket, &doc, nullptr));
        QCOMPARE(doc.notes, "Ready-Mix Concrete Ticket RMX-CUB-0001 (C30 Structural · Slump " + written +
                                "mm · Cube 32.5 MPa)");
        QStringList summaries;
        // The log holds other events as well, so they are filtered by type; comparing the whole
        // list afterwards also proves that there was exactly one dispatch event.
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 20))
            if (e.event_type == QLatin1String("readymix_batch_dispatched")) {
                QCOMPARE(e.severity, QStringLiteral("info"));
                summaries << e.summary;
            }
        QCOMPARE(summaries, QStringList{"Dispatched RMX-CUB-0001 (8.0 m³ C30 Structural -> " + doc.doc_number + ")"});
    }

    void theSecondTicketIsListedFirst()
    {
        ReadyMixConcreteBatchTicket first = siteTicket();
        ReadyMixConcreteBatchTicket second = siteTicket();
        // A different currency marks the second ticket and shows that the field is stored per
        // ticket. The UGX to KES rate is saved before the dispatch so that it exists when the
        // invoice is issued.
        second.currency = "UGX";
        QVERIFY(db().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        QVERIFY(faceOf<ConstructionVault>(t->whole()).dispatchReadyMixBatchWithSlumpGate("", first, nullptr, nullptr));
        QVERIFY(faceOf<ConstructionVault>(t->whole()).dispatchReadyMixBatchWithSlumpGate("", second, nullptr, nullptr));
        const std::vector<ReadyMixConcreteBatchTicket> stored =
            faceOf<ConstructionVault>(t->whole()).getReadyMixConcreteTickets("");
        QCOMPARE(stored.size(), std::size_t(2));
        QCOMPARE(stored.front().ticket_number, QStringLiteral("RMX-CUB-0002"));
        QCOMPARE(stored.front().currency, QStringLiteral("UGX"));
        QCOMPARE(stored.back().ticket_number, QStringLiteral("RMX-CUB-0001"));
        // The first ticket, now last in the list, must still hold its own invoice number after the
        // second one was stored.
        QCOMPARE(stored.back().invoice_doc_number, first.invoice_doc_number);
        QVERIFY(first.invoice_doc_number != second.invoice_doc_number);
    }

    void aFailedInvoiceStoresNothing()
    {
        // The documents table is broken only after the fixture has opened the store, so the fault
        // meets the invoice and not the set-up.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        ReadyMixConcreteBatchTicket ticket = siteTicket();
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).dispatchReadyMixBatchWithSlumpGate("", ticket, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue ready-mix batch invoice."));
        QCOMPARE(changed.count(), 0);
        QVERIFY(faceOf<ConstructionVault>(t->whole()).getReadyMixConcreteTickets("").empty());
        QCOMPARE(eventsOf(db(), "readymix_batch_dispatched"), 0);
        // The key is read past the vault's getter, so an empty list above cannot hide a value that
        // was stored but not readable. A missing row gives an empty text.
        QVERIFY(RawSqlite(t->dbPath(), true)
                    .scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {QStringLiteral("readymix_concrete_tickets_t1")})
                    .toString()
                    .isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstReadyMixTickets)
#include "tst_readymixtickets.moc"
