#pragma once

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The Y-report: what one cashier took during one shift, by tender, for the handover of the drawer
// while the register period stays open.
class ShiftHandoverBody
{
public:
    ShiftHandoverBody() = delete;

    static void fill(const ReportBuildContext& context, TypesetDocument& document);
};

} // namespace zuvenika
