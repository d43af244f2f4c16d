#pragma once

// The records of the supplier, fleet and sales families, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct BusinessLoanFacility;
struct ExternalOutworkOrder;
struct ExternalReferralPayout;
struct FleetVehicleLogEntry;
struct ForeignVendorBillSettlement;
struct StaffQuotaLeaderboardEntry;
struct SupplierRfqSheet;

} // namespace zuvenika
