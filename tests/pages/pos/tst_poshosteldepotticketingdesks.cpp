// The hostel, container depot and event ticketing desks of the sale screen on the real page and
// store: a bed allocated with its semester invoiced and cleared by the warden with the whole caution
// released; a container gated out on the release order typed, its demurrage beyond the free days
// receipted; an event opened, its block sold and its promoter settled in one press.
#include "TestRegistry.h"
#include "DeskFormDriver.h"

#include "store/families/industry/ContainerDepotDemurrageStay.h"
#include "store/families/industry/EventTicketingCampaignLedger.h"
#include "store/families/industry/StudentHostelRoomAllocation.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest/QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Runs three desks of the sale page through one set of data-driven tests, with the desk's code
// choosing the title, the opener and the stored list. A test either seeds a record through the hde
// helpers or fills in the desk's form, then compares the register's row, the toast and the stored
// record. Document numbers are not known in advance, so expected texts carry a <doc> or <note>
// mark that is filled in from the store once the record exists. The depot finishes its record at
// the form, so the tests of row buttons cover only the hostel and the event desk.
const QString kHostelDeskTitle =
    QStringLiteral("University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)");
const QString kDepotDeskTitle =
    QStringLiteral("Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)");
const QString kEventDeskTitle =
    QStringLiteral("Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)");

// A desk by its code: its title, its stored list's key and how the page opens it.
struct HdeDesk
{
    // The key is only a prefix; the tenant is appended to it to reach the stored list. The opener
    // is a pointer to a member of PosPage, so it needs a page to be called on.
    QString title;
    QString key;
    void (PosPage::*open)();
};

// Anything other than the two codes tested here gets the event desk, so a mistyped code in a data
// row does not fail at this point but opens the wrong desk.
HdeDesk hdeDesk(const QString& code)
{
    if (code == QLatin1String("HST-RM"))
        return {kHostelDeskTitle, QStringLiteral("student_hostel_allocations_"), &PosPage::openStudentHostelRoomsDialog};
    if (code == QLatin1String("ICD-CNT"))
        return {kDepotDeskTitle, QStringLiteral("container_depot_demurrage_"), &PosPage::openContainerDepotDemurrageDialog};
    return {kEventDeskTitle, QStringLiteral("event_ticketing_campaigns_"), &PosPage::openEventTicketingDeskDialog};
}

// Hands the opening call to inDeskDialog() together with `act`, so that the answer can be set up
// before the desk opens. The opener keeps its own copy of `desk` and applies the member pointer to
// the fixture's page.
void inHdeDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const HdeDesk desk = hdeDesk(code);
    inDeskDialog(desk.title, act, [&f, desk] { (f.page().*desk.open)(); });
}

// Returns the desk's whole list as the raw stored text. Comparing two such texts notices a change
// in any record or field, including those the register does not show.
QString hdeStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(hdeDesk(code).key + PosFixture::kTenant);
}

// The document numbers the newest record of a desk names, for the texts that show them.
QString hdeNewestDocument(PosFixture& f, const QString& code)
{
    // Index 0 is the newest record in these lists. A hostel record names its semester invoice
    // while the student lives there and its clearance settlement once cleared; an empty list gives
    // an empty string.
    const QString tenant = PosFixture::kTenant;
    if (code == QLatin1String("HST-RM")) {
        const auto list = f.store().getStudentHostelAllocations(tenant);
        return list.empty() ? QString()
                            : (list[0].status == QLatin1String("cleared_checked_out") ? list[0].clearance_settlement_doc
                                                                                       : list[0].semester_invoice_doc);
    }
    if (code == QLatin1String("ICD-CNT")) {
        const auto list = f.store().getContainerDepotDemurrageStays(tenant);
        return list.empty() ? QString() : list[0].receipt_doc_number;
    }
    const auto list = f.store().getEventTicketingCampaigns(tenant);
    return list.empty() ? QString() : list[0].commission_receipt_doc;
}

