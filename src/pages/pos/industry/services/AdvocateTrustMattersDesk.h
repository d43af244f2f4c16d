#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
namespace zuvenika {
// Client matters opened with the trust money held and the advocate's fee note invoiced under the
// practising certificate typed at the desk; what remains in trust is shown, never below nothing.
extern const RecordRegister<AdvocateClientTrustMatter> kAdvocateTrustMattersDesk;
} // namespace zuvenika
