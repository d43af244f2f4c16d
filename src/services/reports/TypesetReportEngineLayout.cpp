// The pagination of a report: the letterhead on page 1, then each table's title, heading row and
// rows flowing down the pages (title and heading repeated on each new page), then the
// certification panel.
#include "services/reports/TypesetReportEngine.h"

namespace zuvenika {

namespace {

// Places the parts of a report on pages by walking the document once with a running height, and
// either records each part as a block or only counts the pages. flowDocument sends the letterhead,
// the tables and the certification panel through one ReportPageFlow, whose y and page count carry
// the position from step to step. layoutPages and layoutPageCount run the same walk, so the count
// agrees with the recorded pages. Heights are in the units the page painter draws in.
constexpr double kLayoutFirstPageTop = 135;
constexpr double kLayoutLaterPageTop = 215;
constexpr double kLayoutBlocksBottom = 2785;

double layoutRowHeight(ReportRowStyle style)
{
    switch (style) {
    case ReportRowStyle::Section:
        return 48;
    case ReportRowStyle::Subtotal:
        return 50;
    case ReportRowStyle::GrandTotal:
        return 60;
    case ReportRowStyle::Normal:
        break;
    }
    return 42;
}

// Flows the blocks down the pages: into the layout, or, without one, only counting the pages.
class ReportPageFlow
{
public:
    explicit ReportPageFlow(ReportPageLayout* layout)
        : layout(layout)
    {
        // The layout must arrive with its first page already in its list, since last() needs a
        // list that is not empty.
        if (layout)
            layout->pages.last().reserve(kBlocksAPage);
    }
    void add(int kind, int table, int row, double top, double height, bool continued = false)
    {
        if (layout)
            layout->pages.last().append({.kind = kind,
                                         .tableIndex = table,
                                         .rowIndex = row,
                                         .continued = continued,
                                         .top = top,
                                         .height = height});
    }
    void newPage()
    {
        ++pages;
        if (layout) {
            layout->pages.append(QList<ReportPageBlock>());
            layout->pages.last().reserve(kBlocksAPage);
        }
        y = kLayoutLaterPageTop;
    }
    double y = kLayoutFirstPageTop;
    int pages = 1;

private:
    // A page holds at most 58 rows with its title, heading and closing rule.
    static constexpr int kBlocksAPage = 64;
    ReportPageLayout* layout;
};

void flowReportTable(ReportPageFlow& flow, const ReportTable& table, int index)
{
    const double titleHeight = table.description.isEmpty() ? 62 : 88;
    const double headingHeight = table.columns.isEmpty() ? 0 : 54;
    // Title and heading are measured together, so a title is never left at the foot of a page with
    // its heading on the next.
    if (flow.y + titleHeight + headingHeight + 44 > kLayoutBlocksBottom)
        flow.newPage();
    flow.add(ReportPageBlock::TableTitle, index, -1, flow.y, titleHeight);
    flow.y += titleHeight;
    if (table.columns.isEmpty()) {
        flow.y += 32;
        return;
    }
    flow.add(ReportPageBlock::TableHeader, index, -1, flow.y, headingHeight);
    flow.y += headingHeight;
    for (int j = 0; j < table.rows.size(); ++j) {
        const double height = layoutRowHeight(table.rows.at(j).style);
        // The 16 units kept free hold the closing rule, 10 high here and 14 at the table's end. A
        // continued page starts its rows at 215 + 52 + 54 = 321, so 58 rows of 42 end at 2757, and
        // a 59th, needing 2815, moves on.
        if (flow.y + height + 16 > kLayoutBlocksBottom) {
            flow.add(ReportPageBlock::TableEnd, index, -1, flow.y, 10);
            flow.newPage();
            flow.add(ReportPageBlock::TableTitle, index, -1, kLayoutLaterPageTop, 52, true);
            flow.add(ReportPageBlock::TableHeader, index, -1, kLayoutLaterPageTop + 52, headingHeight, true);
            flow.y = kLayoutLaterPageTop + 52 + headingHeight;
        }
        flow.add(ReportPageBlock::TableRow, index, j, flow.y, height);
        flow.y += height;
    }
    // A grand total draws its own double rule, so a table ending in one gets no closing block.
    if (table.rows.isEmpty() || table.rows.last().style != ReportRowStyle::GrandTotal) {
        flow.add(ReportPageBlock::TableEnd, index, -1, flow.y, 14);
        flow.y += 14;
    }
    flow.y += 32;
}

void flowDocument(ReportPageFlow& flow, const TypesetDocument& document)
{
    const double headerHeight = (document.tiles.isEmpty() ? 266 : 402) + (document.chartSlices.isEmpty() ? 0 : 118);
    flow.add(ReportPageBlock::Header, -1, -1, kLayoutFirstPageTop, headerHeight);
    // With tiles and a chart the first table starts at 135 + 402 + 118 + 14 = 669, clear of the
    // chart's lower edge at 616.
    flow.y = kLayoutFirstPageTop + headerHeight + 14;
    for (int i = 0; i < document.tables.size(); ++i)
        flowReportTable(flow, document.tables.at(i), i);
    // Must cover what paintCertification draws: 6, then 24 a note, 6 and 196. Two notes draw 256
    // units in the 292 reserved.
    const double certificationHeight = 240 + 26 * double(document.notes.size());
    if (flow.y + certificationHeight > kLayoutBlocksBottom)
        flow.newPage();
    flow.add(ReportPageBlock::Certification, -1, -1, flow.y, certificationHeight);
}

} // namespace

ReportPageLayout TypesetReportEngine::layoutPages(const TypesetDocument& document)
{
    ReportPageLayout layout;
    ReportPageFlow flow(&layout);
    flowDocument(flow, document);
    return layout;
}

int TypesetReportEngine::layoutPageCount(const TypesetDocument& document)
{
    ReportPageFlow flow(nullptr);
    flowDocument(flow, document);
    return flow.pages;
}

} // namespace zuvenika
