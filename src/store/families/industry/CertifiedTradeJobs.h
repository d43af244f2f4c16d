#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
