#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