// A record put straight into the store, the way another till or an older version left it.
struct HdeSeed
{
    // A plain function pointer, which a lambda without captures converts to. The amounts of a data
    // row therefore stand inside its lambda and cannot be captured from outside. The null default
    // keeps the struct default-constructible, as a metatype has to be.
    void (*put)(VaultDatabase& db, const QString& tenant) = nullptr;
};

// A negative `damage` means no clearance at all, so the record stays active; 0 would clear the
// room with nothing deducted. The amounts go to the store as given, which lets a test use values
// the form would not offer.
void hdeAllocate(VaultDatabase& db, const QString& tenant, double rent, double utilities, double caution,
                 double damage = -1)
{
    StudentHostelRoomAllocation a;
    a.student_name_and_reg_no = QStringLiteral("Achieng Odhiambo");
    a.semester_rent_fee = rent;
    a.utilities_flat_fee = utilities;
    a.caution_deposit_held = caution;
    QVERIFY(db.allocateHostelBedAndBillSemester(tenant, a, "M-Pesa"));
    // Uses a.id after the allocation, so it relies on the record carrying the id it was stored
    // under by then.
    if (damage >= 0)
        QVERIFY(db.clearHostelRoomAndSettleCaution(tenant, a.id, QStringLiteral("Hostel Warden"), damage,
                                                   QStringLiteral("M-Pesa")));
}

// One call both creates and finishes the record. `free` may be larger than `yard` or negative, and
// the register has to cope with both.
void hdeGateOut(VaultDatabase& db, const QString& tenant, int yard, int free, double reefer)
{
    ContainerDepotDemurrageStay s;
    s.consignee_or_clearing_agent = QStringLiteral("Siginon Freight");
    s.total_days_in_yard = yard;
    s.free_storage_days_allowed = free;
    s.reefer_plugin_daily_fee = reefer;
    s.customs_release_order_ref = QStringLiteral("KRA-RO-1");
    QVERIFY(db.releaseContainerAndBillDemurrage(tenant, s, true, QStringLiteral("M-Pesa")));
}

// With `settle` the event is sold and closed at once: 4 and 6 tickets make the 10 sold, and the 10
// after them is the number scanned, shown as "10 / 500 (QR 10)". Without it the event stays open
// with nothing sold.
void hdeOpenEvent(VaultDatabase& db, const QString& tenant, double commission, bool settle)
{
    EventTicketingCampaignLedger e;
    e.promoter_client_name = QStringLiteral("Sauti Promotions");
    e.platform_commission_percent = commission;
    QVERIFY(db.createEventTicketingCampaign(tenant, e));
    if (settle)
        QVERIFY(db.sellAndRedeemEventTicketsOrSettlePromoter(tenant, e.id, 4, 6, 10, true, QStringLiteral("M-Pesa")));
}

// One record of the desk at the form's defaults.
void hdeOneOfTheDefaults(VaultDatabase& db, const QString& code)
{
    // These figures match the untouched form: 28,000 rent and 4,500 utilities with 5,000 caution,
    // 9 yard days with 4 free, and 10 % commission.
    if (code == QLatin1String("HST-RM"))
        hdeAllocate(db, PosFixture::kTenant, 28000, 4500, 5000);
    else if (code == QLatin1String("ICD-CNT"))
        hdeGateOut(db, PosFixture::kTenant, 9, 4, 0);
    else
        hdeOpenEvent(db, PosFixture::kTenant, 10, false);
}

} // namespace

// Lets HdeSeed travel through a QVariant, which is how Qt Test stores the values of its data
// columns. The macro specialises a Qt template and so has to stand outside the namespaces.
Q_DECLARE_METATYPE(HdeSeed)

class TstPosHostelDepotTicketingDesks : public QObject
{
    Q_OBJECT

private slots:
    // Drops answers a failed test left waiting, so that they cannot reply to a desk opened by the
    // next data row.
    void cleanup() { dropDeskAnswers(); }

