#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"
namespace zuvenika {
// Lint bales invoiced once the HVI staple length is read and the fibre directorate released them.
extern const industry::DialogSpec<CottonGinneryExportLot>& kCottonGinneryExportRegister;
} // namespace zuvenika
