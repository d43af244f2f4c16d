#pragma once

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The staff attendance and payroll register: the shifts begun in the period with their hours, the
// shifts still open counted up to now, and every recorded salary payment.
class StaffRegisterBody
{
public:
    StaffRegisterBody() = delete;

    static void fill(const ReportBuildContext& context, TypesetDocument& document);
};

} // namespace zuvenika
