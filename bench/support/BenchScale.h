#pragma once

#include <QtGlobal>

namespace zuvenika::bench {

// The size of the benchmarks' largest data sets in this build. Under AddressSanitizer every
// allocation and access is checked: a store of 1,000,000 documents written through the saves takes
// longer to make than a sanitizer run gives a benchmark, and its reads hold gigabytes of shadow
// and quarantine beside it. There the sets are a tenth of their size, which still runs every
// setup path; the ratios mean nothing in that build anyway.
class BenchScale
{
public:
    BenchScale() = delete;

    // Whether this build carries AddressSanitizer.
    static bool sanitized();
    // `full` in a normal build, a tenth of it in a sanitizer build; the first call for each `what`
    // says which on standard output.
    static qint64 documents(qint64 full, const char* what);
};

} // namespace zuvenika::bench
