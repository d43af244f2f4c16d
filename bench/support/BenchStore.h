#pragma once

#include "store/VaultCore.h"

#include <cstddef>
#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// An opened store a benchmark holds, as the fixtures hand it out. Its destructor lives out of line,
// so a benchmark that reads only the core face, or one sector's face through faceOf, does not include
// the whole class to destroy it.
class BenchStore
{
public:
    BenchStore() noexcept;
    BenchStore(std::nullptr_t) noexcept;
    BenchStore(std::unique_ptr<VaultDatabase> db) noexcept;
    BenchStore(BenchStore&& other) noexcept;
    BenchStore& operator=(BenchStore&& other) noexcept;
    ~BenchStore();

    explicit operator bool() const { return db_ != nullptr; }
    VaultCore* operator->() const { return core_; }
    VaultCore& core() const { return *core_; }
    // The whole class, for a dialog or a sector's face (faceOf) that asks for it.
    VaultDatabase& operator*() const { return *db_; }
    VaultDatabase& whole() const { return *db_; }
    VaultDatabase* get() const { return db_.get(); }
    void reset() noexcept;

private:
    std::unique_ptr<VaultDatabase> db_;
    VaultCore* core_ = nullptr;
};

} // namespace zuvenika::bench
