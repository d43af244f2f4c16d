// The suppliers tab: the rows with each supplier's payable balance, their actions and the
// supplier form.
#include "pages/accounting/AccountingPage.h"

#include "core/PermissionMatrix.h"
#include "pages/accounting/AccountingForm.h"
#include "pages/accounting/ExpenseTableModel.h"
#include "pages/accounting/VendorTableModel.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/tables/TableViewStack.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace zuvenika {

// Totals the open bills per supplier name, filters the suppliers by the search text, then gives
// the model the full list along with the rows to show and their balances.
void AccountingPage::rebuildVendorsTable()
{
    ensureBuilt();
    // What each name is still owed, by the name in lower case: bills are matched to suppliers by
    // name alone.
    QHash<QString, double> outstanding;
    for (const ExpenseBill& b : bills) {
        if (b.status == QLatin1String("void") || b.status == QLatin1String("paid"))
            continue;
        // Open bills for "Acme" and "ACME" owing 300 and 200 meet under "acme" as 500. An overpaid
        // bill, 120 paid on 100, comes to -20 and is left out, so it does not lower what the other
        // bills owe.
        const double owed = b.total_amount - b.amount_paid;
        if (owed > 0.005)
            outstanding[b.vendor_name.toLower()] += owed;
    }
    const QString needle = vendorSearch->text().trimmed().toLower();
    std::vector<VendorTableModel::Row> shown;
    shown.reserve(size_t(vendors.size()));
    for (int i = 0; i < vendors.size(); ++i) {
        const Vendor& v = vendors.at(i);
        // An empty search keeps every supplier. Otherwise the text may appear anywhere in the five
        // fields joined by spaces, so it can also match across the end of one field and the start
        // of the next.
        if (!needle.isEmpty()) {
            const QString haystack =
                (v.name + u' ' + v.contact_person + u' ' + v.phone + u' ' + v.email + u' ' + v.tax_id).toLower();
            if (!haystack.contains(needle))
                continue;
        }
        // The row keeps the supplier's position in vendors, so it is only valid with that same
        // list. value() gives 0 for a name with no open bills, leaving the opening balance alone;
        // with 500 open and 100 opening, the row shows 600.
        shown.push_back({i, v.opening_balance + outstanding.value(v.name.toLower())});
    }
    vendorsModel->setRows(vendors, std::move(shown), currency(), levelOf("accounting.expenses") >= 2,
                          levelOf("accounting.vendors") >= 2);
    vendorsStack->syncState();
}

void AccountingPage::onVendorButton(const QModelIndex& index, int button)
{
    const Vendor* shown = vendorsModel->vendorAt(index.row());
    if (!shown)
        return;
    // Copied before any dialog opens, because a dialog can lead to the model being given new rows
    // while the handler still needs this supplier, and the pointer might not survive that.
    const Vendor row = *shown;
    switch (button) {
    case VendorTableModel::StatementButton:
        openVendorStatementDialog(row);
        break;
    case VendorTableModel::BillButton:
        openExpenseBillDialog(nullptr, row.name, QStringLiteral("bill"));
        break;
    case VendorTableModel::EditButton:
        openVendorDialog(&row);
        break;
    default:
        break;
    }
}

