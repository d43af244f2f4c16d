#pragma once

#include "BenchStore.h"

#include <QString>

#include <functional>
#include <memory>

namespace zuvenika::bench {

// The stores the export benchmarks write out: documents, customers, suppliers and items written
// straight into the file, bills and expenses through the store, and a folder for the output.
class ExportBench
{
public:
    struct Store
    {
        BenchStore db;
        QString outDir;
    };

    // A store of that many documents, bills and that many customers, suppliers and items, opened;
    // a null db when it could not be made (the reason printed).
    static Store storeOf(const QString& name, qint64 documents, qint64 bills, qint64 parties);

    // The small store against the large, each export timed in turn over five rounds (the small
    // one ten times a round); prints both medians and the ratio line.
    static int compare(Store& small, Store& large, const char* ratioName, double target,
                       const std::function<bool(Store&)>& exportOnce);
};

} // namespace zuvenika::bench
