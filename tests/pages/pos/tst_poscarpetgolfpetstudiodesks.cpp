// The carpet cleaning, golf club, pet boarding and music studio desks of the sale screen on the real
// page and store: a rug, a tee group or a kennel stay billed only once its check is chosen (each
// desk opening on its blocking choice and back on it after every receipt), a studio session booked
// and its master stems released from its row under the sign-off typed at the moment of the click.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/ReceiptedServiceJobs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A desk by its code: its title, its stored list's key, how the page opens it, how many records
// it lists and the newest one's receipt and gate flag as stored.
struct CgpsDesk
{
    QString title;
    QString key;
    void (PosPage::*open)();
    int (*count)(VaultDatabase&);
    QString (*newestReceipt)(VaultDatabase&);
    bool (*newestVerified)(VaultDatabase&);
};

template <typename R>
std::vector<R> cgpsList(std::vector<R> (VaultDatabase::*get)(const QString&) const, VaultDatabase& db)
{
    return (db.*get)(PosFixture::kTenant);
}

CgpsDesk cgpsDesk(const QString& code)
{
    if (code == QLatin1String("CRP-CLN"))
        return {QStringLiteral("Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)"),
                QStringLiteral("carpet_rug_cleaning_tickets_"), &PosPage::openCarpetRugCleaningDialog,
                [](VaultDatabase& db) { return int(cgpsList(&VaultDatabase::getCarpetRugCleaningTickets, db).size()); },
                [](VaultDatabase& db) { return cgpsList(&VaultDatabase::getCarpetRugCleaningTickets, db)[0].receipt_doc_number; },
                [](VaultDatabase& db) {
                    return cgpsList(&VaultDatabase::getCarpetRugCleaningTickets, db)[0].pre_wash_inspection_signed;
                }};
    if (code == QLatin1String("GLF-CLB"))
        return {QStringLiteral("Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)"),
                QStringLiteral("golf_club_tee_bookings_"), &PosPage::openGolfCountryClubDialog,
                [](VaultDatabase& db) { return int(cgpsList(&VaultDatabase::getGolfClubTeeBookings, db).size()); },
                [](VaultDatabase& db) { return cgpsList(&VaultDatabase::getGolfClubTeeBookings, db)[0].receipt_doc_number; },
                [](VaultDatabase& db) { return cgpsList(&VaultDatabase::getGolfClubTeeBookings, db)[0].handicap_card_verified; }};
    if (code == QLatin1String("PET-BRD"))
        return {QStringLiteral("Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)"),
                QStringLiteral("pet_boarding_kennel_stays_"), &PosPage::openPetBoardingKennelDialog,
                [](VaultDatabase& db) { return int(cgpsList(&VaultDatabase::getPetBoardingKennelStays, db).size()); },
                [](VaultDatabase& db) { return cgpsList(&VaultDatabase::getPetBoardingKennelStays, db)[0].receipt_doc_number; },
                [](VaultDatabase& db) {
                    return cgpsList(&VaultDatabase::getPetBoardingKennelStays, db)[0].vaccination_cert_verified;
                }};
    return {QStringLiteral("Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)"),
            QStringLiteral("music_studio_sessions_"), &PosPage::openMusicStudioSessionsDialog,
            [](VaultDatabase& db) { return int(cgpsList(&VaultDatabase::getMusicStudioSessions, db).size()); },
            [](VaultDatabase& db) { return cgpsList(&VaultDatabase::getMusicStudioSessions, db)[0].receipt_doc_number; },
            [](VaultDatabase& db) { return cgpsList(&VaultDatabase::getMusicStudioSessions, db)[0].master_stems_released; }};
}

void inCgpsDesk(PosFixture& f, const QString& code, const std::function<void(QDialog*)>& act)
{
    const CgpsDesk desk = cgpsDesk(code);
    inDeskDialog(desk.title, act, [&f, desk] { (f.page().*desk.open)(); });
}

QString cgpsStored(PosFixture& f, const QString& code)
{
    return f.store().getSecret(cgpsDesk(code).key + PosFixture::kTenant);
}

