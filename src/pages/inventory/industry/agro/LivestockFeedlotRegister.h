#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"
namespace zuvenika {
// A feedlot's harvest: survival, feed conversion and the dressed yield taken into the cold room.
extern const industry::DialogSpec<LivestockFeedlotFcrBatch>& kLivestockFeedlotRegister;
} // namespace zuvenika
