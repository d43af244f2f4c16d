#pragma once

#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace zuvenika {

struct Customer;
struct CustomerCreditNoteRecord;
class RegisterDialog;
class VaultDatabase;

// The customer credit note register: a credit for goods brought back or a price adjusted, settled
// against the customer's open invoices or into the customer's wallet, every note of the tenant,
// each exportable as an A4 tax credit note.
class CreditNotesDialog
{
public:
    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning); `changed` runs after every note issued (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed);

    // The credit note's document, every value escaped; `business` is the shop's name.
    static QString creditNoteHtml(const CustomerCreditNoteRecord& note, const QString& business);
    // Writes the note's document as an A4 PDF at the path; true only when this call wrote it.
    static bool writeCreditNotePdf(const CustomerCreditNoteRecord& note, const QString& business, const QString& path);
    // The file a note is proposed under: its number and "_CreditNote.pdf", made safe.
    static QString proposedFileName(const CustomerCreditNoteRecord& note);

private:
    CreditNotesDialog(RegisterDialog& dialog, std::function<void()> changed);
    void fillChoices();
    void fill();
    void issue();
    void exportCreditNotePdf(const CustomerCreditNoteRecord& note);
    // The saved customer the note credits: the entry chosen, else the one named as typed (any case).
    bool savedCustomerMatched(const QString& id, const QString& name) const;

    RegisterDialog& dialog;
    std::function<void()> changed;
    QList<Customer> customers;
    QList<InventoryItem> items;
};

} // namespace zuvenika
