// The KPI detail exports: the table as CSV, and the header, tiles and table as an A4 landscape
// PDF report, both written whole through the one file writer and only as the table shows the
// rows (an active search narrows them).
#include "dialogs/kpi/KpiDetailDialog.h"

#include "core/Clock.h"
#include "core/CsvField.h"
#include "dialogs/kpi/KpiDetailTableModel.h"
#include "services/printing/PdfFileWriter.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QLabel>
#include <QRegularExpression>

namespace zuvenika {

namespace {

// The fixed look of the report; the texts that follow are the dialog's.
constexpr const char* kReportHead =
    "<html><head><style>body { font-family: 'Inter', 'Segoe UI', sans-serif; color: #0F172A; font-size: 10pt; }"
    "h1 { font-size: 16pt; margin: 0 0 4px 0; color: #0F172A; }"
    ".sub { color: #475569; font-size: 9.5pt; margin-bottom: 14px; }"
    "table.summary { width: 100%; border-collapse: collapse; margin-bottom: 16px; }"
    "table.summary td { background: #F8FAFC; border: 1px solid #CBD5E1; padding: 8px 10px; width: 25%; }"
    ".eyebrow { font-size: 8pt; font-weight: bold; color: #64748B; text-transform: uppercase; }"
    ".sval { font-size: 12pt; font-weight: bold; color: #0F172A; margin-top: 2px; }"
    "table.grid { width: 100%; border-collapse: collapse; font-size: 9pt; }"
    "table.grid th { background: #F1F5F9; color: #0F172A; text-align: left; padding: 7px 6px; border-bottom: 1.5px "
    "solid #94A3B8; }"
    "table.grid td { padding: 6px; border-bottom: 1px solid #E2E8F0; }</style></head><body>";

// Names, headings and cell texts pass through here on their way into the report, so a customer
// called A<B prints as written instead of opening a tag.
QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

// Both exports take their column list from here, for the headings and the rows alike, which keeps
// each value under its own heading. The action column is the last one, so stopping one short
// leaves it out without a gap in the indexes.
QList<int> KpiDetailDialog::exportedColumns() const
{
    // The action column holds buttons, not data.
    const int count =
        model->hasActionColumn() ? KpiDetailTableModel::ColumnCount - 1 : KpiDetailTableModel::ColumnCount;
    QList<int> columns;
    for (int c = 0; c < count; ++c)
        columns << c;
    return columns;
}

// Asks for the export role because the chip column answers the display role with an empty text and
// its wording would be lost. Trimming drops the space a missing unit leaves: a shortfall of 4
// without a unit is "+4 " in the model and "+4" in the file.
QString KpiDetailDialog::exportCellText(int row, int column) const
{
    return model->index(row, column).data(KpiDetailTableModel::ExportTextRole).toString().trimmed();
}

QString KpiDetailDialog::proposedFileName(const QString& extension) const
{
    // Each run of characters outside a-z and 0-9 becomes one underscore, so a title like Low Stock
    // gives low_stock, then an underscore, the day and the extension. Lower-casing comes first
    // because the pattern would replace capitals too.
    static const QRegularExpression outside(QStringLiteral("[^a-z0-9]+"));
    return titleText.toLower().replace(outside, QStringLiteral("_")) + u'_'
        + Clock::today().toString(QStringLiteral("yyyyMMdd")) + extension;
}

QString KpiDetailDialog::askSavePath(const QString& caption, const QString& extension, const QString& filter)
{
    return RegisterDialog::askSavePath(this, caption, proposedFileName(extension), filter);
}

void KpiDetailDialog::exportCsv()
{
    // The table test comes first, so the model is not touched when there is no table. A search
    // that matches nothing counts as nothing to export too.
    if (!table || model->rowCount() == 0) {
        UiKit::showToast(this, QStringLiteral("Nothing to export"),
                         QStringLiteral("There are no rows in this breakdown yet."), true);
        return;
    }
    const QString path = askSavePath(QStringLiteral("Export Breakdown CSV"), QStringLiteral(".csv"),
                                     QStringLiteral("CSV Files (*.csv)"));
    if (path.isEmpty())
        return;
    // Columns and rows are read only after the path is chosen, so the file holds what the model
    // has at that moment, even if it was refilled while the question was open.
    const QList<int> columns = exportedColumns();
    QStringList headers;
    for (int c : columns)
        headers << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QString text = CsvField::line(headers);
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << exportCellText(r, c);
        text += CsvField::line(cells);
    }
    if (!PdfFileWriter::writeFile(path, text.toUtf8())) {
        UiKit::showToast(this, QStringLiteral("Export failed"), QStringLiteral("Could not write to ") + path, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("CSV exported"), path);
}

void KpiDetailDialog::exportPdfReport()
{
    // An empty table does not stop this export as it stops the CSV one: the header and tiles still
    // make a report.
    if (!vault)
        return;
    const QString path = askSavePath(QStringLiteral("Save Breakdown PDF Report"), QStringLiteral(".pdf"),
                                     QStringLiteral("PDF Files (*.pdf)"));
    if (path.isEmpty())
        return;

    QString html = QString::fromLatin1(kReportHead);
    // Both values go in through one arg call, which fills the places in a single pass; chained
    // calls would take a %2 inside the shop's name for a place to fill.
    html += QStringLiteral("<h1>%1 — %2</h1>").arg(esc(core->tenantConfig().name), esc(titleText));
    html += QStringLiteral("<div class='sub'>%1 · Generated %2</div>")
                .arg(esc(subtitleText), Clock::nowUtc().toLocalTime().toString(QStringLiteral("dd MMM yyyy, HH:mm")));
    html += QStringLiteral("<table class='summary'><tr>");
    // The figures are taken from the labels on screen, not reckoned again, so under a search they
    // still cover the whole last read while the rows below are fewer. Line breaks become tags
    // after the escaping, which would otherwise print the tags as text.
    for (const StatTile& tile : statTiles)
        html += QStringLiteral("<td><div class='eyebrow'>%1</div><div class='sval'>%2</div>"
                               "<div style='font-size:8pt;color:#475569;'>%3</div></td>")
                    .arg(esc(tile.eyebrow->text()), esc(tile.value->text()).replace(u'\n', QStringLiteral("<br>")),
                         esc(tile.caption->text()));
    html += QStringLiteral("</tr></table><table class='grid'><thead><tr>");
    const QList<int> columns = exportedColumns();
    for (int c : columns)
        html +=
            QStringLiteral("<th>%1</th>").arg(esc(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
    html += QStringLiteral("</tr></thead><tbody>");
    for (int r = 0; r < model->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c : columns)
            html += QStringLiteral("<td>%1</td>").arg(esc(exportCellText(r, c)));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</tbody></table></body></html>");

    PdfFileWriter::PageSetup page;
    // A4 turned on its side: the page is 297 mm wide.
    page.size =
        QPageSize(QSizeF(297, 210), QPageSize::Millimeter, QStringLiteral("A4 Landscape"), QPageSize::ExactMatch);
    QFont font(QStringLiteral("Inter"));
    font.setPointSize(10);
    if (!PdfFileWriter::writeHtml(path, html, page, font, false)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("PDF report saved"), path);
}

} // namespace zuvenika
