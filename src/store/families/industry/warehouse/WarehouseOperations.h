#pragma once

#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika {

using namespace industry;

} // namespace zuvenika
