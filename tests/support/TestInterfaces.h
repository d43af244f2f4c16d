#pragma once

#include "services/lan/LanInterface.h"

#include <vector>

namespace zuvenika::test {

// The network interfaces every test program above the store sees, in place of the machine's: the
// loopback one of the tests' own network (scripts/run-tests.sh), so that what a page or link shows
// is the same on any computer. A test that ranks addresses puts its own list in place, and goes
// back to this one with useTestMachineInterfaces().
std::vector<LanInterface> testMachineInterfaces();
void useTestMachineInterfaces();

} // namespace zuvenika::test
