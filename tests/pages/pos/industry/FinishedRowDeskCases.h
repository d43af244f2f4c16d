/*
 * Drives each of the three desks through its real dialog and compares the toast, the register
 * table, the form and the stored list with expected values. A desk code runs through the cases:
 * hdeDesk turns it into a title, a storage key and an opening method, and inHdeDesk runs the
 * checks as a callback on the open dialog. The test bodies take their values by QFETCH, so the
 * matching _columns function has to run and rows have to be added first. Each body opens a
 * PosFixture of its own. Document numbers are known only at run time, so expected texts are
 * completed from the store.
 */
#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The hostel, container depot and event ticketing desks of the sale screen on the real page and
// store: a bed allocated with its semester invoiced and cleared by the warden with the whole caution
// released; a container gated out on the release order typed, its demurrage beyond the free days
// receipted; an event opened, its block sold and its promoter settled in one press.
#include "../DeskFormDriver.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/TransportVault.h"
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest/QTest>
#include <cmath>

namespace zuvenika::test::finished_row_cases {

inline const QString kHostelDeskTitle =
    QStringLiteral("University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)");

inline const QString kDepotDeskTitle =
    QStringLiteral("Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)");

inline const QString kEventDeskTitle =
    QStringLiteral("Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)");

// A desk by its code: its title, its stored list's key and how the page opens it.
struct HdeDesk
{
    QString title;
    // A prefix only: the tenant is appended to it to get the key under which the desk's list is
    // kept.
    QString key;
    // A pointer to member, so the table of desks needs no page; the page is supplied at the call.
    void (PosPage::*open)();
};

// Any code other than HST-RM and ICD-CNT yields the event desk.
inline HdeDesk hdeDesk(const QString& code)
{
    if (code == QLatin1String("HST-RM"))
        return {kHostelDeskTitle, QStringLiteral("student_hostel_allocations_"), &PosPage::openStudentHostelRoomsDialog};
    if (code == QLatin1String("ICD-CNT"))
        return {kDepotDeskTitle, QStringLiteral("container_depot_demurrage_"), &PosPage::openContainerDepotDemurrageDialog};
    return {kEventDeskTitle, QStringLiteral("event_ticketing_campaigns_"), &PosPage::openEventTicketingDeskDialog};
}

// Runs act on the desk's dialog. The QVERIFY and QCOMPARE calls inside act return from act alone,
// so statements after this call still run when a check in it has failed.
inline void inHdeDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const HdeDesk desk = hdeDesk(code);
    // The desk is captured by copy and the fixture by reference. The parentheses around the member
    // access are required, because a call binds tighter than the .* operator.
    inDeskDialog(desk.title, act, [&f, desk] { (f.page().*desk.open)(); });
}

// Returns the list as its raw stored text, so comparing two readings shows a change in any record
// or field, not just in the row under test.
inline QString hdeStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(hdeDesk(code).key + PosFixture::kTenant);
}

// The document numbers the newest record of a desk names, for the texts that show them.
inline QString hdeNewestDocument(PosFixture& f, const QString& code)
{
    // Index 0 is taken as the newest record in each list. A desk without records gives an empty
    // string, as does a record whose document has not been made yet, such as an event still
    // selling.
    const QString tenant = PosFixture::kTenant;
    if (code == QLatin1String("HST-RM")) {
        // A hostel record names two documents in its life: the semester invoice while the bed is
        // held, and the clearance settlement once its status is cleared_checked_out. The status
        // decides which one the register is expected to show.
        const auto list = faceOf<HospitalityVault>(f.whole()).getStudentHostelAllocations(tenant);
        return list.empty() ? QString()
                            : (list[0].status == QLatin1String("cleared_checked_out") ? list[0].clearance_settlement_doc
                                                                                       : list[0].semester_invoice_doc);
    }
    if (code == QLatin1String("ICD-CNT")) {
        const auto list = faceOf<TransportVault>(f.whole()).getContainerDepotDemurrageStays(tenant);
        return list.empty() ? QString() : list[0].receipt_doc_number;
    }
    const auto list = faceOf<HospitalityVault>(f.whole()).getEventTicketingCampaigns(tenant);
    return list.empty() ? QString() : list[0].commission_receipt_doc;
}

