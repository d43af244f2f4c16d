#pragma once

#include <QString>

namespace zuvenika {

struct SupplierPurchaseReturn;

// The A4 debit note of one purchase return to a supplier: the supplier, how it is settled, the
// item returned with its quantity and cost, and the reason.
class SupplierDebitNote
{
public:
    SupplierDebitNote() = delete;

    // The note's document, every value escaped; `business` is the shop's name.
    static QString html(const SupplierPurchaseReturn& ret, const QString& business);
    // Written through the one PDF writer (the business blank: "Zuvenika Rovez Enterprise"); true
    // only when this call wrote the file.
    static bool write(const SupplierPurchaseReturn& ret, const QString& business, const QString& path);
};

} // namespace zuvenika
