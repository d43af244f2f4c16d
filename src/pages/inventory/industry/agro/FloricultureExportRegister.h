#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"
namespace zuvenika {
// Cut stems graded, packed in export boxes and invoiced at the FOB price.
extern const industry::DialogSpec<FloricultureExportPackBatch>& kFloricultureExportRegister;
} // namespace zuvenika
