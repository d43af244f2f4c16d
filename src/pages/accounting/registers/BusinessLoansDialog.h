#pragma once

#include "store/families/suppliers/BusinessLoanFacility.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The business loans register: a disbursed loan registered against the account it arrived in, each
// facility listed with its instalment, the interest due next and the principal still owed, and the
// next instalment repaid from a row until the loan is cleared.
extern const RecordRegister<BusinessLoanFacility> kBusinessLoansRegister;

} // namespace zuvenika
