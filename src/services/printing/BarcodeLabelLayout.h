#pragma once

namespace zuvenika {

// The sheet a label job is printed on.
enum class BarcodeLabelLayout {
    A4Sheet3x8 = 0,     // A4 sticker sheet, 3 columns x 8 rows
    A4Compact4x10 = 1,  // A4 compact stickers, 4 x 10
    ThermalRoll50x30 = 2, // one 50 x 30 mm sticker per page
    A4ShelfTags3x6 = 3, // shelf price edge-tags, 3 x 6 on A4
};

} // namespace zuvenika
