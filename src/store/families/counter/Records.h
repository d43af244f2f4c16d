#pragma once

// The records of the counter families, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct CashDrawerMovement;
struct CustomerCreditNoteRecord;
struct CustomerWalletLedgerEntry;
struct DeliveryDispatchOrder;
struct LayawayRecord;
struct PromoVoucherRule;
struct ReturnableContainerRecord;
struct ServiceAppointment;
struct ServiceJobCard;

} // namespace zuvenika
