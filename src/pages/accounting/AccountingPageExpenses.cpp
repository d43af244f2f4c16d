// The expenses tab: its rows and their actions, the expense or bill form, the payment form and
// deletion. Every form acts on the stored record read again by id, never on the row's copy.
#include "pages/accounting/AccountingPage.h"

#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "pages/accounting/AccountingForm.h"
#include "pages/accounting/ExpenseTableModel.h"
#include "pages/accounting/VendorTableModel.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/forms/OptionalAmountEdit.h"
#include "ui/tables/TableViewStack.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Used both to parse and to write the record's dates, so a date read into the form and saved
// untouched comes back as the same text. The page's monthly card parses expense dates by this
// pattern too.
const QString kBillDateFormat = QStringLiteral("yyyy-MM-dd");

// Derives the payment method from the account the money leaves, so the two cannot contradict each
// other. The bill form and the payment form both go through here. A code other than 1020 or 1010,
// an empty one included, counts as cash.
QString paymentMethodOfAccount(const QString& code)
{
    if (code == QLatin1String("1020"))
        return QStringLiteral("M-Pesa");
    if (code == QLatin1String("1010"))
        return QStringLiteral("Bank Transfer");
    return QStringLiteral("Cash");
}

// The expense or bill form's inputs, and the names of the accounts it offers by code.
struct BillForm
{
    // The widgets belong to the dialog, so these pointers are good only while it lives; copying
    // the struct copies the pointers and not the inputs.
    QComboBox* recordType;
    QComboBox* supplier;
    QComboBox* account;
    QComboBox* paidFrom;
    OptionalAmountEdit* subtotal;
    OptionalAmountEdit* tax;
    QDateEdit* expenseDate;
    QDateEdit* dueDate;
    QLineEdit* notes;
    // Filled by billAccountBox() and read by readBillForm(), which looks up the chosen code here.
    // An account offered without an entry here would be saved with an empty name.
    QHash<QString, QString> accountNames;
};

// A stored payee wins over the prefilled name, which is used only when the record has none or is
// new.
QComboBox* billSupplierBox(QDialog& dialog, const QList<Vendor>& suppliers, const ExpenseBill* stored,
                           const QString& prefillVendorName)
{
    QStringList names;
    for (const Vendor& v : suppliers)
        names << v.name;
    names.sort(Qt::CaseInsensitive);
    auto* supplier = new QComboBox(&dialog);
    supplier->setObjectName(QStringLiteral("supplier"));
    // A payee need not be a listed supplier: any name can be typed, and the insert policy keeps it
    // from being added to the list on Enter.
    supplier->setEditable(true);
    supplier->setInsertPolicy(QComboBox::NoInsert);
    supplier->addItems(names);
    // A new record names no payee until one is chosen or typed (or the supplier's own action names it).
    supplier->setCurrentIndex(-1);
    supplier->lineEdit()->setPlaceholderText(QStringLiteral("Choose or type the supplier or payee"));
    // On an editable box this sets the text itself, so a payee missing from the supplier list is
    // still shown and survives a save.
    if (stored && !stored->vendor_name.isEmpty())
        supplier->setCurrentText(stored->vendor_name);
    else if (!prefillVendorName.isEmpty())
        supplier->setCurrentText(prefillVendorName);
    return supplier;
}