// A null existing means a new supplier. For an edit only its id is used: the form is filled from
// stored, read afresh from the store and not from the table's row.
void AccountingPage::openVendorDialog(const Vendor* existing)
{
    Vendor stored;
    // The loader dereferences existing, so it may run only for an edit; the first argument carries
    // that fact.
    if (!readyToOpen(existing != nullptr,
                     [&] { return core->findVendor(core->currentTenantId(), existing->id, &stored); }))
        return;
    const QString tenantId = core->currentTenantId();
    const bool editing = existing != nullptr;

    QDialog dialog(this);
    dialog.setWindowTitle(editing ? QStringLiteral("Edit Supplier \u2014 ") + stored.name
                                  : QStringLiteral("Add New Supplier / Vendor"));
    QFormLayout* form = AccountingForm::frame(dialog, 480);
    const auto line = [&](const QString& text, const char* name) {
        auto* edit = new QLineEdit(text, &dialog);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    QLineEdit* name = line(stored.name, "name");
    QLineEdit* contact = line(stored.contact_person, "contact");
    QLineEdit* phone = line(stored.phone, "phone");
    QLineEdit* email = line(stored.email, "email");
    QLineEdit* taxId = line(stored.tax_id, "taxId");
    // Terms the list does not hold (an import's "Net 45") stay the supplier's own.
    QComboBox* terms = AccountingForm::keptChoiceBox({QStringLiteral("Due on Receipt"), QStringLiteral("Net 15"),
                                                      QStringLiteral("Net 30"), QStringLiteral("Net 60")},
                                                     editing ? &stored.payment_terms : nullptr,
                                                     QStringLiteral("Net 30"), QStringLiteral("terms"), &dialog);
    auto* opening = AccountingForm::amountBox(0, 999999999, editing ? stored.opening_balance : 0.0,
                                              QStringLiteral("openingBalance"), &dialog);
    form->addRow(QStringLiteral("Supplier / Company Name:"), name);
    form->addRow(QStringLiteral("Contact Person:"), contact);
    form->addRow(QStringLiteral("Phone Number:"), phone);
    form->addRow(QStringLiteral("Email Address:"), email);
    form->addRow(QStringLiteral("KRA PIN / Tax ID:"), taxId);
    form->addRow(QStringLiteral("Payment Terms:"), terms);
    form->addRow(QStringLiteral("Opening Payable Balance:"), opening);
    QPushButton* save =
        AccountingForm::addButtonRow(dialog, QStringLiteral("  Save Supplier"), QStringLiteral("PrimaryBtn"));

    // A blank name leaves the form open with nothing saved. The permission is checked at the
    // moment of saving, not just when the form opened.
    connect(save, &QPushButton::clicked, &dialog, [&] {
        const QString trimmedName = name->text().trimmed();
        if (trimmedName.isEmpty())
            return;
        if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("accounting.vendors"), &dialog))
            return;
        Vendor v;
        if (editing) {
            // The record is read again at save time, so fields the form does not show keep their
            // latest stored values and not those from when the form opened. If it can no longer be
            // found, the form closes and the stale record is reported.
            if (!core->findVendor(tenantId, stored.id, &v)) {
                dialog.reject();
                staleRecord();
                return;
            }
        } else {
            // A new supplier under a stored name is that supplier: saved from its record, so what
            // the form does not show (its notes, its default expense account) stays.
            for (const Vendor& other : core->getVendors(tenantId))
                if (other.name.compare(trimmedName, Qt::CaseInsensitive) == 0) {
                    // Taking the whole record brings its id along, so typing "acme ltd" when "Acme
                    // Ltd" is stored works on that supplier. The first match is used, and its name
                    // takes the new spelling below.
                    v = other;
                    break;
                }
        }
        // These assignments must follow the lookup above, which would otherwise overwrite what was
        // typed. Every field on the form replaces the stored one, including a box left blank.
        v.tenant_id = tenantId;
        v.name = trimmedName;
        v.contact_person = contact->text().trimmed();
        v.phone = phone->text().trimmed();
        v.email = email->text().trimmed();
        v.tax_id = taxId->text().trimmed();
        v.payment_terms = terms->currentText();
        v.opening_balance = opening->value();
        QString error;
        // On failure the form stays open with its entries intact, so the user can correct them and
        // save again. Only a successful save reaches accept().
        if (!core->upsertVendor(v, true, &error)) {
            showNotSaved(&dialog, error);
            return;
        }
        pushSoon();
        dialog.accept();
    });
    dialog.exec();
}

} // namespace zuvenika
