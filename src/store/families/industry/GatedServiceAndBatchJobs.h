#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/health/SportsAcademyEnrollment.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
