#include "pages/customers/registers/MembershipsDialog.h"

#include "core/Clock.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerMembershipPass.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

enum class PassField : int { Customer, Plan, Cycle, Fee, Method, Gap, Enrol };

constexpr RegisterAction kPassHeader[] = {{.text = "  Academy / Course Term Fees (EDU)",
                                           .glyph = 0xF0A3,
                                           .glyphSize = 13,
                                           .glyphColour = "#0284C7",
                                           .look = RegisterAction::Look::Plain,
                                           .writes = false}};
constexpr RegisterChoice kPassCycles[] = {{"Monthly Unlimited", "monthly"},
                                          {"Quarterly (3 Months)", "quarterly"},
                                          {"Annual (12 Months)", "annual"},
                                          {"10-Visit Punch Pack", "10_visit_pack"}};
constexpr RegisterChoice kPassMethods[] = {{"M-Pesa"}, {"Cash"}, {"Card"}, {"Bank Transfer"}};
constexpr RegisterAction kPassEnrol{.text = "  Enroll && Issue Receipt", .glyph = 0xF067, .glyphSize = 13};
using PassKind = RegisterField::Kind;
constexpr RegisterField kPassFields[] = {
    {.kind = PassKind::Records, .name = "PassCustomer", .stretch = 1, .minimumContents = 24},
    {.kind = PassKind::Text,
     .text = "Plan / Membership Name *",
     .value = "Gold Monthly Membership Pass",
     .name = "PassPlan",
     .stretch = 1},
    {.kind = PassKind::Choice,
     .name = "PassCycle",
     .choices = kPassCycles,
     .width = RegisterField::Width::Fixed,
     .minimumWidth = 220},
    {.kind = PassKind::Money,
     .text = "Fee ",
     .name = "PassFee",
     .row = 1,
     .minimum = 0,
     .maximum = 50000000,
     .start = 4500,
     .groupDigits = true},
    {.kind = PassKind::Choice, .name = "PassMethod", .row = 1, .choices = kPassMethods},
    {.kind = PassKind::Stretch, .row = 1, .stretch = 1},
    {.kind = PassKind::Action, .row = 1, .action = &kPassEnrol},
};

using PassFit = RegisterColumn::Fit;
constexpr RegisterColumn kPassColumns[] = {
    {"Pass #"},          {"Member"},       {"Plan & Cycle", PassFit::Stretch},
    {"Expiry / Visits"}, {"Last Receipt"}, {"Actions", PassFit::Actions},
};

constexpr RegisterFrame kPassFrame{
    .title = "Recurring Customer Memberships, Subscriptions & Access Passes (SUB-XXXX)",
    .minimum = {940, 600},
    .open = {1340, 700}, // as wide as the screen allows, so plan names keep to a line
    .opening = RegisterFrame::Opening::Screen,
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Customer Memberships, Subscriptions & Access Passes",
    .captionText = "Manage gym, club, co-working, car-wash & clinic wellness plans (Monthly, Quarterly, Annual or "
                   "10-Visit Packs) with instant visit check-in & 1-click renewal receipts.",
    .badgeGlyph = 0xF2C2,
    .accent = "#8B5CF6",
    .headerActions = kPassHeader,
    .form = {.panel = RegisterForm::Panel::SubtlePanel,
             .fields = kPassFields,
             .rowSpacing = 8,
             .spacing = 8,
             .keepWhole = true},
    .columns = kPassColumns,
    .rowHeight = 46,
    .writeKey = "customers.directory",
    .family = &FamilyRegistry::customerMemberships,
};

constexpr RegisterAction kPassCheckIn{.text = " Check-In", .look = RegisterAction::Look::TableAction, .height = 28};
constexpr RegisterAction kPassRenew{.text = " Renew", .height = 28};

} // namespace

MembershipsDialog::MembershipsDialog(RegisterDialog& dialog, std::function<void()> changed, QList<Customer> customers)
    : dialog(dialog)
    , changed(std::move(changed))
    , customers(std::move(customers))
{
}

bool MembershipsDialog::activeOn(const CustomerMembershipPass& pass, const QDate& day)
{
    return pass.status != QLatin1String("cancelled") && pass.visits_remaining != 0 && pass.daysLeft(day) >= 0;
}

void MembershipsDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed,
                            const std::function<void()>& openAcademy)
{
    if (!RegisterDialog::mayOpen(&db, kPassFrame, page))
        return;
    QList<Customer> customers = db.getCustomers(db.currentTenantId());
    if (customers.isEmpty()) {
        UiKit::showToast(page, QStringLiteral("No Saved Customers Yet"),
                         QStringLiteral("Add a customer first before issuing a membership or subscription pass."),
                         true);
        return;
    }
    RegisterDialog dialog(kPassFrame, db, page);
    MembershipsDialog reg(dialog, changed, std::move(customers));
    QComboBox* box = dialog.fields().list(PassField::Customer);
    for (const Customer& c : reg.customers)
        box->addItem(c.phone.isEmpty() ? c.name : c.name + QStringLiteral(" (") + c.phone + u')', c.id);
    QObject::connect(dialog.headerButton(0), &QPushButton::clicked, &dialog, [openAcademy] {
        if (openAcademy)
            openAcademy();
    });
    QObject::connect(dialog.fields().button(PassField::Enrol), &QPushButton::clicked, &dialog, [&reg] { reg.enrol(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void MembershipsDialog::fill()
{
    const QDate today = Clock::today();
    dialog.setRecords(
        dialog.store().getCustomerMemberships(dialog.tenant()),
        [this, today](const CustomerMembershipPass& p, RegisterRow& row) {
            const bool active = activeOn(p, today);
            row.setRecordNumber(p.pass_number);
            row.setCell(1, p.customer_name);
            row.setCell(2, p.plan_name + QStringLiteral(" (") + p.billing_cycle + u')');
            QString state = active
                ? QStringLiteral("ACTIVE \u00B7 %1d left (exp %2)").arg(p.daysLeft(today)).arg(p.expiry_date)
                : QStringLiteral("EXPIRED (%1)").arg(p.expiry_date);
            if (p.visits_remaining >= 0)
                state += QStringLiteral(" \u00B7 %1 visits").arg(p.visits_remaining);
            row.setStatusCell(3, state, active ? QStringLiteral("#059669") : QStringLiteral("#DC2626"));
            row.setCell(4, p.last_receipt_number.isEmpty() ? QStringLiteral("\u2014") : p.last_receipt_number);
            const bool visits = active && p.visits_remaining >= 1;
            row.setWidget(5, [this, p, visits] {
                QHBoxLayout* cell = RegisterDialog::actionCell();
                if (visits)
                    dialog.addRowButton(cell, kPassCheckIn, [this, p] { checkIn(p); });
                dialog.addRowButton(cell, kPassRenew, [this, p] { renew(p); });
                return cell->parentWidget();
            });
        });
}

void MembershipsDialog::enrol()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    const QString customerId = form.list(PassField::Customer)->currentData().toString();
    const QString plan = form.edit(PassField::Plan)->text().trimmed();
    if (customerId.isEmpty() || plan.isEmpty())
        return;
    CustomerMembershipPass pass;
    pass.customer_id = customerId;
    for (const Customer& c : customers)
        if (c.id == customerId) {
            pass.customer_name = c.name;
            pass.customer_phone = c.phone;
            break;
        }
    pass.plan_name = plan;
    pass.billing_cycle = form.list(PassField::Cycle)->currentData().toString();
    pass.fee_amount = form.number(PassField::Fee)->value();
    pass.currency = dialog.currency();
    FinancialDocument receipt;
    if (!dialog.store().enrollOrRenewMembership(dialog.tenant(), pass, form.list(PassField::Method)->currentText(),
                                                &receipt)) {
        dialog.notSaved(QString());
        return;
    }
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Membership Active \u2014 ") + pass.pass_number,
                  pass.customer_name + QStringLiteral(" \u00B7 Valid through ") + pass.expiry_date);
}

void MembershipsDialog::renew(const CustomerMembershipPass& row)
{
    if (!dialog.mayWrite())
        return;
    // The pass as stored now, not the row's copy: a check-in or renewal since the fill counts.
    CustomerMembershipPass pass;
    bool found = false;
    for (const CustomerMembershipPass& p : dialog.store().getCustomerMemberships(dialog.tenant()))
        if (p.id == row.id) {
            pass = p;
            found = true;
            break;
        }
    if (!found) {
        dialog.staleRecord();
        return;
    }
    FinancialDocument receipt;
    if (!dialog.store().enrollOrRenewMembership(dialog.tenant(), pass,
                                                dialog.fields().list(PassField::Method)->currentText(), &receipt)) {
        dialog.notSaved(QString());
        return;
    }
    dialog.refill();
    if (changed)
        changed();
    QString detail = QStringLiteral("Valid until ") + pass.expiry_date;
    if (!receipt.doc_number.isEmpty())
        detail += QStringLiteral(" \u00B7 ") + receipt.doc_number;
    dialog.notify(QStringLiteral("Pass Renewed \u2014 ") + pass.pass_number, detail);
}

void MembershipsDialog::checkIn(const CustomerMembershipPass& row)
{
    if (!dialog.mayWrite())
        return;
    QString error;
    if (!dialog.store().checkInMembershipVisit(dialog.tenant(), row.id, &error)) {
        dialog.notSaved(error);
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Visit Checked In \u2014 ") + row.pass_number, row.customer_name);
}

} // namespace zuvenika
