#pragma once

namespace zuvenika {

struct ReportBuildContext;
struct TypesetDocument;

// The register readings: the X-report, a live reading of the open period that closes nothing, and
// the Z-report, either a sealed closure reprinted from its stored record or the preview of the
// closure that would be sealed now. Both print one Z record: its tenders, its drawer cash and its
// grand total.
class RegisterReadingBody
{
public:
    RegisterReadingBody() = delete;

    static void fillXReport(const ReportBuildContext& context, TypesetDocument& document);
    static void fillZReport(const ReportBuildContext& context, TypesetDocument& document);
};

} // namespace zuvenika
