// The sale screen's desk "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-
// STD)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../GatedRowDeskCases.h.
#include "../GatedRowDeskCases.h"
#include "TestRegistry.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::gated_row_cases {

// Qt Test runs every private slot as a case, pairing it with the slot of the same name ending in
// _data. Three of the cases supply only rows here and run a shared body from the namespace; the
// release case has its own body, because it needs two sessions and a sign-off text that changes
// between booking and click.
class TstMusicStudioSessions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, passed or failed, so an answer set up for one row
    // cannot reach the next.
    void cleanup() { dropDeskAnswers(); }

    // The columns must exist before the first row, and the values of a row must follow their order
    // and types: the hours are written 8.0, since a plain 8 would be an int in a column of
    // doubles.
    void theDesksBillTheirWorkedAmounts_data()
    {
        gated_row_cases::theDesksBillTheirWorkedAmounts_columns();
        // 8 hours at 3,500 plus the mastering fee of 6,000 make 28,000 + 6,000 = 34,000.
        QTest::newRow("music, eight hours") << "MSC-STD" << 8.0
                                            << QStringList{"KES 34,000", "Pending Master Sign-Off", ""}
                                            << "Sign & Release Stems";
        // Part hours are billed as they are, not rounded up: 1.5 x 3,500 + 6,000 = 11,250, where
        // two full hours would give 13,000.
        QTest::newRow("music, an hour and a half") << "MSC-STD" << 1.5
                                                   << QStringList{"KES 11,250", "Pending Master Sign-Off", ""}
                                                   << "Sign & Release Stems";
    }
    // The namespace must be spelled out: inside the class the bare name finds this slot, which
    // would then call itself.
    void theDesksBillTheirWorkedAmounts() { gated_row_cases::theDesksBillTheirWorkedAmounts(); }

    // The release reads the sign-off field when its button is clicked, not when the row was made:
    // the text typed since the booking is the one kept, trimmed; the row then shows it and no
    // button, the other session keeps its own, and the field keeps what was typed.
    void releasingReadsTheSignOffAtTheClick_data()
    {
        QTest::addColumn<QString>("atBooking");
        QTest::addColumn<QString>("atClick");
        // The blanks around the text make the trimming visible: the stored reference loses them
        // while the field keeps them.
        QTest::newRow("typed after the booking") << "" << "  Baraka Band \u00B7 Final Mix OK  ";
        // A reference is already present at booking, so a row that kept the earlier text would
        // show Draft Mix v1 and fail.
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
            // The sample is only a placeholder, so an untouched field still reads as empty and
            // cannot pass for a sign-off.
            QCOMPARE(signOff->placeholderText(), kCgpsSignOffSample);
            signOff->setText(atBooking);
            // Two sessions are booked so that the release can be shown to touch one and leave the
            // other. The sign-off field is filled before both.
            for (const char* client : {"Baraka Band", "Nyota Podcast"}) {
                inputs<QLineEdit>(d)[0]->setText(QString::fromUtf8(client));
                press(d);
            }
            QTableView* t = registerTable(d);
            QCOMPARE(rowCount(t), 2);
            signOff->setText(atClick);
            // Row 1 is the older session, as the register lists the newest first. Releasing it
            // rather than the top row catches code that acts on the latest booking whatever button
            // was clicked.
            QCOMPARE(pressRowReadToast(d, 1, 4, kCgpsRelease),
                     (QStringList{"Master Stems Released", "Signed & logged in SHA-256 audit chain."}));
            QVERIFY(!newestToastIsWarningOn(d->window()));
            QCOMPARE(cellText(t, 1, 0), QStringLiteral("MSC-STD-0001"));
            QCOMPARE(cellText(t, 1, 3), QStringLiteral("\u2713 ") + atClick.trimmed());
            QCOMPARE(cellText(t, 1, 4), QStringLiteral("\u2713 Released"));
            // The text and the button of column 4 are checked apart, since a cell could show the
            // released mark and still offer a second release.
            QCOMPARE(rowButtonTexts(t, 1, 4, false), QStringList());
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("Pending Master Sign-Off"));
            QCOMPARE(rowButtonTexts(t, 0, 4, false), QStringList{kCgpsRelease});
            QCOMPARE(signOff->text(), atClick);
        });
        // The store lists the newest first as well, so index 1 is again the first booking,
        // MSC-STD-0001.
        const auto sessions = faceOf<HospitalityVault>(f.whole()).getMusicStudioSessions(PosFixture::kTenant);
        QCOMPARE(sessions[1].client_stem_sign_off_ref, atClick.trimmed());
        QVERIFY(sessions[1].master_stems_released);
        QCOMPARE(sessions[1].status, QStringLiteral("master_stems_released"));
        QVERIFY(!sessions[0].master_stems_released);
        // In the second data row the field held Draft Mix v1 when this session was booked, and
        // still nothing was stored: booking does not copy the sign-off.
        QCOMPARE(sessions[0].client_stem_sign_off_ref, QString());
    }

    void aRefusalChangesNothing_data()
    {
        gated_row_cases::aRefusalChangesNothing_columns();
        // Two spaces count as no client, so the booking itself is refused.
        QTest::newRow("music, no client")
            << "MSC-STD" << "  " << false << QString() << false
            << QStringList{"Studio Booking Blocked", "Enter artist/podcast client name and valid studio hours & rate."};
        // The refusal expected here is the one for the release, so the empty client value does not
        // stand for a blank client as the two spaces above do.
        QTest::newRow("music, release with the sign-off as it opens")
            << "MSC-STD" << "" << false << "" << false
            << QStringList{"Studio Stem Sign-Off Gate Blocked", kCgpsSignOffRefused};
        // Three spaces must be refused just like an empty field, which means the text is trimmed
        // before it is tested.
        QTest::newRow("music, release with blanks")
            << "MSC-STD" << "" << false << "   " << false
            << QStringList{"Studio Stem Sign-Off Gate Blocked", kCgpsSignOffRefused};
        // The sign-off is good, so the missing session is the only reason left to refuse.
        QTest::newRow("music, release of a session gone")
            << "MSC-STD" << "" << false << "Baraka Band \u00B7 OK" << true << recordChangedToast();
    }
    void aRefusalChangesNothing() { gated_row_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        gated_row_cases::theRegisterShowsTheStoredRecord_columns();
        // Half an hour is billed as one full hour: 3,500 + 6,000 = 9,500, not 7,750. A stored
        // reference without the released flag does not count as a release, so the row stays
        // pending with its button.
        QTest::newRow("music, half an hour, no flag stored")
            << "MSC-STD"
            << R"({"id":"m1","session_number":"MSC-STD-0007","artist_or_podcast_client":"Nyota","session_hours_booked":0.5,
                  "hourly_studio_rate":3500,"mastering_stem_fee":6000,"client_stem_sign_off_ref":"Signed Elsewhere",
                  "currency":"KES"})"
            << QStringList{"KES 9,500", "Pending Master Sign-Off", ""} << "Sign & Release Stems";
        // The text "yes" is not taken as true. The record also lacks rate and fee, and the
        // expected 34,000 shows that 3,500 and 6,000 stand in for them.
        QTest::newRow("music, a flag that is no boolean")
            << "MSC-STD"
            << R"({"id":"m2","session_number":"MSC-STD-0008","artist_or_podcast_client":"Nyota","session_hours_booked":8,
                  "client_stem_sign_off_ref":"Signed Elsewhere","master_stems_released":"yes","currency":"KES"})"
            << QStringList{"KES 34,000", "Pending Master Sign-Off", ""} << "Sign & Release Stems";
        // Only a real true shows the reference and the released mark; the empty last value means
        // that no button is left.
        QTest::newRow("music, released")
            << "MSC-STD"
            << R"({"id":"m3","session_number":"MSC-STD-0009","artist_or_podcast_client":"Nyota","session_hours_booked":8,
                  "client_stem_sign_off_ref":"Nyota \u00B7 Master OK","master_stems_released":true,"currency":"KES"})"
            << QStringList{"KES 34,000", "\u2713 Nyota \u00B7 Master OK", "\u2713 Released"} << "";
    }
    void theRegisterShowsTheStoredRecord() { gated_row_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::gated_row_cases

// Outside the namespace the class needs its full name. The .moc include has to follow the class,
// because it defines the meta-object members that Q_OBJECT declares.
ZUVENIKA_TEST_MAIN(zuvenika::test::gated_row_cases::TstMusicStudioSessions)
#include "tst_musicstudiosessions.moc"