// Names by code, from the accounts themselves: a name is never cut out of an entry's text.
QComboBox* billAccountBox(QDialog& dialog, const QList<LedgerAccount>& accounts, const ExpenseBill* stored,
                          QHash<QString, QString>& accountNames)
{
    auto* account = new QComboBox(&dialog);
    account->setObjectName(QStringLiteral("expenseAccount"));
    for (const LedgerAccount& a : accounts) {
        // Only accounts a cost can be charged to are offered; assets, liabilities, equity and
        // income are passed over.
        if (a.account_type != QLatin1String("Expense") && a.account_type != QLatin1String("COGS"))
            continue;
        account->addItem(a.code + QStringLiteral(" \u00B7 ") + a.name, a.code);
        accountNames.insert(a.code, a.name);
    }
    if (stored) {
        int at = account->findData(stored->expense_account_code);
        // An account the list leaves out (inactive, another type) stays the bill's own.
        if (at < 0 && !stored->expense_account_code.isEmpty()) {
            // For a stored code 6700 that is not listed, findData gives -1, the entry goes in at 0
            // and at becomes 0, so the bill opens on its own account instead of moving silently to
            // another.
            account->insertItem(0,
                                stored->expense_account_code + QStringLiteral(" \u00B7 ")
                                    + stored->expense_account_name,
                                stored->expense_account_code);
            accountNames.insert(stored->expense_account_code, stored->expense_account_name);
            at = 0;
        }
        account->setCurrentIndex(qMax(at, 0));
    } else {
        // A new record is charged to no account until one is chosen.
        account->setPlaceholderText(QStringLiteral("Choose the expense account"));
        account->setCurrentIndex(-1);
    }
    return account;
}

// Offers the three money accounts; a new record starts on 1000, as a box selects the first item
// added to it. The item data holds the code that is saved.
QComboBox* billPaidFromBox(QDialog& dialog, const ExpenseBill* stored)
{
    auto* paidFrom = new QComboBox(&dialog);
    paidFrom->setObjectName(QStringLiteral("paidFrom"));
    paidFrom->addItem(QStringLiteral("1000 \u00B7 Cash Drawer & Petty Cash"), QStringLiteral("1000"));
    paidFrom->addItem(QStringLiteral("1010 \u00B7 Business Bank Account"), QStringLiteral("1010"));
    paidFrom->addItem(QStringLiteral("1020 \u00B7 M-Pesa / Mobile Money Till"), QStringLiteral("1020"));
    if (stored) {
        int at = paidFrom->findData(stored->paid_from_account_code);
        if (at < 0 && !stored->paid_from_account_code.isEmpty()) {
            // An unlisted code is shown bare, as the record carries no name for this account.
            // Setting the index afterwards is needed: inserting above the selected entry leaves
            // the selection on 1000.
            paidFrom->insertItem(0, stored->paid_from_account_code, stored->paid_from_account_code);
            at = 0;
        }
        paidFrom->setCurrentIndex(qMax(at, 0));
    }
    return paidFrom;
}

// A new record's form starts empty (no payee, account or amount until given); an edit's from the
// stored one.
BillForm billForm(QDialog& dialog, const ExpenseBill* stored, const QList<Vendor>& suppliers,
                  const QList<LedgerAccount>& accounts, const QString& prefillVendorName,
                  const QString& defaultRecordType)
{
    BillForm f;
    f.recordType = new QComboBox(&dialog);
    f.recordType->setObjectName(QStringLiteral("recordType"));
    f.recordType->addItem(QStringLiteral("Direct Expense (Paid Immediately)"), QStringLiteral("expense"));
    f.recordType->addItem(QStringLiteral("Supplier Bill (Accounts Payable / Credit)"), QStringLiteral("bill"));
    const QString initialType = stored ? stored->record_type : defaultRecordType;
    // Any type other than "bill", an empty or unknown one included, opens as a direct expense.
    f.recordType->setCurrentIndex(initialType == QLatin1String("bill") ? 1 : 0);
    f.supplier = billSupplierBox(dialog, suppliers, stored, prefillVendorName);
    f.account = billAccountBox(dialog, accounts, stored, f.accountNames);
    f.paidFrom = billPaidFromBox(dialog, stored);
    // A new record's amounts are what the user types, never a figure of ours.
    const auto amount = [&](const QString& name, const QString& hint, const double* value) {
        // A null value leaves the box empty with its hint showing, whereas a stored amount is set
        // even when it is 0, so an edit shows what the record holds.
        auto* box = new OptionalAmountEdit(999999999, &dialog);
        box->setObjectName(name);
        box->setPlaceholderText(hint);
        if (value)
            box->setValue(*value);
        return box;
    };
    f.subtotal = amount(QStringLiteral("subtotal"), QStringLiteral("0.00"), stored ? &stored->subtotal : nullptr);
    f.tax = amount(QStringLiteral("tax"), QStringLiteral("0.00 (none)"), stored ? &stored->tax_amount : nullptr);
    const QDate today = Clock::today();
    f.expenseDate =
        AccountingForm::dateBox(stored ? QDate::fromString(stored->expense_date, kBillDateFormat) : today,
                                QStringLiteral("expenseDate"), &dialog);
    // A new record falls due 30 days after today, so one made on 1 March proposes 31 March. An
    // edit shows the stored due date.
    f.dueDate =
        AccountingForm::dateBox(stored ? QDate::fromString(stored->due_date, kBillDateFormat) : today.addDays(30),
                                QStringLiteral("dueDate"), &dialog);
    f.notes = new QLineEdit(stored ? stored->notes : QString(), &dialog);
    f.notes->setObjectName(QStringLiteral("notes"));
    f.notes->setPlaceholderText(QStringLiteral("Description, receipt/invoice ref, or memo..."));
    return f;
}

