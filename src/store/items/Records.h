#pragma once

// The records of the items area, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct Category;
struct InventoryItem;

} // namespace zuvenika
