#pragma once

// The records of the industry ledgers kept for the other pages (store/vault/Industry.h), declared
// for the core face; each is defined in its own header in this folder. A sector's records are
// declared in its own folder's Records.h.
namespace zuvenika {

struct AcademyFeeEnrollment;
struct ChamaWelfareEntry;
struct PartnerEquityDistribution;
struct FxBureauCounterDeal;

} // namespace zuvenika
