// Customer credit notes: goods brought back or a price adjusted, turned into credit that offsets the
// customer's open invoices (oldest first) or waits in the customer's wallet. The credit-note
// document alone carries the credit in the books and on the statement; an offset invoice keeps the
// money it received and records the credit it took.
#include "store/common/JsonFields.h"
#include "store/customers/Customer.h"
#include "store/documents/DocumentBalance.h"
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/counter/CustomerCreditNoteRecord.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "store/families/counter/WalletDeposit.h"
#include "store/items/InventoryItem.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(CustomerCreditNoteRecord, ZUVENIKA_CUSTOMER_CREDIT_NOTE_RECORD);

namespace {

using CreditNotes = FamilyList<CustomerCreditNoteRecord>;

// An id given names the customer alone; only without one does the name decide (ignoring case), so
// a namesake is never credited.
bool matchCreditCustomer(const QList<Customer>& customers, const CustomerCreditNoteRecord& note, Customer* out)
{
    const QString name = note.customer_name.trimmed();
    for (const Customer& c : customers) {
        const bool hit = note.customer_id.isEmpty()
            ? !name.isEmpty() && c.name.compare(name, Qt::CaseInsensitive) == 0
            : c.id == note.customer_id;
        if (hit) {
            *out = c;
            return true;
        }
    }
    return false;
}

// An invoice that names a customer id is that customer's only; one without goes by name.
bool invoiceOf(const FinancialDocument& doc, const Customer& customer)
{
    const QString owner = json::stringMember(json::parseObject(doc.metadata), QStringLiteral("customer_id"))
                              .value_or(QString())
                              .trimmed();
    if (!owner.isEmpty())
        return owner == customer.id;
    return doc.customer_name.trimmed().compare(customer.name.trimmed(), Qt::CaseInsensitive) == 0;
}

bool openInvoice(const FinancialDocument& doc)
{
    return doc.doc_type == QLatin1String("invoice") && doc.status != QLatin1String("void")
        && documentBalanceDue(doc) > 0.005;
}

// The steps of one credit note, run in order inside its operation once it is numbered; the note is
// completed as they go.
struct CreditNoteSteps
{
    CreditNoteSteps(VaultCore& store, CreditNotes& notes, CustomerCreditNoteRecord& note, QString* error)
        : store(store)
        , notes(notes)
        , note(note)
        , error(error)
    {
    }

    bool run()
    {
        if (!priceFromItem())
            return false;
        matchCustomer();
        if (restock && !FamilyPostings::stock(store, tenant(), note.item_id, note.qty_returned, QString(), error))
            return false;
        if (!postCreditDocument())
            return false;
        if (toWallet)
            return creditWallet();
        return !matched || offsetInvoices(openInvoicesInOrder());
    }

private:
    const QString& tenant() const { return notes.tenant(); }

    // A stocked item fills the name, unit and price left out; the credit must come to more than zero
    // and a variant item cannot be restocked without its variant.
    bool priceFromItem()
    {
        stocked = !note.item_id.isEmpty() && store.findInventoryItem(tenant(), note.item_id, &item)
            && item.id == note.item_id;
        if (stocked) {
            if (note.item_name.isEmpty())
                note.item_name = item.name;
            note.unit = item.unit;
            if (!(note.unit_price > 0))
                note.unit_price = item.unit_price;
        }
        if (!(note.total_credit_amount > 0.005))
            note.total_credit_amount = note.qty_returned * note.unit_price;
        total = note.total_credit_amount;
        if (!(total > 0.005))
            return failWith(error, QStringLiteral("Credit Note amount must be greater than zero."));
        restock = stocked && note.restock_inventory && item.track_inventory;
        return !restock || FamilyStock::refuseVariants(item, error);
    }

    void matchCustomer()
    {
        matched = matchCreditCustomer(store.getCustomers(tenant()), note, &customer);
        if (matched) {
            note.customer_id = customer.id;
            note.customer_name = customer.name;
        }
        if (note.customer_name.trimmed().isEmpty())
            note.customer_name = QStringLiteral("Account Customer");
        toWallet = matched && note.settlement_mode == QLatin1String("credit_wallet");
    }

