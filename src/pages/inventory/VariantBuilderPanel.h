#pragma once

#include "store/items/ProductVariant.h"

#include <QFrame>
#include <QList>
#include <QStringList>

class QDoubleSpinBox;
class QLineEdit;
class QTableWidget;

namespace zuvenika {

// The variations of a variable product inside the item editor: rows typed one by one or generated
// as every combination of one or two attribute lists, each with its own SKU, barcode, cost, price
// and stock. The panel works on its working list; typing reaches it at the next read-back.
class VariantBuilderPanel : public QFrame
{
    Q_OBJECT
public:
    // The editors of the item editor the panel reads: product name, SKU, retail price, buying cost.
    struct ParentFields
    {
        QLineEdit* name = nullptr;
        QLineEdit* sku = nullptr;
        QDoubleSpinBox* price = nullptr;
        QDoubleSpinBox* cost = nullptr;
    };

    VariantBuilderPanel(const QList<ProductVariant>& variants, const ParentFields& parent, bool stockEditable,
                        QWidget* parentWidget = nullptr);

    static QStringList parseAttributeValues(const QString& text);

    // Replaces the working list by what the rows show (nothing when there are no rows). Values the
    // table does not show (the wholesale price and minimum) stay with their variant, matched by id.
    void syncVariantsFromRows();
    void rebuildVariantTable();
    void generateVariants();
    void addVariantRow();
    void deleteVariantRow(int row);
    // The editor's toggle was switched on: an empty panel starts with one blank row.
    void startIfEmpty();

    const QList<ProductVariant>& variants() const { return working; }
    // The variants to store: those with a name, in order.
    QList<ProductVariant> namedVariants();

    QLineEdit* attribute1() const { return attr1; }
    QLineEdit* attribute2() const { return attr2; }
    QTableWidget* table() const { return tableWidget; }

private:
    struct VariantRowEditors
    {
        QString id;
        QLineEdit* name = nullptr;
        QLineEdit* sku = nullptr;
        QLineEdit* barcode = nullptr;
        QDoubleSpinBox* cost = nullptr;
        QDoubleSpinBox* price = nullptr;
        QDoubleSpinBox* stock = nullptr;
    };

    ProductVariant blankVariant() const;
    QString skuPrefix() const;

    QList<ProductVariant> working;
    QList<VariantRowEditors> rows;
    ParentFields parentFields;
    bool stockEditable = true;
    QLineEdit* attr1 = nullptr;
    QLineEdit* attr2 = nullptr;
    QTableWidget* tableWidget = nullptr;
};

} // namespace zuvenika
