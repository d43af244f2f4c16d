#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"
