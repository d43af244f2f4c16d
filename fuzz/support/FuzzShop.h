#pragma once

#include "FuzzStore.h"

namespace zuvenika::fuzz {

// A fuzz target's store with the few items the store targets find by their codes: "item-1"
// (Sugar, sold by the kg, SKU "00123", with the variant "var-1"), "item-2" (Rice, barcode "00456",
// wholesale from 10) and "item-3" (a phone whose units are told by serial number, 12 months of
// warranty). Stops the process when they do not store.
class FuzzShop
{
public:
    FuzzShop();

    VaultCore& db() { return store.db(); }

private:
    FuzzStore store;
};

} // namespace zuvenika::fuzz