const QString kCgpsSignOffSample = QStringLiteral("Artist Signed \u00B7 24-bit WAV Master OK");
const QString kCgpsRelease = QStringLiteral("Sign & Release Stems");
const QString kCgpsSignOffRefused = QStringLiteral(
    "Studio Stem Sign-Off Gate Blocked: Artist/client final mix & master sign-off is required before releasing stems.");

bool cgpsGated(const QString& code)
{
    return code != QLatin1String("MSC-STD");
}

// The studio's sign-off field: the second line edit of its row.
QLineEdit* cgpsSignOff(QDialog* d)
{
    return inputs<QLineEdit>(d).value(1);
}

// What the form holds, left to right: each line edit's text, each number, each list's choice.
QStringList cgpsForm(QDialog* d)
{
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
QStringList cgpsCells(QTableView* t, int row = 0)
{
    QStringList out;
    for (int c = 2; c < columnCount(t); ++c)
        out << cellText(t, row, c);
    return out;
}

QStringList cgpsWithDocument(QStringList texts, const QString& document)
{
    for (QString& t : texts)
        t.replace(QStringLiteral("<doc>"), document);
    return texts;
}

// One record of the desk stored at the form's defaults, with its check given.
void cgpsOneBilled(VaultDatabase& db, const QString& code)
{
    const QString tenant = PosFixture::kTenant;
    const QString mpesa = QStringLiteral("M-Pesa");
    if (code == QLatin1String("CRP-CLN")) {
        CarpetRugCleaningTicket t;
        t.client_name_and_phone = QStringLiteral("Amina Yusuf 0712 000 111");
        t.pre_wash_inspection_signed = true;
        QVERIFY(db.intakeVerifyAndBillCarpetRug(tenant, t, true, mpesa, nullptr, nullptr));
    } else if (code == QLatin1String("GLF-CLB")) {
        GolfCountryClubTeeBooking b;
        b.member_or_guest_name = QStringLiteral("Muthaiga Fourball");
        b.handicap_card_verified = true;
        QVERIFY(db.checkInAndBillGolfTeeTime(tenant, b, true, mpesa, nullptr, nullptr));
    } else if (code == QLatin1String("PET-BRD")) {
        PetBoardingKennelStay s;
        s.owner_and_pet_name = QStringLiteral("Wanjiru Mwangi \u00B7 Simba");
        s.vaccination_cert_verified = true;
        QVERIFY(db.checkInAndBillPetBoarding(tenant, s, true, mpesa, nullptr, nullptr));
    } else {
        MusicStudioSessionBooking s;
        s.artist_or_podcast_client = QStringLiteral("Sauti Sol Podcast");
        QVERIFY(db.bookAndBillMusicStudioSession(tenant, s, mpesa, nullptr, nullptr));
    }
}

} // namespace

