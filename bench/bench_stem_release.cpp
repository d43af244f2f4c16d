// Releasing the stems of the oldest of 10,000 studio sessions against the bare write of the same
// sessions' value at the same size, the two in turn in every round: the release is the frame's
// update alone (no document), so it must add little to the one encrypted list value it rewrites.
// The same on 100 sessions is printed for the growth.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"
#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyList.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

using zuvenika::HospitalityVault;
using zuvenika::MusicStudioSessionBooking;
using zuvenika::VaultCore;
using zuvenika::VaultDatabase;

// About 450 bytes of JSON each.
MusicStudioSessionBooking stemSession(int i)
{
    MusicStudioSessionBooking s;
    s.id = VaultCore::newUuid();
    s.tenant_id = QStringLiteral("bench-tenant");
    s.session_number = QStringLiteral("MSC-STD-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    s.artist_or_podcast_client = QStringLiteral("Artist Number %1 Wanjiku").arg(i, 6, 10, QLatin1Char('0'));
    s.receipt_doc_number = QStringLiteral("RCP-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
    s.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
    return s;
}

struct StemStore
{
    zuvenika::bench::BenchStore store;
    QString oldestId;
    QString value; // the stored list's text, for the bare write
    int round = 0;
};

StemStore stemStore(int n)
{
    StemStore s;
    s.store = zuvenika::bench::OperationsBench::freshStore(QStringLiteral("stems_%1").arg(n));
    if (!s.store)
        return s;
    zuvenika::VaultDatabaseTestAccess::writeTransaction(*s.store, [&] {
        zuvenika::FamilyList<MusicStudioSessionBooking> sessions(*s.store, zuvenika::kMusicStudioSessions, QString());
        for (int i = 0; i < n; ++i)
            sessions.insertFront(stemSession(i)); // the first made ends up last: the oldest
        return sessions.save(*s.store);
    });
    s.oldestId = faceOf<HospitalityVault>(*s.store).getMusicStudioSessions(QString()).back().id;
    s.value = s.store->getSecret(QStringLiteral("music_studio_sessions_bench-tenant"));
    return s;
}

double stemReleaseOnce(StemStore& s)
{
    // References of one length, so every round writes a value of the same size.
    const QString reference = QStringLiteral("MIX-OK-%1").arg(s.round++ % 10);
    return zuvenika::bench::msOf([&] {
        faceOf<HospitalityVault>(*s.store).releaseSignedMasterStems(QString(), s.oldestId, reference, nullptr);
    });
}

double stemBareWriteOnce(StemStore& s)
{
    return zuvenika::bench::msOf([&] { s.store->setSecret(QStringLiteral("bench_copy_of_sessions"), s.value); });
}

} // namespace

int zuvenika_bench_stem_release_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using zuvenika::bench::medianOf;
    StemStore small = stemStore(100);
    StemStore large = stemStore(10000);
    if (!small.store || !large.store)
        return 1;
    std::printf("stored value: %lld bytes for 100 sessions; %lld for 10,000\n", qlonglong(small.value.toUtf8().size()),
                qlonglong(large.value.toUtf8().size()));
    std::vector<double> opSmall, opLarge, bareSmall, bareLarge;
    for (int round = 0; round < 25; ++round) {
        opSmall.push_back(stemReleaseOnce(small));
        opLarge.push_back(stemReleaseOnce(large));
        bareSmall.push_back(stemBareWriteOnce(small));
        bareLarge.push_back(stemBareWriteOnce(large));
    }
    const double os = medianOf(opSmall), ol = medianOf(opLarge), bs = medianOf(bareSmall), bl = medianOf(bareLarge);
    std::printf("releaseSignedMasterStems (oldest session): %.3f ms on 100 sessions; %.3f ms on 10,000 (10,000 vs 100: "
                "%.2f)\n", os, ol, ol / os);
    std::printf("bare setSecret of the value: %.3f ms for 100 sessions; %.3f ms for 10,000 (10,000 vs 100: %.2f)\n", bs,
                bl, bl / bs);
    std::printf("on 100 sessions against the bare write: %.2f\n", os / bs);
    std::printf("ratio industry_stem_release_vs_bare_write = %.2f (target <= 1.5)\n", ol / bl);
    return 0;
}
