#pragma once

// The records of the sales area, declared for the store's class header; each is
// defined in its own header beside this one.
namespace zuvenika {

struct DecodedScaleBarcode;
struct PosCartItem;
struct PosReturnItem;
struct PosSaleSettlement;
struct ReturnableSaleLine;
struct SerialUnitRecord;

} // namespace zuvenika
