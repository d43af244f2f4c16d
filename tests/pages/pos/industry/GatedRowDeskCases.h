/*
 * Runs each desk's dialog on a PosFixture and checks every press against the toast, the register
 * and the store. A desk code leads through cgpsDesk to the title, the storage key, the opening
 * method and three small readers of the store, so that one test body can serve several desks.
 * Three desks are held back by the first list of their form, while the studio is held back by a
 * sign-off field read when a row button is pressed; cgpsGated tells the two kinds apart. Records
 * needed beforehand are stored before the dialog opens, and snapshots are taken after typing and
 * before the press.
 */
#pragma once
// The cases the test files of these desks share (one file a desk, in the sector folders):
// The carpet cleaning, golf club, pet boarding and music studio desks of the sale screen on the real
// page and store: a rug, a tee group or a kennel stay billed only once its check is chosen (each
// desk opening on its blocking choice and back on it after every receipt), a studio session booked
// and its master stems released from its row under the sign-off typed at the moment of the click.
#include "../../industry/IndustryDialogDriver.h"
#include "../PosFixture.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace zuvenika::test::gated_row_cases {

// A desk by its code: its title, its stored list's key, how the page opens it, how many records
// it lists and the newest one's receipt and gate flag as stored.
struct CgpsDesk
{
    QString title;
    QString key;
    void (PosPage::*open)();
    int (*count)(VaultDatabase&);
    // This reader and the next take element 0 without looking at the size, so call them only when
    // a record is known to be stored.
    QString (*newestReceipt)(VaultDatabase&);
    // For the gated desks this is the check given at billing. For the studio it is the release of
    // the stems, which is still false right after a booking.
    bool (*newestVerified)(VaultDatabase&);
};

// Calls one of the vault's list getters for the fixture's tenant. Face and R are both deduced from
// the getter, so a call names only the member; it can be applied to the database because a pointer
// to a base class member works on a derived object.
template <typename Face, typename R>
std::vector<R> cgpsList(std::vector<R> (Face::*get)(const QString&) const, VaultDatabase& db)
{
    return (db.*get)(PosFixture::kTenant);
}

// Codes are matched exactly, and whatever is not one of the first three gets the studio. The
// readers are lambdas without captures, as they have to convert to the plain function pointers of
// CgpsDesk.
inline CgpsDesk cgpsDesk(const QString& code)
{
    if (code == QLatin1String("CRP-CLN"))
        return {
            QStringLiteral("Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)"),
            QStringLiteral("carpet_rug_cleaning_tickets_"),
            &PosPage::openCarpetRugCleaningDialog,
            [](VaultDatabase& db) { return int(cgpsList(&HospitalityVault::getCarpetRugCleaningTickets, db).size()); },
            [](VaultDatabase& db) {
                // The list is returned by value, and the receipt number is copied out of it before
                // that temporary ends.
                return cgpsList(&HospitalityVault::getCarpetRugCleaningTickets, db)[0].receipt_doc_number;
            },
            [](VaultDatabase& db) {
                return cgpsList(&HospitalityVault::getCarpetRugCleaningTickets, db)[0].pre_wash_inspection_signed;
            }};
    if (code == QLatin1String("GLF-CLB"))
        return {QStringLiteral("Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)"),
                QStringLiteral("golf_club_tee_bookings_"),
                &PosPage::openGolfCountryClubDialog,
                [](VaultDatabase& db) { return int(cgpsList(&HospitalityVault::getGolfClubTeeBookings, db).size()); },
                [](VaultDatabase& db) {
                    return cgpsList(&HospitalityVault::getGolfClubTeeBookings, db)[0].receipt_doc_number;
                },
                [](VaultDatabase& db) {
                    return cgpsList(&HospitalityVault::getGolfClubTeeBookings, db)[0].handicap_card_verified;
                }};
    if (code == QLatin1String("PET-BRD"))
        return {
            QStringLiteral("Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)"),
            QStringLiteral("pet_boarding_kennel_stays_"),
            &PosPage::openPetBoardingKennelDialog,
            [](VaultDatabase& db) { return int(cgpsList(&HospitalityVault::getPetBoardingKennelStays, db).size()); },
            [](VaultDatabase& db) {
                return cgpsList(&HospitalityVault::getPetBoardingKennelStays, db)[0].receipt_doc_number;
            },
            [](VaultDatabase& db) {
                return cgpsList(&HospitalityVault::getPetBoardingKennelStays, db)[0].vaccination_cert_verified;
            }};
    return {
        QStringLiteral("Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)"),
        QStringLiteral("music_studio_sessions_"),
        &PosPage::openMusicStudioSessionsDialog,
        [](VaultDatabase& db) { return int(cgpsList(&HospitalityVault::getMusicStudioSessions, db).size()); },
        [](VaultDatabase& db) { return cgpsList(&HospitalityVault::getMusicStudioSessions, db)[0].receipt_doc_number; },
        [](VaultDatabase& db) {
            return cgpsList(&HospitalityVault::getMusicStudioSessions, db)[0].master_stems_released;
        }};
}

