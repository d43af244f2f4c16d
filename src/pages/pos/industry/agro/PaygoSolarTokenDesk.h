#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
namespace zuvenika {
// Solar kits and pumps sold on instalments: enrolled with a down payment, every instalment buying
// days of use and a fresh unlock token, owned for good once paid in full.
extern const RecordRegister<PaygoAssetTokenAccount> kPaygoSolarTokenDesk;
} // namespace zuvenika
