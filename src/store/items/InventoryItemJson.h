#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

struct BomComponent;
struct InventoryItem;
struct ProductVariant;

// The stored JSON columns of an item and its sync payload.
class InventoryItemJson
{
public:
    static QJsonArray variantsArray(const QList<ProductVariant>& variants);
    static QJsonArray bomArray(const QList<BomComponent>& components);
    // Parses stored variant text; ok is false when the text is neither blank, "[]" nor an array.
    static QList<ProductVariant> parseVariants(const QString& text, bool* ok = nullptr);
    static QList<BomComponent> parseBom(const QString& text);
    static QString compact(const QJsonArray& array);

    // The outbox payload of an item with the given variant array. The full form (item saves) also
    // carries batch, expiry, serial tracking, warranty and the bill of materials; the short form
    // is what a sale queues.
    static QJsonObject syncPayload(const InventoryItem& item, const QJsonArray& variants, bool full);
};

} // namespace zuvenika
