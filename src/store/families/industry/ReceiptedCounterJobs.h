#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
