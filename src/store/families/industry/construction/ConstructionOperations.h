#pragma once

#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

using namespace industry;

} // namespace zuvenika
