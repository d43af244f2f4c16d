#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
