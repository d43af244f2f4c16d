/*
 * Car deals, released and receipted once the logbook is verified.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
namespace zuvenika {
extern const DeskDefinition<CarDealershipSalesDeal>& kCarDealershipDealsDesk;
} // namespace zuvenika
