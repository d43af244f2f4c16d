// The delivery dispatch desk: dispatches created for a rider from the sale's customer, their
// gate pass, and the delivery that settles the cash the rider collected.
#include "pages/pos/PosPage.h"

#include "core/AppConstants.h"
#include "dialogs/pos/PosMoneyText.h"
#include "pages/pos/desks/PosDeskFrame.h"
#include "pages/pos/desks/PosRecordDeskParts.h"
#include "services/printing/PdfFileWriter.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/DeliveryDispatchOrder.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace zuvenika {

namespace {

using Parts = PosRecordDeskParts;

// The controls of one open dispatch desk. The desk is held by reference and must outlive the view.
// buildDispatchEntry fills the entry controls and openDeliveryDispatchDialog sets the table; until
// then the pointers are null. createDispatch reads the entry controls, and the refresh set in
// openDeliveryDispatchDialog draws the table.
struct DispatchDeskView
{
    PosDeskFrame& desk;
    QLineEdit* name = nullptr;
    QLineEdit* phone = nullptr;
    QLineEdit* address = nullptr;
    QComboBox* rider = nullptr;
    QLineEdit* vehicle = nullptr;
    QDoubleSpinBox* fee = nullptr;
    QDoubleSpinBox* cod = nullptr;
    QPushButton* create = nullptr;
    QTableWidget* table = nullptr;
};

// Builds the recipient line and the rider line. The name, phone and cash amount come from the
// current sale and are only starting values that can be edited before the dispatch is created. The
// address always starts empty.
void buildDispatchEntry(DispatchDeskView& v, const QString& name, const QString& phone, double cod)
{
    QHBoxLayout* first = nullptr;
    QHBoxLayout* second = nullptr;
    Parts::entryPanel(v.desk, &first, &second);
    QWidget* parent = &v.desk.dialog();
    v.name = Parts::field(parent, QStringLiteral("Customer / Recipient Name *"), name);
    v.phone = Parts::field(parent, QStringLiteral("Recipient Phone *"), phone);
    v.address = Parts::field(parent, QStringLiteral("Delivery Address / Estate / Landmark *"));
    first->addWidget(v.name, 1);
    first->addWidget(v.phone, 1);
    first->addWidget(v.address, 2);
    v.rider = new QComboBox(parent);
    v.rider->setEditable(true);
    // This entry must stay first and must begin with "Assign": createDispatch recognises an
    // unassigned dispatch by index 0 together with that text.
    v.rider->addItem(QStringLiteral("Assign Rider / Courier..."), QString());
    // Each staff entry carries the phone as its data, from where createDispatch copies it into the
    // dispatch.
    for (const StaffMember& s : v.desk.store()->getStaffMembers(v.desk.tenant()))
        v.rider->addItem(s.name, s.phone);
    // Never narrower than its longest entry.
    v.rider->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    v.vehicle = Parts::field(parent, QStringLiteral("Bike / Vehicle Reg (e.g. KMFD 412T)"));
    // The placeholder is the field's only label, so the field is made at least as wide as that
    // text, plus 24 pixels.
    v.vehicle->setMinimumWidth(v.vehicle->fontMetrics().horizontalAdvance(v.vehicle->placeholderText()) + 24);
    const QString money = v.desk.currency() + u' ';
    v.fee = Parts::moneyBox(parent, QStringLiteral("Fee ") + money, 999999, 250);
    // The amount passed in is a difference and can fall below zero when discounts exceed the cart:
    // -50 becomes 0 here.
    v.cod = Parts::moneyBox(parent, QStringLiteral("COD ") + money, 99999999, std::max(cod, 0.0));
    v.create = Parts::primary(parent, QStringLiteral("  + Create Dispatch"), 0xF0D1);
    v.desk.restrict(v.create);
    second->addWidget(v.rider, 1);
    second->addWidget(v.vehicle, 1);
    second->addWidget(v.fee);
    second->addWidget(v.cod);
    second->addWidget(v.create);
}

// Text for the COD column. Prepaid is tested first, so such a dispatch shows no amount at all.
// Otherwise the amount is shown, with " (PAID)" added once the cash is marked as collected.
QString dispatchCodText(const PosDeskFrame& desk, const DeliveryDispatchOrder& d)
{
    if (d.prepaid())
        return QStringLiteral("Prepaid");
    return desk.format(d.cod_amount) + (d.cod_collected ? QStringLiteral(" (PAID)") : QString());
}

// The dispatch as stored now, or the stale-record warning when it is gone or closed.
bool storedOpenDispatch(PosDeskFrame& desk, const QString& id, DeliveryDispatchOrder* out)
{
    // Reads the list afresh on each call and does not rely on the row that was clicked. The
    // caller's record is written only on a match that is still open.
    for (const DeliveryDispatchOrder& d : desk.store()->getDeliveryDispatches(desk.tenant()))
        if (d.id == id && d.status != QLatin1String("delivered") && d.status != QLatin1String("cancelled")) {
            *out = d;
            return true;
        }
    // Reached both when the id no longer exists and when it exists but is delivered or cancelled.
    // The warning is given here, so callers simply return on false.
    desk.staleRecord();
    return false;
}

// Checks the entry, works out the rider and status, then stores the dispatch. On missing details
// or a failed save it returns with the fields untouched, so the user can correct them or try
// again.
void createDispatch(DispatchDeskView& v)
{
    if (!v.desk.writeAllowed())
        return;
    DeliveryDispatchOrder d;
    d.customer_name = v.name->text().trimmed();
    d.customer_phone = v.phone->text().trimmed();
    d.delivery_address = v.address->text().trimmed();
    d.vehicle_or_plate = v.vehicle->text().trimmed();
    if (d.customer_name.isEmpty() || d.delivery_address.isEmpty()) {
        UiKit::showToast(&v.desk.dialog(), QStringLiteral("Missing Details"),
                         QStringLiteral("Enter recipient name and delivery destination."), true);
        return;
    }
    // Both tests are needed. Typing over the first entry can leave the index at 0, so the index
    // alone would drop a typed name. If the text is cleared instead, the dispatch counts as
    // assigned here but gets an empty rider name, which the status line below handles.
    const bool unassigned = v.rider->currentIndex() == 0 && v.rider->currentText().startsWith(QLatin1String("Assign"));
    if (!unassigned) {
        d.rider_name = v.rider->currentText().trimmed();
        // A typed name has no entry of its own, so no phone.
        if (v.rider->currentIndex() > 0 && v.rider->itemText(v.rider->currentIndex()) == v.rider->currentText())
            d.rider_phone = v.rider->currentData().toString();
    }
    d.delivery_fee = v.fee->value();
    d.cod_amount = v.cod->value();
    d.currency = v.desk.currency();
    // The status follows from the rider name and not from the unassigned flag, so a cleared rider
    // box also gives "pending". Any name, picked or typed, gives "dispatched".
    d.status = d.rider_name.isEmpty() ? QStringLiteral("pending") : QStringLiteral("dispatched");
    if (!v.desk.store()->upsertDeliveryDispatch(v.desk.tenant(), d)) {
        v.desk.notSaved(QString());
        return;
    }
    // Cleared only after a successful save. The recipient, rider and amounts are left standing, so
    // the next dispatch needs a new address before it can be created.
    v.address->clear();
    // The dispatch number and OTP are not set in this function. They are read from d after the
    // store call, so this message cannot be put together any earlier.
    v.desk.changed(QStringLiteral("Dispatch Created — ") + d.dispatch_number,
                   QStringLiteral("OTP: ") + d.recipient_otp
                       + (d.rider_name.isEmpty() ? QString() : QStringLiteral(" · Rider: ") + d.rider_name));
}

// Closes an open dispatch and hands the tender to the store, which marks the delivery and settles
// the cash in one call. Cancelling the tender question leaves the dispatch as it was.
void deliverDispatch(PosDeskFrame& desk, const QString& id)
{
    DeliveryDispatchOrder d;
    // The order matters: when writing is not allowed, the || stops there, so the store is not read
    // and no stale-record warning is added.
    if (!desk.writeAllowed() || !storedOpenDispatch(desk, id, &d))
        return;
    // A prepaid dispatch skips the question and passes this default on to the store.
    QString method = QStringLiteral("Cash");
    if (!d.prepaid()) {
        QInputDialog ask(&desk.dialog());
        ask.setWindowTitle(QStringLiteral("Settle Cash-on-Delivery"));
        ask.setLabelText(QStringLiteral("Select tender collected by rider (%1):").arg(desk.format(d.cod_amount)));
        ask.setComboBoxItems({QStringLiteral("Cash"), QStringLiteral("M-Pesa"), QStringLiteral("Bank Transfer")});
        // Without free text, the method can only be one of the three tenders offered.
        ask.setComboBoxEditable(false);
        if (ask.exec() != QDialog::Accepted)
            return;
        method = ask.textValue();
    }
    // Filled by the store call if a receipt is posted. An empty doc_number afterwards means there
    // is no receipt to name, and the message then says only that the delivery is completed.
    FinancialDocument doc;
    if (!desk.store()->markDeliveryDeliveredAndSettleCod(desk.tenant(), d.id, method, QString(), &doc)) {
        desk.notSaved(QString());
        return;
    }
    desk.changed(d.dispatch_number + QStringLiteral(" Delivered"),
                 doc.doc_number.isEmpty() ? QStringLiteral("Delivery completed.")
                                          : QStringLiteral("Receipt ") + doc.doc_number + QStringLiteral(" posted."));
}

// Asks for a file name and writes the pass there. It changes no record, so unlike the other
// actions it does not ask writeAllowed(), and it is offered for closed dispatches too.
void saveGatePass(PosPage& page, PosDeskFrame& desk, const DeliveryDispatchOrder& d)
{
    QFileDialog ask(&desk.dialog(), QStringLiteral("Export Delivery Gate Pass PDF"),
                    d.dispatch_number + QStringLiteral("_GatePass.pdf"), QStringLiteral("PDF Documents (*.pdf)"));
    ask.setAcceptMode(QFileDialog::AcceptSave);
    ask.setOption(QFileDialog::DontUseNativeDialog);
    ask.selectFile(d.dispatch_number + QStringLiteral("_GatePass.pdf"));
    // value(0) gives an empty string when the list is empty, where indexing would go out of range.
    // Cancelling and an empty choice both end here without a message.
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().value(0).isEmpty())
        return;
    const QString path = ask.selectedFiles().value(0);
    if (!page.exportDeliveryGatePassPdf(d, path)) {
        UiKit::showToast(&desk.dialog(), QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(&desk.dialog(), QStringLiteral("Gate Pass PDF Saved"), path, false);
}

} // namespace

// Renders one dispatch as HTML and writes it as a PDF, returning whether the writing worked. It
// shows no message itself; saveGatePass turns the result into a toast. The dispatch is printed as
// passed in and is not read again from the store.
bool PosPage::exportDeliveryGatePassPdf(const DeliveryDispatchOrder& d, const QString& path)
{
    // A dispatch stored without a currency is printed with the application's default.
    const QString currency = d.currency.isEmpty() ? AppConstants::defaultCurrency() : d.currency;
    // The typed texts are escaped, so an address such as "Shop 4 & 5" prints as entered. The two
    // halves are filled separately, so the numbering starts again at %1 in the second, where %1 is
    // the currency and stands before both amounts. Passing the texts to a single arg() call keeps
    // a "%2" inside one of them from being replaced.
    const QString html =
        QStringLiteral("<html><body style='font-family:sans-serif; padding:14px;'><h2>%1 — DELIVERY DISPATCH &amp; GATE "
                       "PASS</h2><p><b>Dispatch #:</b> %2 &nbsp;|&nbsp; <b>OTP Code:</b> %3</p><p><b>Recipient:</b> %4 "
                       "(%5)<br/><b>Destination:</b> %6</p><p><b>Assigned Rider:</b> %7 &nbsp;|&nbsp; <b>Vehicle:</b> "
                       "%8</p>")
            .arg(db ? db->tenantConfig().name.toHtmlEscaped() : QString(), d.dispatch_number, d.recipient_otp,
                 d.customer_name.toHtmlEscaped(), d.customer_phone.toHtmlEscaped(), d.delivery_address.toHtmlEscaped(),
                 d.rider_name.toHtmlEscaped(), d.vehicle_or_plate.toHtmlEscaped())
        + QStringLiteral("<p><b>Delivery Fee:</b> %1 %2 &nbsp;|&nbsp; <b>COD to Collect:</b> <b>%1 %3</b></p><hr/><p "
                         "style='margin-top:28px;'>Customer Signature: ___________________________ &nbsp; Date/Time: "
                         "_____________</p></body></html>")
              .arg(currency, PosMoneyText::number(d.delivery_fee), PosMoneyText::number(d.cod_amount));
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A5);
    return PdfFileWriter::writeHtml(path, html, page, QFont(QStringLiteral("Inter"), 10), false);
}

