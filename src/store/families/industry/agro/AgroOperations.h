#pragma once

#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

using namespace industry;

} // namespace zuvenika
