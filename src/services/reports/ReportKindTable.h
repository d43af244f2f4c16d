#pragma once

#include "services/reports/ReportKind.h"

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// What the report builder knows of one kind.
struct ReportKindEntry
{
    ReportKind kind;
    const char* reference; // the kind's code; empty for the Z-report, whose Z number its body sets
    const char* displayName;
    const char* shortDescription;
    // Fills the body (identity texts, tiles, chart, tables, notes, signature block).
    void (*fillBody)(const ReportBuildContext& context, TypesetDocument& document);
};

// The kinds, one entry each, in number order.
class ReportKindTable
{
public:
    ReportKindTable() = delete;

    // The entry of a kind; null for a number outside 0 to 10.
    static const ReportKindEntry* find(ReportKind kind);
    // The entry whose body builds a request of this kind: any number outside 0 to 9 builds the
    // payables ageing.
    static const ReportKindEntry& dispatched(ReportKind kind);
};

} // namespace zuvenika
