#pragma once

class QWidget;

namespace zuvenika {

class VaultDatabase;

// The write-off register: expired, broken, spoiled, damaged or missing stock written off one
// product at a time, its cost expensed, and a certificate for each write-off. The page refreshes
// itself from the store's change signal.
void runStockWastageDialog(VaultDatabase& db, QWidget* page);

} // namespace zuvenika
