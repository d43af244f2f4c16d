// The hotel's room folios: check-in with its refusals and the deposit receipt, night audits, and
// checkout to a receipt for the stay less the receipted deposit, with the guards on a closed folio
// and a receipt that fails leaving the folio open.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Builds the folio in memory only; nothing is stored until a test checks it in. Room 204 and the
// guest's name come back in the expected texts below, such as "Wanjiru Kamau (204)" on a receipt,
// so a change here must be carried into them. Nights, status and numbers are left for the check-in
// to fill.
HotelGuestRoomFolio guestFolio(double rate = 6500, double deposit = 0)
{
    HotelGuestRoomFolio f;
    f.room_number = QStringLiteral("204");
    f.guest_full_name = QStringLiteral("Wanjiru Kamau");
    f.nightly_room_rate = rate;
    f.deposit_paid = deposit;
    return f;
}

} // namespace

// Each test drives the hospitality vault through faceOf and judges a call from four sides: the
// folio handed back, the folio as stored, the documents written and the audit event summaries. The
// vault is given an empty first argument throughout, and the results are then found under "t1",
// the one opened in init. The usual path is check-in, audit, checkout, with stay() covering the
// first two.
class TstHotelFolios : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // The reference points into the fixture held by t, so it is good only between init and
    // cleanup.
    VaultCore& db() { return t->store(); }

    // A folio checked in, then audited to the nights and charges given (the first night is the check-in's).
    HotelGuestRoomFolio stay(int nights, double charges, double deposit = 0)
    {
        HotelGuestRoomFolio f = guestFolio(6500, deposit);
        // A refused check-in hands back a default folio. checkoutReceiptsTheStay tests the id for
        // emptiness to stop there instead of failing later on a puzzling total.
        if (!faceOf<HospitalityVault>(t->whole()).checkInHotelGuestFolio("", f, nullptr))
            return {};
        // Only the nights after the first are posted: stay(3, 1200) posts 2 nights and 1,200,
        // making 3 × 6,500 + 1,200 = 20,700. stay(1, 0) posts nothing at all, so it leaves no
        // audit event behind, which nightAudits counts on.
        if (nights > 1 || charges != 0)
            faceOf<HospitalityVault>(t->whole()).postHotelNightAuditOrCharge("", f.id, nights - 1, charges, nullptr);
        // This is the folio as the check-in filled it, with its id and deposit receipt number. The
        // nights and charges of the audit went to the stored folio by id, so read them from
        // getHotelRoomFolios, not from here.
        return f;
    }