class TstPosCarpetGolfPetStudioDesks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // Each check starts unset: the list shows its blocking choice, a name typed alone is the
    // store's gate refusal with nothing stored, the cleared choice bills and the list is back on
    // its blocking choice, so a second record billed without choosing again is refused too. The
    // stored record holds the check the clerk chose.
    void aGatedDeskOpensOnItsBlockingChoice_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QStringList>("refusal");
        QTest::addColumn<QString>("done");
        QTest::newRow("carpet") << "CRP-CLN" << QStringList{"Pre-Wash Signed \u2713", "Unsigned (Block)"}
                                << "Persian Wool Rug \u00B7 ROLL-104"
                                << QStringList{"Rug Pre-Inspection Gate Blocked",
                                               "Rug Pre-Inspection Gate Blocked: Signed pre-wash stain & fabric "
                                               "condition inspection is required before intake."}
                                << "Rug Logged \u2014 CRP-CLN-0001";
        QTest::newRow("golf") << "GLF-CLB" << QStringList{"Handicap Card Verified \u2713", "No Handicap (Block)"}
                              << "07:40 AM \u00B7 18-Hole Championship"
                              << QStringList{"Golf Handicap Gate Blocked",
                                             "Golf Handicap Gate Blocked: Verified member/guest handicap card is "
                                             "required before tee check-in."}
                              << "Tee Checked-In \u2014 GLF-CLB-0001";
        QTest::newRow("pet") << "PET-BRD" << QStringList{"Rabies/DHPP Verified \u2713", "Unvaccinated (Block)"}
                             << "Golden Retriever \u00B7 VIP Suite K-04"
                             << QStringList{"Pet Vaccination Gate Blocked",
                                            "Pet Vaccination Gate Blocked: Valid Rabies/DHPP vaccination clearance is "
                                            "required before kennel check-in."}
                             << "Pet Checked-In \u2014 PET-BRD-0001";
    }
    void aGatedDeskOpensOnItsBlockingChoice()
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
            QComboBox* check = inputs<QComboBox>(d).value(0);
            QVERIFY(check);
            QStringList shown;
            for (int i = 0; i < check->count(); ++i)
                shown << check->itemText(i);
            QCOMPARE(shown, choices);
            QCOMPARE(check->currentIndex(), 1);
            const QList<QLineEdit*> texts = inputs<QLineEdit>(d);
            QCOMPARE(texts.size(), 2);
            QCOMPARE(texts[0]->text(), QString());
            QVERIFY(!texts[0]->placeholderText().isEmpty());
            QCOMPARE(texts[1]->text(), described);

            texts[0]->setText(QStringLiteral("  Amina Yusuf  "));
            QCOMPARE(press(d), refusal);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(d0.count(f.store()), 0);
            QCOMPARE(rowCount(registerTable(d)), 0);

            check->setCurrentIndex(0);
            const QString number = done.mid(done.indexOf(u'\u2014') + 2);
            const QStringList billed = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(billed, (QStringList{done, QStringLiteral("Receipt ") + d0.newestReceipt(f.store())}));
            QCOMPARE(cellText(registerTable(d), 0, 0), number);
            QCOMPARE(cellText(registerTable(d), 0, 1), QStringLiteral("Amina Yusuf \u00B7 ") + described);
            QVERIFY(d0.newestVerified(f.store()));
            // Only the client emptied; the list back on its blocking choice.
            QCOMPARE(texts[0]->text(), QString());
            QCOMPARE(texts[1]->text(), described);
            QCOMPARE(check->currentIndex(), 1);

            texts[0]->setText(QStringLiteral("Brian Otieno"));
            QCOMPARE(press(d), refusal);
            QCOMPARE(d0.count(f.store()), 1);
            QCOMPARE(rowCount(registerTable(d)), 1);
        });
    }

    // The worked amounts with the check given: each desk's own count or area in its cell, the fee
    // reckoned from the record's rates, the receipt the toast names; the studio's session pending
    // its sign-off with its button, whatever the sign-off field held at the booking.
    void theDesksBillTheirWorkedAmounts_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<double>("count");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("button");
        QTest::newRow("carpet, the defaults") << "CRP-CLN" << 120.0
                                              << QStringList{"120 sq-ft", "KES 11,700", "\u2713 <doc>"} << "";
        QTest::newRow("carpet, the smallest rug") << "CRP-CLN" << 10.0
                                                  << QStringList{"10 sq-ft", "KES 2,350", "\u2713 <doc>"} << "";
        QTest::newRow("carpet, part of a square foot") << "CRP-CLN" << 120.6
                                                       << QStringList{"121 sq-ft", "KES 11,751", "\u2713 <doc>"} << "";
        QTest::newRow("golf, a fourball") << "GLF-CLB" << 4.0
                                          << QStringList{"4 players", "KES 18,000", "\u2713 <doc>"} << "";
        QTest::newRow("golf, one player") << "GLF-CLB" << 1.0
                                          << QStringList{"1 players", "KES 7,500", "\u2713 <doc>"} << "";
        QTest::newRow("pet, five nights") << "PET-BRD" << 5.0
                                          << QStringList{"5 nights", "KES 15,500", "\u2713 <doc>"} << "";
        QTest::newRow("pet, the longest stay") << "PET-BRD" << 90.0
                                               << QStringList{"90 nights", "KES 228,000", "\u2713 <doc>"} << "";
        QTest::newRow("music, eight hours") << "MSC-STD" << 8.0
                                            << QStringList{"KES 34,000", "Pending Master Sign-Off", ""}
                                            << "Sign & Release Stems";
        QTest::newRow("music, an hour and a half") << "MSC-STD" << 1.5
                                                   << QStringList{"KES 11,250", "Pending Master Sign-Off", ""}
                                                   << "Sign & Release Stems";
    }
    void theDesksBillTheirWorkedAmounts()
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
            if (cgpsGated(desk))
                inputs<QComboBox>(d)[0]->setCurrentIndex(0);
            else
                // A sign-off typed before the booking is no release of the new session.
                cgpsSignOff(d)->setText(QStringLiteral("Kamau \u00B7 Mix Approved"));
            inputs<QDoubleSpinBox>(d)[0]->setValue(count);
            const QStringList toast = press(d);
            QVERIFY(!newestToastIsWarningOn(d->window()));
            const QString receipt = d0.newestReceipt(f.store());
            QVERIFY(receipt.startsWith(QStringLiteral("RCP-")));
            QCOMPARE(toast.value(1), QStringLiteral("Receipt ") + receipt);
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cgpsCells(t), cgpsWithDocument(cells, receipt));
            QCOMPARE(rowButtonTexts(t, 0, columnCount(t) - 1, false), button.isEmpty() ? QStringList() : QStringList{button});
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->value(), count);
        });
        if (!cgpsGated(desk)) {
            const auto sessions = f.store().getMusicStudioSessions(PosFixture::kTenant);
            QCOMPARE(sessions[0].client_stem_sign_off_ref, QString());
            QVERIFY(!sessions[0].master_stems_released);
            QCOMPARE(sessions[0].session_hours_booked, count);
        }
    }

    // The release reads the sign-off field when its button is clicked, not when the row was made:
    // the text typed since the booking is the one kept, trimmed; the row then shows it and no
    // button, the other session keeps its own, and the field keeps what was typed.
    void releasingReadsTheSignOffAtTheClick_data()
    {
        QTest::addColumn<QString>("atBooking");
        QTest::addColumn<QString>("atClick");
        QTest::newRow("typed after the booking") << "" << "  Baraka Band \u00B7 Final Mix OK  ";
        QTest::newRow("changed since the booking") << "Draft Mix v1" << "Baraka Band \u00B7 Master v3 OK";
    }
    void releasingReadsTheSignOffAtTheClick()
    {
        QFETCH(QString, atBooking);
        QFETCH(QString, atClick);
        PosFixture f;
        QVERIFY(f.open());
        inCgpsDesk(f, QStringLiteral("MSC-STD"), [&](QDialog* d) {
            QLineEdit* signOff = cgpsSignOff(d);
            QCOMPARE(signOff->text(), QString());
            QCOMPARE(signOff->placeholderText(), kCgpsSignOffSample);
            signOff->setText(atBooking);
            for (const char* client : {"Baraka Band", "Nyota Podcast"}) {
                inputs<QLineEdit>(d)[0]->setText(QString::fromUtf8(client));
                press(d);
            }
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 2);
            signOff->setText(atClick);
            QCOMPARE(pressRowReadToast(d, 1, 4, kCgpsRelease),
                     (QStringList{"Master Stems Released", "Signed & logged in SHA-256 audit chain."}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 1, 0), QStringLiteral("MSC-STD-0001"));
            QCOMPARE(cellText(t, 1, 3), QStringLiteral("\u2713 ") + atClick.trimmed());
            QCOMPARE(cellText(t, 1, 4), QStringLiteral("\u2713 Released"));
            QCOMPARE(rowButtonTexts(t, 1, 4, false), QStringList());
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("Pending Master Sign-Off"));
            QCOMPARE(rowButtonTexts(t, 0, 4, false), QStringList{kCgpsRelease});
            QCOMPARE(signOff->text(), atClick);
        });
        const auto sessions = f.store().getMusicStudioSessions(PosFixture::kTenant);
        QCOMPARE(sessions[1].client_stem_sign_off_ref, atClick.trimmed());
        QVERIFY(sessions[1].master_stems_released);
        QCOMPARE(sessions[1].status, QStringLiteral("master_stems_released"));
        QVERIFY(!sessions[0].master_stems_released);
        QCOMPARE(sessions[0].client_stem_sign_off_ref, QString());
    }

    // What the store refuses shows under the desk's title with the store's text and changes
    // nothing: the list byte for byte, no document, audit row or change told, the listed row not
    // refilled (a refused release keeps its button), every input as it was.
    void aRefusalChangesNothing_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("signOff"); // the studio: released from the row with this sign-off
        QTest::addColumn<bool>("gone");       // the session taken away behind the desk
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("carpet, no client")
            << "CRP-CLN" << "   " << true << QString() << false
            << QStringList{"Rug Pre-Inspection Gate Blocked", "Enter client name and valid carpet/rug cleaning area and rate."};
        QTest::newRow("carpet, unsigned")
            << "CRP-CLN" << "Amina Yusuf" << false << QString() << false
            << QStringList{"Rug Pre-Inspection Gate Blocked",
                           "Rug Pre-Inspection Gate Blocked: Signed pre-wash stain & fabric condition inspection is "
                           "required before intake."};
        QTest::newRow("golf, no member")
            << "GLF-CLB" << "" << true << QString() << false
            << QStringList{"Golf Handicap Gate Blocked", "Enter member/guest group name and valid green-fee billing."};
        QTest::newRow("golf, no handicap card")
            << "GLF-CLB" << "Muthaiga Fourball" << false << QString() << false
            << QStringList{"Golf Handicap Gate Blocked", "Golf Handicap Gate Blocked: Verified member/guest handicap "
                                                         "card is required before tee check-in."};
        QTest::newRow("pet, no owner")
            << "PET-BRD" << " " << true << QString() << false
            << QStringList{"Pet Vaccination Gate Blocked", "Enter pet owner/name and valid boarding nights and rate."};
        QTest::newRow("pet, unvaccinated")
            << "PET-BRD" << "Wanjiru \u00B7 Simba" << false << QString() << false
            << QStringList{"Pet Vaccination Gate Blocked", "Pet Vaccination Gate Blocked: Valid Rabies/DHPP "
                                                           "vaccination clearance is required before kennel check-in."};
        QTest::newRow("music, no client")
            << "MSC-STD" << "  " << false << QString() << false
            << QStringList{"Studio Booking Blocked", "Enter artist/podcast client name and valid studio hours & rate."};
        QTest::newRow("music, release with the sign-off as it opens")
            << "MSC-STD" << "" << false << "" << false
            << QStringList{"Studio Stem Sign-Off Gate Blocked", kCgpsSignOffRefused};
        QTest::newRow("music, release with blanks")
            << "MSC-STD" << "" << false << "   " << false
            << QStringList{"Studio Stem Sign-Off Gate Blocked", kCgpsSignOffRefused};
        QTest::newRow("music, release of a session gone")
            << "MSC-STD" << "" << false << "Baraka Band \u00B7 OK" << true << recordChangedToast();
    }
    void aRefusalChangesNothing()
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
        cgpsOneBilled(f.store(), desk);
        inCgpsDesk(f, desk, [&](QDialog* d) {
            inputs<QLineEdit>(d)[0]->setText(client);
            if (checked)
                inputs<QComboBox>(d)[0]->setCurrentIndex(0);
            if (!signOff.isNull())
                cgpsSignOff(d)->setText(signOff);
            if (gone)
                QVERIFY(f.store().setSecret(cgpsDesk(desk).key + tenant, QStringLiteral("[]")));
            const QStringList form = cgpsForm(d);
            QTableView* t = registerTable(d);
            const QString before = cgpsStored(f, desk);
            const int documents = int(f.store().getNewestDocuments(tenant, 100).size());
            const int audited = int(f.store().getSecurityAuditLog(tenant, 100).size());
            QSignalSpy changed(&f.store(), &VaultDatabase::dataChanged);
            QSignalSpy reset(t->model(), &QAbstractItemModel::modelReset);
            QCOMPARE(signOff.isNull() ? press(d) : pressRowReadToast(d, 0, 4, kCgpsRelease), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(cgpsStored(f, desk), before);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(int(f.store().getNewestDocuments(tenant, 100).size()), documents);
            QCOMPARE(int(f.store().getSecurityAuditLog(tenant, 100).size()), audited);
            // A session gone is no refusal: the table is filled again, from the list as stored.
            if (gone) {
                QCOMPARE(rowCount(t), 0);
                return;
            }
            QCOMPARE(reset.count(), 0);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cgpsForm(d), form);
            if (!cgpsGated(desk)) {
                QCOMPARE(cellText(t, 0, 3), QStringLiteral("Pending Master Sign-Off"));
                QCOMPARE(rowButtonTexts(t, 0, 4, false), QStringList{kCgpsRelease});
            }
        });
    }

    // A register shows what the stored record holds, as another till or an older version left
    // it: the fee from the record's own rates (the area or hours counted as at least one, a
    // negative add-on as none), a count read as at least one, a receipt not yet issued as "—",
    // and a session released only where its flag is a stored true.
    void theRegisterShowsTheStoredRecord_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("button");
        QTest::newRow("carpet, under a square foot")
            << "CRP-CLN"
            << R"({"id":"c1","ticket_number":"CRP-CLN-0007","client_name_and_phone":"Amina","area_sq_feet":0.4,
                  "rate_per_sq_foot":85,"stain_treatment_addon":-200,"currency":"KES"})"
            << QStringList{"0 sq-ft", "KES 85", "\u2014"} << "";
        QTest::newRow("golf, no players and a large green fee")
            << "GLF-CLB"
            << R"({"id":"g1","tee_ticket_number":"GLF-CLB-0007","member_or_guest_name":"Karen Club","players_count":0,
                  "green_fee_per_player":1234567.6,"caddie_and_buggy_fee":0,"receipt_doc_number":"RCP-9","currency":"UGX"})"
            << QStringList{"1 players", "UGX 1,234,568", "\u2713 RCP-9"} << "";
        QTest::newRow("pet, no nights")
            << "PET-BRD"
            << R"({"id":"p1","kennel_number":"PET-BRD-0007","owner_and_pet_name":"Otieno","nights_booked":0,
                  "nightly_boarding_rate":2500,"grooming_spa_addon":3000,"receipt_doc_number":"RCP-8","currency":"KES"})"
            << QStringList{"1 nights", "KES 5,500", "\u2713 RCP-8"} << "";
        QTest::newRow("music, half an hour, no flag stored")
            << "MSC-STD"
            << R"({"id":"m1","session_number":"MSC-STD-0007","artist_or_podcast_client":"Nyota","session_hours_booked":0.5,
                  "hourly_studio_rate":3500,"mastering_stem_fee":6000,"client_stem_sign_off_ref":"Signed Elsewhere",
                  "currency":"KES"})"
            << QStringList{"KES 9,500", "Pending Master Sign-Off", ""} << "Sign & Release Stems";
        QTest::newRow("music, a flag that is no boolean")
            << "MSC-STD"
            << R"({"id":"m2","session_number":"MSC-STD-0008","artist_or_podcast_client":"Nyota","session_hours_booked":8,
                  "client_stem_sign_off_ref":"Signed Elsewhere","master_stems_released":"yes","currency":"KES"})"
            << QStringList{"KES 34,000", "Pending Master Sign-Off", ""} << "Sign & Release Stems";
        QTest::newRow("music, released")
            << "MSC-STD"
            << R"({"id":"m3","session_number":"MSC-STD-0009","artist_or_podcast_client":"Nyota","session_hours_booked":8,
                  "client_stem_sign_off_ref":"Nyota \u00B7 Master OK","master_stems_released":true,"currency":"KES"})"
            << QStringList{"KES 34,000", "\u2713 Nyota \u00B7 Master OK", "\u2713 Released"} << "";
    }
    void theRegisterShowsTheStoredRecord()
    {
        QFETCH(QString, desk);
        QFETCH(QString, stored);
        QFETCH(QStringList, cells);
        QFETCH(QString, button);
        PosFixture f;
        QVERIFY(f.open());
        QJsonParseError parsed;
        const QJsonObject record = QJsonDocument::fromJson(stored.toUtf8(), &parsed).object();
        QCOMPARE(parsed.error, QJsonParseError::NoError);
        QVERIFY(f.store().setSecret(cgpsDesk(desk).key + PosFixture::kTenant,
                                    QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact))));
        inCgpsDesk(f, desk, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 1);
            QCOMPARE(cgpsCells(t), cells);
            QCOMPARE(rowButtonTexts(t, 0, columnCount(t) - 1, false), button.isEmpty() ? QStringList() : QStringList{button});
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosCarpetGolfPetStudioDesks)
#include "tst_poscarpetgolfpetstudiodesks.moc"
