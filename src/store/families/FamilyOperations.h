#pragma once

// What a family's operations file builds on: the store, the frame's list and registry, the field
// tables its records' definitions come from, the shared postings, the refusal helper and the
// amounts of their texts.
#include "core/AppConstants.h"
#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/FamilyPostings.h"
#include "store/frame/FamilyFields.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

namespace zuvenika {

// An amount as the families write it into their notes and audit summaries: "1234.50".
inline QString familyAmount(double value)
{
    return moneyText(value, {.grouped = false});
}

// An operation's answer; once it is saved, out (when given) receives what the operation made.
template <typename T>
bool familyOut(bool saved, T* out, const T& made)
{
    if (saved && out)
        *out = made;
    return saved;
}
// The same for an operation that posts only now and then: out receives what it posted, when it
// posted anything.
template <typename T>
bool familyPosted(bool saved, T* out, const T& made)
{
    if (saved && out && !made.id.isEmpty())
        *out = made;
    return saved;
}

} // namespace zuvenika