private slots:
    // Qt Test runs this before each test and each data row, so every one starts on a new store.
    // That is why the first folio is HTL-FOL-0001 each time.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Runs after a failed test too, so the next init does not meet a fixture still open.
    void cleanup() { t.reset(); }

    void checkoutReceiptsTheStay_data()
    {
        QTest::addColumn<double>("charges");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("lines");
        // 3 × 6,500 = 19,500 for the room, and 1,200 of charges makes 20,700.
        QTest::newRow("3 nights and charges of 1,200") << 1200.0 << 20700.0 << 2;
        QTest::newRow("3 nights, no charges") << 0.0 << 19500.0 << 1;
        // The 0.004 counts in the total but gets no line of its own, so here the receipt's total
        // stands 0.004 above its single line of 19,500.
        QTest::newRow("charges too small for a line") << 0.004 << 19500.004 << 1;
    }
    void checkoutReceiptsTheStay()
    {
        QFETCH(double, charges);
        QFETCH(double, total);
        QFETCH(int, lines);
        const HotelGuestRoomFolio f = stay(3, charges);
        QVERIFY(!f.id.isEmpty());
        FinancialDocument out;
        QString error;
        // The spy starts after stay(), so the signals of the check-in and the audit are not
        // counted; the checkout as a whole must announce itself once.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<HospitalityVault>(t->whole()).checkoutHotelGuestFolio("", f.id, "", &out, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);
        const QList<FinancialDocument> docs = db().getDocuments("t1", "receipt");
        // One document in all also shows that a check-in without a deposit wrote no receipt.
        QCOMPARE(docs.size(), 1);
        const FinancialDocument& doc = docs.front();
        QCOMPARE(out.doc_number, doc.doc_number);
        QCOMPARE(doc.status, QStringLiteral("paid"));
        // The checkout was given an empty payment method, which falls back to M-Pesa.
        QCOMPARE(doc.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(doc.customer_name, QStringLiteral("Wanjiru Kamau (204)"));
        QCOMPARE(doc.notes, QStringLiteral("Hotel Folio Checkout HTL-FOL-0001 (204 · 3 night(s))"));
        // QCOMPARE allows doubles to differ by about one part in 10^12, so the row with 0.004
        // would still fail against a plain 19,500.
        QCOMPARE(doc.grand_total, total);
        QCOMPARE(doc.subtotal, total);
        QCOMPARE(doc.tax_total, 0.0);
        QCOMPARE(doc.line_items.size(), lines);
        QCOMPARE(doc.line_items.at(0).name, QStringLiteral("204 — Room Accommodation"));
        QCOMPARE(doc.line_items.at(0).unit, QStringLiteral("nights"));
        QCOMPARE(doc.line_items.at(0).quantity, 3.0);
        QCOMPARE(doc.line_items.at(0).unit_price, 6500.0);
        // The one-line rows have no item at index 1, and at(1) would assert on them.
        if (lines == 2) {
            QCOMPARE(doc.line_items.at(1).name, QStringLiteral("204 — Restaurant, Laundry & Minibar Room Charges"));
            QCOMPARE(doc.line_items.at(1).unit, QStringLiteral("folio"));
            QCOMPARE(doc.line_items.at(1).quantity, 1.0);
            QCOMPARE(doc.line_items.at(1).unit_price, 1200.0);
        }
        for (const DocumentLineItem& line : doc.line_items)
            QCOMPARE(line.tax_rate, 0.0);
        // checkoutHotelGuestFolio takes only the id, so f still shows the folio as checked in. The
        // closing has to be read from the store.
        const HotelGuestRoomFolio stored = faceOf<HospitalityVault>(t->whole()).getHotelRoomFolios("").front();
        QCOMPARE(stored.status, QStringLiteral("checked_out"));
        QCOMPARE(stored.settlement_invoice_number, doc.doc_number);
        // Comparing the whole list, not just an entry, also proves that one checkout event was
        // written and no more.
        QCOMPARE(summariesOf(db(), "hotel_folio_checkout"),
                 QStringList{"Checked Out HTL-FOL-0001 (204 · Wanjiru Kamau · Receipt " + doc.doc_number + ")"});
    }

    // The deposit is receipted at check-in, and the checkout receipts the rest: the two hold the stay once.
    void theDepositIsReceiptedOnce()
    {
        const HotelGuestRoomFolio f = stay(3, 1200, 5000);
        QVERIFY(!f.deposit_receipt_number.isEmpty());
        FinancialDocument deposit;
        QVERIFY(db().findDocumentByNumber("t1", "receipt", f.deposit_receipt_number, &deposit));
        QCOMPARE(deposit.grand_total, 5000.0);
        QCOMPARE(deposit.status, QStringLiteral("paid"));
        QCOMPARE(deposit.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(deposit.customer_name, QStringLiteral("Wanjiru Kamau (204)"));
        QCOMPARE(deposit.notes, QStringLiteral("Hotel Folio Deposit HTL-FOL-0001 (204)"));
        QCOMPARE(deposit.line_items.size(), 1);
        QCOMPARE(deposit.line_items.front().name, QStringLiteral("204 — Room Deposit"));
        QCOMPARE(deposit.line_items.front().unit, QStringLiteral("deposit"));
        QCOMPARE(deposit.line_items.front().tax_rate, 0.0);
        FinancialDocument checkout;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).checkoutHotelGuestFolio("", f.id, "Cash", &checkout, nullptr));
        // The stay comes to 20,700 as without a deposit; less the 5,000 already receipted, 15,700
        // is left.
        QCOMPARE(checkout.grand_total, 15700.0);
        QCOMPARE(checkout.subtotal, 15700.0);
        QCOMPARE(checkout.line_items.size(), 3);
        const DocumentLineItem& less = checkout.line_items.at(2);
        QCOMPARE(less.name, "204 — Less Deposit Received " + f.deposit_receipt_number);
        QCOMPARE(less.unit, QStringLiteral("deposit"));
        // The deduction sits in the quantity while the price stays positive, so quantity × price
        // gives -5,000.
        QCOMPARE(less.quantity, -1.0);
        QCOMPARE(less.unit_price, 5000.0);
        double sum = 0;
        for (const DocumentLineItem& line : checkout.line_items)
            sum += line.quantity * line.unit_price;
        // 3 × 6,500 + 1 × 1,200 - 1 × 5,000 = 15,700: the lines add up to the receipt's total
        // without a separate discount.
        QCOMPARE(sum, 15700.0);
        QCOMPARE(deposit.grand_total + checkout.grand_total, 20700.0);
    }

    // A folio kept before deposits were receipted checks out to the whole stay.
    void aFolioWithoutADepositReceiptPaysTheWholeStay()
    {
        // Checked in without a deposit and then edited in the store, because a check-in that takes
        // a deposit also writes its receipt number.
        HotelGuestRoomFolio f = stay(3, 1200);
        const QString key = QStringLiteral("hotel_room_folios_t1");
        QJsonArray list = QJsonDocument::fromJson(db().getSecret(key).toUtf8()).array();
        // toObject gives a copy, so the edits reach the list only through the replace below, and
        // the store only through setSecret.
        QJsonObject o = list.at(0).toObject();
        o.insert("deposit_paid", 5000);
        o.remove("deposit_receipt_number");
        list.replace(0, o);
        QVERIFY(db().setSecret(key, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
        FinancialDocument checkout;
        QVERIFY(faceOf<HospitalityVault>(t->whole()).checkoutHotelGuestFolio("", f.id, "", &checkout, nullptr));
        // The folio claims 5,000 paid but names no receipt for it, so nothing is taken off and no
        // deduction line appears. It is the receipt number, not the amount alone, that earns the
        // deduction.
        QCOMPARE(checkout.grand_total, 20700.0);
        QCOMPARE(checkout.line_items.size(), 2);
    }

    void checkInRefusesAndFills_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("guest");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("opened");
        // Half a cent exactly is still refused; the next row's whole cent is enough.
        QTest::newRow("a rate of 0.005") << "204" << "Guest" << 0.005 << false;
        QTest::newRow("a rate of 0.01") << "204" << "Guest" << 0.01 << true;
        // A room of spaces alone counts as blank, just like an empty text.
        QTest::newRow("a blank room") << "  " << "Guest" << 6500.0 << false;
        QTest::newRow("a blank guest") << "204" << "" << 6500.0 << false;
    }
    void checkInRefusesAndFills()
    {
        QFETCH(QString, room);
        QFETCH(QString, guest);
        QFETCH(double, rate);
        QFETCH(bool, opened);
        HotelGuestRoomFolio f = guestFolio(rate);
        f.room_number = room;
        f.guest_full_name = guest;
        // Zero nights and a closed status are handed in on purpose of the checks below: the
        // check-in overwrites both, with 1 night and "checked_in".
        f.nights_stayed = 0;
        f.status = QStringLiteral("checked_out");
        QString error;
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).checkInHotelGuestFolio("", f, &error), opened);
        if (!opened) {
            // The three kinds of refusal share one message, so it does not tell which field was at
            // fault.
            QCOMPARE(error, QStringLiteral("Enter room number, guest full name, and nightly room tariff."));
            QVERIFY(faceOf<HospitalityVault>(t->whole()).getHotelRoomFolios("").empty());
            return;
        }
        QCOMPARE(f.nights_stayed, 1);
        QCOMPARE(f.status, QStringLiteral("checked_in"));
        QCOMPARE(f.folio_number, QStringLiteral("HTL-FOL-0001"));
        QVERIFY(f.deposit_receipt_number.isEmpty());
        // The type is left empty here instead of "receipt", so a document of another type would be
        // noticed as well.
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QCOMPARE(summariesOf(db(), "hotel_folio_checkin"),
                 QStringList{"Checked In HTL-FOL-0001 (204 · Guest · KES 0.01/night)"});
    }

    // The raise to 1 is made by the JSON reader, without any store: -3 goes in and 1 comes out, so
    // code that reads folios this way need not expect a count below one.
    void aStoredCountBelowOneReadsOne()
    {
        QJsonObject o = hotelGuestRoomFolioToJson(guestFolio());
        o.insert("nights_stayed", -3);
        QCOMPARE(hotelGuestRoomFolioFromJson(o).nights_stayed, 1);
    }

    void nightAudits()
    {
        HotelGuestRoomFolio f = stay(1, 0);
        // An audit of no nights and no charges is accepted and still leaves its event.
        QVERIFY(faceOf<HospitalityVault>(t->whole()).postHotelNightAuditOrCharge("", f.id, 0, 0, nullptr));
        QCOMPARE(summariesOf(db(), "hotel_folio_night_audit").size(), 1);
        // Nights go from 1 to 1 + 0 + 2 = 3, while the charge of -50 leaves the charges at 0
        // instead of lowering the bill.
        QVERIFY(faceOf<HospitalityVault>(t->whole()).postHotelNightAuditOrCharge("", f.id, 2, -50, nullptr));
        const HotelGuestRoomFolio stored = faceOf<HospitalityVault>(t->whole()).getHotelRoomFolios("").front();
        QCOMPARE(stored.nights_stayed, 3);
        QCOMPARE(stored.room_service_charges, 0.0);
        // Two events exist by now and the front one is the newest: the earlier audit left the
        // folio at 1 night. Gross is 3 × 6,500 = 19,500.
        QCOMPARE(summariesOf(db(), "hotel_folio_night_audit").front(),
                 QStringLiteral("Night Audit HTL-FOL-0001 (204 · 3 night(s) · Gross KES 19500.00)"));
    }

    void aClosedFolioIsRefused()
    {
        HotelGuestRoomFolio f = stay(1, 0);
        QVERIFY(faceOf<HospitalityVault>(t->whole()).checkoutHotelGuestFolio("", f.id, "Cash", nullptr, nullptr));
        QString error;
        // Started after the good checkout, so that any signal counted comes from the refused
        // calls.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).checkoutHotelGuestFolio("", f.id, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("This guest folio is already checked out."));
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).postHotelNightAuditOrCharge("", f.id, 1, 0, &error));
        QCOMPARE(error, QStringLiteral("Cannot post Night Audit to a checked-out guest folio."));
        // The upper-cased id plays the unknown one. Ids match by exact case, so the answer is "not
        // found" and not the message for a closed folio.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).postHotelNightAuditOrCharge("", f.id.toUpper(), 1, 0, &error));
        QCOMPARE(error, QStringLiteral("Hotel room folio not found."));
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).checkoutHotelGuestFolio("", f.id.toUpper(), "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Hotel room folio not found."));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(db().getDocuments("t1", "receipt").size(), 1);
    }

    // A receipt that cannot be saved leaves the folio open, with no receipt and no event.
    void aReceiptThatFailsLeavesTheFolioOpen()
    {
        HotelGuestRoomFolio f = stay(3, 1200);
        // Broken only after the stay is stored, so the checkout finds its folio and fails at the
        // receipt. Folios are kept apart from the documents table and can still be read
        // afterwards.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FinancialDocument out;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).checkoutHotelGuestFolio("", f.id, "", &out, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QCOMPARE(changed.count(), 0);
        // The caller's document stays blank on failure, so an empty id can be read as no receipt.
        QVERIFY(out.id.isEmpty());
        const HotelGuestRoomFolio stored = faceOf<HospitalityVault>(t->whole()).getHotelRoomFolios("").front();
        QCOMPARE(stored.status, QStringLiteral("checked_in"));
        QVERIFY(stored.settlement_invoice_number.isEmpty());
        QCOMPARE(eventsOf(db(), "hotel_folio_checkout"), 0);
        // A deposit that cannot be receipted opens nothing.
        HotelGuestRoomFolio second = guestFolio(6500, 2000);
        // The documents table is still broken, and the 2,000 deposit needs a receipt, so the
        // check-in fails as a whole.
        QVERIFY(!faceOf<HospitalityVault>(t->whole()).checkInHotelGuestFolio("", second, &error));
        QCOMPARE(faceOf<HospitalityVault>(t->whole()).getHotelRoomFolios("").size(), std::size_t(1));
    }

    // A guest named like a placeholder is written as typed, and amounts keep "." in any locale.
    void textsAreWrittenAsTyped()
    {
        // A default-constructed QLocale takes the current default, which is what gets put back
        // below.
        const QLocale before;
        // French writes a decimal comma, so an amount formatted by the default locale would read
        // 6500,00.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        HotelGuestRoomFolio f = guestFolio();
        // With chained arg() calls, a "%2" inside the name could be taken for a placeholder and
        // swallow the next value.
        f.guest_full_name = QStringLiteral("%2 Guest");
        // The result is held and checked only after the locale is restored: QVERIFY returns from
        // the test on failure, which would leave French set for the tests that follow.
        const bool opened = faceOf<HospitalityVault>(t->whole()).checkInHotelGuestFolio("", f, nullptr);
        QLocale::setDefault(before);
        QVERIFY(opened);
        QCOMPARE(summariesOf(db(), "hotel_folio_checkin"),
                 QStringList{"Checked In HTL-FOL-0001 (204 · %2 Guest · KES 6500.00/night)"});
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstHotelFolios)
#include "tst_hotelfolios.moc"
