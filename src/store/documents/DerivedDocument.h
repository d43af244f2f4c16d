#pragma once

#include <QString>

namespace zuvenika {

class VaultCore;
struct FinancialDocument;

// The header of a document raised against another one (a goods-received note against an order, a
// credit note against a sale): new id and number, status "paid", the source's party and currency
// (else the business's, else KES), both times now. Lines, totals, notes and metadata are the
// caller's.
FinancialDocument documentRaisedAgainst(const VaultCore& store, const QString& tenantId, const QString& docType,
                                        const FinancialDocument& source);

// Tells the lines of such documents apart: by item and variant, or by name when a line names no
// item. Lines of the source and of every document raised against it share the key.
QString documentLineKey(const QString& itemId, const QString& variantId, const QString& name);

// A serial number in the form the serial store compares it: trimmed, ASCII letters upper-cased
// (as SQLite's UPPER(TRIM(...)) does).
QString serialNumberKey(const QString& serial);

} // namespace zuvenika
