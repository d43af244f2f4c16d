#include "pages/pos/desks/PosContainersDesk.h"

#include "pages/pos/PosPage.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/counter/ReturnableContainerRecord.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zuvenika {

namespace {

constexpr RegisterChoice kContainerKinds[] = {{"13kg LPG Gas Cylinder Shell"},
                                              {"6kg LPG Gas Cylinder Shell"},
                                              {"24-Bottle Beverage Crate"},
                                              {"20L Water Dispenser Bottle"},
                                              {"Milk Can / Reusable Drum"}};
constexpr RegisterChoice kContainerTerms[] = {{"Deposit Paid (Refundable on Return)", "deposit_paid"},
                                              {"Empty Swapped (1-for-1 Shell Exchange)", "empty_swapped"},
                                              {"Loaned Shell (Trusted Account)", "loaned_shell"}};
constexpr RegisterAction kContainersLog{.text = "  + Log Container / Shell", .glyph = 0xF2F1, .glyphSize = 13};
constexpr RegisterAction kContainersReturn{.text = "Return Empty", .height = 28};

enum class ContainerField : int { Name, Phone, Kind, Terms, Count, Deposit, Log };
using ContainerKind = RegisterField::Kind;
constexpr RegisterField kContainerFields[] = {
    {.kind = ContainerKind::Text, .text = "Customer Name *", .row = 0, .stretch = 1},
    {.kind = ContainerKind::Text, .text = "Customer Phone", .row = 0, .stretch = 1},
    {.kind = ContainerKind::Editable, .row = 0, .stretch = 2, .choices = kContainerKinds},
    {.kind = ContainerKind::Choice, .row = 1, .stretch = 2, .choices = kContainerTerms},
    {.kind = ContainerKind::Whole, .row = 1, .minimum = 1, .maximum = 5000, .start = 1, .suffix = " shells/crates"},
    {.kind = ContainerKind::Money, .text = "Deposit ", .row = 1, .maximum = 999999, .start = 2500},
    {.kind = ContainerKind::Action, .row = 1, .action = &kContainersLog},
};

constexpr RegisterColumn kContainerColumns[] = {
    {"Ref"},
    {"Customer"},
    {"Container / Cylinder", RegisterColumn::Fit::Stretch},
    {"Issued / Out"},
    {"Deposit Held"},
    {"Status"},
    {"Action", RegisterColumn::Fit::Actions},
};

constexpr RegisterFrame kContainersFrame{
    .title = "Returnable Crates, LPG Gas Cylinders & Container Deposits",
    .minimum = {880, 560},
    .open = {1080, 600},
    .opening = RegisterFrame::Opening::Screen,
    .minimumFitsContents = true,
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Returnable Crates, LPG Gas Cylinder Shells & Water Bottle Deposits",
    .headerStyle = "font-size: 16px; font-weight: 800;",
    .form = {.fields = kContainerFields, .left = 14, .right = 14, .rowSpacing = 8},
    .formFirst = true,
    .columns = kContainerColumns,
    .rowHeight = 42,
    .horizontalScroll = true,
    .writeKey = "pos.checkout",
    .family = &FamilyRegistry::returnableContainers,
    .unreadable = RegisterFrame::Unreadable::Warn,
};

} // namespace

void PosContainersDesk::open(PosPage& page)
{
    PosContainersDesk desk(page);
    desk.shell.run();
}

PosContainersDesk::PosContainersDesk(PosPage& page)
    : PosDesk(page, kContainersFrame)
{
    const RegisterFormFields& form = shell.fields();
    name = form.edit(ContainerField::Name);
    name->setText(sale.customerName());
    phone = form.edit(ContainerField::Phone);
    phone->setText(sale.customerPhone());
    kind = form.list(ContainerField::Kind);
    terms = form.list(ContainerField::Terms);
    count = form.whole(ContainerField::Count);
    deposit = form.number(ContainerField::Deposit);
    QObject::connect(form.button(ContainerField::Log), &QPushButton::clicked, &shell, [this] { logContainers(); });
    shell.setOnChanged([&page] { page.updateLayawayAndJobBadges(); });
    shell.setRefill([this] { fill(); });
}

void PosContainersDesk::fill()
{
    shell.setRecords(shell.store().getReturnableContainers(shell.tenant()),
                     [this](const ReturnableContainerRecord& r, RegisterRow& row) {
                         row.setCell(0, r.record_number);
                         row.setCell(1, r.customer_name);
                         row.setCell(2, r.container_type);
                         row.setCell(3, QStringLiteral("%1 issued · %2 out").arg(r.qty_issued).arg(r.stillOut()));
                         row.setCell(4, shell.money(r.depositStillHeld()));
                         row.setCell(5, r.status.toUpper());
                         if (r.qty_returned >= r.qty_issued) {
                             row.setCell(6, QStringLiteral("Settled"));
                             return;
                         }
                         row.setWidget(6, [this, id = r.id] {
                             return shell.makeButton(kContainersReturn, nullptr, [this, id] { returnEmpties(id); });
                         });
                     });
}

void PosContainersDesk::logContainers()
{
    if (!shell.mayWrite())
        return;
    ReturnableContainerRecord r;
    r.customer_name = name->text().trimmed();
    r.container_type = kind->currentText().trimmed();
    if (r.customer_name.isEmpty() || r.container_type.isEmpty()) {
        shell.warn(QStringLiteral("Missing Details"),
                   QStringLiteral("Enter customer name and container/cylinder type."));
        return;
    }
    r.customer_phone = phone->text().trimmed();
    r.mode = terms->currentData().toString();
    r.qty_issued = count->value();
    // A swap or a loan carries no deposit, whatever the box shows.
    r.deposit_per_unit = r.mode == QLatin1String("deposit_paid") ? deposit->value() : 0;
    r.currency = shell.currency();
    if (!shell.store().issueReturnableContainer(shell.tenant(), r)) {
        shell.notSaved(QString());
        return;
    }
    shell.changed(QStringLiteral("Logged ") + r.record_number,
                  r.customer_name + QStringLiteral(" · ") + r.container_type);
}

void PosContainersDesk::returnEmpties(const QString& id)
{
    if (!shell.mayWrite())
        return;
    ReturnableContainerRecord r;
    bool found = false;
    for (const ReturnableContainerRecord& s : shell.store().getReturnableContainers(shell.tenant()))
        if (s.id == id) {
            r = s;
            found = s.stillOut() > 0;
        }
    if (!found) {
        shell.staleRecord();
        return;
    }
    QInputDialog ask(&shell);
    ask.setWindowTitle(QStringLiteral("Return Empty Cylinders / Crates"));
    ask.setLabelText(QStringLiteral("How many empty %1 returned by %2? (Outstanding: %3)")
                         .arg(r.container_type, r.customer_name)
                         .arg(r.stillOut()));
    ask.setInputMode(QInputDialog::IntInput);
    ask.setIntRange(1, r.stillOut());
    ask.setIntStep(1);
    ask.setIntValue(r.stillOut());
    if (ask.exec() != QDialog::Accepted)
        return;
    if (!shell.store().returnEmptyContainers(shell.tenant(), r.id, ask.intValue(), true, QStringLiteral("Cash"))) {
        shell.notSaved(QString());
        return;
    }
    shell.changed(QStringLiteral("Empties Returned — ") + r.record_number,
                  QStringLiteral("Empty stock updated & refundable deposit settled."));
}

} // namespace zuvenika