// A record put straight into the store, the way another till or an older version left it.
struct HdeSeed
{
    // A plain function pointer, so a data row can give a lambda only if it captures nothing. The
    // null default lets the type be default-constructed for a QTest column; the test calls it
    // unchecked, so each row has to set it.
    void (*put)(VaultDatabase& db, const QString& tenant) = nullptr;
};

// Allocates a bed and, when damage is zero or more, clears it too. The default of -1 means no
// clearance, which keeps it apart from a damage of 0, a real clearance with nothing deducted. A
// failed QVERIFY returns from this helper alone, while the calling test goes on already marked as
// failed.
inline void hdeAllocate(VaultDatabase& db, const QString& tenant, double rent, double utilities, double caution,
                 double damage = -1)
{
    StudentHostelRoomAllocation a;
    a.student_name_and_reg_no = QStringLiteral("Achieng Odhiambo");
    a.semester_rent_fee = rent;
    a.utilities_flat_fee = utilities;
    a.caution_deposit_held = caution;
    QVERIFY(faceOf<HospitalityVault>(db).allocateHostelBedAndBillSemester(tenant, a, "M-Pesa"));
    // The clearance finds its record by a.id as it stands after the allocation, so the two calls
    // cannot change places.
    if (damage >= 0)
        QVERIFY(faceOf<HospitalityVault>(db).clearHostelRoomAndSettleCaution(
            tenant, a.id, QStringLiteral("Hostel Warden"), damage, QStringLiteral("M-Pesa")));
}

// Releases one container. With the default figures of 9 days in the yard and 4 free, 5 days lie
// beyond the free ones. The fields not set here keep the defaults of the struct.
inline void hdeGateOut(VaultDatabase& db, const QString& tenant, int yard, int free, double reefer)
{
    ContainerDepotDemurrageStay s;
    s.consignee_or_clearing_agent = QStringLiteral("Siginon Freight");
    s.total_days_in_yard = yard;
    s.free_storage_days_allowed = free;
    s.reefer_plugin_daily_fee = reefer;
    // The gate-out is made on a release order, so the seed carries a reference of its own.
    s.customs_release_order_ref = QStringLiteral("KRA-RO-1");
    QVERIFY(faceOf<TransportVault>(db).releaseContainerAndBillDemurrage(tenant, s, true, QStringLiteral("M-Pesa")));
}

// Creates a campaign at the given commission and, if settle is true, sells and settles it in one
// further call. Without settle the campaign stays open and its row keeps a button to press.
inline void hdeOpenEvent(VaultDatabase& db, const QString& tenant, double commission, bool settle)
{
    EventTicketingCampaignLedger e;
    e.promoter_client_name = QStringLiteral("Sauti Promotions");
    e.platform_commission_percent = commission;
    QVERIFY(faceOf<HospitalityVault>(db).createEventTicketingCampaign(tenant, e));
    if (settle)
        QVERIFY(faceOf<HospitalityVault>(db).sellAndRedeemEventTicketsOrSettlePromoter(tenant, e.id, 4, 6, 10, true,
                                                                                       QStringLiteral("M-Pesa")));
}

// One record of the desk at the form's defaults.
inline void hdeOneOfTheDefaults(VaultDatabase& db, const QString& code)
{
    // The hostel record is left uncleared and the event unsettled, so that both still have a step
    // to take from their row. The container has none left, being released as it is stored.
    if (code == QLatin1String("HST-RM"))
        hdeAllocate(db, PosFixture::kTenant, 28000, 4500, 5000);
    else if (code == QLatin1String("ICD-CNT"))
        hdeGateOut(db, PosFixture::kTenant, 9, 4, 0);
    else
        hdeOpenEvent(db, PosFixture::kTenant, 10, false);
}

