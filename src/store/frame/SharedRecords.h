#pragma once

#include <memory>
#include <vector>

namespace zuvenika {

// A family's records as the store keeps them, read-only and shared with its cache: holding them
// costs no copy, and a later write never changes them (it works on a copy of its own).
template <typename R>
using SharedRecords = std::shared_ptr<const std::vector<R>>;

} // namespace zuvenika
