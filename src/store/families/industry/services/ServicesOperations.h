#pragma once

#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

using namespace industry;

} // namespace zuvenika