// The cells run from the amounts onward and may leave room for the document number. An empty
// button means that the row is expected to show none.
inline void theRegisterReckonsFromTheStoredRecord_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<HdeSeed>("seed");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("button");
}

inline void theRegisterReckonsFromTheStoredRecord()
{
    QFETCH(QString, desk);
    QFETCH(HdeSeed, seed);
    QFETCH(QStringList, cells);
    QFETCH(QString, button);
    PosFixture f;
    QVERIFY(f.open());
    // Seeded before the dialog opens, so the register has the record on its first fill and no
    // press is involved in what it shows.
    seed.put(f.whole(), PosFixture::kTenant);
    const QString document = hdeNewestDocument(f, desk);
    inHdeDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        // Checked first because the lines below read row 0; a wrong count leaves the callback
        // here.
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(deskCellsFromAmounts(t), deskWithDocument(cells, document));
        const int last = columnCount(t) - 1;
        // The last column holds the row's button. A row without one gives an empty list, not a
        // list with one empty text, hence the two forms of the expected value.
        QCOMPARE(rowButtonTexts(t, 0, last, false), button.isEmpty() ? QStringList() : QStringList{button});
    });
}
// The text expected in column 1 is joined, while cells covers the amounts and what follows them.
// The texts after the press have a column of their own because a successful press may empty some
// fields.
inline void theFormsWorkedValuesAreStored_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("typedTexts");
    QTest::addColumn<QList<double>>("typedNumbers");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("textsAfter");
}

// Types a form, presses, and follows the result through the toast, the store, the register and
// back to the form.
inline void theFormsWorkedValuesAreStored()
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
        // Read back from the boxes after typing, not taken from the data row, so it also covers
        // the numbers the row does not type. The last comparison then shows that the press left
        // them as they were.
        const QList<double> numbers = deskNumbers(d);
        const QStringList shown = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const QString document = hdeNewestDocument(f, desk);
        // An event just opened has no commission receipt, as that comes with the settlement. The
        // other two desks issue their document in the same press.
        if (desk != QLatin1String("EVT-TKT"))
            QVERIFY(!document.isEmpty());
        QCOMPARE(shown, withReceiptNotice(deskWithDocument(toast, document), document));
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cellText(t, 0, 0), toast[0].mid(toast[0].indexOf(u'\u2014') + 2));
        QCOMPARE(cellText(t, 0, 1), joined);
        QCOMPARE(deskCellsFromAmounts(t), deskWithDocument(cells, document));
        QCOMPARE(deskTexts(d), textsAfter);
        QCOMPARE(deskNumbers(d), numbers);
    });
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("typedTexts");
    QTest::addColumn<QStringList>("toast");
}

// Presses with texts that must be refused, then checks that the toast is a warning and that the
// desk is as it was before the press.
inline void aRefusalChangesNothing()
{
    QFETCH(QString, desk);
    QFETCH(QStringList, typedTexts);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    // One record of the desk listed first, so that a refill would show.
    hdeOneOfTheDefaults(f.whole(), desk);
    inHdeDesk(f, desk, [&](QDialog* d) {
        // The name field must open empty, otherwise a row that types nothing would not test a
        // missing name.
        QCOMPARE(inputs<QLineEdit>(d)[0]->text(), QString());
        if (desk == QLatin1String("ICD-CNT")) {
            // The third line edit is the release order. Its sample is a placeholder, which Qt
            // shows without making it the field's text, so an untouched field still reads as empty
            // when the button is pressed.
            QLineEdit* order = inputs<QLineEdit>(d)[2];
            QCOMPARE(order->text(), QString());
            QCOMPARE(order->placeholderText(), QStringLiteral("KRA-RO-2026-99142"));
        }
        typeDeskTexts(d, typedTexts);
        // Made after the typing and before the press, so that the state it starts from already
        // includes the typed texts.
        DeskUntouched untouched(f, d, hdeDesk(desk).key + PosFixture::kTenant);
        QCOMPARE(press(d), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        untouched.verify();
    });
}
inline void aRowButtonFinishesItsOwnRecord_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QList<double>>("typedNumbers");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("toast");
    QTest::addColumn<QStringList>("cells");
}

