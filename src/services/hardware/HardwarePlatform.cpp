#include "services/hardware/HardwarePlatform.h"

#include "services/hardware/NetworkInterfaces.h"
#include "services/hardware/CupsPrintingSystem.h"

#include <QMutex>

namespace zuvenika {

namespace {

QMutex hardwarePlatformMutex;

HardwarePlatform& installedPlatform()
{
    static HardwarePlatform platform = HardwarePlatform::system();
    return platform;
}

} // namespace

HardwarePlatform HardwarePlatform::system()
{
    return {std::make_shared<CupsPrintingSystem>(), std::make_shared<QtNetworkInterfaces>(), DeviceFolder()};
}

HardwarePlatform HardwarePlatform::current()
{
    QMutexLocker lock(&hardwarePlatformMutex);
    return installedPlatform();
}

void HardwarePlatform::install(const HardwarePlatform& platform)
{
    const HardwarePlatform machine = system();
    QMutexLocker lock(&hardwarePlatformMutex);
    HardwarePlatform& p = installedPlatform();
    p.printing = platform.printing ? platform.printing : machine.printing;
    p.interfaces = platform.interfaces ? platform.interfaces : machine.interfaces;
    p.devices = platform.devices;
}

} // namespace zuvenika
