#include "pages/inventory/industry/warehouse/ColdChainComplianceExport.h"

#include "core/StoredTime.h"
#include "services/printing/PdfFileWriter.h"

#include <QFont>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr std::size_t kRowsPerTable = 25;

// Each table's headers, its columns given their shares so that the tables of one register line up.
constexpr char kTableHead[] =
    "<table width='100%' border='1' cellspacing='0' cellpadding='6' style='border-collapse:collapse;'>"
    "<tr style='background:#F1F5F9;'><th width='13%'>Log #</th><th width='14%'>Cold Unit</th>"
    "<th width='9%'>Band</th><th width='8%'>Reading</th><th width='14%'>Status</th>"
    "<th width='14%'>Recorded (UTC)</th><th width='11%'>Inspector</th><th width='17%'>Corrective Action</th></tr>";

QString oneDecimal(double value)
{
    return industry::fixed(value, 1);
}

} // namespace

QString coldChainComplianceHtml(const QString& businessName, const std::vector<ColdChainTempLog>& logs)
{
    // Appended in place, a row at a time: a register of thousands of readings stays linear.
    QString html;
    html.reserve(640 + int(logs.size()) * 260);
    html += QStringLiteral("<html><body style='font-family:sans-serif; padding:18px;'><h2>");
    html += businessName.toHtmlEscaped();
    html += QStringLiteral(" \u2014 HACCP COLD-CHAIN TEMPERATURE COMPLIANCE REGISTER</h2>");
    // The rows go in tables of kRowsPerTable under their headers: the rich-text engine lays out one
    // table of thousands of rows again at every page it breaks, so a register of a year's readings
    // would take minutes; tables of a page or two keep the export linear in the logs, and the
    // headers come again every page or so.
    const std::size_t total = logs.size();
    for (std::size_t i = 0; i < std::max<std::size_t>(total, 1); ++i) {
        if (i % kRowsPerTable == 0)
            html += QLatin1String(kTableHead);
        if (i >= total) // no logs: the headers alone
            break;
        const ColdChainTempLog& log = logs[i];
        // A log number, a band and a time stamp never break at their hyphens and points; the
        // names, the status and the action wrap at their blanks.
        html += QStringLiteral("<tr><td style='white-space:nowrap'><b>");
        html += log.log_number.toHtmlEscaped();
        html += QStringLiteral("</b></td><td>");
        html += log.unit_name.toHtmlEscaped();
        html += QStringLiteral("</td><td style='white-space:nowrap'>");
        html += oneDecimal(log.min_allowed_temp_c);
        html += QStringLiteral("..");
        html += oneDecimal(log.max_allowed_temp_c);
        html += QStringLiteral("\u00B0C</td><td><b>");
        html += oneDecimal(log.recorded_temp_c);
        html += QStringLiteral("\u00B0C</b></td><td>");
        html += coldChainExcursion(log) ? QStringLiteral("EXCURSION ALERT") : QStringLiteral("COMPLIANT");
        html += QStringLiteral("</td><td style='white-space:nowrap'>");
        // As the register's rows show the time stamp: to the minute.
        html += StoredTime::localMinute(log.recorded_at).toHtmlEscaped();
        html += QStringLiteral("</td><td>");
        html += log.inspector_name.toHtmlEscaped();
        html += QStringLiteral("</td><td>");
        html += log.corrective_action.toHtmlEscaped();
        html += QStringLiteral("</td></tr>");
        if ((i + 1) % kRowsPerTable == 0 && i + 1 < total)
            html += QStringLiteral("</table>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

bool writeColdChainCompliancePdf(const QString& path, const QString& businessName,
                                 const std::vector<ColdChainTempLog>& logs)
{
    // A4 turned on its side at the screen's resolution: upright, eight columns at 10 points break
    // the log numbers, statuses and time stamps inside their words.
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QSizeF(297, 210), QPageSize::Millimeter, QStringLiteral("A4 Landscape"), QPageSize::ExactMatch);
    return PdfFileWriter::writeHtml(path, coldChainComplianceHtml(businessName, logs), page,
                                    QFont(QStringLiteral("Inter"), 10), false);
}

} // namespace zuvenika
