// Event ticketing campaigns: opened with nothing posted; tickets sold within the venue's ceiling,
// scans counted up to the tickets sold, and the campaign settled once with a receipt of the
// platform's commission (its share held between 0 and 50 %).
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QJsonObject>

using namespace zuvenika;
using namespace zuvenika::test;

// Takes ticketing campaigns through creation, sales, gate scans and settlement, all against a real
// store. One vault call does the last three: it takes VIP tickets, regular tickets, scans and a
// settle flag, in that order. The tests read the campaign back after the call and compare it with
// the receipt, the events and the refusal text. Each test gets a new fixture, so the first
// campaign is EVT-TKT-0001.
class TstEventTicketing : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Returns the stored value straight from the database file, past the vault, so that a refused
    // call can be shown to have left the row as it was.
    QString raw()
    {
        return RawSqlite(t->dbPath(), true)
            .scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {QStringLiteral("event_ticketing_campaigns_t1")})
            .toString();
    }
    // Creates a campaign and returns it with the id and code that the vault gave it; if creation
    // fails, a default ledger comes back and the caller's next check fails. The commission is
    // stored as passed, as the limits are applied at settlement.
    EventTicketingCampaignLedger created(double commission = 10)
    {
        EventTicketingCampaignLedger c;
        c.promoter_client_name = QStringLiteral("Jua Kali Promotions");
        c.platform_commission_percent = commission;
        return faceOf<HospitalityVault>(t->whole()).createEventTicketingCampaign("", c, nullptr)
            ? c
            : EventTicketingCampaignLedger();
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theWorkedExample()
    {
        const EventTicketingCampaignLedger c = created();
        QCOMPARE(c.event_code, QStringLiteral("EVT-TKT-0001"));
        QCOMPARE(summariesOf(db(), "event_ticketing_created"),
                 QStringList{"Created EVT-TKT-0001 (" + c.event_title_and_venue + " · Cap 500)"});
        // Opening a campaign posts no document; the receipt comes with the settlement.
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        FinancialDocument receipt;
        // Sales, scans and settlement in one call: 4 VIP at 5,000 and 6 regular at 1,500 make
        // 29,000. The 10 scans pass because the 10 tickets of this call are already counted.
        QVERIFY(faceOf<HospitalityVault>(t->whole()).sellAndRedeemEventTicketsOrSettlePromoter("", c.id, 4, 6, 10, true,
                                                                                         "M-Pesa", &receipt, nullptr));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Jua Kali Promotions"));
        // 10 % of 29,000 = 2,900 is billed to the promoter, and the other 26,100 is the payout
        // named in the notes. The receipt covers the commission, not the ticket sales.
        QCOMPARE(receipt.grand_total, 2900.0);
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items[0].name, QStringLiteral("EVT-TKT-0001 — Event Ticketing Commission (10.0% of 29000)"));
        QVERIFY(receipt.notes.endsWith(QStringLiteral("10 Sold · Net Promoter Payout: KES 26100)")));
        QCOMPARE(summariesOf(db(), "event_promoter_settled"),
                 QStringList{"Event EVT-TKT-0001 (Sold 10/500 · QR Scanned 10 · Status settled_closed)"});
        const EventTicketingCampaignLedger settled =
            faceOf<HospitalityVault>(t->whole()).getEventTicketingCampaigns("").front();
        QCOMPARE(settled.commission_receipt_doc, receipt.doc_number);
        QString error;
        // A settled campaign takes no further sale, not even one ticket with 490 seats still free.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).sellAndRedeemEventTicketsOrSettlePromoter("", c.id, 1, 0, 0, false, "",
                                                                                          nullptr, &error));
        QCOMPARE(error, QStringLiteral("Event campaign EVT-TKT-0001 is already settled and closed."));
    }

    void theGates_data()
    {
        QTest::addColumn<int>("soldBefore");
        QTest::addColumn<int>("scannedBefore");
        QTest::addColumn<int>("sell");
        QTest::addColumn<int>("scan");
        // An empty refusal means that the call must succeed.
        QTest::addColumn<QString>("refusal");
        const QString full = QStringLiteral("Event Capacity Gate Blocked: Requested tickets exceed venue ceiling (%1 seats left).");
        const QString qr = QStringLiteral("QR Gate Scan Blocked: Scanned passes cannot exceed total issued tickets.");
        // The ceiling itself may be reached: 495 + 5 = 500 is accepted, and 501 is not.
        QTest::newRow("5 more on 495 of 500") << 495 << 0 << 5 << 0 << "";
        // The message names the seats left before the call, 500 - 495 = 5, not the one ticket too
        // many.
        QTest::newRow("6 more on 495 of 500") << 495 << 0 << 6 << 0 << full.arg(5);
        QTest::newRow("1 more on a full venue") << 500 << 0 << 1 << 0 << full.arg(0);
        // Scans are checked against the count after the sale, 0 + 10; checking them first would
        // refuse this row.
        QTest::newRow("scans up to the tickets, sold in the call") << 0 << 0 << 10 << 10 << "";
        QTest::newRow("one scan above the tickets sold") << 10 << 10 << 0 << 1 << qr;
        // Negative numbers neither take back tickets nor undo scans: both counts stay at 10.
        QTest::newRow("negative arguments count as 0") << 10 << 10 << -5 << -3 << "";
    }
    void theGates()
    {
        QFETCH(int, soldBefore);
        QFETCH(int, scannedBefore);
        QFETCH(int, sell);
        QFETCH(int, scan);
        QFETCH(QString, refusal);
        const EventTicketingCampaignLedger c = created();
        // Brings the campaign to its starting counts through the vault itself, so these have to
        // pass the same gates. The tickets are sold as regular ones, with VIP left at 0.
        QVERIFY(faceOf<HospitalityVault>(t->whole()).sellAndRedeemEventTicketsOrSettlePromoter(
            "", c.id, 0, soldBefore, scannedBefore, false, "", nullptr, nullptr));
        // Taken after the preparing call, so the comparison covers the tested call alone.
        const QString before = raw();
        QString error;
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).sellAndRedeemEventTicketsOrSettlePromoter("", c.id, 0, sell, scan,
                                                                                          false, "", nullptr, &error),
                 refusal.isEmpty());
        const EventTicketingCampaignLedger after =
            faceOf<HospitalityVault>(t->whole()).getEventTicketingCampaigns("").front();
        if (!refusal.isEmpty()) {
            QCOMPARE(error, refusal);
            // A refusal keeps nothing of the call, neither tickets nor scans.
            QCOMPARE(raw(), before);
            return;
        }
        QCOMPARE(after.regular_tickets_sold, soldBefore + std::max(sell, 0));
        QCOMPARE(after.qr_tickets_scanned_at_gate, scannedBefore + std::max(scan, 0));
        // One event is from the preparing call and one from the tested call; a call whose
        // arguments all count as 0 records its event too.
        QCOMPARE(eventsOf(db(), "event_tickets_updated"), 2);
    }

    void settlement_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("vip");
        QTest::addColumn<QString>("line"); // empty: no receipt
        QTest::addColumn<double>("commission");
        QTest::newRow("no sales") << 10.0 << 0 << "" << 0.0;
        // 4 x 5,000 = 20,000, and the share is held at 50 %, so 10,000 and not 12,000. The receipt
        // line prints the share applied, not the one stored.
        QTest::newRow("60 % applied as 50 %") << 60.0 << 4 << "EVT-TKT-0001 — Event Ticketing Commission (50.0% of 20000)"
                                              << 10000.0;
        // Held at 0 %, so the 4 tickets sold give no commission and therefore no receipt.
        QTest::newRow("a negative share") << -5.0 << 4 << "" << 0.0;
    }
    void settlement()
    {
        QFETCH(double, percent);
        QFETCH(int, vip);
        QFETCH(QString, line);
        QFETCH(double, commission);
        const EventTicketingCampaignLedger c = created(percent);
        FinancialDocument receipt;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).sellAndRedeemEventTicketsOrSettlePromoter("", c.id, vip, 0, 0, true, "",
                                                                                         &receipt, nullptr));
        const EventTicketingCampaignLedger settled =
            faceOf<HospitalityVault>(t->whole()).getEventTicketingCampaigns("").front();
        // The campaign closes with or without a receipt, so a zero commission cannot keep it open.
        QCOMPARE(settled.status, QStringLiteral("settled_closed"));
        QCOMPARE(receipt.id.isEmpty(), line.isEmpty());
        if (line.isEmpty()) {
            // This mark stands where the receipt number would be. It follows the commission and
            // not the sales, so the row with a negative share and 4 tickets sold gets it as well.
            QCOMPARE(settled.commission_receipt_doc, QStringLiteral("ZERO-SALES-CLOSED"));
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            return;
        }
        // The method was passed in empty and falls back to M-Pesa.
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.line_items[0].name, line);
        QCOMPARE(receipt.grand_total, commission);
    }

    void creation_data()
    {
        QTest::addColumn<QString>("promoter");
        QTest::addColumn<int>("ceiling");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a ceiling of 1") << "Jua Kali Promotions" << 1 << true;
        QTest::newRow("a ceiling of 0") << "Jua Kali Promotions" << 0 << false;
        // A name of blanks counts as missing.
        QTest::newRow("no promoter") << "  " << 500 << false;
    }
    void creation()
    {
        QFETCH(QString, promoter);
        QFETCH(int, ceiling);
        QFETCH(bool, accepted);
        EventTicketingCampaignLedger c;
        c.promoter_client_name = promoter, c.venue_capacity_ceiling = ceiling;
        QString error;
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).createEventTicketingCampaign("", c, &error), accepted);
        // The checks below are for refused rows: one message serves each of them, the caller's
        // ledger gets no id, and nothing is stored.
        if (accepted)
            return;
        QCOMPARE(error, QStringLiteral("Enter event title/venue, promoter name, and positive capacity ceiling."));
        QVERIFY(c.id.isEmpty());
        QVERIFY(faceOf<HospitalityVault>(t->whole()).getEventTicketingCampaigns("").empty());
    }

    void theReaderHoldsCountsToTheirFloors()
    {
        // Starts from a default ledger's own JSON and spoils two fields, so the other keys are as
        // the writer leaves them. This test calls the reader directly and does not use the store.
        QJsonObject stored = eventTicketingCampaignLedgerToJson(EventTicketingCampaignLedger());
        stored.insert("venue_capacity_ceiling", 0);
        stored.insert("vip_tickets_sold", -4);
        const EventTicketingCampaignLedger read = eventTicketingCampaignLedgerFromJson(stored);
        // The ceiling has a floor of 1, the smallest that creation accepts, while ticket counts
        // may go down to 0.
        QCOMPARE(read.venue_capacity_ceiling, 1);
        QCOMPARE(read.vip_tickets_sold, 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstEventTicketing)
#include "tst_eventticketing.moc"
