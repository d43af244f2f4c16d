#pragma once

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The inventory valuation: every active catalogue item valued at cost and at selling price as the
// stock stands now, with the items at or below their reorder level flagged.
class InventoryValuationBody
{
public:
    InventoryValuationBody() = delete;

    static void fill(const ReportBuildContext& context, TypesetDocument& document);
};

} // namespace zuvenika