// Makes three records, finishes the middle one from its row, then finishes the one at index 2 to
// read the whole toast. The branches know the hostel and event desks alone, so a data row must
// name one of those.
inline void aRowButtonFinishesItsOwnRecord()
{
    QFETCH(QString, desk);
    QFETCH(QList<double>, typedNumbers);
    QFETCH(QString, button);
    QFETCH(QStringList, toast);
    QFETCH(QStringList, cells);
    PosFixture f;
    QVERIFY(f.open());
    inHdeDesk(f, desk, [&](QDialog* d) {
        // Typed once, ahead of the loop, because a successful press keeps the numbers for the next
        // record.
        typeDeskNumbers(d, typedNumbers);
        for (int i = 0; i < 3; ++i) {
            // The second text is the promoter on the event desk and stays empty for the hostel,
            // which needs no value there.
            typeDeskTexts(d, {QStringLiteral("Client %1").arg(i), desk == QLatin1String("EVT-TKT")
                                                                      ? QStringLiteral("Promoter %1").arg(i)
                                                                      : QString()});
            press(d);
        }
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 3);
        const int last = columnCount(t) - 1;
        // The list after the three bookings and before any row button, kept for the last
        // comparison of the test.
        const QString others = hdeStored(f, desk);
        // The event's commission is asked how it is paid.
        if (desk == QLatin1String("EVT-TKT"))
            answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
        // Only the first text is compared here; the detail line is checked on the second press
        // below. Using value(0) gives an empty string, and so a plain mismatch, if no toast came
        // up.
        QCOMPARE(pressRowReadToast(d, 1, last, button).value(0), toast[0]);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        // The acted-on record is the middle one, found again by its number.
        const QString number = cellText(t, 1, 0);
        // With three records numbered 0001 to 0003 and the newest on top, row 1 is 0002. An action
        // that fell on the top row or the first record would show up in the status checks below.
        QCOMPARE(number, desk == QLatin1String("HST-RM") ? QStringLiteral("HST-RM-0002")
                                                           : QStringLiteral("EVT-TKT-0002"));
        // Filled on the event desk alone. It stays empty for the hostel.
        QString document;
        const QString tenant = PosFixture::kTenant;
        if (desk == QLatin1String("EVT-TKT")) {
            const auto list = faceOf<HospitalityVault>(f.whole()).getEventTicketingCampaigns(tenant);
            // The stored list and the table run in the same order, so index 1 here is row 1 there.
            document = list[1].commission_receipt_doc;
            QVERIFY(document.startsWith(QStringLiteral("RCP-")));
            QCOMPARE(list[0].status, QStringLiteral("selling_open"));
            QCOMPARE(list[2].status, QStringLiteral("selling_open"));
        } else {
            const auto list = faceOf<HospitalityVault>(f.whole()).getStudentHostelAllocations(tenant);
            // The row button clears with no questions about damage: the warden is recorded as
            // signing and the deduction is zero, which is why the whole caution is refunded below.
            QCOMPARE(list[1].warden_clearance_sign_off, QStringLiteral("Hostel Warden"));
            QCOMPARE(list[1].room_damage_deduction, 0.0);
            QCOMPARE(list[0].status, QStringLiteral("allocated_active"));
            QCOMPARE(list[2].status, QStringLiteral("allocated_active"));
        }
        // Starts at column 2, since the number and the joined text in columns 0 and 1 are not part
        // of the expected cells.
        QStringList row1;
        for (int c = 2; c < columnCount(t); ++c)
            row1 << cellText(t, 1, c);
        QCOMPARE(row1, deskWithDocument(cells, document));
        // The finished row loses its button while its neighbours keep theirs, so the change is
        // confined to one row.
        QCOMPARE(rowButtonTexts(t, 1, last, false), QStringList());
        QCOMPARE(rowButtonTexts(t, 0, last, false), QStringList{button});
        QCOMPARE(rowButtonTexts(t, 2, last, false), QStringList{button});
        // The toast's detail names the document (for the clean clearance, the caution's refund).
        clearToastsOn(d->window());
        if (desk == QLatin1String("EVT-TKT"))
            answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
        QVERIFY(pressRowButton(t, 2, last, button, false));
        // Lets pending events be handled before the toast is read, because this press does not go
        // through the helper that reads it.
        QCoreApplication::processEvents();
        const QStringList second = toastTextsOn(d->window());
        if (desk == QLatin1String("EVT-TKT")) {
            QCOMPARE(second,
                     (QStringList{toast[0],
                                  "Commission Receipt "
                                      + faceOf<HospitalityVault>(f.whole())
                                            .getEventTicketingCampaigns(tenant)[2]
                                            .commission_receipt_doc
                                      + receiptNotPrinted()}));
        } else {
            // Taken after the press, because the refund's number exists only once the room is
            // cleared.
            const StudentHostelRoomAllocation third =
                faceOf<HospitalityVault>(f.whole()).getStudentHostelAllocations(tenant)[2];
            FinancialDocument refund;
            QVERIFY(f.store().findDocumentByNumber(tenant, QStringLiteral("credit_note"), third.caution_refund_doc,
                                                   &refund));
            // With nothing deducted, the credit note must equal the caution held: a deposit of
            // 5000 gives a refund of 5000.
            QCOMPARE(refund.grand_total, third.caution_deposit_held);
            // The placeholder is replaced in a copy. Only the hostel reads toast[1], so an event
            // row can do with one text.
            QCOMPARE(second, (QStringList{toast[0], QString(toast[1]).replace("<note>", third.caution_refund_doc)}));
        }
        QVERIFY(hdeStored(f, desk) != others);
    });
}
inline void aRowFinishedElsewhereIsRefused_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("button");
}

