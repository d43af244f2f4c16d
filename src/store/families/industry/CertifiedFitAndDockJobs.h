#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"
