#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"
namespace zuvenika {
// A factory's grading: the grower's advance at delivery, the season's bonus paid from its row.
extern const industry::DialogSpec<FactoryProduceGradingTicket>& kFactoryProduceGradingRegister;
} // namespace zuvenika
