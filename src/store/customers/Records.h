#pragma once

// The records of the customers area, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct CampaignRecord;
struct Customer;
struct CustomerFeedback;
struct CustomerMembershipPass;

} // namespace zuvenika
