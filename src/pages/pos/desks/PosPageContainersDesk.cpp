// The returnable containers desk: containers handed to a customer on a deposit, a swap or a loan,
// what each customer still holds, and empties taken back with their deposit refunded in cash.
#include "pages/pos/PosPage.h"

#include "pages/pos/desks/PosDeskFrame.h"
#include "pages/pos/desks/PosRecordDeskParts.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/ReturnableContainerRecord.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace zuvenika {

namespace {

// The controls of one open containers desk, shared by the functions below. The desk is held by
// reference and must outlive the view. The pointers start null: buildContainersEntry fills those
// of the entry line, and openReturnableContainersDialog sets the table, so logContainers and
// refreshContainersDesk may run only after both steps.
struct ContainersDeskView
{
    PosDeskFrame& desk;
    QLineEdit* name = nullptr;
    QLineEdit* phone = nullptr;
    QComboBox* kind = nullptr;
    QComboBox* terms = nullptr;
    QSpinBox* count = nullptr;
    QDoubleSpinBox* deposit = nullptr;
    QPushButton* log = nullptr;
    QTableWidget* table = nullptr;
};

// Builds the two entry lines: who takes what on the first, the terms, count and deposit on the
// second. The name and phone passed in only prefill the fields; logContainers reads whatever they
// hold when the button is pressed.
void buildContainersEntry(ContainersDeskView& v, const QString& name, const QString& phone)
{
    QHBoxLayout* first = nullptr;
    QHBoxLayout* second = nullptr;
    PosRecordDeskParts::entryPanel(v.desk, &first, &second);
    QWidget* parent = &v.desk.dialog();
    v.name = PosRecordDeskParts::field(parent, QStringLiteral("Customer Name *"), name);
    v.phone = PosRecordDeskParts::field(parent, QStringLiteral("Customer Phone"), phone);
    v.kind = new QComboBox(parent);
    // The list only offers suggestions. Any other container can be typed, which is why
    // logContainers reads currentText() and not an index.
    v.kind->setEditable(true);
    v.kind->addItems({QStringLiteral("13kg LPG Gas Cylinder Shell"), QStringLiteral("6kg LPG Gas Cylinder Shell"),
                      QStringLiteral("24-Bottle Beverage Crate"), QStringLiteral("20L Water Dispenser Bottle"),
                      QStringLiteral("Milk Can / Reusable Drum")});
    first->addWidget(v.name, 1);
    first->addWidget(v.phone, 1);
    first->addWidget(v.kind, 2);
    v.terms = new QComboBox(parent);
    // Each entry carries the stored mode as its data. logContainers compares that data with
    // "deposit_paid", so the shown text can change freely but the data strings cannot.
    v.terms->addItem(QStringLiteral("Deposit Paid (Refundable on Return)"), QStringLiteral("deposit_paid"));
    v.terms->addItem(QStringLiteral("Empty Swapped (1-for-1 Shell Exchange)"), QStringLiteral("empty_swapped"));
    v.terms->addItem(QStringLiteral("Loaned Shell (Trusted Account)"), QStringLiteral("loaned_shell"));
    v.count = new QSpinBox(parent);
    // With a minimum of 1, no record for zero containers can be logged, and logContainers needs no
    // check of its own on the count.
    v.count->setRange(1, 5000);
    v.count->setSuffix(QStringLiteral(" shells/crates"));
    v.count->setValue(1);
    v.deposit = PosRecordDeskParts::moneyBox(parent, QStringLiteral("Deposit ") + v.desk.currency() + u' ', 999999, 2500);
    v.log = PosRecordDeskParts::primary(parent, QStringLiteral("  + Log Container / Shell"), 0xF2F1);
    // Restricting the button goes with the writeAllowed() check that opens logContainers: one acts
    // on the control, the other on the action itself.
    v.desk.restrict(v.log);
    second->addWidget(v.terms, 2);
    second->addWidget(v.count);
    second->addWidget(v.deposit);
    second->addWidget(v.log);
}

// Turns the entry line into one stored record. Both the name and the type are trimmed before they
// are tested, so a field of blanks counts as missing, and nothing reaches the store until both are
// filled.
void logContainers(ContainersDeskView& v)
{
    if (!v.desk.writeAllowed())
        return;
    ReturnableContainerRecord r;
    r.customer_name = v.name->text().trimmed();
    r.container_type = v.kind->currentText().trimmed();
    if (r.customer_name.isEmpty() || r.container_type.isEmpty()) {
        UiKit::showToast(&v.desk.dialog(), QStringLiteral("Missing Details"),
                         QStringLiteral("Enter customer name and container/cylinder type."), true);
        return;
    }
    r.customer_phone = v.phone->text().trimmed();
    // The mode has to be set before the deposit, which is chosen by it. With 2500 in the box,
    // "deposit_paid" stores 2500 per unit, while "loaned_shell" stores 0.
    r.mode = v.terms->currentData().toString();
    r.qty_issued = v.count->value();
    // A swap or a loan carries no deposit, whatever the box shows.
    r.deposit_per_unit = r.mode == QLatin1String("deposit_paid") ? v.deposit->value() : 0;
    r.currency = v.desk.currency();
    if (!v.desk.store()->issueReturnableContainer(v.desk.tenant(), r)) {
        v.desk.notSaved(QString());
        return;
    }
    // The record number is not set in this function; it is read from r only once the store call
    // has succeeded. Nothing here clears the entry fields, so a second container for the same
    // customer can follow at once.
    v.desk.changed(QStringLiteral("Logged ") + r.record_number, r.customer_name + QStringLiteral(" · ") + r.container_type);
}

// Takes back empties for one record. It gets only the id and looks the record up again, because
// the row on screen may be older than the store.
void returnEmpties(PosDeskFrame& desk, const QString& id)
{
    if (!desk.writeAllowed())
        return;
    ReturnableContainerRecord r;
    bool found = false;
    for (const ReturnableContainerRecord& s : desk.store()->getReturnableContainers(desk.tenant()))
        if (s.id == id) {
            r = s;
            // A record that exists but has nothing left out is treated like one that is gone, and
            // ends in the stale-record warning. This also ensures that the range asked for below
            // never has an upper end under 1.
            found = s.stillOut() > 0;
        }
    if (!found) {
        desk.staleRecord();
        return;
    }
    QInputDialog ask(&desk.dialog());
    ask.setWindowTitle(QStringLiteral("Return Empty Cylinders / Crates"));
    ask.setLabelText(QStringLiteral("How many empty %1 returned by %2? (Outstanding: %3)")
                         .arg(r.container_type, r.customer_name)
                         .arg(r.stillOut()));
    ask.setInputMode(QInputDialog::IntInput);
    // The range must be set before the value. An integer input dialog stops at 99 by default, so
    // with 150 containers out, setting the value first would leave it at 99.
    ask.setIntRange(1, r.stillOut());
    ask.setIntStep(1);
    // Starts at everything still out, so accepting at once closes the record, and a partial return
    // is entered by lowering the number.
    ask.setIntValue(r.stillOut());
    if (ask.exec() != QDialog::Accepted)
        return;
    // The tender is fixed to cash here; the dialog asks for a count only.
    if (!desk.store()->returnEmptyContainers(desk.tenant(), r.id, ask.intValue(), true, QStringLiteral("Cash"))) {
        desk.notSaved(QString());
        return;
    }
    desk.changed(QStringLiteral("Empties Returned — ") + r.record_number,
                 QStringLiteral("Empty stock updated & refundable deposit settled."));
}

// Redraws the whole table from the store. Rows are reused between calls, so the action column must
// clear what an earlier pass left there: a button when the record is now settled, a text when it
// is not.
void refreshContainersDesk(ContainersDeskView& v)
{
    const std::vector<ReturnableContainerRecord> list = v.desk.store()->getReturnableContainers(v.desk.tenant());
    v.table->setRowCount(int(list.size()));
    for (int row = 0; row < int(list.size()); ++row) {
        const ReturnableContainerRecord& r = list[std::size_t(row)];
        PosRecordDeskParts::setText(v.table, row, 0, r.record_number);
        PosRecordDeskParts::setText(v.table, row, 1, r.customer_name);
        PosRecordDeskParts::setText(v.table, row, 2, r.container_type);
        PosRecordDeskParts::setText(v.table, row, 3,
                                    QStringLiteral("%1 issued · %2 out").arg(r.qty_issued).arg(r.stillOut()));
        PosRecordDeskParts::setText(v.table, row, 4, v.desk.format(r.depositStillHeld()));
        PosRecordDeskParts::setText(v.table, row, 5, r.status.toUpper());
        // The counts decide whether a row is settled, not the status text shown beside it. With 5
        // issued and 5 returned the button goes; with 5 issued and 3 returned it stays.
        if (r.qty_returned >= r.qty_issued) {
            v.table->removeCellWidget(row, 6);
            PosRecordDeskParts::setText(v.table, row, 6, QStringLiteral("Settled"));
            continue;
        }
        // Deletes a "Settled" text left by another record that stood in this row before, as it
        // would otherwise remain in the cell behind the button.
        v.table->setItem(row, 6, nullptr);
        auto* back = PosRecordDeskParts::rowButton(v.desk, v.table, QStringLiteral("Return Empty"), "PrimaryBtn", true);
        v.table->setCellWidget(row, 6, back);
        // The id is copied because r refers into the local list, which is gone by the time the
        // button is clicked. The button is also the connection's context, so the connection ends
        // with it.
        QObject::connect(back, &QPushButton::clicked, back, [&v, id = r.id] { returnEmpties(v.desk, id); });
    }
    PosRecordDeskParts::fitActions(v.table, 6);
}

} // namespace

