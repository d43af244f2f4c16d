#pragma once

#include "store/items/ProductVariant.h"
#include "store/common/StatementGuard.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

namespace zuvenika {

class VaultCore;

// How one movement changes a count, given the count before it: each operation keeps its own rule
// (a sale never takes stock below 0, a return and a delivery add what comes back).
using StockChange = std::function<double(double before)>;

enum class StockMoved { Item, Variant, NoSuchVariant };

// Moves the stock of one item: the variant named when the item keeps variants (its own count is
// then their total, each counted at no less than 0), else the item's own count. A variant id that
// names none of them moves nothing but the total is still taken afresh.
StockMoved moveStock(double& stock, QList<ProductVariant>& variants, const QString& variantId,
                     const StockChange& change);

// The summary of the "stock_adjust" audit event of a manual adjustment of label.
// An adjustment's audit summary: a manual one, or (automatic) one an operation made.
QString stockAdjustSummary(const QString& label, double delta, double before, double after, const QString& unit,
                           bool automatic = false);

// The stock columns of item rows, read and written straight inside a writer's transaction (the
// sale and the return move many rows and do not rewrite the whole item). The statements are
// prepared once per writer and reused for every line.
class StockRows
{
public:
    struct Row
    {
        bool found = false;
        QString name;
        double unitPrice = 0;
        bool tracked = false;
        double stock = 0;
        QList<ProductVariant> variants;
        bool variantsReadable = false;
        bool variantsMoved = false;
        QString variantsText = QStringLiteral("[]"); // as stored; rewritten only when a variant moved

        StockMoved move(const QString& variantId, const StockChange& change);
        QString storedVariantsText() const;
        QJsonArray variantsJson() const;
    };

    explicit StockRows(VaultCore& store);

    // Reads the row of the tenant's item; found stays false when there is none.
    Row read(const QString& tenantId, const QString& itemId);
    // Writes the moved stock and variants back and queues the item's sync entry with the payload
    // the operation gives; says which of the two failed.
    enum class Written { Done, RowFailed, QueueFailed };
    Written write(const QString& tenantId, const QString& itemId, const Row& row, const QString& at,
                  const QString& operation, const QJsonObject& payload);
    // SQLite's text for the last failure.
    QString lastError() const;

private:
    VaultCore& store;
    StatementGuard readRow;
    StatementGuard writeRow;
};

} // namespace zuvenika
