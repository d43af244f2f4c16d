#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
namespace zuvenika {
// Export flower cartons invoiced once the packhouse core temperature is read and the phyto
// certificate given.
extern const industry::DialogSpec<FlowerColdChainExportLot>& kFlowerColdChainExportRegister;
} // namespace zuvenika
