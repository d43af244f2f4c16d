#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
