#pragma once

#include "services/lan/LanInterface.h"

#include <QtGlobal>

#include <optional>
#include <vector>

namespace zuvenika {

// The machine's network interfaces. Tests put a list of their own in their place, so that the
// ranking of addresses is shown on the interfaces a shop's machines have.
class LanInterfaces
{
public:
    LanInterfaces() = delete;

    // Read afresh on every call.
    static std::vector<LanInterface> current();

    // From now on current() gives this list; std::nullopt gives the machine's own again.
    static void setStandIn(std::optional<std::vector<LanInterface>> interfaces);

    // Said when the system reports a change of an interface or an address (and by setStandIn), so
    // that what was read before is read again; changeCount() grows with each.
    static void noteNetworkChanged();
    static quint64 changeCount();
    // How many times current() has read the interfaces, for the tests of who reads them how often.
    static quint64 readCount();
};

} // namespace zuvenika
