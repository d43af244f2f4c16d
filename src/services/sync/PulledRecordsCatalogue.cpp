// Categories and stock items as the cloud sends them.
#include "services/sync/PulledRecords.h"

#include "core/AppConstants.h"
#include "services/sync/PulledValue.h"
#include "store/VaultCore.h"

#include <QJsonArray>
#include <QSet>

#include <optional>

namespace zuvenika {

namespace {

// The entries of an item's list (variants, bill of materials): the element's own array, else the
// one in its meta object. Nothing, for a stored item when neither names the list: it keeps its own.
std::optional<QJsonArray> pulledItemList(const PulledFields& element, const PulledFields& meta, const char* key)
{
    const QJsonValue own = element.element().value(QLatin1String(key));
    if (own.isArray())
        return own.toArray();
    const QJsonValue fallback = meta.element().value(QLatin1String(key));
    if (fallback.isArray())
        return fallback.toArray();
    if (element.existingRow() && !element.has(key) && !meta.has(key))
        return std::nullopt;
    return QJsonArray();
}

void fillPulledItem(const PulledFields& f, InventoryItem& item)
{
    const QJsonObject& e = f.element();
    const QJsonValue metaValue = e.value(QLatin1String("meta"));
    const PulledFields meta(metaValue.isObject() ? metaValue.toObject() : QJsonObject(), f.existingRow());
    // Keys the element lacks are read from meta; only when both lack one does a stored value stay.
    const auto source = [&](const char* key) -> const PulledFields& { return f.has(key) || !meta.has(key) ? f : meta; };
    const auto withMeta = [&](auto set, auto read, const char* key, auto& field, auto fallback) {
        (source(key).*set)(key, field, read(meta.element().value(QLatin1String(key)), fallback));
    };

    f.text("category_id", item.category_id);
    f.string("sku", item.sku);
    f.string("barcode", item.barcode);
    f.string("name", item.name);
    f.string("unit", item.unit, QStringLiteral("pcs"));
    f.number("stock_qty", item.stock_qty, 0);
    f.number("low_stock_threshold", item.low_stock_threshold, 10);
    f.number("unit_price", item.unit_price, 0);
    withMeta(&PulledFields::number, &PulledValue::number, "wholesale_price", item.wholesale_price, 0.0);
    withMeta(&PulledFields::number, &PulledValue::number, "wholesale_min_qty", item.wholesale_min_qty, 0.0);
    withMeta(&PulledFields::string, &PulledValue::string, "batch_number", item.batch_number, QString());
    withMeta(&PulledFields::string, &PulledValue::string, "expiry_date", item.expiry_date, QString());
    f.number("cost_price", item.cost_price, 0);
    f.string("currency", item.currency, AppConstants::defaultCurrency());
    // The cloud's record without a rate is untaxed, unlike a new item made here.
    f.number("tax_rate", item.tax_rate, 0);
    f.flag("is_active", item.is_active, true);
    withMeta(&PulledFields::boolean, &PulledValue::boolean, "track_serials", item.track_serials, false);
    withMeta(&PulledFields::integer, &PulledValue::integer, "warranty_months", item.warranty_months, 0);

    // The image: the element's, else meta's, else the element's image address.
    const QString byAddress = PulledValue::string(e.value(QLatin1String("image_url")));
    const QString fromMeta = meta.has("image_data")
        ? PulledValue::string(meta.element().value(QLatin1String("image_data")), byAddress)
        : byAddress;
    if (!f.existingRow() || f.has("image_data") || meta.has("image_data") || f.has("image_url"))
        item.image_data = f.has("image_data") ? PulledValue::string(e.value(QLatin1String("image_data")), fromMeta)
                                              : fromMeta;

    if (const auto variants = pulledItemList(f, meta, "variants")) {
        // A variant the cloud sends without an id keeps the id of the stored variant of that name,
        // so that sales and stock already booked against it still find it.
        const QList<ProductVariant> stored = item.variants;
        QSet<QString> taken;
        item.variants.clear();
        for (const QJsonValue& entry : *variants) {
            ProductVariant v = productVariantFromJson(entry.toObject());
            if (v.name.trimmed().isEmpty())
                continue;
            for (const ProductVariant& old : stored) {
                if (v.id.isEmpty() && !taken.contains(old.id)
                    && old.name.trimmed().compare(v.name.trimmed(), Qt::CaseInsensitive) == 0)
                    v.id = old.id;
            }
            taken.insert(v.id);
            item.variants.append(v);
        }
    }
    if (const auto components = pulledItemList(f, meta, "bom_components")) {
        item.bom_components.clear();
        for (const QJsonValue& entry : *components) {
            const BomComponent c = bomComponentFromJson(entry.toObject());
            if (!c.component_item_id.trimmed().isEmpty())
                item.bom_components.append(c);
        }
    }
    // The store stamps the time of this write, and keeps its own bin location.
    item.updated_at.clear();
    item.bin_location.clear();
}

} // namespace

void PulledRecords::addCatalogue(PullMappings& m)
{
    m.categories.find = storedRow(&VaultCore::findCategory);
    m.categories.fill = [](const PulledFields& f, Category& c) {
        f.string("name", c.name);
        f.string("color", c.color, QStringLiteral("#4F46E5"));
        f.text("parent_id", c.parent_id);
    };
    m.items.find = storedRow(&VaultCore::findInventoryItem);
    m.items.fill = fillPulledItem;
}

} // namespace zuvenika
