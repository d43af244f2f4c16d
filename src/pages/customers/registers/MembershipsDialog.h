#pragma once

#include "store/customers/CustomerMembershipPass.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The membership register: a customer enrolled on a plan (with its receipt), every pass of the
// tenant with its state today, a visit checked in on a pack and a pass renewed with one click.
// Without a saved customer it does not open (after its own warning); its header opens the academy
// fee register of its page on top.
extern const RecordRegister<CustomerMembershipPass> kMembershipsRegister;

} // namespace zuvenika
