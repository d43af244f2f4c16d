#pragma once

#include "services/reports/TypesetDocument.h"

namespace zuvenika::bench {

// A finished one-table report of `rows` document rows (number, customer, status, amount), as the
// sales journal prints them: the document the report benchmarks paint and export.
TypesetDocument benchJournalReport(int rows);

} // namespace zuvenika::bench
