// The laundry counter's garment tags: the deposit held within the charge and receipted at drop-off,
// the balance receipted once at collection, any other status stored as given, and a receipt that
// cannot be saved taking the whole call back.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

// Follows a garment tag from intake, which stores it and receipts a deposit, through
// advanceLaundryTicketStatus, which either changes status and rack slot or, for "collected",
// receipts the balance. Each test gets its own store from init, so tags start at LND-TAG-0001 and
// receipt counts at zero. The checks compare the ticket handed back by intake, the ticket as
// stored, the receipts and the event summaries.
class TstLaundryTickets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Reads the stored cell straight from the database file, past the vault and its parsing, so
    // two readings can be compared as they lie on disk.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // The spaces around name and phone matter to the checks: the drop-off receipt is expected with
    // both trimmed, the pickup receipt with the name as stored. The slot B-12 is what later calls
    // with a blank slot must keep.
    static LaundryGarmentTicket tag(double charge, double deposit, const QString& slot = QStringLiteral("B-12"))
    {
        LaundryGarmentTicket g;
        g.customer_name = QStringLiteral(" Wanjiru ");
        g.customer_phone = QStringLiteral(" 0712 000111 ");
        g.garment_summary = QStringLiteral("2 suits, 1 dress");
        g.piece_count = 3;
        g.conveyor_rack_slot = slot;
        g.total_charge = charge;
        g.deposit_paid = deposit;
        return g;
    }
    // Reads the store anew on each call, so a size taken earlier can be set against a later one.
    QList<FinancialDocument> receipts() { return db().getDocuments("t1", "receipt"); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // What the drop-off receipts and keeps, and what the collection receipts after it.
    void depositThenBalance_data()
    {
        QTest::addColumn<double>("charge");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<double>("kept");    // the deposit stored
        QTest::addColumn<double>("balance"); // the pickup receipt, 0 for none
        // 1,500 - 500 leaves 1,000 for the pickup receipt.
        QTest::newRow("1,500 with 500 down") << 1500.0 << 500.0 << 500.0 << 1000.0;
        // More down than the charge is refused (tst_moneyowed).
        QTest::newRow("800 down on 800") << 800.0 << 800.0 << 800.0 << 0.0;
        // A deposit below zero is kept as 0, so the balance is the charge of 600 and not 650.
        QTest::newRow("a negative deposit") << 600.0 << -50.0 << 0.0 << 600.0;
        // The 0.005 is kept on the ticket and lowers the balance to 599.995, but gets no receipt:
        // a deposit must be above half a cent for that.
        QTest::newRow("half a cent down") << 600.0 << 0.005 << 0.005 << 599.995;
        // The smallest kind of charge that is still taken; exactly 0.005 is refused in
        // intakeFillsAndRefuses.
        QTest::newRow("a charge just above half a cent") << 0.0051 << 0.0 << 0.0 << 0.0051;
    }
    void depositThenBalance()
    {
        QFETCH(double, charge);
        QFETCH(double, deposit);
        QFETCH(double, kept);
        QFETCH(double, balance);
        LaundryGarmentTicket g = tag(charge, deposit);
        FinancialDocument down;
        QString error;
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).intakeLaundryGarmentTicket("", g, "Cash", &down, &error),
                 qPrintable(error));
        // Intake changes the ticket it is given, so the corrected deposit, status and tag number
        // are read from g itself.
        QCOMPARE(g.deposit_paid, kept);
        QCOMPARE(g.status, QStringLiteral("received"));
        QCOMPARE(g.tag_number, QStringLiteral("LND-TAG-0001"));
        QCOMPARE(g.receipt_doc_number.isEmpty(), !(kept > 0.005));
        if (kept > 0.005) {
            QCOMPARE(down.grand_total, kept);
            QCOMPARE(down.customer_name, QStringLiteral("Wanjiru"));
            QCOMPARE(down.customer_phone, QStringLiteral("0712 000111"));
            QCOMPARE(down.payment_method, QStringLiteral("Cash"));
            QCOMPARE(down.notes, QStringLiteral("Laundry Tag LND-TAG-0001 Deposit (3 pcs: 2 suits, 1 dress)"));
            QCOMPARE(down.line_items.size(), 1);
            QCOMPARE(down.line_items[0].name, QStringLiteral("LND-TAG-0001 — 2 suits, 1 dress (Drop-Off Deposit)"));
            QCOMPARE(down.line_items[0].unit, QStringLiteral("tag"));
        } else {
            // With no deposit receipt the caller's document is left without an id.
            QVERIFY(down.id.isEmpty());
        }
        // Holds 1 or 0 depending on the row's deposit, so the pickup is measured as one more than
        // this.
        const qsizetype before = receipts().size();
        FinancialDocument pickup;
        // Slot and payment method are both empty: the slot stays B-12 and the method falls back to
        // M-Pesa, as the checks below show.
        QVERIFY2(
            faceOf<HospitalityVault>(t->whole()).advanceLaundryTicketStatus("", g.id, "collected", "", "", &pickup, &error),
            qPrintable(error));
        const LaundryGarmentTicket done = faceOf<HospitalityVault>(t->whole()).getLaundryGarmentTickets("t1").front();
        QCOMPARE(done.status, QStringLiteral("collected"));
        // Collecting raises the stored deposit to the full charge, for example from 500 to 1,500.
        // Charge less deposit is then 0, in line with the second collection below adding no
        // receipt.
        QCOMPARE(done.deposit_paid, charge);
        // The pickup earns the deposit held: a receipt of the balance, or of nothing more, paid from
        // the deposit, when the deposit covered it all.
        QCOMPARE(receipts().size(), before + 1);
        if (balance > 0) {
            // A difference such as 600 - 0.005 is not exact in binary, hence the tolerance; 1e-9
            // is still far below the smallest balance here, 0.0051.
            QVERIFY(std::abs(pickup.grand_total - balance) < 1e-9);
            QCOMPARE(pickup.payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(pickup.customer_name, QStringLiteral(" Wanjiru ")); // as stored
            QCOMPARE(pickup.notes, QStringLiteral("Laundry Pickup Balance — LND-TAG-0001 (Rack B-12)"));
            QCOMPARE(pickup.line_items[0].name, QStringLiteral("LND-TAG-0001 — 2 suits, 1 dress (Pickup Balance)"));
            // The ticket has one field for a receipt number, and the pickup's number replaces the
            // one from the deposit.
            QCOMPARE(done.receipt_doc_number, pickup.doc_number);
        } else {
            QCOMPARE(pickup.grand_total, 0.0);
            QCOMPARE(pickup.payment_method, QStringLiteral("Deposit"));
        }
        // Collecting again finds nothing due.
        QVERIFY(
            faceOf<HospitalityVault>(t->whole()).advanceLaundryTicketStatus("", g.id, "collected", "", "", nullptr, &error));
        QCOMPARE(receipts().size(), before + 1);
    }

    void intakeFillsAndRefuses()
    {
        // The clock is moved so that the default promise of two days crosses a month's end: 30 May
        // becomes 1 June.
        Clock::setFixedNow(QDateTime(QDate(2026, 5, 30), QTime(10, 0), Qt::UTC));
        LaundryGarmentTicket g = tag(1500, 0);
        // No pieces and a finished status are both overwritten, with 1 and "received", so a tag
        // cannot enter as already collected.
        g.piece_count = 0;
        g.status = QStringLiteral("collected");
        QVERIFY(faceOf<HospitalityVault>(t->whole()).intakeLaundryGarmentTicket("", g, "", nullptr, nullptr));
        QCOMPARE(g.piece_count, 1);
        QCOMPARE(g.status, QStringLiteral("received"));
        QCOMPARE(g.promised_ready_date, Clock::today().addDays(2).toString(Qt::ISODate));
        LaundryGarmentTicket dated = tag(1500, 0);
        dated.promised_ready_date = QStringLiteral("2026-06-09");
        QVERIFY(faceOf<HospitalityVault>(t->whole()).intakeLaundryGarmentTicket("", dated, "", nullptr, nullptr));
        QCOMPARE(dated.promised_ready_date, QStringLiteral("2026-06-09"));
        // One tag has a charge of exactly 0.005, the other a summary of spaces. They are copied
        // out of the list because its elements are const, while intake needs a ticket it can
        // change.
        for (LaundryGarmentTicket bad : {tag(0.005, 0), [] { auto b = tag(10, 0); b.garment_summary = "  "; return b; }()}) {
            QString error;
            QVERIFY(!faceOf<HospitalityVault>(t->whole()).intakeLaundryGarmentTicket("", bad, "", nullptr, &error));
            QCOMPARE(error, QStringLiteral("Enter customer name, garment items summary, and total cleaning/alteration charge."));
        }
        // Only the two good tags are stored; the refused ones left nothing.
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).getLaundryGarmentTickets("").size(), std::size_t(2));
    }

    // Only "collected" exactly receipts; any other text is the status as given.
    void statusWords_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("storedSlot");
        QTest::newRow("capital C") << "Collected" << "" << "Collected" << "B-12";
        // An empty status becomes ready_on_rack, and a slot that is given replaces B-12 after
        // trimming.
        QTest::newRow("empty") << "" << " C-3 " << "ready_on_rack" << "C-3";
        // The status is not trimmed, so three spaces are kept as they are, whereas a slot of
        // spaces counts as none given and B-12 stays.
        QTest::newRow("spaces") << "   " << "   " << "   " << "B-12";
    }
    void statusWords()
    {
        QFETCH(QString, given);
        QFETCH(QString, slot);
        QFETCH(QString, status);
        QFETCH(QString, storedSlot);
        LaundryGarmentTicket g = tag(1500, 500);
        QVERIFY(faceOf<HospitalityVault>(t->whole()).intakeLaundryGarmentTicket("", g, "", nullptr, nullptr));
        QVERIFY(faceOf<HospitalityVault>(t->whole()).advanceLaundryTicketStatus("", g.id, given, slot, "", nullptr, nullptr));
        const LaundryGarmentTicket read = faceOf<HospitalityVault>(t->whole()).getLaundryGarmentTickets("").front();
        QCOMPARE(read.status, status);
        QCOMPARE(read.conveyor_rack_slot, storedSlot);
        // Still 500, with the drop-off's single receipt: had a row been treated as a collection,
        // the deposit would read 1,500 and a second receipt would exist.
        QCOMPARE(read.deposit_paid, 500.0);
        QCOMPARE(receipts().size(), 1);
        QCOMPARE(summariesOf(db(), "laundry_ticket_status"),
                 QStringList{"Updated LND-TAG-0001 -> " + status + " (Rack: " + storedSlot + ")"});
    }

    void aTagWithoutASlotIsCollectedAtTheCounter()
    {
        LaundryGarmentTicket g = tag(900, 0, QString());
        QVERIFY(faceOf<HospitalityVault>(t->whole()).intakeLaundryGarmentTicket("", g, "", nullptr, nullptr));
        FinancialDocument pickup;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).advanceLaundryTicketStatus("", g.id, "collected", "  ", "", &pickup,
                                                                          nullptr));
        // A missing slot is worded in two ways: "Counter" on the receipt, "N/A" in the event.
        QCOMPARE(pickup.notes, QStringLiteral("Laundry Pickup Balance — LND-TAG-0001 (Rack Counter)"));
        QCOMPARE(summariesOf(db(), "laundry_ticket_status"),
                 QStringList{"Updated LND-TAG-0001 -> collected (Rack: N/A)"});
        QString error;
        // Ids match by exact case, so the upper-cased one is not found even though the ticket
        // exists.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).advanceLaundryTicketStatus("", g.id.toUpper(), "collected", "", "",
                                                                           nullptr, &error));
        QCOMPARE(error, QStringLiteral("Laundry garment ticket not found."));
    }

    // A receipt that cannot be saved leaves no ticket, no receipt, no event and no signal; at
    // collection the ticket stays as it was.
    void aReceiptThatFailsChangesNothing()
    {
        LaundryGarmentTicket g = tag(1500, 500);
        // Must come before the table is broken: this intake supplies the ticket to collect and the
        // one intake event counted at the end.
        QVERIFY(faceOf<HospitalityVault>(t->whole()).intakeLaundryGarmentTicket("", g, "", nullptr, nullptr));
        const QString before = raw("laundry_garment_tickets_t1");
        QVERIFY(breakTable(t->dbPath(), "documents"));
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        FinancialDocument out;
        QVERIFY(
            !faceOf<HospitalityVault>(t->whole()).advanceLaundryTicketStatus("", g.id, "collected", "", "", &out, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QVERIFY(out.id.isEmpty());
        QCOMPARE(raw("laundry_garment_tickets_t1"), before);
        // A deposit of 200 makes this intake need a receipt, and so meet the broken table.
        LaundryGarmentTicket second = tag(700, 200);
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).intakeLaundryGarmentTicket("", second, "", nullptr, &error));
        // A failed intake gives the caller's ticket no tag number.
        QVERIFY(second.tag_number.isEmpty());
        QCOMPARE(raw("laundry_garment_tickets_t1"), before);
        // One spy covers both failures, the collection and the second intake.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(eventsOf(db(), "laundry_ticket_status"), 0);
        QCOMPARE(eventsOf(db(), "laundry_ticket_intaken"), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLaundryTickets)
#include "tst_laundrytickets.moc"
