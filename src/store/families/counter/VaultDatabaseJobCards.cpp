// Service job cards: intake, status changes and parts by upsert; billing at collection issues one
// document (a paid receipt, or an invoice on credit) and closes the card. Each operation commits
// whole or changes nothing.
#include "store/families/FamilyOperations.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/items/InventoryItem.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace zuvenika {

// Keeps repair and service jobs, takes their fitted parts from stock and bills the finished job.
// Saving a card moves stock only when the caller asks for it. Billing builds a document from the
// card in memory, numbers it, saves it, and then writes its number onto the card. That number is
// also what the guard reads to refuse another billing.
ZUVENIKA_RECORD_DEFINE(ServiceJobCard, ZUVENIKA_SERVICE_JOB_CARD);

// The result includes tax, each line adding its net and its tax.
double ServiceJobCard::partsTotal() const
{
    double total = 0;
    for (const DocumentLineItem& p : parts_used)
        total += p.net() + p.taxAmount();
    return total;
}

// Labour carries no tax here, in line with the zero tax rate of the labour line on the bill.
double ServiceJobCard::jobTotal() const
{
    return labour_charge + partsTotal();
}

namespace {

using JobCards = FamilyList<ServiceJobCard>;

// Parts fitted leave stock through the audited adjustment; free-text parts and untracked items
// move nothing.
bool takeJobCardParts(VaultCore& store, const QString& tenant, const ServiceJobCard& card)
{
    for (const DocumentLineItem& part : card.parts_used) {
        InventoryItem item;
        // The order matters: item is filled by the lookup, so track_inventory may be read only
        // after the lookup has succeeded. A part skipped here does not fail the card.
        if (part.item_id.isEmpty() || part.quantity <= 0 || !store.findInventoryItem(tenant, part.item_id, &item)
            || !item.track_inventory)
            continue;
        // A variant id left on a line whose item has no variants is dropped, so the item's own
        // stock moves.
        const QString variant = item.variants.isEmpty() ? QString() : part.variant_id;
        if (!store.adjustStock(tenant, item.id, -part.quantity, variant))
            return false;
    }
    return true;
}

// Case is ignored, but only these two wordings make an invoice; other methods, a blank one
// included, lead to a receipt.
bool billedOnCredit(const QString& paymentMethod)
{
    return paymentMethod.compare(QLatin1String("Credit"), Qt::CaseInsensitive) == 0
        || paymentMethod.compare(QLatin1String("On Credit"), Qt::CaseInsensitive) == 0;
}

// Only builds the document: doc_number is left for the caller, who needs the type chosen here to
// draw the number.
FinancialDocument jobCardDocument(const QString& tenant, const ServiceJobCard& card, const QString& paymentMethod)
{
    const bool credit = billedOnCredit(paymentMethod);
    FinancialDocument doc;
    doc.id = VaultCore::newUuid();
    doc.local_uuid = doc.id;
    doc.tenant_id = tenant;
    doc.doc_type = credit ? QStringLiteral("invoice") : QStringLiteral("receipt");
    doc.currency = card.currency;
    doc.customer_name = card.customer_name;
    doc.customer_phone = card.customer_phone;
    doc.payment_method = paymentMethod.trimmed().isEmpty() ? QStringLiteral("Cash") : paymentMethod.trimmed();
    doc.notes = QStringLiteral("Service / Repair Job Card %1 — %2 (%3)")
                    .arg(card.job_number, card.asset_description, card.serial_or_plate);
    // A parts-only job gets no labour line, and the subtotal then starts from zero.
    if (card.labour_charge > 0.005) {
        DocumentLineItem labour;
        labour.name = QStringLiteral("Workshop / Service Labour — %1 (%2)").arg(card.asset_description, card.job_number);
        labour.unit = QStringLiteral("service");
        labour.unit_price = card.labour_charge;
        labour.tax_rate = 0;
        doc.line_items.append(labour);
        doc.subtotal = card.labour_charge;
    }
    // Net and tax are summed apart so the grand total is their sum: labour of 500 and a part of
    // 100 net with 16 tax give a subtotal of 600, tax of 16 and a total of 616.
    for (const DocumentLineItem& part : card.parts_used) {
        doc.line_items.append(part);
        doc.subtotal += part.net();
        doc.tax_total += part.taxAmount();
    }
    doc.grand_total = doc.subtotal + doc.tax_total;
    // The starting value for both types; a receipt keeps it, and only the credit branch can lower
    // it.
    doc.status = QStringLiteral("paid");
    // For a bill of 1000, no deposit gives unpaid, 400 gives partial with 400 recorded as paid,
    // and 1200 gives paid with 1000 recorded, since the amount is capped at the total. The 0.01
    // margin absorbs rounding.
    if (credit) {
        // A deposit that covers the bill settles it; a smaller one leaves it part-paid.
        if (card.deposit_paid <= 0.01)
            doc.status = QStringLiteral("unpaid");
        else if (card.deposit_paid + 0.01 < doc.grand_total)
            doc.status = QStringLiteral("partial");
        if (card.deposit_paid > 0.01)
            doc.metadata = QString::fromUtf8(
                QJsonDocument(QJsonObject{{QStringLiteral("amount_paid"), std::min(card.deposit_paid, doc.grand_total)},
                                          {QStringLiteral("job_number"), card.job_number}})
                    .toJson(QJsonDocument::Compact));
    }
    doc.created_at = VaultCore::nowIsoUtc();
    doc.updated_at = doc.created_at;
    return doc;
}

} // namespace

