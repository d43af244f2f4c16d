#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
