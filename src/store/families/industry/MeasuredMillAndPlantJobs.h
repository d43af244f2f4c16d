#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/agro/EdibleOilMillBatch.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