// A job is billed once.
const FamilySpec<ServiceJobCard> kServiceJobCards{
    .family = FamilyRegistry::serviceJobCards,
    .require = {{.texts = {&ServiceJobCard::customer_name, &ServiceJobCard::asset_description}}},
    .guard = {.member = &ServiceJobCard::invoice_doc_number, .only = ""},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getServiceJobCards, VaultCore::sharedServiceJobCards, kServiceJobCards);

// With takeParts the entire parts list is taken from stock on each call, not the difference from
// an earlier save, so pass it only when those parts have not been taken yet. Without it the card
// is saved and stock stays as it is.
bool VaultCore::upsertServiceJobCard(const QString& tenantId, ServiceJobCard& card, bool takeParts)
{
    return JobCards::create(
        *this, kServiceJobCards, tenantId, card, nullptr,
        {.step = [&](JobCards& list,
                     ServiceJobCard& c) { return !takeParts || takeJobCardParts(*this, list.tenant(), c); },
         .place = JobCards::Place::Put,
         .notice = [](const ServiceJobCard& c) { return QStringLiteral("Saved Job Card ") + c.job_number; }});
}

bool VaultCore::completeServiceJobCardInvoice(const QString& tenantId, const QString& cardId,
                                              const QString& paymentMethod, FinancialDocument* document)
{
    // Declared outside the step so that the finished document can be handed to the caller after
    // the operation.
    FinancialDocument doc;
    const bool saved = JobCards::update(*this, kServiceJobCards, tenantId, cardId, nullptr, nullptr,
                                        {.step = [&](JobCards& list, ServiceJobCard& card) {
                                            doc = jobCardDocument(list.tenant(), card, paymentMethod);
                                            // Drawn after the document is built, because the type
                                            // passed here is the one the payment method led to.
                                            doc.doc_number = nextDocumentNumber(list.tenant(), doc.doc_type);
                                            // The card is changed only after the document is
                                            // saved, so it never names a bill whose save failed.
                                            if (!saveDocument(doc, true))
                                                return false;
                                            card.status = QStringLiteral("collected");
                                            // The guard accepts only a card whose number here is
                                            // empty, so this assignment is what closes the card to
                                            // a second bill.
                                            card.invoice_doc_number = doc.doc_number;
                                            card.updated_at = nowIsoUtc();
                                            return true;
                                        }});
    return familyOut(saved, document, doc);
}

} // namespace zuvenika
