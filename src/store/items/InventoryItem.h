#pragma once

#include "core/AppConstants.h"
#include "store/items/BomComponent.h"
#include "store/items/ProductVariant.h"

#include <QDate>
#include <QList>
#include <QString>

namespace zuvenika {

// A stock item of a tenant. Variants and the bill of materials are stored as JSON in the item's
// row; the bin location lives in a per-tenant map in the key-value table.
struct InventoryItem
{
    QString id;
    QString tenant_id;
    QString category_id;
    QString sku;
    QString barcode;
    QString name;
    QString unit = QStringLiteral("pcs");
    double stock_qty = 0;
    double low_stock_threshold = 10;
    double unit_price = 0;
    double wholesale_price = 0;
    double wholesale_min_qty = 0;
    double cost_price = 0;
    QString currency = AppConstants::defaultCurrency();
    double tax_rate = 16;
    bool is_taxable = true;
    bool track_inventory = true;
    bool is_active = true;
    QString image_data;
    QString batch_number;
    QString expiry_date;
    QString updated_at;
    QList<ProductVariant> variants;
    bool track_serials = false;
    int warranty_months = 0;
    QList<BomComponent> bom_components;
    QString bin_location;

    // Whether the batch expiry date holds a real date (its first ten characters, yyyy-MM-dd).
    bool hasExpiryDate() const;
    // Days from `from` (without it: today's local date) to the batch expiry, negative once it has
    // passed; 999999 when there is no readable expiry date, so such an item never counts as expiring.
    int daysToExpiry(const QDate& from) const;
    int daysToExpiry() const;
};

} // namespace zuvenika
