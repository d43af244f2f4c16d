#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/CertifiedFitAndDockJobs.h"
#include "store/families/industry/QuantityRateAndFeeJobs.h"
namespace zuvenika {
// A filling line's cases invoiced once the lab finds no coliform and its batch certificate is typed.
extern const industry::DialogSpec<BottledWaterFillingBatch>& kBottledWaterLineRegister;
// A borehole invoiced by the drilled metre once the drilling permit and the pump-test yield are confirmed.
extern const industry::DialogSpec<BoreholeDrillingProject>& kBoreholeDrillingRegister;
// Galvanized steel invoiced by the tonne once the zinc coating gauges thick enough under its certificate.
extern const industry::DialogSpec<HotDipGalvanizingBatch>& kHotDipGalvanizingRegister;
} // namespace zuvenika