inline void inCgpsDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const CgpsDesk desk = cgpsDesk(code);
    // The opener keeps its own copy of the desk, while the fixture is captured by reference and
    // has to outlive the dialog.
    inDeskDialog(desk.title, act, [&f, desk] { (f.page().*desk.open)(); });
}

// The raw text under the desk's key, so that an unchanged reading covers every stored field,
// including those the table does not show.
inline QString cgpsStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(cgpsDesk(code).key + PosFixture::kTenant);
}

inline const QString kCgpsSignOffSample = QStringLiteral("Artist Signed \u00B7 24-bit WAV Master OK");

// Used both as the text expected in the row and as the name by which the button is found and
// pressed.
inline const QString kCgpsRelease = QStringLiteral("Sign & Release Stems");

inline const QString kCgpsSignOffRefused = QStringLiteral(
    "Studio Stem Sign-Off Gate Blocked: Artist/client final mix & master sign-off is required before releasing stems.");

// True for the desks that bill only after a check is chosen. The tests use it to decide whether to
// set the first list or to write in the sign-off field.
inline bool cgpsGated(const QString& code)
{
    return code != QLatin1String("MSC-STD");
}

// The studio's sign-off field: the second line edit of its row.
inline QLineEdit* cgpsSignOff(QDialog* d)
{
    // QList::value gives a null pointer when there is no second line edit.
    return inputs<QLineEdit>(d).value(1);
}

// What the form holds, left to right: each line edit's text, each number, each list's choice.
inline QStringList cgpsForm(QDialog* d)
{
    // The values are grouped by kind, first the texts, then the numbers, then the lists. Two
    // snapshots of the same form can therefore be compared position by position.
    QStringList out;
    for (QLineEdit* e : inputs<QLineEdit>(d))
        out << e->text();
    for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
        out << QString::number(box->value());
    for (QComboBox* list : inputs<QComboBox>(d))
        out << list->currentText();
    return out;
}

// The cells of row 0 from column 2 on.
inline QStringList cgpsCells(QTableView* t, int row = 0)
{
    // The row can be chosen and is 0 by default. Columns 0 and 1 are left out because the number
    // and the joined client text are compared separately.
    QStringList out;
    for (int c = 2; c < columnCount(t); ++c)
        out << cellText(t, row, c);
    return out;
}

// Works on its own copy of the texts. One without the <doc> mark comes back unchanged, so the same
// call serves rows that name no document.
inline QStringList cgpsWithDocument(QStringList texts, const QString& document)
{
    for (QString& t : texts)
        t.replace(QStringLiteral("<doc>"), document);
    return texts;
}

