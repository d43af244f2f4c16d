// An answer to the camera discovery probe, as any device on the shop's network may send it: the
// cameras it names must each carry an http(s) address with a host, a name of at most 120
// characters, and come once per match the answer holds.
#include "FuzzEntry.h"

#include "services/edge/CameraScan.h"

#include <QUrl>

#include <cstdio>
#include <cstdlib>

using namespace zuvenika;

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& answer)
{
    std::fprintf(stderr, "fuzz: %s: \"%s\"\n", what, answer.left(300).toPercentEncoding(" <>/:=\"").constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray answer(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<CameraDevice> cameras = CameraScan::camerasInAnswer(answer);
    if (qsizetype(cameras.size()) > answer.count("ProbeMatch"))
        fail("more cameras than matches", answer);
    for (const CameraDevice& camera : cameras) {
        const QUrl url(camera.url);
        if (!url.isValid() || url.host().isEmpty()
            || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
            fail("a camera without an http address", answer);
        if (camera.url.contains(u' '))
            fail("an address holding a blank", answer);
        if (camera.name.isEmpty() || camera.name.size() > 120)
            fail("a camera name empty or over its bound", answer);
    }
    return 0;
}
