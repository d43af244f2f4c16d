#pragma once

namespace zuvenika {

// What an imported table holds, decided once per table from its header row and its label.
enum class ImportTableKind {
    Transactions,
    BankStatement,
    Items,
    Accounts,
    Vendors,
    Customers,
};

} // namespace zuvenika
