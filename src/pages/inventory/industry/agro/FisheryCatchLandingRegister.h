#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"
namespace zuvenika {
// A boat's catch weighed at the beach, the fisher paid and the cold fillets taken into stock.
extern const industry::DialogSpec<FisheryCatchLandingFilletBatch>& kFisheryCatchLandingRegister;
} // namespace zuvenika