// Builds the dispatch desk for the current sale and runs it. The lambdas refer to v and the desk
// on this stack frame, so they are valid only until the method returns.
void PosPage::openDeliveryDispatchDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db))
        return;
    const QString title = QStringLiteral("Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)");
    PosDeskFrame desk(this, db, title, PosDeskFrame::checkoutKey(), &PosPage::updateLayawayAndJobBadges);
    Parts::shell(desk, 900, 600, title);
    DispatchDeskView v{desk};
    // The COD box starts at what the customer still owes for the cart: a gross total of 1200 with
    // 150 promotion and 50 loyalty discount gives 1000. The delivery fee has its own box and is
    // not added.
    buildDispatchEntry(v, customerNameEdit ? customerNameEdit->text() : QString(),
                       customerPhoneEdit ? customerPhoneEdit->text() : QString(),
                       currentCartGrossTotal() - currentPromoDiscount(nullptr) - currentLoyaltyDiscount(nullptr));
    // The heading order sets the column numbers 0 to 6 written by the refresh below.
    v.table = Parts::table(desk, {QStringLiteral("Dispatch #"), QStringLiteral("Recipient & Destination"),
                                  QStringLiteral("Rider / Plate"), QStringLiteral("OTP"), QStringLiteral("COD Due"),
                                  QStringLiteral("Status"), QStringLiteral("Actions")},
                           44, 1);
    Parts::closeRow(desk);
    // Rebuilds all rows from the store each time it runs. It is set after the table is made
    // because it uses v.table unchecked.
    desk.setRefresh([this, &v] {
        const std::vector<DeliveryDispatchOrder> list = db->getDeliveryDispatches(v.desk.tenant());
        v.table->setRowCount(int(list.size()));
        for (int r = 0; r < int(list.size()); ++r) {
            const DeliveryDispatchOrder& d = list[std::size_t(r)];
            Parts::setText(v.table, r, 0, d.dispatch_number);
            Parts::setText(v.table, r, 1,
                           d.customer_name + (d.delivery_address.isEmpty() ? QString() : QStringLiteral(" · ") + d.delivery_address));
            Parts::setText(v.table, r, 2,
                           (d.rider_name.isEmpty() ? QStringLiteral("Unassigned") : d.rider_name)
                               + (d.vehicle_or_plate.isEmpty() ? QString() : QStringLiteral(" [") + d.vehicle_or_plate + u']'));
            Parts::setText(v.table, r, 3, d.recipient_otp);
            Parts::setText(v.table, r, 4, dispatchCodText(v.desk, d));
            Parts::setText(v.table, r, 5, d.status.toUpper());
            QWidget* cell = Parts::actionCell(v.table, r, 6);
            QPushButton* pass = Parts::rowButton(v.desk, cell, QStringLiteral("Gate Pass"), "TableActionBtn", false);
            // The dispatch is copied whole into the lambda, since the list ends with this refresh
            // while the button stays. The pass therefore shows the same data as the row it is
            // started from.
            QObject::connect(pass, &QPushButton::clicked, cell, [this, &v, d] { saveGatePass(*this, v.desk, d); });
            // Closed dispatches keep the gate pass button but get no way to be delivered again.
            if (d.status == QLatin1String("delivered") || d.status == QLatin1String("cancelled"))
                continue;
            // The doubled && shows as a single &, because one alone would mark a keyboard shortcut
            // in a button text.
            QPushButton* deliver = Parts::rowButton(
                v.desk, cell, d.prepaid() ? QStringLiteral("Mark Delivered") : QStringLiteral("Deliver && COD"),
                "PrimaryBtn", true);
            // Only the id is copied, in contrast to the gate pass: deliverDispatch has to judge
            // the dispatch as it is stored at the moment of the click.
            QObject::connect(deliver, &QPushButton::clicked, cell, [&v, id = d.id] { deliverDispatch(v.desk, id); });
        }
        Parts::fitActions(v.table, 6);
    });
    QObject::connect(v.create, &QPushButton::clicked, &desk.dialog(), [&v] { createDispatch(v); });
    PosRecordDeskParts::warnWhenUnreadable(desk, QStringLiteral("delivery_dispatches_"));
    desk.run();
}

} // namespace zuvenika
