#pragma once

#include "services/lan/LanInterface.h"

#include <optional>
#include <vector>

namespace zuvenika {

// The machine's network interfaces, read afresh on every call. Tests put a list of their own in
// their place, so that the ranking of addresses is shown on the interfaces a shop's machines have.
class LanInterfaces
{
public:
    LanInterfaces() = delete;

    static std::vector<LanInterface> current();

    // From now on current() gives this list; std::nullopt gives the machine's own again.
    static void setStandIn(std::optional<std::vector<LanInterface>> interfaces);
};

} // namespace zuvenika
