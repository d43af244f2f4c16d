#pragma once

#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

using namespace industry;

} // namespace zuvenika
