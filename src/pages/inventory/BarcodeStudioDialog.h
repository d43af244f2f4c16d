#pragma once

#include "services/printing/BarcodeLabelJob.h"
#include "store/items/InventoryItem.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace zuvenika {

// The barcode sticker and shelf price-tag studio: one row per label form of the tenant's active
// items (each variant its own row), a number of copies per row, a preview of the current row on
// the chosen sheet format, and the queue printed or written as a PDF. It changes no stored data.
class BarcodeStudioDialog : public QDialog
{
    Q_OBJECT
public:
    // rows: the label forms (labelRows); givenItemId: the item whose rows start at 4 copies (every
    // row starts at 1 without one); toastHost: where the written file is announced.
    BarcodeStudioDialog(const QList<InventoryItem>& rows, const QString& givenItemId, const QString& businessName,
                        QWidget* toastHost, QWidget* parent = nullptr);

    // The items as labels print them, in name order: an item without variants as stored, one with
    // variants as one row per variant (the variant's name, codes and price, the item's where the
    // variant has none). A row with neither barcode nor SKU gets a new code for this queue only.
    static QList<InventoryItem> labelRows(const QList<InventoryItem>& activeItems);

    // The rows with copies above 0, in table order.
    QList<BarcodeLabelJob> jobs() const;
    int queuedLabels() const;

    void setAllCopies(int copies);
    void printLabels();
    void exportPdf();

private:
    QHBoxLayout* buildFormatRow(); // the sheet format and the copies-for-all buttons
    QFrame* buildPreviewPanel();   // the live sticker and the labels' total
    QHBoxLayout* buildButtons();   // print, export and close
    void buildTable(const QString& givenItemId);
    void update();

    QList<InventoryItem> rows;
    QString businessName;
    QWidget* toastHost = nullptr;
    QComboBox* formatList = nullptr;
    QTableWidget* table = nullptr;
    QList<QSpinBox*> copies;
    QLabel* preview = nullptr;
    QLabel* totalLabel = nullptr;
};

} // namespace zuvenika
