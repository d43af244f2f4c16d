#pragma once

#include "store/families/counter/PromoVoucherRule.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The promotions studio: gift vouchers, promo codes, buy-2-get-1 and happy-hour rules made in one
// form line, listed with their state and deleted. Every change redraws the page's cart, so a rule
// saved or deleted here counts in the totals at once.
extern const RecordRegister<PromoVoucherRule> kPosPromoStudioDesk;

} // namespace zuvenika
