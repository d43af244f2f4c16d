#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>

#include <vector>

namespace zuvenika {

struct PosCartItem;

// The rows of the sale screen's cart, one per cart line in cart order, with the columns "Item"
// (name, price tag, serials or warranty), "Qty" (minus, quantity, plus), "Subtotal" (the line total
// with tax) and the remove button. The page hands it the cart after every change; only the rows on
// screen are drawn, so a long cart costs no more to change than a short one.
class CartTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Button { Minus = 1, Quantity = 2, Plus = 3, Remove = 4 };

    explicit CartTableModel(QObject* parent = nullptr);
    // Out of line: the cart line is only declared here, and the model's meta type needs a destructor.
    ~CartTableModel() override;

    // The cart (kept by the page), the same lines as sold (tier prices applied; empty when no tier
    // applies, the cart's own lines are then the ones sold), whether the tier lowered each line's
    // price (empty: none), and the tier's shown name.
    void setCart(const std::vector<PosCartItem>* lines, std::vector<PosCartItem> priced, std::vector<char> tierLowered,
                 const QString& tierName);
    // The line's "Item" text.
    QString itemText(int row) const;
    // "Only 2 in stock" (or "None in stock") while the cart's lines of the row's item and variant
    // come to more than its counted stock; empty otherwise. The sale goes on all the same.
    QString shortOfStockText(int row) const;
    // The quantity as the Qty button shows it: three decimals unless it is a whole number.
    static QString quantityText(double qty);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QIcon iconOf(const PosCartItem& line) const;
    const PosCartItem& soldLine(int row) const;

    const std::vector<PosCartItem>* lines = nullptr;
    std::vector<PosCartItem> priced;
    std::vector<char> lowered;
    QString tierName;
    int shownRows = 0;
    mutable QIcon plainIcon;
    mutable QHash<QString, QIcon> icons;
};

} // namespace zuvenika
