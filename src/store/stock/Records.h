#pragma once

// The records of the stock area, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct GrnReceiveLine;
struct StockCountLine;
struct StockTransferRecord;

} // namespace zuvenika