void placeBillForm(QFormLayout* form, const BillForm& f)
{
    form->addRow(QStringLiteral("Record Type:"), f.recordType);
    form->addRow(QStringLiteral("Supplier / Payee:"), f.supplier);
    form->addRow(QStringLiteral("Expense Account:"), f.account);
    form->addRow(QStringLiteral("Paid From Account:"), f.paidFrom);
    form->addRow(QStringLiteral("Pre-Tax Amount:"), f.subtotal);
    form->addRow(QStringLiteral("Input VAT Amount:"), f.tax);
    form->addRow(QStringLiteral("Transaction Date:"), f.expenseDate);
    form->addRow(QStringLiteral("Bill Due Date:"), f.dueDate);
    form->addRow(QStringLiteral("Description / Notes:"), f.notes);
}

// What the form still lacks, as the missing-details warning says it, and the field that lacks it;
// no text when it may be saved.
std::pair<QString, QWidget*> missingOf(const BillForm& f)
{
    // Checked from the top of the form down, and only the first gap is reported. The supplier is
    // judged by its text because it may be typed freely, the account by its index because it must
    // be chosen.
    if (f.supplier->currentText().trimmed().isEmpty())
        return {QStringLiteral("Enter the supplier or payee."), f.supplier};
    if (f.account->currentIndex() < 0)
        return {QStringLiteral("Choose the expense account."), f.account};
    // The sum is tested, so a record of input VAT alone is accepted: 0.00 with 0.01 passes, 0.00
    // with 0.00 does not. Written as a negated "greater than", it also refuses a sum that is not a
    // number.
    if (!(f.subtotal->value() + f.tax->value() > 0.005))
        return {QStringLiteral("Enter the amount."), f.subtotal};
    // The null field is the caller's sign that nothing is missing.
    return {};
}

