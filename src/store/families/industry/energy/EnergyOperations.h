#pragma once

#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

using namespace industry;

} // namespace zuvenika
