#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"
namespace zuvenika {
// Skip swaps and landfill tipping invoiced at once against the landfill's ticket.
extern const industry::DialogSpec<WasteSkipDisposalManifest>& kWasteSkipsRegister;
} // namespace zuvenika