    // The register's own sums from the stored record: each amount counted only when positive, the
    // caution held as stored, the refund never below 0, the commission held between 0 and 50 %,
    // money whole in the record's currency, the refund and the payout without it; a row in its
    // final state holds its text and no button.
    void theRegisterReckonsFromTheStoredRecord_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<HdeSeed>("seed");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("button");
        // 1,234,567.6 is shown as 1,234,568: rounded to whole money and not cut off, with the
        // thousands grouped.
        QTest::newRow("hostel, amounts beyond the form's")
            << "HST-RM" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeAllocate(db, t, 1234567.6, 0, 1234567.6); }}
            << QStringList{"KES 1,234,568", "KES 1,234,568", "Active Resident", ""} << "Warden Clear";
        // The -500 of utilities is left out and not subtracted, so the billed sum is 28,000 and
        // not 27,500. The caution is displayed exactly as stored, hence -100.
        QTest::newRow("hostel, negative utilities and caution")
            << "HST-RM" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeAllocate(db, t, 28000, -500, -100); }}
            << QStringList{"KES 28,000", "KES -100", "Active Resident", ""} << "Warden Clear";
        // 28,000 + 4,500 gives 32,500 billed, and 5,000 - 1,200 leaves a refund of 3,800. The
        // caution column goes on showing the full deposit.
        QTest::newRow("hostel, cleared with damage deducted")
            << "HST-RM" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeAllocate(db, t, 28000, 4500, 5000, 1200); }}
            << QStringList{"KES 32,500", "KES 5,000", "\u2713 Refund 3,800", "\u2713 <doc>"} << "";
        // 5,000 - 6,000 would be -1,000; the refund stops at 0.
        QTest::newRow("hostel, damage beyond the caution")
            << "HST-RM" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeAllocate(db, t, 28000, 4500, 5000, 6000); }}
            << QStringList{"KES 32,500", "KES 5,000", "\u2713 Refund 0", "\u2713 <doc>"} << "";
        // The reefer fee runs for all 9 days in the yard, not just the 5 beyond the free ones: 9 x
        // 500 = 4,500 on top of the 54,500 the same stay costs without it gives 59,000.
        QTest::newRow("depot, reefer fee for every yard day")
            << "ICD-CNT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeGateOut(db, t, 9, 4, 500); }}
            << QStringList{"5d (9d total)", "KES 59,000", "\u2713 KRA-RO-1 / <doc>"} << "";
        // 3 - 30 counts as 0 chargeable days, which leaves only the 12,000 that does not depend on
        // days.
        QTest::newRow("depot, free days beyond the stay")
            << "ICD-CNT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeGateOut(db, t, 3, 30, 0); }}
            << QStringList{"0d (3d total)", "KES 12,000", "\u2713 KRA-RO-1 / <doc>"} << "";
        // Negative free days count as 0, so 9 days are charged and not 11. The rows differ by
        // 8,500 a day: 9 x 8,500 + 12,000 = 88,500.
        QTest::newRow("depot, negative free days")
            << "ICD-CNT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeGateOut(db, t, 9, -2, 0); }}
            << QStringList{"9d (9d total)", "KES 88,500", "\u2713 KRA-RO-1 / <doc>"} << "";
        QTest::newRow("event, open")
            << "EVT-TKT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeOpenEvent(db, t, 10, false); }}
            << QStringList{"0 / 500 (QR 0)", "KES 0", "Selling Open", ""} << "Sell +10 & Settle";
        // The stored 60 % is held at 50 %, so the promoter gets 14,500 of the 29,000.
        QTest::newRow("event, commission above the ceiling")
            << "EVT-TKT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeOpenEvent(db, t, 60, true); }}
            << QStringList{"10 / 500 (QR 10)", "KES 29,000", "\u2713 Net 14,500", "\u2713 <doc>"} << "";
        // The stored -5 % is held at 0, so the promoter gets the full 29,000 and not more. With no
        // commission to receipt, the last cell shows a fixed text in place of a document number.
        QTest::newRow("event, negative commission")
            << "EVT-TKT" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeOpenEvent(db, t, -5, true); }}
            << QStringList{"10 / 500 (QR 10)", "KES 29,000", "\u2713 Net 29,000", "\u2713 ZERO-SALES-CLOSED"} << "";
    }
    void theRegisterReckonsFromTheStoredRecord()
    {
        QFETCH(QString, desk);
        QFETCH(HdeSeed, seed);
        QFETCH(QStringList, cells);
        QFETCH(QString, button);
        PosFixture f;
        QVERIFY(f.open());
        // Seeded before the desk is opened, so the row is there at the first fill and no refresh
        // is involved.
        seed.put(f.store(), PosFixture::kTenant);
        const QString document = hdeNewestDocument(f, desk);
        inHdeDesk(f, desk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(deskCellsFromAmounts(t), deskWithDocument(cells, document));
            const int last = columnCount(t) - 1;
            // An empty `button` in the data means the row may hold no button at all, not a button
            // without text.
            QCOMPARE(rowButtonTexts(t, 0, last, false), button.isEmpty() ? QStringList() : QStringList{button});
        });
    }

    // The form's worked values: the toast naming the record and its document, the new record on
    // row 0, only the desk's named texts emptied, the samples, the typed release order and every
    // number kept for the next one.
    void theFormsWorkedValuesAreStored_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("typedTexts");
        QTest::addColumn<QList<double>>("typedNumbers");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("textsAfter");
        // NaN marks a number field to be left at the form's own value. In the list of texts
        // QString() does the same: the container sample stays in the field and turns up in the
        // stored record.
        const double keep = std::nan("");
        // The name is stored trimmed, and the bed comes from the sample because only the first
        // text is typed. 28,000 + 4,500 gives the 32,500.
        QTest::newRow("hostel, the defaults")
            << "HST-RM" << QStringList{"  Achieng Odhiambo SCT211-0042 "} << QList<double>{}
            << QStringList{"Hostel Bed Allocated \u2014 HST-RM-0001", "Semester Invoice <doc>"}
            << "Achieng Odhiambo SCT211-0042 \u00B7 Kilimanjaro Wing \u00B7 Rm 204 Bed B"
            << QStringList{"KES 32,500", "KES 5,000", "Active Resident", ""}
            << QStringList{"", "Kilimanjaro Wing \u00B7 Rm 204 Bed B"};
        // Trimming applies to the stored record only: the register shows "Block C" without its
        // leading blank, while the form keeps the text as typed.
        QTest::newRow("hostel, no utilities, bed typed")
            << "HST-RM" << QStringList{"Brian Kiprotich", " Block C \u00B7 Rm 12 "} << QList<double>{30000, 0, 2500}
            << QStringList{"Hostel Bed Allocated \u2014 HST-RM-0001", "Semester Invoice <doc>"}
            << "Brian Kiprotich \u00B7 Block C \u00B7 Rm 12"
            << QStringList{"KES 30,000", "KES 2,500", "Active Resident", ""}
            << QStringList{"", " Block C \u00B7 Rm 12 "};
        // 9 - 4 leaves 5 days, and 5 x 8,500 + 12,000 gives 54,500.
        QTest::newRow("depot, 9 yard days with 4 free")
            << "ICD-CNT" << QStringList{"Siginon Freight ", QString(), "KRA-RO-2026-5511"} << QList<double>{}
            << QStringList{"Container Gated Out \u2014 ICD-CNT-0001", "Receipt <doc>"}
            << "Siginon Freight \u00B7 MSCU-482910-4 \u00B7 40ft HC"
            << QStringList{"5d (9d total)", "KES 54,500", "\u2713 KRA-RO-2026-5511 / <doc>"}
            << QStringList{"", "MSCU-482910-4 \u00B7 40ft HC", "KRA-RO-2026-5511"};
        // Only the second number is typed, so the stay remains at 9 days. All of them are free and
        // 12,000 remains, as in the seeded row with more free days than yard days.
        QTest::newRow("depot, 30 free days")
            << "ICD-CNT" << QStringList{"Siginon Freight", QString(), "KRA-RO-2026-5511"} << QList<double>{keep, 30}
            << QStringList{"Container Gated Out \u2014 ICD-CNT-0001", "Receipt <doc>"}
            << "Siginon Freight \u00B7 MSCU-482910-4 \u00B7 40ft HC"
            << QStringList{"0d (9d total)", "KES 12,000", "\u2713 KRA-RO-2026-5511 / <doc>"}
            << QStringList{"", "MSCU-482910-4 \u00B7 40ft HC", "KRA-RO-2026-5511"};
        QTest::newRow("event, the defaults")
            << "EVT-TKT" << QStringList{" Sauti Live \u00B7 Uhuru Gardens", "Sauti Promotions "} << QList<double>{}
            << QStringList{"Event Opened \u2014 EVT-TKT-0001", "Capacity ceiling 500 seats"}
            << "Sauti Live \u00B7 Uhuru Gardens \u00B7 Sauti Promotions"
            << QStringList{"0 / 500 (QR 0)", "KES 0", "Selling Open", ""} << QStringList{"", ""};
        // The first number is the ceiling, which appears both in the toast and after the slash in
        // the register.
        QTest::newRow("event, the lowest ceiling")
            << "EVT-TKT" << QStringList{"Book Launch", "Kwani Trust"} << QList<double>{10, 2500, 800}
            << QStringList{"Event Opened \u2014 EVT-TKT-0001", "Capacity ceiling 10 seats"}
            << "Book Launch \u00B7 Kwani Trust" << QStringList{"0 / 10 (QR 0)", "KES 0", "Selling Open", ""}
            << QStringList{"", ""};
    }
    void theFormsWorkedValuesAreStored()
    {
        QFETCH(QString, desk);
        QFETCH(QStringList, typedTexts);
        QFETCH(QList<double>, typedNumbers);
        QFETCH(QStringList, toast);
        QFETCH(QString, joined);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, textsAfter);
        PosFixture f;
        QVERIFY(f.open());
        inHdeDesk(f, desk, [&](QDialog* d) {
            typeDeskTexts(d, typedTexts);
            typeDeskNumbers(d, typedNumbers);
            // Read after typing and before the press, so that the last comparison shows the press
            // itself left the numbers alone.
            const QList<double> numbers = deskNumbers(d);
            const QStringList shown = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            // The document is created by the press, so its number can only be looked up now.
            const QString document = hdeNewestDocument(f, desk);
            // An event that has just been opened has no commission receipt yet, so an empty number
            // is accepted for that desk alone. For the others an empty one would turn the <doc>
            // comparisons below into a test of nothing.
            if (desk != QLatin1String("EVT-TKT"))
                QVERIFY(!document.isEmpty());
            QCOMPARE(shown, deskWithDocument(toast, document));
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            // The record's number is cut out of the toast's title: the position of the dash plus 2
            // skips the dash and the blank after it, leaving "HST-RM-0001" to compare with the
            // first cell.
            QCOMPARE(cellText(t, 0, 0), toast[0].mid(toast[0].indexOf(u'\u2014') + 2));
            QCOMPARE(cellText(t, 0, 1), joined);
            QCOMPARE(deskCellsFromAmounts(t), deskWithDocument(cells, document));
            // The desk empties the texts that name the client and keeps those likely to be reused,
            // so `textsAfter` differs from one desk to another.
            QCOMPARE(deskTexts(d), textsAfter);
            QCOMPARE(deskNumbers(d), numbers);
        });
    }

    // What the store refuses is shown under the desk's title with the store's text, and changes
    // nothing: the list byte for byte, no document, audit row or change told, the row already
    // listed not refilled, every input as typed. The release order starts empty, its sample only
    // a hint, so a container typed alone is not gated out.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("typedTexts");
        QTest::addColumn<QStringList>("toast");
        // Blanks alone count as no entry, here for the student and further down for the promoter.
        QTest::newRow("hostel, no student")
            << "HST-RM" << QStringList{"   "}
            << QStringList{"Allocation Blocked",
                           "Enter student name/reg #, hostel bed label, and semester rent/utilities tariff."};
        QTest::newRow("hostel, no bed")
            << "HST-RM" << QStringList{"Achieng Odhiambo", ""}
            << QStringList{"Allocation Blocked",
                           "Enter student name/reg #, hostel bed label, and semester rent/utilities tariff."};
        // Only the consignee is typed, which leaves the release order as the desk opened it. The
        // row would pass as an ordinary gate-out if the sample were a real value instead of a
        // placeholder.
        QTest::newRow("depot, the release order left empty")
            << "ICD-CNT" << QStringList{"Siginon Freight"}
            << QStringList{"ICD Gate-Out Blocked", "ICD Gate-Out Blocked: Valid Customs Release Order / DO reference "
                                                   "is mandatory before container lift-off."};
        // The release order is given here, so the refusal comes from the check on the consignee
        // and carries a different text.
        QTest::newRow("depot, no consignee")
            << "ICD-CNT" << QStringList{"", QString(), "KRA-RO-2026-5511"}
            << QStringList{"ICD Gate-Out Blocked", "Enter consignee/agent, container #, and valid depot tariff."};
        QTest::newRow("event, no promoter")
            << "EVT-TKT" << QStringList{"Sauti Live", " "}
            << QStringList{"Event Blocked", "Enter event title/venue, promoter name, and positive capacity ceiling."};
    }
    void aRefusalChangesNothing()
    {
        QFETCH(QString, desk);
        QFETCH(QStringList, typedTexts);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        // One record of the desk listed first, so that a refill would show.
        hdeOneOfTheDefaults(f.store(), desk);
        inHdeDesk(f, desk, [&](QDialog* d) {
            QCOMPARE(inputs<QLineEdit>(d)[0]->text(), QString());
            if (desk == QLatin1String("ICD-CNT")) {
                // The release order is the third text field of the depot form, after the consignee
                // and the container.
                QLineEdit* order = inputs<QLineEdit>(d)[2];
                QCOMPARE(order->text(), QString());
                QCOMPARE(order->placeholderText(), QStringLiteral("KRA-RO-2026-99142"));
            }
            typeDeskTexts(d, typedTexts);
            // Built after typing and before the press: the state it compares with has to include
            // the typed inputs, yet nothing the refused press might have changed.
            DeskUntouched untouched(f, d, hdeDesk(desk).key + PosFixture::kTenant);
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            untouched.verify();
        });
    }

    // A row's button acts on its own record: the hostel's clean clearance pays the whole caution
    // back on a credit note the toast names; the box office sells its block of ten, scans it and settles the
    // promoter with the commission receipted, a ceiling of ten reached and not exceeded. The row
    // then holds its final texts and no button; the other rows keep theirs.
    void aRowButtonFinishesItsOwnRecord_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QList<double>>("typedNumbers");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QStringList>("cells");
        // The utilities and rent do not enter the refund: with no damage the whole 5,000 goes
        // back. The last cell holds a fixed text, and the credit note's number appears in the
        // toast only.
        QTest::newRow("hostel, warden clear")
            << "HST-RM" << QList<double>{} << "Warden Clear"
            << QStringList{"Room Cleared Clean", "Full caution deposit refunded on <note>"}
            << QStringList{"KES 32,500", "KES 5,000", "\u2713 Refund 5,000", "\u2713 CLEAN-CAUTION-REFUND"};
        // The third number of the hostel form is the caution. With 7,250 typed, the refund has to
        // follow the stored deposit and not the form's default.
        QTest::newRow("hostel, another deposit")
            << "HST-RM" << QList<double>{std::nan(""), std::nan(""), 7250} << "Warden Clear"
            << QStringList{"Room Cleared Clean", "Full caution deposit refunded on <note>"}
            << QStringList{"KES 32,500", "KES 7,250", "\u2713 Refund 7,250", "\u2713 CLEAN-CAUTION-REFUND"};
        // 10 % of 29,000 is 2,900, which leaves 26,100 for the promoter.
        QTest::newRow("event, sold and settled")
            << "EVT-TKT" << QList<double>{} << "Sell +10 & Settle"
            << QStringList{"Event Settled & Closed", "Commission Receipt <doc>"}
            << QStringList{"10 / 500 (QR 10)", "KES 29,000", "\u2713 Net 26,100", "\u2713 <doc>"};
        // The block of ten fills the ceiling of ten exactly, so the sale still has to go through.
        QTest::newRow("event, a ceiling of ten")
            << "EVT-TKT" << QList<double>{10} << "Sell +10 & Settle"
            << QStringList{"Event Settled & Closed", "Commission Receipt <doc>"}
            << QStringList{"10 / 10 (QR 10)", "KES 29,000", "\u2713 Net 26,100", "\u2713 <doc>"};
    }
    void aRowButtonFinishesItsOwnRecord()
    {
        QFETCH(QString, desk);
        QFETCH(QList<double>, typedNumbers);
        QFETCH(QString, button);
        QFETCH(QStringList, toast);
        QFETCH(QStringList, cells);
        PosFixture f;
        QVERIFY(f.open());
        inHdeDesk(f, desk, [&](QDialog* d) {
            // Typed once for all three records, since the form keeps its numbers from one press to
            // the next.
            typeDeskNumbers(d, typedNumbers);
            // Three records put the one acted on between two others, so a button tied to the wrong
            // row, whether above or below, shows up. The hostel gets QString() as its second text
            // and keeps the sample bed.
            for (int i = 0; i < 3; ++i) {
                typeDeskTexts(d, {QStringLiteral("Client %1").arg(i), desk == QLatin1String("EVT-TKT")
                                                                          ? QStringLiteral("Promoter %1").arg(i)
                                                                          : QString()});
                press(d);
            }
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 3);
            const int last = columnCount(t) - 1;
            // The stored list before any row is pressed, compared at the end to show that the
            // presses reached the store.
            const QString others = hdeStored(f, desk);
            QCOMPARE(pressRowReadToast(d, 1, last, button).value(0), toast[0]);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            // The acted-on record is the middle one, found again by its number.
            const QString number = cellText(t, 1, 0);
            // The middle record is number 2 whichever way the list is sorted, so this check does
            // not depend on the order.
            QCOMPARE(number, desk == QLatin1String("HST-RM") ? QStringLiteral("HST-RM-0002")
                                                               : QStringLiteral("EVT-TKT-0002"));
            QString document;
            const QString tenant = PosFixture::kTenant;
            if (desk == QLatin1String("EVT-TKT")) {
                const auto list = f.store().getEventTicketingCampaigns(tenant);
                // The store's list and the register run in the same order, so index 1 is the row
                // that was pressed, and 0 and 2 are its neighbours, which have to stay open.
                document = list[1].commission_receipt_doc;
                QVERIFY(document.startsWith(QStringLiteral("RCP-")));
                QCOMPARE(list[0].status, QStringLiteral("selling_open"));
                QCOMPARE(list[2].status, QStringLiteral("selling_open"));
            } else {
                const auto list = f.store().getStudentHostelAllocations(tenant);
                // The desk signs the clearance as the warden and enters no damage, which is what
                // makes it a clean one.
                QCOMPARE(list[1].warden_clearance_sign_off, QStringLiteral("Hostel Warden"));
                QCOMPARE(list[1].room_damage_deduction, 0.0);
                QCOMPARE(list[0].status, QStringLiteral("allocated_active"));
                QCOMPARE(list[2].status, QStringLiteral("allocated_active"));
            }
            QStringList row1;
            // Starts at column 2, because the first two cells hold the number and the joined
            // names, which the expected cells leave out.
            for (int c = 2; c < columnCount(t); ++c)
                row1 << cellText(t, 1, c);
            QCOMPARE(row1, deskWithDocument(cells, document));
            QCOMPARE(rowButtonTexts(t, 1, last, false), QStringList());
            QCOMPARE(rowButtonTexts(t, 0, last, false), QStringList{button});
            QCOMPARE(rowButtonTexts(t, 2, last, false), QStringList{button});
            // The toast's detail names the document (for the clean clearance, the caution's refund).
            clearToastsOn(d->window());
            // Row 2 is pressed for its toast. Its document number is read from the store
            // afterwards, as the detail has to name the document of this record and not that of
            // row 1.
            QVERIFY(pressRowButton(t, 2, last, button, false));
            QCoreApplication::processEvents();
            const QStringList second = toastTextsOn(d->window());
            if (desk == QLatin1String("EVT-TKT")) {
                QCOMPARE(second, (QStringList{toast[0], "Commission Receipt "
                                                            + f.store().getEventTicketingCampaigns(tenant)[2]
                                                                  .commission_receipt_doc}));
            } else {
                const StudentHostelRoomAllocation third = f.store().getStudentHostelAllocations(tenant)[2];
                FinancialDocument refund;
                QVERIFY(f.store().findDocumentByNumber(tenant, QStringLiteral("credit_note"), third.caution_refund_doc,
                                                       &refund));
                // Ties the credit note to the deposit: the amount on the document has to equal the
                // caution held, not merely exist under the number named.
                QCOMPARE(refund.grand_total, third.caution_deposit_held);
                // replace() changes the string it is called on, so it works on a copy and the
                // fetched toast keeps its mark.
                QCOMPARE(second, (QStringList{toast[0], QString(toast[1]).replace("<note>", third.caution_refund_doc)}));
            }
            QVERIFY(hdeStored(f, desk) != others);
        });
    }

    // A row already finished behind the desk's back (another till) says the record changed: the
    // stored record keeps its first settlement, no second document, and the list is read again,
    // so the row shows its final texts.
    void aRowFinishedElsewhereIsRefused_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("button");
        QTest::newRow("hostel") << "HST-RM" << "Warden Clear";
        QTest::newRow("event") << "EVT-TKT" << "Sell +10 & Settle";
    }
    void aRowFinishedElsewhereIsRefused()
    {
        QFETCH(QString, desk);
        QFETCH(QString, button);
        PosFixture f;
        QVERIFY(f.open());
        const QString tenant = PosFixture::kTenant;
        // Seeded while still open, so the desk lists the row with its button.
        hdeOneOfTheDefaults(f.store(), desk);
        inHdeDesk(f, desk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            const int last = columnCount(t) - 1;
            QCOMPARE(rowButtonTexts(t, 0, last, false), QStringList{button});
            // Settles the record directly in the store while the desk is open. The table is not
            // told, so its button is still there to be pressed.
            if (desk == QLatin1String("HST-RM"))
                QVERIFY(f.store().clearHostelRoomAndSettleCaution(
                    tenant, f.store().getStudentHostelAllocations(tenant)[0].id, QStringLiteral("Hostel Warden"), 0,
                    QStringLiteral("M-Pesa")));
            else
                QVERIFY(f.store().sellAndRedeemEventTicketsOrSettlePromoter(
                    tenant, f.store().getEventTicketingCampaigns(tenant)[0].id, 4, 6, 10, true,
                    QStringLiteral("M-Pesa")));
            // Taken after the other till's settlement and before the press. The first settlement
            // has to survive the press unchanged, down to its document numbers.
            const QString settled = hdeStored(f, desk);
            // Counted separately because documents are not part of the desk's own list: a second
            // receipt or credit note could be written while that list stayed the same.
            const int documents = int(f.store().getNewestDocuments(tenant, 100).size());
            QCOMPARE(pressRowReadToast(d, 0, last, button), recordChangedToast());
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(hdeStored(f, desk), settled);
            QCOMPARE(int(f.store().getNewestDocuments(tenant, 100).size()), documents);
            QCOMPARE(rowButtonTexts(t, 0, last, false), QStringList());
            // Only the tick is checked, as the text after it differs between a clean hostel
            // clearance and a receipted event. It is enough to show that the row was read again.
            QVERIFY(cellText(t, 0, last).startsWith(QStringLiteral("\u2713 ")));
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosHostelDepotTicketingDesks)
#include "tst_poshosteldepotticketingdesks.moc"
