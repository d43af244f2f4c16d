#include "pages/pos/desks/PosDispatchDesk.h"

#include "pages/pos/PosPage.h"
#include "services/printing/GatePassDocument.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "store/staff/StaffMember.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr RegisterChoice kDispatchUnassigned[] = {{"Assign Rider / Courier...", ""}};
constexpr RegisterAction kDispatchCreate{.text = "  + Create Dispatch", .glyph = 0xF0D1, .glyphSize = 13};
constexpr RegisterAction kDispatchGatePass{
    .text = "Gate Pass", .look = RegisterAction::Look::TableAction, .writes = false, .height = -1};
constexpr RegisterAction kDispatchDeliver{.text = "Deliver && COD", .height = 28};
constexpr RegisterAction kDispatchDeliverPrepaid{.text = "Mark Delivered", .height = 28};

enum class DispatchField : int { Name, Phone, Address, Rider, Vehicle, Fee, Cod, Create };
using DispatchKind = RegisterField::Kind;
constexpr RegisterField kDispatchFields[] = {
    {.kind = DispatchKind::Text, .text = "Customer / Recipient Name *", .row = 0, .stretch = 1},
    {.kind = DispatchKind::Text, .text = "Recipient Phone *", .row = 0, .stretch = 1},
    {.kind = DispatchKind::Text, .text = "Delivery Address / Estate / Landmark *", .row = 0, .stretch = 2},
    // Never narrower than its longest entry.
    {.kind = DispatchKind::Editable,
     .row = 1,
     .stretch = 1,
     .choices = kDispatchUnassigned,
     .width = RegisterField::Width::Minimum},
    {.kind = DispatchKind::Text,
     .text = "Bike / Vehicle Reg (e.g. KMFD 412T)",
     .row = 1,
     .stretch = 1,
     .width = RegisterField::Width::Placeholder},
    {.kind = DispatchKind::Money, .text = "Fee ", .row = 1, .maximum = 999999, .start = 250},
    {.kind = DispatchKind::Money, .text = "COD ", .row = 1, .maximum = 99999999},
    {.kind = DispatchKind::Action, .row = 1, .action = &kDispatchCreate},
};

constexpr RegisterColumn kDispatchColumns[] = {
    {"Dispatch #"},
    {"Recipient & Destination", RegisterColumn::Fit::Stretch},
    {"Rider / Plate"},
    {"OTP"},
    {"COD Due"},
    {"Status"},
    {"Actions", RegisterColumn::Fit::Actions},
};

constexpr RegisterFrame kDispatchFrame{
    .title = "Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)",
    .minimum = {900, 600},
    .open = {1080, 640},
    .opening = RegisterFrame::Opening::Screen,
    .minimumFitsContents = true,
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)",
    .headerStyle = "font-size: 16px; font-weight: 800;",
    .form = {.fields = kDispatchFields, .left = 14, .right = 14, .rowSpacing = 8},
    .formFirst = true,
    .columns = kDispatchColumns,
    .horizontalScroll = true,
    .writeKey = "pos.checkout",
    .family = &FamilyRegistry::deliveryDispatches,
    .unreadable = RegisterFrame::Unreadable::Warn,
};

bool dispatchClosed(const DeliveryDispatchOrder& d)
{
    return d.status == QLatin1String("delivered") || d.status == QLatin1String("cancelled");
}

} // namespace

void PosDispatchDesk::open(PosPage& page)
{
    PosDispatchDesk desk(page);
    desk.shell.run();
}

PosDispatchDesk::PosDispatchDesk(PosPage& page)
    : PosDesk(page, kDispatchFrame)
{
    const RegisterFormFields& form = shell.fields();
    name = form.edit(DispatchField::Name);
    name->setText(sale.customerName());
    phone = form.edit(DispatchField::Phone);
    phone->setText(sale.customerPhone());
    address = form.edit(DispatchField::Address);
    rider = form.list(DispatchField::Rider);
    for (const StaffMember& s : shell.store().getStaffMembers(shell.tenant()))
        rider->addItem(s.name, s.phone);
    vehicle = form.edit(DispatchField::Vehicle);
    fee = form.number(DispatchField::Fee);
    cod = form.number(DispatchField::Cod);
    cod->setValue(std::max(page.currentCartGrandTotal(), 0.0));
    QObject::connect(form.button(DispatchField::Create), &QPushButton::clicked, &shell, [this] { create(); });
    shell.setOnChanged([&page] { page.updateLayawayAndJobBadges(); });
    shell.setRefill([this] { fill(); });
}

