#include "BenchStore.h"

#include "store/VaultDatabase.h"

#include <utility>

namespace zuvenika::bench {

BenchStore::BenchStore() noexcept = default;

BenchStore::BenchStore(std::nullptr_t) noexcept
{
}

BenchStore::BenchStore(std::unique_ptr<VaultDatabase> db) noexcept
    : db_(std::move(db))
    , core_(db_.get())
{
}

BenchStore::BenchStore(BenchStore&& other) noexcept
    : db_(std::move(other.db_))
    , core_(std::exchange(other.core_, nullptr))
{
}

BenchStore& BenchStore::operator=(BenchStore&& other) noexcept
{
    db_ = std::move(other.db_);
    core_ = std::exchange(other.core_, nullptr);
    return *this;
}

BenchStore::~BenchStore() = default;

void BenchStore::reset() noexcept
{
    db_.reset();
    core_ = nullptr;
}

} // namespace zuvenika::bench
