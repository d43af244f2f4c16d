#pragma once

#include "services/reports/ReportPageBlock.h"

#include <QList>

namespace zuvenika {

// The pages of a document, each its blocks in painting order. There is always at least one page.
struct ReportPageLayout
{
    QList<QList<ReportPageBlock>> pages{QList<ReportPageBlock>()};

    int pageCount() const { return int(pages.size()); }
};

} // namespace zuvenika