// The form's fields into the record; an edit keeps the rest of the stored record as it is.
void readBillForm(const BillForm& f, bool editing, const QList<Vendor>& suppliers, ExpenseBill& b)
{
    // For an edit, b must already hold the stored record: the old supplier name and status are
    // read from it below before anything replaces them.
    b.record_type = f.recordType->currentData().toString();
    const QString typedSupplier = f.supplier->currentText().trimmed();
    // A change of case or outer blanks is the same supplier and keeps its id. This comparison has
    // to come before vendor_name is overwritten.
    if (editing && typedSupplier.compare(b.vendor_name.trimmed(), Qt::CaseInsensitive) != 0) {
        // Another supplier: the id goes with the name, or none.
        b.vendor_id.clear();
        for (const Vendor& v : suppliers)
            if (v.name.trimmed().compare(typedSupplier, Qt::CaseInsensitive) == 0) {
                // The first supplier of that name wins; with no match the id stays empty and the
                // bill carries only the typed name.
                b.vendor_id = v.id;
                break;
            }
    }
    b.vendor_name = typedSupplier;
    b.expense_account_code = f.account->currentData().toString();
    b.expense_account_name = f.accountNames.value(b.expense_account_code);
    b.paid_from_account_code = f.paidFrom->currentData().toString();
    // Follows the account just read, so changing the account on an edit changes the method with
    // it.
    b.payment_method = paymentMethodOfAccount(b.paid_from_account_code);
    b.subtotal = f.subtotal->value();
    b.tax_amount = f.tax->value();
    // The total is not an input but is worked out at each save: 1000.00 plus 160.00 tax gives
    // 1160.00.
    b.total_amount = b.subtotal + b.tax_amount;
    if (!editing) {
        // A new bill starts unpaid with nothing paid; a new direct expense starts paid in full.
        // Both lines need the type and total set above.
        b.status = b.record_type == QLatin1String("bill") ? QStringLiteral("unpaid") : QStringLiteral("paid");
        b.amount_paid = b.status == QLatin1String("paid") ? b.total_amount : 0.0;
    } else if (b.status == QLatin1String("paid")) {
        // A paid record stays paid in full when its amounts change: a total going from 1160.00 to
        // 1300.00 takes the paid amount along. In other states the amount already paid is kept as
        // it was.
        b.amount_paid = b.total_amount;
    }
    b.expense_date = f.expenseDate->date().toString(kBillDateFormat);
    b.due_date = f.dueDate->date().toString(kBillDateFormat);
    b.notes = f.notes->text().trimmed();
}

} // namespace

// Filters the bills of the last rebuild by type, status and search text without reading the store
// again. A bill must pass all three; an empty filter lets everything through.
void AccountingPage::rebuildExpensesTable()
{
    ensureBuilt();
    const QString needle = expenseSearch->text().trimmed().toLower();
    const QString type = typeFilter->currentData().toString();
    const QString status = statusFilter->currentData().toString();
    // Positions in bills rather than copies, in the same order. They mean something only together
    // with that very list, so both are handed to the model in one call.
    std::vector<int> shown;
    shown.reserve(size_t(bills.size()));
    for (int i = 0; i < bills.size(); ++i) {
        const ExpenseBill& b = bills.at(i);
        if (!type.isEmpty() && b.record_type != type)
            continue;
        if (!status.isEmpty() && b.status != status)
            continue;
        if (!needle.isEmpty()) {
            // The fields are joined by blanks and lowered like the needle, so case does not matter
            // and a search can run across two neighbouring fields, such as the end of a reference
            // and the start of a supplier name.
            const QString haystack =
                (b.ref_number + u' ' + b.vendor_name + u' ' + b.expense_account_name + u' ' + b.notes).toLower();
            if (!haystack.contains(needle))
                continue;
        }
        shown.push_back(i);
    }
    expensesModel->setRows(bills, std::move(shown), currency(), levelOf("accounting.expenses") >= 2);
    expensesStack->syncState();
}

void AccountingPage::onExpenseButton(const QModelIndex& index, int button)
{
    // Null when the row has no bill behind it; the click is then ignored.
    const ExpenseBill* shown = expensesModel->billAt(index.row());
    if (!shown)
        return;
    const ExpenseBill row = *shown; // the rows go with the next rebuild
    switch (button) {
    case ExpenseTableModel::PayButton:
        openPayBillDialog(row);
        break;
    case ExpenseTableModel::EditButton:
        // The address of the local copy is good for the whole call, because the form is modal and
        // the function returns only after it closes.
        openExpenseBillDialog(&row);
        break;
    case ExpenseTableModel::DeleteButton:
        deleteExpenseBill(row);
        break;
    default:
        break;
    }
}

// Shared by every form that finds its record gone or no longer open. The refresh is only requested
// here; the list itself is rebuilt once control is back in the event loop.
void AccountingPage::staleRecord()
{
    refresh();
    UiKit::showToast(this, QStringLiteral("Record changed"),
                     QStringLiteral("This record changed since the list was shown; the list has been refreshed."),
                     true);
}

