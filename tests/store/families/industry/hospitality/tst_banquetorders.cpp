// Banquet event orders: one "unpaid" invoice for the event with its catering and package lines, the
// deposit (held within the total) paid on it, the balance paid on the same invoice at settlement;
// an invoice or a payment that cannot be saved leaves no order and no invoice.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

// Each test gets its own store, opened as tenant "t1". The vault calls pass an empty tenant, while
// documents and raw rows are read back under "t1", so the tests also rely on an empty tenant
// meaning the open one.
class TstBanquetOrders : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Reads the stored value straight from the database file, past the store's own reading code,
    // so that two readings can be compared for an unchanged record.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // The client name and phone carry outer spaces on purpose: the invoice must show them trimmed.
    // With the default arguments the event comes to 100 x 1800 = 180000.
    static BanquetEventOrderRecord order(int pax = 100, double rate = 1800, double addons = 0, double deposit = 0)
    {
        BanquetEventOrderRecord o;
        o.client_or_org_name = QStringLiteral(" Safaricom Sacco ");
        o.client_phone = QStringLiteral(" 0700 111222 ");
        o.event_title = QStringLiteral("AGM Luncheon");
        o.pax_headcount = pax;
        o.rate_per_plate_or_pax = rate;
        o.venue_av_decor_addons = addons;
        o.deposit_paid = deposit;
        return o;
    }
    // The lookup's result is not checked; a missing document comes back default-constructed and
    // fails the comparisons that follow.
    FinancialDocument stored(const QString& id)
    {
        FinancialDocument doc;
        db().findDocument("t1", id, &doc);
        return doc;
    }

