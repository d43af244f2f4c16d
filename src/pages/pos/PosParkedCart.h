#pragma once

#include "store/items/InventoryItem.h"
#include "store/sales/PosCartItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <vector>

namespace zuvenika {

// A held cart as its parked record stores it: the lines without prices, taxes or serials (a
// recall prices them anew), the customer, the payment method and, for a cart loaded from a tab,
// the tab's link. The hold writes it and the recall desk reads it back.
struct PosParkedCart
{
    std::vector<PosCartItem> lines;
    QString customerName;
    QString customerPhone;
    QString paymentMethod;
    QJsonObject tabLink;

    QString toJson() const;
    // The stored text read back, each line rebuilt from the stock items as they are now (inactive
    // ones too); lines whose item is gone are dropped. False when the text does not read as a cart.
    static bool read(const QString& json, const QList<InventoryItem>& stock, PosParkedCart* cart);
};

} // namespace zuvenika
