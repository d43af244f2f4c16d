#pragma once

#include "services/hardware/DeviceFolder.h"

#include <memory>

namespace zuvenika {

class NetworkInterfaces;
class PrintingSystem;

// The platform interfaces the hardware manager works through: the printing system, the folder of
// device nodes and the network interfaces. One set serves the process (this machine's own unless
// another is installed, as tests do with stand-ins); a scan takes a copy when it starts.
struct HardwarePlatform
{
    std::shared_ptr<const PrintingSystem> printing;
    std::shared_ptr<const NetworkInterfaces> interfaces;
    DeviceFolder devices;

    // This machine's: Qt's printer list, /dev and Qt's interface list.
    static HardwarePlatform system();

    static HardwarePlatform current();
    // Replaces the set in use; members left null keep this machine's.
    static void install(const HardwarePlatform& platform);
};

} // namespace zuvenika
