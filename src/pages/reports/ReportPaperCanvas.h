#pragma once

#include "services/reports/TypesetDocument.h"

#include <QWidget>

class QPaintEvent;

namespace zuvenika {

// The paper preview: one page of a typeset document on a grey desk, at the zoom it is given. Keeps
// its own copy of the document so a rebuild elsewhere never repaints half a report.
class ReportPaperCanvas : public QWidget
{
public:
    explicit ReportPaperCanvas(QWidget* parent = nullptr);

    void setDocument(const TypesetDocument& document, int pageIndex);
    void setPageIndex(int pageIndex);
    void setZoom(double zoom);

    const TypesetDocument& document() const { return doc; }
    int pageIndex() const { return page; }
    double zoom() const { return factor; }
    // Where the page is drawn in the widget for the current width.
    QRectF pageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applySize();

    TypesetDocument doc;
    int page = 0;
    double factor = 0.85;
};

} // namespace zuvenika