void PosDispatchDesk::fill()
{
    shell.setRecords(
        shell.store().getDeliveryDispatches(shell.tenant()), [this](const DeliveryDispatchOrder& d, RegisterRow& row) {
            row.setCell(0, d.dispatch_number);
            row.setCell(1,
                        d.customer_name
                            + (d.delivery_address.isEmpty() ? QString() : QStringLiteral(" · ") + d.delivery_address));
            row.setCell(
                2,
                (d.rider_name.isEmpty() ? QStringLiteral("Unassigned") : d.rider_name)
                    + (d.vehicle_or_plate.isEmpty() ? QString() : QStringLiteral(" [") + d.vehicle_or_plate + u']'));
            row.setCell(3, d.recipient_otp);
            row.setCell(4,
                        d.prepaid()
                            ? QStringLiteral("Prepaid")
                            : shell.money(d.cod_amount) + (d.cod_collected ? QStringLiteral(" (PAID)") : QString()));
            row.setCell(5, d.status.toUpper());
            row.setWidget(6, [this, d] { return actions(d); });
        });
}

QWidget* PosDispatchDesk::actions(const DeliveryDispatchOrder& d)
{
    QHBoxLayout* cell = RegisterDialog::actionCell(false);
    shell.addRowButton(cell, kDispatchGatePass, [this, d] { saveGatePass(d); });
    if (!dispatchClosed(d))
        shell.addRowButton(cell, d.prepaid() ? kDispatchDeliverPrepaid : kDispatchDeliver,
                           [this, id = d.id] { deliver(id); });
    return cell->parentWidget();
}

bool PosDispatchDesk::storedOpen(const QString& id, DeliveryDispatchOrder* out)
{
    for (const DeliveryDispatchOrder& d : shell.store().getDeliveryDispatches(shell.tenant()))
        if (d.id == id && !dispatchClosed(d)) {
            *out = d;
            return true;
        }
    shell.staleRecord();
    return false;
}

void PosDispatchDesk::create()
{
    if (!shell.mayWrite())
        return;
    DeliveryDispatchOrder d;
    d.customer_name = name->text().trimmed();
    d.customer_phone = phone->text().trimmed();
    d.delivery_address = address->text().trimmed();
    d.vehicle_or_plate = vehicle->text().trimmed();
    if (d.customer_name.isEmpty() || d.delivery_address.isEmpty()) {
        shell.warn(QStringLiteral("Missing Details"), QStringLiteral("Enter recipient name and delivery destination."));
        return;
    }
    const bool unassigned = rider->currentIndex() == 0 && rider->currentText().startsWith(QLatin1String("Assign"));
    if (!unassigned) {
        d.rider_name = rider->currentText().trimmed();
        // A typed name has no entry of its own, so no phone.
        if (rider->currentIndex() > 0 && rider->itemText(rider->currentIndex()) == rider->currentText())
            d.rider_phone = rider->currentData().toString();
    }
    d.delivery_fee = fee->value();
    d.cod_amount = cod->value();
    d.currency = shell.currency();
    d.status = d.rider_name.isEmpty() ? QStringLiteral("pending") : QStringLiteral("dispatched");
    if (!shell.store().upsertDeliveryDispatch(shell.tenant(), d)) {
        shell.notSaved(QString());
        return;
    }
    address->clear();
    shell.changed(QStringLiteral("Dispatch Created — ") + d.dispatch_number,
                  QStringLiteral("OTP: ") + d.recipient_otp
                      + (d.rider_name.isEmpty() ? QString() : QStringLiteral(" · Rider: ") + d.rider_name));
}

void PosDispatchDesk::deliver(const QString& id)
{
    DeliveryDispatchOrder d;
    if (!shell.mayWrite() || !storedOpen(id, &d))
        return;
    QString method = QStringLiteral("Cash");
    if (!d.prepaid()) {
        QInputDialog ask(&shell);
        ask.setWindowTitle(QStringLiteral("Settle Cash-on-Delivery"));
        ask.setLabelText(QStringLiteral("Select tender collected by rider (%1):").arg(shell.money(d.cod_amount)));
        ask.setComboBoxItems({QStringLiteral("Cash"), QStringLiteral("M-Pesa"), QStringLiteral("Bank Transfer")});
        ask.setComboBoxEditable(false);
        if (ask.exec() != QDialog::Accepted)
            return;
        method = ask.textValue();
    }
    FinancialDocument doc;
    if (!shell.store().markDeliveryDeliveredAndSettleCod(shell.tenant(), d.id, method, QString(), &doc)) {
        shell.notSaved(QString());
        return;
    }
    shell.changed(d.dispatch_number + QStringLiteral(" Delivered"),
                  doc.doc_number.isEmpty() ? QStringLiteral("Delivery completed.")
                                           : QStringLiteral("Receipt ") + doc.doc_number + QStringLiteral(" posted."));
}

void PosDispatchDesk::saveGatePass(const DeliveryDispatchOrder& d)
{
    const QString path = RegisterDialog::askSavePath(&shell, QStringLiteral("Export Delivery Gate Pass PDF"),
                                                     d.dispatch_number + QStringLiteral("_GatePass.pdf"),
                                                     QStringLiteral("PDF Documents (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!GatePassDocument::write(d, shell.businessName(), path)) {
        shell.warn(QStringLiteral("File not saved"), path);
        return;
    }
    shell.notify(QStringLiteral("Gate Pass PDF Saved"), path);
}

} // namespace zuvenika
