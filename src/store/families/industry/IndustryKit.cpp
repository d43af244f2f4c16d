#include "store/families/industry/IndustryKit.h"

namespace zuvenika::industry {

bool issue(VaultDatabase& store, const QString& tenantId, const Issue& document, FinancialDocument* out,
           QString* error)
{
    FamilyPostings::Document doc;
    if (document.variant == Variant::Invoice) {
        // An invoice is owed until paid, so the documents page lists it among the unpaid ones.
        doc.type = QStringLiteral("invoice");
        doc.status = QStringLiteral("unpaid");
        doc.paymentMethod = document.method;
    } else {
        // The method written is the one the books take the money into.
        doc.paymentMethod = document.method.isEmpty() ? QString::fromUtf8(document.fallback) : document.method;
    }
    doc.currency = document.currency;
    doc.customerName = document.customer;
    doc.customerPhone = document.phone;
    doc.notes = document.notes;
    doc.lines = document.lines;
    doc.amount = document.total;
    doc.failure = document.failure;
    return FamilyPostings::document(store, tenantId, doc, out, error);
}

} // namespace zuvenika::industry