// Assembles the desk on the stack and runs it. The lambdas below hold v by reference, so none of
// them may be called after this method returns.
void PosPage::openReturnableContainersDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db))
        return;
    PosDeskFrame desk(this, db, QStringLiteral("Returnable Crates, LPG Gas Cylinders & Container Deposits"),
                      PosDeskFrame::checkoutKey(), &PosPage::updateLayawayAndJobBadges);
    PosRecordDeskParts::shell(desk, 880, 560,
                              QStringLiteral("Returnable Crates, LPG Gas Cylinder Shells & Water Bottle Deposits"));
    ContainersDeskView v{desk};
    buildContainersEntry(v, customerNameEdit ? customerNameEdit->text() : QString(),
                         customerPhoneEdit ? customerPhoneEdit->text() : QString());
    // The order of these headings fixes the column numbers 0 to 6 used in refreshContainersDesk; a
    // new column has to be added in both places.
    v.table = PosRecordDeskParts::table(desk, {QStringLiteral("Ref"), QStringLiteral("Customer"),
                                               QStringLiteral("Container / Cylinder"), QStringLiteral("Issued / Out"),
                                               QStringLiteral("Deposit Held"), QStringLiteral("Status"),
                                               QStringLiteral("Action")},
                                        42, 2);
    PosRecordDeskParts::closeRow(desk);
    // Set only after the table exists, because the refresh uses v.table without a null check.
    desk.setRefresh([&v] { refreshContainersDesk(v); });
    QObject::connect(v.log, &QPushButton::clicked, &desk.dialog(), [&v] { logContainers(v); });
    PosRecordDeskParts::warnWhenUnreadable(desk, QStringLiteral("returnable_containers_"));
    desk.run();
}

} // namespace zuvenika
