#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
