#pragma once

// The records of the documents area, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct FinancialDocument;
struct SettledSaleTotals;

} // namespace zuvenika
