#pragma once

#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

using namespace industry;

} // namespace zuvenika
