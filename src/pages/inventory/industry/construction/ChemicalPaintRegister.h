#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
namespace zuvenika {
// Paint and chemical blends filled into pails and stocked once the safety data sheet is verified
// and the flashpoint measured safe.
extern const industry::DialogSpec<ChemicalPaintBlendingBatch>& kChemicalPaintRegister;
} // namespace zuvenika
