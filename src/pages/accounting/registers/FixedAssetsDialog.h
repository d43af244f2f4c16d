#pragma once

#include "store/families/finance/FixedAssetRecord.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The fixed-asset register: the assets with cost, accumulated depreciation and net book value,
// a form that registers one, removal after asking, and the month's depreciation of every active
// asset posted to the ledger with one button. The posting month is the month it opened in.
extern const RecordRegister<FixedAssetRecord> kFixedAssetsRegister;

// What the asset is worth on the books: cost less depreciation, never below its salvage value.
double fixedAssetNetBookValue(const FixedAssetRecord& asset);

} // namespace zuvenika
