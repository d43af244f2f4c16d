#pragma once

#include "BenchStore.h"

#include <QString>

#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// The till the register benchmarks read: ZUVENIKA_REGISTER_BENCH_DOCS receipts (1,000,000 unless
// set; a tenth in a sanitizer build, BenchScale) of one to five lines each, every seventh paid by split tender, one every 30 seconds from
// 1 Jun 2025, written through the store's own saves (so every encrypted field is real) in one
// transaction; a Z closure sealed after nine tenths of them, so a tenth fall in the open period.
// Made once under ZUVENIKA_BENCH_DIR and kept for every benchmark that reads a register period.
class RegisterBench
{
public:
    RegisterBench() = delete;

    static qint64 documentCount();
    // The store, made first when it is not there yet; null with the reason in error.
    static BenchStore openStore(QString* error);
    // openStore, saying how long the till took to be ready, or why it could not be made (null).
    static BenchStore openReported();
    // How many receipts come after the sealed closure.
    static qint64 openPeriodCount();
};

} // namespace zuvenika::bench
