// What a release source sends: the release information, then the release's checksum list (the
// input holds both, parted by the first empty line). Each is read as the update check reads it.
#include "FuzzEntry.h"
#include "FuzzRuntime.h"

#include "services/update/SoftwareUpdateCheck.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

using namespace zuvenika;

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// An empty digest means the list held no entry for the name and passes. Anything else must be
// exactly 64 characters from 0-9 and a-f, so "AB" repeated 32 times has the right length but still
// aborts on its upper-case letters.
void checkDigest(const QString& digest)
{
    if (digest.isEmpty())
        return;
    if (digest.size() != 64)
        fail("a digest that is not 64 characters");
    for (const QChar c : digest)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            fail("a digest that is not lower-case hexadecimal");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // The first empty line parts the input: for "ab\n\ncd" the split is 2, the manifest gets "ab"
    // and the list starts at 4 with "cd". With no empty line both readers get the whole input.
    const qsizetype split = input.indexOf("\n\n");
    const QByteArray manifestBytes = split < 0 ? input : input.left(split);
    const QByteArray listBytes = split < 0 ? input : input.mid(split + 2);

    const SoftwareUpdateCheck::ReleaseManifest manifest = SoftwareUpdateCheck::parseReleaseManifest(manifestBytes);
    // Stands in when the manifest does not parse, so the checksum list is still read under a
    // well-formed installer name.
    QString version = QStringLiteral("2.0.0");
    if (manifest.ok()) {
        if (manifest.version.isEmpty() || manifest.version != manifest.version.trimmed())
            fail("a release version that is empty or untrimmed");
        version = manifest.version;
        // The results of these two calls are dropped; they run so that a crash on an accepted
        // version shows up.
        SoftwareUpdateCheck::parseSemVer(version);
        SoftwareUpdateCheck::compareSemVer(version, QStringLiteral("1.7.9"));
    }
    const QString installer = SoftwareUpdateCheck::platformInstallerName(version);
    if (!SoftwareUpdateCheck::isPlatformInstallerName(installer))
        fail("an installer name that is not this platform's");
    checkDigest(SoftwareUpdateCheck::extractExpectedSha256(listBytes, installer));
    // A fixed second name, looked up whatever version the manifest gave.
    checkDigest(SoftwareUpdateCheck::extractExpectedSha256(listBytes, QStringLiteral("ZuvenikaRovez.AppImage")));
    return 0;
}
