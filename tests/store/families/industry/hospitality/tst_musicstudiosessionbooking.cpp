// MusicStudioSessionBooking (MSC-STD): the checks of ReceiptedServiceJobCases.h on its own rows; and the
// studio's stems, released on a sign-off, the session changed in its place.
#include "../ReceiptedServiceJobCases.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the studio's rows to the shared cases of the base class, and adds two tests of its own
// for the stems. The overrides only add rows and declare no columns, so the streamed values must
// keep the number, order and types that the shared tests expect. The fixture t and db() also come
// from the base. The stem tests book sessions, then compare what is stored, signalled and logged
// around a release.
class TstMusicStudioSessionBooking : public ReceiptedServiceJobCases
{
    Q_OBJECT

    bool bookSession(const QString& client, MusicStudioSessionBooking* out)
    {
        // All but the client keeps the struct's defaults, which are enough for a booking to
        // succeed.
        MusicStudioSessionBooking s;
        s.artist_or_podcast_client = client;
        // Booking fills s in place, so it is copied out afterwards; the callers need the id and
        // session number it received. The copy is made on failure too, so the returned bool
        // decides whether it counts.
        const bool done =
            faceOf<HospitalityVault>(t->whole()).bookAndBillMusicStudioSession("", s, QString(), nullptr, nullptr);
        *out = s;
        return done;
    }

protected:
    bool theWorkedExamplesReceiptRows() override
    {
        // No values are overridden, so this row also pins the struct's defaults: a changed default
        // hour count, room, engineer or split shows up in these texts.
        QTest::newRow("studio: eight hours and the stems")
            << "MSC-STD" << ReceiptValues{} << ""
            << "M-Pesa" << 34000.0 << 1.0 << 34000.0
            << QString::fromUtf8("Recording Studio Session MSC-STD-0001 (Studio A Analog Console · Eng. J. Doe · 8.0 "
                                 "hrs · Producer Split 15%)")
            << QString::fromUtf8("MSC-STD-0001 — Recording Studio & Mastering Session (Studio A Analog Console · "
                                 "Eng. J. Doe)")
            << QString::fromUtf8("Booked MSC-STD-0001 (Acacia Estates · 8.0 hrs · KES 34000)");
        // Half an hour at 3,000 is charged as a full one: 1 × 3,000 + 0 = 3,000, not 1,500. The
        // texts still give the 0.5 hours booked, and a split of 100% changes the wording but not
        // the amount. The expected texts are fragments here, unlike the full ones above.
        QTest::newRow("studio: half an hour bills one")
            << "MSC-STD"
            << ReceiptValues{{"session_hours_booked", 0.5},
                             {"hourly_studio_rate", 3000},
                             {"mastering_stem_fee", 0},
                             {"producer_royalty_split_pct", 100}}
            << ""
            << "M-Pesa" << 3000.0 << 1.0 << 3000.0 << QString::fromUtf8(" · 0.5 hrs · Producer Split 100%)")
            << "Mastering" << QString::fromUtf8(" · 0.5 hrs · KES 3000)");
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // With a rate of 0 the hour adds nothing, so the fee is the whole amount: 1 × 0 + 0.01 =
        // 0.01.
        QTest::newRow("studio: a stem fee of 0.01")
            << "MSC-STD"
            << ReceiptValues{{"session_hours_booked", 1}, {"hourly_studio_rate", 0}, {"mastering_stem_fee", 0.01}}
            << false;
        QTest::newRow("studio: no artist") << "MSC-STD" << ReceiptValues{{"artist_or_podcast_client", " "}} << false;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // The half hour comes back as 0.5: the minimum of one hour belongs to the billing and is
        // not written into the hours read.
        QTest::newRow("studio: hours as stored") << "MSC-STD"
                                                 << "session_hours_booked" << QVariant(0.5) << 0.5;
        return true;
    }
    bool aFailedReceiptKeepsNothingRows() override
    {
        QTest::newRow("studio") << "MSC-STD"
                                << "Failed to issue music studio session receipt.";
        return true;
    }

private slots:
    // A session booked with its stems marked released is stored holding them back.
    void aBookingHoldsTheStemsBack()
    {
        MusicStudioSessionBooking s;
        s.artist_or_podcast_client = QStringLiteral("Nyota Band");
        // Both the flag and the status claim a release, so the test shows that neither can be
        // carried in through a booking.
        s.master_stems_released = true;
        s.status = QStringLiteral("master_stems_released");
        QVERIFY(faceOf<HospitalityVault>(t->whole()).bookAndBillMusicStudioSession("", s, QString(), nullptr, nullptr));
        // The flag is cleared in the caller's session as well as in the stored one checked next.
        QVERIFY(!s.master_stems_released);
        const auto kept = faceOf<HospitalityVault>(t->whole()).getMusicStudioSessions("");
        QCOMPARE(kept.size(), std::size_t(1));
        QVERIFY(!kept.front().master_stems_released);
        QCOMPARE(kept.front().status, QStringLiteral("session_billed_pending_stems"));
    }