    bool postCreditDocument()
    {
        FamilyPostings::Document credit;
        credit.type = QStringLiteral("credit_note");
        credit.number = note.credit_note_number;
        credit.currency = note.currency;
        credit.customerName = note.customer_name;
        credit.customerPhone = matched ? customer.phone : QString();
        credit.notes = note.reason.isEmpty() ? QStringLiteral("Customer Goods Return / Tax Credit Note") : note.reason;
        credit.lineName = note.item_name.isEmpty() ? QStringLiteral("Invoice Credit Adjustment") : note.item_name;
        credit.unit = note.unit;
        credit.itemId = note.item_id;
        credit.quantity = note.qty_returned;
        credit.amount = total;
        QJsonObject meta;
        if (matched)
            meta.insert(QStringLiteral("customer_id"), customer.id);
        if (toWallet)
            meta.insert(QStringLiteral("settlement_mode"), QStringLiteral("credit_wallet"));
        // Goods back on the shelf: the books take their cost off the cost of goods sold.
        if (restock)
            meta.insert(QStringLiteral("restocked"), true);
        if (!meta.isEmpty())
            credit.metadata = json::compact(meta);
        credit.failure = QStringLiteral("Could not save the credit note; nothing was changed.");
        FinancialDocument saved;
        if (!FamilyPostings::document(store, tenant(), credit, &saved, error))
            return false;
        note.doc_id = saved.id;
        return true;
    }

    bool creditWallet()
    {
        CustomerWalletLedgerEntry entry;
        entry.customer_id = customer.id;
        entry.customer_name = customer.name;
        entry.entry_type = QStringLiteral("topup");
        entry.amount = total;
        entry.payment_method = QStringLiteral("Credit Note");
        entry.doc_number = note.credit_note_number;
        entry.notes = QStringLiteral("Store Credit from ") + note.credit_note_number;
        entry.currency = note.currency;
        entry.created_at = note.created_at;
        return depositIntoCustomerWallet(store, tenant(), entry, error);
    }

    // The named invoice first (when it is this customer's), then the customer's other open invoices
    // oldest first, so the statement and the invoices' balances due agree.
    QList<FinancialDocument> openInvoicesInOrder() const
    {
        QList<FinancialDocument> invoices;
        for (const FinancialDocument& doc : store.getDocuments(tenant(), QString()))
            if (openInvoice(doc) && invoiceOf(doc, customer))
                invoices.append(doc);
        std::stable_sort(invoices.begin(), invoices.end(), [](const auto& a, const auto& b) {
            return a.created_at < b.created_at;
        });
        const QString named = note.linked_invoice_number.trimmed();
        std::stable_partition(invoices.begin(), invoices.end(), [&](const FinancialDocument& d) {
            return !named.isEmpty() && d.doc_number.compare(named, Qt::CaseInsensitive) == 0;
        });
        return invoices;
    }

    // Each invoice in turn takes what it still owes of the credit left, until the credit is used up.
    bool offsetInvoices(QList<FinancialDocument> invoices)
    {
        double remaining = total;
        for (FinancialDocument& inv : invoices) {
            if (!(remaining > 0.005))
                break;
            const double take = std::min(documentBalanceDue(inv), remaining);
            QJsonObject invMeta = json::parseObject(inv.metadata);
            invMeta.insert(QStringLiteral("credit_applied"), documentCreditApplied(inv) + take);
            inv.metadata = json::compact(invMeta);
            if (documentBalanceDue(inv) <= 0.005)
                inv.status = QStringLiteral("paid");
            if (!store.saveDocument(inv, true))
                return FamilyFrame::failSaving(error, QStringLiteral("invoice"));
            remaining -= take;
            if (note.linked_invoice_number.trimmed().isEmpty())
                note.linked_invoice_number = inv.doc_number;
        }
        return true;
    }

    VaultCore& store;
    CreditNotes& notes;
    CustomerCreditNoteRecord& note;
    QString* error;
    InventoryItem item;
    bool stocked = false;
    bool restock = false;
    double total = 0;
    Customer customer;
    bool matched = false;
    bool toWallet = false;
};

} // namespace

const FamilySpec<CustomerCreditNoteRecord> kCustomerCreditNotes{
    .family = FamilyRegistry::customerCreditNotes,
    .require = {{.above = {{&CustomerCreditNoteRecord::qty_returned, 0}},
                 .message = "Enter a positive return / credit quantity."}},
    .audit = {.type = "customer_credit_note", .summary = [](const CustomerCreditNoteRecord& note) {
                  return QStringLiteral("Issued %1 to %2 (%3 %4)")
                      .arg(note.credit_note_number, note.customer_name, note.currency,
                           QString::number(note.total_credit_amount, 'f', 2));
              }},
};

ZUVENIKA_FAMILY_GET(VaultCore::getCustomerCreditNotes, kCustomerCreditNotes);

bool VaultCore::issueCustomerCreditNote(const QString& tenantId, CustomerCreditNoteRecord& record, QString* error)
{
    return CreditNotes::create(*this, kCustomerCreditNotes, tenantId, record, error,
                               {.step = [&](CreditNotes& notes, CustomerCreditNoteRecord& note) {
                                   return CreditNoteSteps(*this, notes, note, error).run();
                               }});
}

} // namespace zuvenika
