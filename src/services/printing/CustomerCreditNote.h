#pragma once

#include <QString>

namespace zuvenika {

struct CustomerCreditNoteRecord;

// The A4 tax credit note of a customer credit: the customer and the invoice it offsets, the item
// or price adjustment credited with its quantity and price, and the reason.
class CustomerCreditNote
{
public:
    CustomerCreditNote() = delete;

    // The note's document, every value escaped; `business` is the shop's name.
    static QString html(const CustomerCreditNoteRecord& note, const QString& business);
    // Written through the one PDF writer (the business blank: "Zuvenika Rovez Business"); true
    // only when this call wrote the file.
    static bool write(const CustomerCreditNoteRecord& note, const QString& business, const QString& path);
};

} // namespace zuvenika