// One record of the desk stored at the form's defaults, with its check given.
inline void cgpsOneBilled(VaultDatabase& db, const QString& code)
{
    // For the three gated desks the flag is set on the record before it is billed. A failed
    // QVERIFY here ends this helper but not the test that called it.
    const QString tenant = PosFixture::kTenant;
    const QString mpesa = QStringLiteral("M-Pesa");
    if (code == QLatin1String("CRP-CLN")) {
        CarpetRugCleaningTicket t;
        t.client_name_and_phone = QStringLiteral("Amina Yusuf 0712 000 111");
        t.pre_wash_inspection_signed = true;
        QVERIFY(faceOf<HospitalityVault>(db).intakeVerifyAndBillCarpetRug(tenant, t, true, mpesa, nullptr, nullptr));
    } else if (code == QLatin1String("GLF-CLB")) {
        GolfCountryClubTeeBooking b;
        b.member_or_guest_name = QStringLiteral("Muthaiga Fourball");
        b.handicap_card_verified = true;
        QVERIFY(faceOf<HospitalityVault>(db).checkInAndBillGolfTeeTime(tenant, b, true, mpesa, nullptr, nullptr));
    } else if (code == QLatin1String("PET-BRD")) {
        PetBoardingKennelStay s;
        s.owner_and_pet_name = QStringLiteral("Wanjiru Mwangi \u00B7 Simba");
        s.vaccination_cert_verified = true;
        QVERIFY(faceOf<HospitalityVault>(db).checkInAndBillPetBoarding(tenant, s, true, mpesa, nullptr, nullptr));
    } else {
        // The studio has no check to give before booking. Its stems stay unreleased, which leaves
        // the release button on the row for the refusal cases.
        MusicStudioSessionBooking s;
        s.artist_or_podcast_client = QStringLiteral("Sauti Sol Podcast");
        QVERIFY(faceOf<HospitalityVault>(db).bookAndBillMusicStudioSession(tenant, s, mpesa, nullptr, nullptr));
    }
}

// The choices are the full content of the list in order. The text described is the one the second
// field opens with, and done is the success toast, whose end gives the record number.
inline void aGatedDeskOpensOnItsBlockingChoice_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QStringList>("refusal");
    QTest::addColumn<QString>("done");
}

// Presses three times: refused on the blocking choice, billed once the check is chosen, and
// refused again for the next client. Only the gated desks fit, as the test needs a list with a
// passing and a blocking entry.
inline void aGatedDeskOpensOnItsBlockingChoice()
{
    QFETCH(QString, desk);
    QFETCH(QStringList, choices);
    QFETCH(QString, described);
    QFETCH(QStringList, refusal);
    QFETCH(QString, done);
    PosFixture f;
    QVERIFY(f.open());
    const CgpsDesk d0 = cgpsDesk(desk);
    inCgpsDesk(f, desk, [&](QDialog* d) {
        // Fetched with value(0) so that a form without a list fails the check on the next line and
        // does not crash.
        QComboBox* check = inputs<QComboBox>(d).value(0);
        QVERIFY(check);
        QStringList shown;
        for (int i = 0; i < check->count(); ++i)
            shown << check->itemText(i);
        QCOMPARE(shown, choices);
        // Index 1 is the blocking choice and index 0 the passing one, here and in the other tests.
        // Opening on 1 means that a clerk who touches nothing cannot bill.
        QCOMPARE(check->currentIndex(), 1);
        const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0]->text(), QString());
        QVERIFY(!texts[0]->placeholderText().isEmpty());
        QCOMPARE(texts[1]->text(), described);

        // The spaces are deliberate: the register is later expected to show "Amina Yusuf" without
        // them.
        texts[0]->setText(QStringLiteral("  Amina Yusuf  "));
        QCOMPARE(press(d), refusal);
        QVERIFY(newestToastIsWarningOn(d->window()));
        // Both the store and the table are checked, since a record could be saved without being
        // shown or shown without being saved.
        QCOMPARE(d0.count(f.whole()), 0);
        QCOMPARE(rowCount(registerTable(d)), 0);

        // The client is not typed again, so the billing below also depends on the refusal having
        // left the form filled in.
        check->setCurrentIndex(0);
        const QString number = done.mid(done.indexOf(u'\u2014') + 2);
        const QStringList billed = press(d);
        // Has to come before the receipt is read: if the press was refused the callback ends here,
        // and element 0 of an empty list is not touched.
        QVERIFY(!newestToastIsWarningOn(d->window()));
        QCOMPARE(billed, (QStringList{done, QStringLiteral("Receipt ") + d0.newestReceipt(f.whole()) + receiptNotPrinted()}));
        QCOMPARE(cellText(registerTable(d), 0, 0), number);
        QCOMPARE(cellText(registerTable(d), 0, 1), QStringLiteral("Amina Yusuf \u00B7 ") + described);
        // The choice made in the list must reach the stored record, not merely let the press
        // through.
        QVERIFY(d0.newestVerified(f.whole()));
        // Only the client emptied; the list back on its blocking choice.
        QCOMPARE(texts[0]->text(), QString());
        QCOMPARE(texts[1]->text(), described);
        QCOMPARE(check->currentIndex(), 1);

        // The check is left alone for the second client. Had the passing choice survived the first
        // receipt, this stay or job would be billed unchecked and the count would become 2.
        texts[0]->setText(QStringLiteral("Brian Otieno"));
        QCOMPARE(press(d), refusal);
        QCOMPARE(d0.count(f.whole()), 1);
        QCOMPARE(rowCount(registerTable(d)), 1);
    });
}
inline void theDesksBillTheirWorkedAmounts_columns()
{
    QTest::addColumn<QString>("desk");
    // The value for the first number box. On the studio desk it is the hours of the session.
    QTest::addColumn<double>("count");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("button");
}