private slots:
    // A new store for every test, and for every data row, keeps document counts exact and lets BEO
    // numbers start again at 0001.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void bookingInvoicesTheEvent_data()
    {
        QTest::addColumn<int>("pax");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("addons");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<int>("guests");     // stored and billed
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("package");   // a package line
        QTest::addColumn<double>("paid");    // the deposit stored and paid on the invoice
        QTest::newRow("the default order") << 100 << 1800.0 << 0.0 << 0.0 << 100 << 180000.0 << false << 0.0;
        QTest::newRow("120 at 1,500 with a package") << 120 << 1500.0 << 25000.0 << 0.0 << 120 << 205000.0 << true << 0.0;
        // The amount is too small to earn a line of its own, yet it stays in the total: 180000.004
        // with one line item.
        QTest::newRow("a package below half a cent") << 100 << 1800.0 << 0.004 << 0.0 << 100 << 180000.004 << false
                                                     << 0.0;
        // A negative add-on counts as zero; it neither reduces the total to 179500 nor adds a
        // line.
        QTest::newRow("a negative package") << 100 << 1800.0 << -500.0 << 0.0 << 100 << 180000.0 << false << 0.0;
        // Zero guests are raised to one, both on the order and on the invoice, so the total is 1 x
        // 1800.
        QTest::newRow("no guests bills one") << 0 << 1800.0 << 0.0 << 0.0 << 1 << 1800.0 << false << 0.0;
        // More down than the event is refused (tst_moneyowed).
        QTest::newRow("180,000 down on 180,000") << 100 << 1800.0 << 0.0 << 180000.0 << 100 << 180000.0 << false
                                                 << 180000.0;
        QTest::newRow("a negative deposit") << 100 << 1800.0 << 0.0 << -500.0 << 100 << 180000.0 << false << 0.0;
        // With a rate of 0 the event is still billable through its add-ons: 100 x 0 + 5000. The
        // catering line remains at a zero price, so there are two lines, and 1000 down on 5000
        // leaves the invoice partial.
        QTest::newRow("the package alone") << 100 << 0.0 << 5000.0 << 1000.0 << 100 << 5000.0 << true << 1000.0;
    }
    void bookingInvoicesTheEvent()
    {
        QFETCH(int, pax);
        QFETCH(double, rate);
        QFETCH(double, addons);
        QFETCH(double, deposit);
        QFETCH(int, guests);
        QFETCH(double, total);
        QFETCH(bool, package);
        QFETCH(double, paid);
        BanquetEventOrderRecord o = order(pax, rate, addons, deposit);
        FinancialDocument out;
        QString error;
        // One change signal is expected for the whole booking, even in the rows where an invoice
        // and a deposit are both saved.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).bookBanquetEventOrder("", o, "Cash", &out, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);
        // The order is passed by reference and holds the corrected values after the call: at least
        // one guest and no negative deposit.
        QCOMPARE(o.pax_headcount, guests);
        QCOMPARE(o.deposit_paid, paid);
        QCOMPARE(o.status, QStringLiteral("booked"));
        const FinancialDocument invoice = stored(o.invoice_id);
        QCOMPARE(invoice.doc_number, o.invoice_doc_number);
        QCOMPARE(invoice.doc_type, QStringLiteral("invoice"));
        // The expected status follows from the row: 180000 of 180000 is paid, 1000 of 5000 is
        // partial and 0 is unpaid.
        QCOMPARE(invoice.status, paid >= total ? QStringLiteral("paid")
                                 : paid > 0    ? QStringLiteral("partial")
                                               : QStringLiteral("unpaid"));
        QCOMPARE(invoice.customer_name, QStringLiteral("Safaricom Sacco"));
        QCOMPARE(invoice.customer_phone, QStringLiteral("0700 111222"));
        // The tolerance absorbs floating-point error but is far below 0.004, so dropping that
        // small add-on would still fail.
        QVERIFY(std::abs(invoice.grand_total - total) < 1e-9);
        QCOMPARE(invoice.line_items.size(), package ? 2 : 1);
        QCOMPARE(invoice.line_items[0].name, "AGM Luncheon — Banquet Catering (" + QString::number(guests) + " PAX)");
        QCOMPARE(invoice.line_items[0].unit, QStringLiteral("PAX"));
        QCOMPARE(invoice.line_items[0].quantity, double(guests));
        QCOMPARE(invoice.line_items[0].unit_price, rate);
        if (package) {
            QCOMPARE(invoice.line_items[1].name, QStringLiteral("Grand Ballroom — Hall Hire, AV & Decor Package"));
            QCOMPARE(invoice.line_items[1].unit, QStringLiteral("pkg"));
            QCOMPARE(invoice.line_items[1].unit_price, addons);
        }
        QCOMPARE(documentAmountPaid(invoice), paid);
        // The copy handed back is the invoice as stored, the deposit on it.
        QCOMPARE(out.id, invoice.id);
        QCOMPARE(documentAmountPaid(out), paid);
        // The invoice is the only document, so the deposit is recorded on it and not as a separate
        // receipt.
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    // The client is spaces only, which must count as blank. In the second row the rate is 0 and
    // order() adds no add-ons, so the total is 0.
    void refusals_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("error");
        QTest::newRow("a blank client") << "   " << 1800.0
                                        << "Enter event client/organization name and banquet/conference title.";
        QTest::newRow("nothing to bill") << "Sacco" << 0.0
                                         << "Banquet event total (PAX x Rate + Add-ons) must be greater than zero.";
    }
    void refusals()
    {
        QFETCH(QString, client);
        QFETCH(double, rate);
        QFETCH(QString, error);
        BanquetEventOrderRecord o = order(100, rate);
        o.client_or_org_name = client;
        QString got;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).bookBanquetEventOrder("", o, "Cash", nullptr, &got));
        QCOMPARE(got, error);
        QVERIFY(faceOf<HospitalityVault>(t->whole()).getBanquetEventOrders("").empty());
    }

    // The clock is set to 20 December so that the fourteen days cross the year end, giving 3
    // January 2027. An order that brings its own date keeps it, and that date also reaches the
    // invoice notes.
    void theEventFallsFourteenDaysOn()
    {
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 20), QTime(12, 0), Qt::UTC));
        BanquetEventOrderRecord o = order();
        QVERIFY(faceOf<HospitalityVault>(t->whole()).bookBanquetEventOrder("", o, "Cash", nullptr, nullptr));
        QCOMPARE(o.event_date, Clock::today().addDays(14).toString(Qt::ISODate));
        BanquetEventOrderRecord dated = order();
        dated.event_date = QStringLiteral("2027-02-14");
        QVERIFY(faceOf<HospitalityVault>(t->whole()).bookBanquetEventOrder("", dated, "Cash", nullptr, nullptr));
        QCOMPARE(dated.event_date, QStringLiteral("2027-02-14"));
        QCOMPARE(dated.beo_number, QStringLiteral("EVT-BEO-0002"));
        QCOMPARE(stored(dated.invoice_id).notes,
                 QStringLiteral("BEO EVT-BEO-0002 — AGM Luncheon @ Grand Ballroom on 2027-02-14 (100 PAX)"));
    }

    void settlementPaysTheBalanceOnTheInvoice()
    {
        BanquetEventOrderRecord o = order(100, 1800, 0, 50000);
        QVERIFY(faceOf<HospitalityVault>(t->whole()).bookBanquetEventOrder("", o, "", nullptr, nullptr));
        // The spy is created after the booking, so it counts the signals of the settlement alone.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(faceOf<HospitalityVault>(t->whole()).settleBanquetEventBalance("", o.id, "Card", nullptr));
        QCOMPARE(changed.count(), 1);
        const BanquetEventOrderRecord done = faceOf<HospitalityVault>(t->whole()).getBanquetEventOrders("").front();
        QCOMPARE(done.status, QStringLiteral("completed"));
        // Settlement raises the order's deposit to the full total: 50000 at booking plus the
        // 130000 balance. It must agree with the amount paid on the invoice.
        QCOMPARE(done.deposit_paid, 180000.0);
        FinancialDocument invoice = stored(o.invoice_id);
        QCOMPARE(documentAmountPaid(invoice), 180000.0);
        QCOMPARE(documentBalanceDue(invoice), 0.0);
        QCOMPARE(invoice.status, QStringLiteral("paid"));
        // Settled again: refused, nothing is paid and nothing more is audited.
        QString error;
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).settleBanquetEventBalance("", o.id, "Card", &error));
        QCOMPARE(error, QStringLiteral("This banquet event order is already settled."));
        QCOMPARE(documentAmountPaid(stored(o.invoice_id)), 180000.0);
        // The single entry shows that the refused second settlement wrote no audit event. The
        // spaces around the client name are expected here: the order keeps the name as entered,
        // and only the invoice shows it trimmed.
        QCOMPARE(summariesOf(db(), "banquet_beo_completed"),
                 QStringList(1, QStringLiteral("Completed & Settled Banquet BEO EVT-BEO-0001 ( Safaricom Sacco )")));
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).settleBanquetEventBalance("", "nope", "Card", &error));
        QCOMPARE(error, QStringLiteral("Banquet Event Order not found."));
    }

    // An invoice, a deposit or a balance that cannot be saved takes the whole call back.
    void aFailedPostingChangesNothing_data()
    {
        // The fault is the trigger clause that blocks one kind of write. The last two rows block
        // the same write, an update of a document, and differ in whether it is met during booking
        // or during settlement.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("booking");
        QTest::addColumn<QString>("error");
        QTest::newRow("the invoice") << "BEFORE INSERT ON documents" << true
                                     << "Could not save the invoice; nothing was changed.";
        QTest::newRow("the deposit") << "BEFORE UPDATE ON documents" << true
                                     << "Could not save the payment; nothing was changed.";
        QTest::newRow("the balance") << "BEFORE UPDATE ON documents" << false
                                     << "Could not save the payment; nothing was changed.";
    }
    void aFailedPostingChangesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(bool, booking);
        QFETCH(QString, error);
        BanquetEventOrderRecord first = order(100, 1800, 0, 50000);
        // Settlement needs an order to work on, so one is booked first, before the trigger exists;
        // its own deposit would otherwise be blocked.
        if (!booking)
            QVERIFY(faceOf<HospitalityVault>(t->whole()).bookBanquetEventOrder("", first, "Cash", nullptr, nullptr));
        // Taken after any setup booking and before the fault, so the comparison below covers the
        // failing call alone.
        const QString before = raw("banquet_event_orders_t1");
        const qsizetype docs = db().getDocuments("t1", QString()).size();
        // The trigger makes SQLite abort the matching statement. In the deposit row the invoice
        // insert gets through and only the payment update fails, so the unchanged document count
        // proves that the invoice was taken back as well.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault " + fault + " BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString got;
        FinancialDocument out;
        if (booking) {
            BanquetEventOrderRecord o = order(100, 1800, 0, 50000);
            QVERIFY(!faceOf<HospitalityVault>(t->whole()).bookBanquetEventOrder("", o, "Cash", &out, &got));
            // A failed booking must not leave its number on the caller's order or a half-made
            // invoice in out.
            QVERIFY(o.beo_number.isEmpty());
            QVERIFY(out.id.isEmpty());
        } else {
            QVERIFY(!faceOf<HospitalityVault>(t->whole()).settleBanquetEventBalance("", first.id, "Cash", &got));
        }
        QCOMPARE(got, error);
        QCOMPARE(raw("banquet_event_orders_t1"), before);
        QCOMPARE(db().getDocuments("t1", QString()).size(), docs);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(eventsOf(db(), "banquet_beo_completed"), 0);
        // In the balance row the one booked event belongs to the setup order; a failed booking
        // must leave none.
        QCOMPARE(eventsOf(db(), "banquet_beo_booked"), booking ? 0 : 1);
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its generated moc code has to be included
// at the end.
ZUVENIKA_TEST_GUILESS_MAIN(TstBanquetOrders)
#include "tst_banquetorders.moc"
