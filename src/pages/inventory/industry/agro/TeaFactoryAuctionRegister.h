#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
namespace zuvenika {
// Graded auction tea invoiced by the kilogram once its fired moisture is read and the cup grade given.
extern const industry::DialogSpec<TeaFactoryAuctionLot>& kTeaFactoryAuctionRegister;
} // namespace zuvenika