// Bills one record at the given count and compares the row's cells, its receipt and its button,
// with the other numbers left as the form opens.
inline void theDesksBillTheirWorkedAmounts()
{
    QFETCH(QString, desk);
    QFETCH(double, count);
    QFETCH(QStringList, cells);
    QFETCH(QString, button);
    PosFixture f;
    QVERIFY(f.open());
    const CgpsDesk d0 = cgpsDesk(desk);
    inCgpsDesk(f, desk, [&](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(QStringLiteral("Kamau Holdings"));
        // A gated desk needs its passing choice before it will bill. The studio bills without one,
        // so its branch fills the sign-off field instead, to show that this has no effect on the
        // booking.
        if (cgpsGated(desk))
            inputs<QComboBox>(d)[0]->setCurrentIndex(0);
        else
            // A sign-off typed before the booking is no release of the new session.
            cgpsSignOff(d)->setText(QStringLiteral("Kamau \u00B7 Mix Approved"));
        inputs<QDoubleSpinBox>(d)[0]->setValue(count);
        const QStringList toast = press(d);
        QVERIFY(!newestToastIsWarningOn(d->window()));
        const QString receipt = d0.newestReceipt(f.whole());
        // The number is checked on its own first. An empty one would otherwise fill the <doc> mark
        // with nothing and could match an equally empty cell.
        QVERIFY(receipt.startsWith(QStringLiteral("RCP-")));
        QCOMPARE(toast.value(1), QStringLiteral("Receipt ") + receipt + receiptNotPrinted());
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        // The expected cells can be completed only now, as the receipt number did not exist when
        // the data row was written.
        QCOMPARE(cgpsCells(t), cgpsWithDocument(cells, receipt));
        QCOMPARE(rowButtonTexts(t, 0, columnCount(t) - 1, false), button.isEmpty() ? QStringList() : QStringList{button});
        // The count stays in its box after the receipt, unlike the client and the check.
        QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->value(), count);
    });
    // Looks past the register at the stored session: the sign-off typed beforehand was not taken
    // over, the stems are still held, and a count of 3 is stored as 3 hours.
    if (!cgpsGated(desk)) {
        const auto sessions = faceOf<HospitalityVault>(f.whole()).getMusicStudioSessions(PosFixture::kTenant);
        QCOMPARE(sessions[0].client_stem_sign_off_ref, QString());
        QVERIFY(!sessions[0].master_stems_released);
        QCOMPARE(sessions[0].session_hours_booked, count);
    }
}
inline void aRefusalChangesNothing_columns()
{
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("client");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("signOff"); // the studio: released from the row with this sign-off
    QTest::addColumn<bool>("gone");       // the session taken away behind the desk
    QTest::addColumn<QStringList>("toast");
}