bool AccountingPage::rereadBill(const ExpenseBill& row, bool mustBeOpen, ExpenseBill* stored)
{
    // The row came from the last rebuild, so that rebuild's tenant is the one to search; the
    // current tenant serves when none has been noted. The open test comes second because it reads
    // the record the search has just filled in.
    return core->findExpenseBill(tenant.isEmpty() ? core->currentTenantId() : tenant, row.id, stored)
        && (!mustBeOpen || ExpenseTableModel::isOpen(*stored));
}

// The order matters: the page is built first, then the store is tested, and only then may reread
// run, since it uses the store. With rereads false it is never called, which lets callers pass one
// that would dereference a null record.
bool AccountingPage::readyToOpen(bool rereads, const std::function<bool()>& reread)
{
    ensureBuilt();
    if (!db)
        return false;
    if (rereads && !reread()) {
        staleRecord();
        return false;
    }
    return true;
}

// Edits the given record or, with null, makes a new one. The record is read twice: on opening, to
// fill the form, and again on saving, as the base the form's fields are written over.
void AccountingPage::openExpenseBillDialog(const ExpenseBill* existing, const QString& prefillVendorName,
                                           const QString& defaultRecordType)
{
    ExpenseBill stored;
    if (!readyToOpen(existing != nullptr, [&] { return rereadBill(*existing, false, &stored); }))
        return;
    const QString tenantId = core->currentTenantId();
    const bool editing = existing != nullptr;

    QDialog dialog(this);
    dialog.setWindowTitle(editing ? QStringLiteral("Edit ") + stored.ref_number
                                  : QStringLiteral("Record Operating Expense or Supplier Bill"));
    QFormLayout* form = AccountingForm::frame(dialog, 520);
    // Read once for the life of the form: the names offered in the box and the ids matched at save
    // come from the same list.
    const QList<Vendor> suppliers = core->getVendors(tenantId);
    const BillForm bill = billForm(dialog, editing ? &stored : nullptr, suppliers,
                                   core->getLedgerAccounts(tenantId, true), prefillVendorName, defaultRecordType);
    placeBillForm(form, bill);
    QPushButton* save =
        AccountingForm::addButtonRow(dialog, QStringLiteral("  Save Record"), QStringLiteral("PrimaryBtn"));

    connect(save, &QPushButton::clicked, &dialog, [&] {
        // Missing details are reported before rights are asked, and the form stays open with the
        // cursor in the field that needs filling.
        if (const auto [missing, field] = missingOf(bill); field) {
            UiKit::showToast(&dialog, QStringLiteral("Missing Details"), missing, true);
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("accounting.expenses"), &dialog))
            return;
        ExpenseBill b;
        if (editing) {
            // The stored record as it is now: only the fields of the form change.
            ExpenseBill now;
            // Starting from this second read keeps what changed while the form was open, such as a
            // payment recorded meanwhile; saving the copy from opening would undo it. If the
            // record is gone, the form closes and nothing is written.
            if (!core->findExpenseBill(tenantId, stored.id, &now)) {
                dialog.reject();
                staleRecord();
                return;
            }
            b = now;
        }
        b.tenant_id = tenantId;
        // Must follow the load of b above, as the supplier and status rules compare against the
        // stored values.
        readBillForm(bill, editing, suppliers, b);
        QString error;
        // A refused write leaves the form open with everything typed; the push and the close wait
        // for success.
        if (!core->upsertExpenseBill(b, true, &error)) {
            showNotSaved(&dialog, error);
            return;
        }
        pushSoon();
        dialog.accept();
    });
    dialog.exec();
}

