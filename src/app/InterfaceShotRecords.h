#pragma once

#include "store/customers/Customer.h"

#include <QString>

namespace zuvenika {

class VaultDatabase;

// The sample records the interface screenshot series adds between its steps, each written on the
// given store (its current tenant), so the pictures show the features they are named after.
class InterfaceShotRecords
{
public:
    InterfaceShotRecords() = delete;

    // The first item (in the store's order) gets the application's icon as its product picture.
    static bool giveFirstItemPicture(VaultDatabase& store);
    // The maize-meal bale sold wholesale from 6 units, and the shop that buys it on credit.
    static Customer seedWholesale(VaultDatabase& store);
    static bool parkCounterCart(VaultDatabase& store);
    static bool seedDairyItem(VaultDatabase& store);
    // Two tabs filled, only when the tenant has more than 10; the number of tabs changed.
    static int fillHospitalityTabs(VaultDatabase& store);
    static bool seedVariantItem(VaultDatabase& store);
    // The serial-tracked phone with two units in stock, a layaway plan on it and a repair job card.
    static bool seedSerialLayawayAndJobCard(VaultDatabase& store);
    static bool seedRepVoucherAndDelivery(VaultDatabase& store, const Customer& wholesale);
    static bool seedScaleContainerAndBooking(VaultDatabase& store, const Customer& wholesale);

    // Looked up on the sale screen by the step that picks the representative.
    static QString salesRepName();
    static QString wholesaleBarcode() { return QStringLiteral("616110888777"); }
    static QString voucherCode() { return QStringLiteral("GIFT-2500"); }
    static QString firstSerial() { return QStringLiteral("358911092234001"); }
    static QString scaleLabel() { return QStringLiteral("2001045012507"); }
};

} // namespace zuvenika
