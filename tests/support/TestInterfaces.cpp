#include "TestInterfaces.h"

#include "TestRegistry.h"

#include "services/lan/LanInterfaces.h"

namespace zuvenika::test {

std::vector<LanInterface> testMachineInterfaces()
{
    LanInterface lo;
    lo.name = lo.humanReadableName = QStringLiteral("lo");
    lo.loopback = true;
    lo.addresses = {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)};
    return {lo};
}

void useTestMachineInterfaces()
{
    LanInterfaces::setStandIn(testMachineInterfaces());
}

namespace {
// Initialising this constant registers the step before main runs, so it precedes the chosen area.
const bool testMachineInterfacesInstalled = addAreaSetUp(&useTestMachineInterfaces);
}

} // namespace zuvenika::test
