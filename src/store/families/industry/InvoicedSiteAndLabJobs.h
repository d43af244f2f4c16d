#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