// Takes a full or partial payment on one bill. The bill passed in supplies only the id; the
// reference, supplier and amount due come from the stored record, which must still be open.
void AccountingPage::openPayBillDialog(const ExpenseBill& bill)
{
    ExpenseBill stored;
    if (!readyToOpen(true, [&] { return rereadBill(bill, true, &stored); }))
        return;
    const QString tenantId = core->currentTenantId();
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Pay Supplier Bill \u2014 ") + stored.ref_number);
    QFormLayout* form = AccountingForm::frame(dialog, 440);
    auto* supplier = new QLabel(&dialog);
    // The name is shown letter for letter; left to detect the format, the label could render a
    // name holding tags as rich text.
    supplier->setTextFormat(Qt::PlainText);
    supplier->setText(stored.vendor_name);
    const double due = ExpenseTableModel::balanceDue(stored);
    // Starts at the whole balance, which is also the ceiling: with 1160.00 due, the user may lower
    // it for a part payment but cannot enter more.
    auto* amount = AccountingForm::amountBox(1.00, due, due, QStringLiteral("amount"), &dialog);
    auto* account = new QComboBox(&dialog);
    account->setObjectName(QStringLiteral("payFrom"));
    // The bank account is added first and so is the preselected one, unlike in the bill form,
    // which starts on cash.
    account->addItem(QStringLiteral("1010 \u00B7 Business Bank Account"), QStringLiteral("1010"));
    account->addItem(QStringLiteral("1020 \u00B7 M-Pesa / Mobile Money Till"), QStringLiteral("1020"));
    account->addItem(QStringLiteral("1000 \u00B7 Cash Drawer & Petty Cash"), QStringLiteral("1000"));
    form->addRow(QStringLiteral("Supplier:"), supplier);
    form->addRow(QStringLiteral("Payment Amount:"), amount);
    form->addRow(QStringLiteral("Pay From Account:"), account);
    QPushButton* record =
        AccountingForm::addButtonRow(dialog, QStringLiteral("  Record Payment"), QStringLiteral("AccentBtn"));

    connect(record, &QPushButton::clicked, &dialog, [&] {
        if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("accounting.expenses"), &dialog))
            return;
        ExpenseBill now;
        // The bill may have been settled or deleted while the form was open, so it is looked up
        // again before money is recorded. The result only decides whether to go on; the payment
        // itself is made by id.
        if (!core->findExpenseBill(tenantId, stored.id, &now) || !ExpenseTableModel::isOpen(now)) {
            dialog.reject();
            staleRecord();
            return;
        }
        const QString code = account->currentData().toString();
        if (!core->recordBillPayment(tenantId, stored.id, amount->value(), paymentMethodOfAccount(code), code)) {
            // The payment call reports only success or failure, so there is no store text to pass
            // on.
            showNotSaved(&dialog, QString());
            return;
        }
        pushSoon();
        // Shown over the page and not the dialog, which closes on the next line.
        UiKit::showToast(this, QStringLiteral("Bill Payment Recorded"), stored.ref_number);
        dialog.accept();
    });
    dialog.exec();
}

void AccountingPage::deleteExpenseBill(const ExpenseBill& row)
{
    // The store is tested first because the rights are read through it. Both tests come before the
    // question, so nobody confirms a deletion that would then be refused.
    if (!db || !UiKit::writeAllowed(core->activePermissions(), QStringLiteral("accounting.expenses"), this))
        return;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Delete Record?"),
                    QStringLiteral("Delete %1?").arg(row.ref_number), QMessageBox::Yes | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("DeleteRecordBox"));
    // Enter alone cancels, so deleting takes a deliberate choice of Yes.
    ask.setDefaultButton(QMessageBox::Cancel);
    // The reference is record text, so it is shown as typed and not read as markup.
    ask.setTextFormat(Qt::PlainText);
    if (ask.exec() != QMessageBox::Yes)
        return;
    if (!core->deleteExpenseBill(core->currentTenantId(), row.id)) {
        // The list is refreshed after a failure as well, since the row may no longer match what is
        // stored.
        showNotSaved(this, QString());
        refresh();
        return;
    }
    UiKit::showToast(this, QStringLiteral("Deleted ") + row.ref_number);
}

} // namespace zuvenika
