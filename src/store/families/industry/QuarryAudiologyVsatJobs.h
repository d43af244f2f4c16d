#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
