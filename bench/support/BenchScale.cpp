#include "BenchScale.h"

#include <QByteArray>
#include <QSet>

#include <cstdio>

// GCC says so by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define ZUVENIKA_BENCH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUVENIKA_BENCH_ASAN 1
#endif
#endif

namespace zuvenika::bench {

bool BenchScale::sanitized()
{
#ifdef ZUVENIKA_BENCH_ASAN
    return true;
#else
    return false;
#endif
}

qint64 BenchScale::documents(qint64 full, const char* what)
{
    if (!sanitized())
        return full;
    const qint64 n = full / 10;
    static QSet<QByteArray> said;
    if (!said.contains(what)) {
        said.insert(what);
        std::printf("sanitizer build: %s of %lld documents in place of %lld\n", what, static_cast<long long>(n),
                    static_cast<long long>(full));
        std::fflush(stdout);
    }
    return n;
}

} // namespace zuvenika::bench