    // The release: a blank sign-off refused before the lookup, an unknown id not found, each
    // changing nothing; a release changes the session in its place, a second one replaces the
    // reference and writes a second event; no document.
    void theStemsAreReleasedOnASignOff_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("error"); // empty: released
        const QString gate = QStringLiteral("Studio Stem Sign-Off Gate Blocked: Artist/client final mix & master "
                                            "sign-off is required before releasing stems.");
        // The reference is trimmed before it is kept: the stored value and the event both read
        // MIX-OK.
        QTest::newRow("a sign-off") << " MIX-OK " << true << "";
        QTest::newRow("a blank sign-off") << "   " << true << gate;
        // Both faults at once; getting the gate's message shows which check comes first.
        QTest::newRow("a blank sign-off, unknown id") << "" << false << gate;
        QTest::newRow("an unknown id") << "MIX-OK" << false << "Music studio session not found.";
    }
    void theStemsAreReleasedOnASignOff()
    {
        QFETCH(QString, reference);
        QFETCH(bool, known);
        QFETCH(QString, error);
        // Two sessions are needed to see the order: the older one is released while the newer one
        // is listed before it.
        MusicStudioSessionBooking older, newer;
        QVERIFY(bookSession("Older Artist", &older));
        QVERIFY(bookSession("Newer Artist", &newer));
        const QString key = QStringLiteral("music_studio_sessions_t1");
        const QString before = db().getSecret(key);
        // Counted after the bookings, which may write receipts of their own, so only a document
        // from the release would change it.
        const qsizetype documents = db().getDocuments("t1", QString()).size();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString given;
        // The unknown id is the real one in upper case, which must not match.
        const QString id = known ? older.id : older.id.toUpper();
        const bool done = faceOf<HospitalityVault>(t->whole()).releaseSignedMasterStems("", id, reference, &given);
        QCOMPARE(done, error.isEmpty());
        // On success the message stays empty, so the one column serves both as expected text and
        // as expected result.
        QCOMPARE(given, error);
        QCOMPARE(db().getDocuments("t1", QString()).size(), documents);
        if (!done) {
            // The stored text as a whole is compared, so a refusal may not touch either session.
            QCOMPARE(db().getSecret(key), before);
            QCOMPARE(changed.count(), 0);
            QVERIFY(summariesOf(db(), "music_master_stems_released").isEmpty());
            return;
        }
        QCOMPARE(changed.count(), 1);
        auto kept = faceOf<HospitalityVault>(t->whole()).getMusicStudioSessions("");
        QCOMPARE(kept.size(), std::size_t(2));
        QCOMPARE(kept[0].id, newer.id);
        QVERIFY(!kept[0].master_stems_released);
        // The released session stays second; a release that stored it as a new entry would change
        // the order or the count.
        QCOMPARE(kept[1].id, older.id);
        QVERIFY(kept[1].master_stems_released);
        QCOMPARE(kept[1].status, QStringLiteral("master_stems_released"));
        QCOMPARE(kept[1].client_stem_sign_off_ref, QStringLiteral("MIX-OK"));
        QCOMPARE(summariesOf(db(), "music_master_stems_released"),
                 QStringList{"Released master stems for " + older.session_number + " signed MIX-OK"});
        // An earlier release does not block another: the call succeeds and MIX-OK-2 takes the
        // place of MIX-OK, while the events keep a trace of both.
        QVERIFY(
            faceOf<HospitalityVault>(t->whole()).releaseSignedMasterStems("", older.id, QStringLiteral("MIX-OK-2"), nullptr));
        kept = faceOf<HospitalityVault>(t->whole()).getMusicStudioSessions("");
        QCOMPARE(kept[1].client_stem_sign_off_ref, QStringLiteral("MIX-OK-2"));
        QCOMPARE(kept[1].status, QStringLiteral("master_stems_released"));
        QCOMPARE(summariesOf(db(), "music_master_stems_released").size(), 2);
    }
};

// The class is declared in a .cpp, so the .moc file included below must supply the code that
// Q_OBJECT calls for.
ZUVENIKA_TEST_GUILESS_MAIN(TstMusicStudioSessionBooking)
#include "tst_musicstudiosessionbooking.moc"
