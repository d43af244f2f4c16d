#pragma once

#include "BuildConfig.h"

#include <QtGlobal>

namespace zuvenika {

// How far an archive from outside may unpack before the reader refuses it whole. The defaults are
// the build's settings; a test may narrow them.
struct ZipReadLimits
{
    qint64 maxEntries = build::xlsx::maxEntries;           // entries the directory may list
    qint64 maxEntryBytes = build::xlsx::maxEntryBytes;     // what one read entry may give
    qint64 maxTotalBytes = build::xlsx::maxTotalBytes;     // what all read entries may give together
    qint64 maxRatio = build::xlsx::maxRatio;               // bytes given per packed byte read ...
    qint64 ratioAfterBytes = build::xlsx::ratioAfterBytes; // ... once an entry has given this much
};

} // namespace zuvenika