// Covers two kinds of press: the form's own button, and the studio's release button on an existing
// row. The column signOff decides which one is used.
inline void aRefusalChangesNothing()
{
    QFETCH(QString, desk);
    QFETCH(QString, client);
    QFETCH(bool, checked);
    QFETCH(QString, signOff);
    QFETCH(bool, gone);
    QFETCH(QStringList, toast);
    PosFixture f;
    QVERIFY(f.open());
    const QString tenant = PosFixture::kTenant;
    // One record listed first, so that a refill would show.
    cgpsOneBilled(f.whole(), desk);
    inCgpsDesk(f, desk, [&](QDialog* d) {
        inputs<QLineEdit>(d)[0]->setText(client);
        // Chosen when the refusal must come from something other than the check, such as the
        // client's name. Otherwise the list stays on its blocking entry.
        if (checked)
            inputs<QComboBox>(d)[0]->setCurrentIndex(0);
        // Null and empty differ here. A null string means that the form's button is pressed, while
        // an empty string that is not null is written into the field and the release is tried
        // without a sign-off.
        if (!signOff.isNull())
            cgpsSignOff(d)->setText(signOff);
        // The list is overwritten in the store and not through the open dialog, so the table still
        // shows a row whose session is gone. It is done before the snapshots, so before already
        // holds the empty list.
        if (gone)
            QVERIFY(f.store().setSecret(cgpsDesk(desk).key + tenant, QStringLiteral("[]")));
        // Taken after the typing, because a refusal must keep what was typed, not return the form
        // to how it opened.
        const QStringList form = cgpsForm(d);
        QTableView* t = registerTable(d);
        const QString before = cgpsStored(f, desk);
        const int documents = int(f.store().getNewestDocuments(tenant, 100).size());
        const int audited = int(f.store().getSecurityAuditLog(tenant, 100).size());
        // Both spies start after the seeding and typing, so they count only what the press causes.
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        QSignalSpy reset(t->model(), &QAbstractItemModel::modelReset);
        // Column 4 is the studio's button column, and column 3, read below, holds the state of the
        // sign-off.
        QCOMPARE(signOff.isNull() ? press(d) : pressRowReadToast(d, 0, 4, kCgpsRelease), toast);
        QVERIFY(newestToastIsWarningOn(d->window()));
        QCOMPARE(cgpsStored(f, desk), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(int(f.store().getNewestDocuments(tenant, 100).size()), documents);
        // A refused press must leave no line in the audit log either, just as it adds no document.
        QCOMPARE(int(f.store().getSecurityAuditLog(tenant, 100).size()), audited);
        // A session gone is no refusal: the table is filled again, from the list as stored.
        if (gone) {
            // The row disappears because the table was refilled, so the check for no reset below
            // does not apply and the callback ends here.
            QCOMPARE(rowCount(t), 0);
            return;
        }
        // Equal cells alone would not reveal a needless refill, as the same record would be listed
        // again; the count of model resets does.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cgpsForm(d), form);
        if (!cgpsGated(desk)) {
            // The session is still waiting for its sign-off and can still be released, so a
            // refused try does not use up the button.
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("Pending Master Sign-Off"));
            QCOMPARE(rowButtonTexts(t, 0, 4, false), QStringList{kCgpsRelease});
        }
    });
}
inline void theRegisterShowsTheStoredRecord_columns()
{
    QTest::addColumn<QString>("desk");
    // The JSON text of one record, an object without the list around it.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("button");
}

// Writes a record into the store as JSON and reads it back through the register, so the cells
// depend on the stored fields and on no billing made in this test.
inline void theRegisterShowsTheStoredRecord()
{
    QFETCH(QString, desk);
    QFETCH(QString, stored);
    QFETCH(QStringList, cells);
    QFETCH(QString, button);
    PosFixture f;
    QVERIFY(f.open());
    QJsonParseError parsed;
    const QJsonObject record = QJsonDocument::fromJson(stored.toUtf8(), &parsed).object();
    // A typing error in the data row would give an empty object, so the parse is checked before
    // anything is stored.
    QCOMPARE(parsed.error, QJsonParseError::NoError);
    // Wrapped in an array because the key holds a list of records. It has to be stored before the
    // desk opens, which fills the table from it.
    QVERIFY(f.store().setSecret(cgpsDesk(desk).key + PosFixture::kTenant,
                                QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact))));
    inCgpsDesk(f, desk, [&](QDialog* d) {
        QTableView* t = registerTable(d);
        QCOMPARE(rowCount(t), 1);
        QCOMPARE(cgpsCells(t), cells);
        // An empty button in the data row stands for a record with nothing left to do from its
        // row.
        QCOMPARE(rowButtonTexts(t, 0, columnCount(t) - 1, false), button.isEmpty() ? QStringList() : QStringList{button});
    });
}
} // namespace zuvenika::test::gated_row_cases
