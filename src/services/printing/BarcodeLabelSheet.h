#pragma once

#include "services/printing/BarcodeLabelJob.h"
#include "services/printing/BarcodeLabelLayout.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace zuvenika {

// Barcode stickers and shelf price tags: one label painted into a rectangle, a preview image of
// one, and whole jobs laid out on sheets for a PDF file or a printer.
class BarcodeLabelSheet
{
public:
    BarcodeLabelSheet() = delete;

    // One label of item in rect (nothing when rect is under 20 wide or high): business name,
    // product name, price (on shelf tags larger, with the wholesale line), the Code 128-B bars of
    // the item's code and the code itself, on a white ground.
    static void paintLabel(QPainter& painter, const QRectF& rect, const InventoryItem& item,
                           const QString& businessName, bool shelfTag, bool outline);
    // A white width x height image holding one label with its outline.
    static QImage renderLabelPreview(const InventoryItem& item, const QString& businessName, bool shelfTag,
                                     int width, int height);

    // The labels of the jobs (each repeated by its copies, in order) as a PDF written through the
    // one PDF writer. False, with the file at path untouched, when the trimmed path or the job
    // list is empty, no job has a copy, or the file could not be written.
    static bool exportLabelsPdf(const QString& path, const QList<BarcodeLabelJob>& jobs, const QString& businessName,
                                BarcodeLabelLayout layout, QString* error = nullptr);
    // The print dialog for the labels; when it is accepted they are painted on the chosen printer.
    // False at once for an empty job list; else whether the dialog was accepted and printed.
    static bool printLabelsDialog(QWidget* parent, const QList<BarcodeLabelJob>& jobs, const QString& businessName,
                                  BarcodeLabelLayout layout);

    // The code a label's bars carry: the trimmed barcode, else the trimmed SKU.
    static QString labelCode(const InventoryItem& item);
    // The wholesale line of a shelf tag, empty when the item has no wholesale tier.
    static QString wholesaleLine(const InventoryItem& item);
    // Labels on one page of the layout.
    static int labelsPerPage(BarcodeLabelLayout layout);
};

} // namespace zuvenika
