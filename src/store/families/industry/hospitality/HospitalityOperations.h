#pragma once

#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika {

using namespace industry;

} // namespace zuvenika