// Finishes the record through the vault while the dialog is open, as another till would, and then
// presses the button that the row still shows. As above, only the hostel and event desks have a
// branch here.
inline void aRowFinishedElsewhereIsRefused()
{
    QFETCH(QString, desk);
    QFETCH(QString, button);
    PosFixture f;
    QVERIFY(f.open());
    const QString tenant = PosFixture::kTenant;
    hdeOneOfTheDefaults(f.whole(), desk);
    inHdeDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        const int last = columnCount(t) - 1;
        QCOMPARE(rowButtonTexts(t, 0, last, false), QStringList{button});
        if (desk == QLatin1String("HST-RM"))
            QVERIFY(faceOf<HospitalityVault>(f.whole()).clearHostelRoomAndSettleCaution(
                tenant, faceOf<HospitalityVault>(f.whole()).getStudentHostelAllocations(tenant)[0].id,
                QStringLiteral("Hostel Warden"), 0, QStringLiteral("M-Pesa")));
        else
            QVERIFY(faceOf<HospitalityVault>(f.whole()).sellAndRedeemEventTicketsOrSettlePromoter(
                tenant, faceOf<HospitalityVault>(f.whole()).getEventTicketingCampaigns(tenant)[0].id, 4, 6, 10, true,
                QStringLiteral("M-Pesa")));
        // Read after the settlement and before the press, so a second settlement would show in the
        // list or in the number of documents.
        const QString settled = hdeStored(f, desk);
        const int documents = int(f.store().getNewestDocuments(tenant, 100).size());
        QCOMPARE(pressRowReadToast(d, 0, last, button), recordChangedToast());
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(hdeStored(f, desk), settled);
        QCOMPARE(int(f.store().getNewestDocuments(tenant, 100).size()), documents);
        // The refusal also brings the row up to date: the button is gone and the last column holds
        // a check-marked text in its place.
        QCOMPARE(rowButtonTexts(t, 0, last, false), QStringList());
        QVERIFY(cellText(t, 0, last).startsWith(QStringLiteral("\u2713 ")));
    });
}
} // namespace zuvenika::test::finished_row_cases
