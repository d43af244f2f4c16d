#include "ui/registers/RecordEntries.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/Vendor.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QHash>
#include <QSignalBlocker>

#include <algorithm>

namespace zuvenika {

namespace {

struct Entry
{
    QString shown;
    QString value;
};

QString itemText(const RegisterDialog& d, const InventoryItem& it, RecordEntries::Shown shown)
{
    switch (shown) {
    case RecordEntries::Shown::OnHand:
        return QStringLiteral("%1 (%2 %3 on hand \u00B7 Cost %4 %5)")
            .arg(it.name, QString::number(it.stock_qty, 'f', 1), it.unit, d.currency(), moneyText(it.cost_price));
    case RecordEntries::Shown::Available:
        return it.name + QStringLiteral(" (") + QString::number(it.stock_qty, 'f', 0) + QStringLiteral(" avail)");
    default:
        return it.name;
    }
}

QList<Entry> items(RegisterDialog& d, const RecordEntries& list)
{
    QList<InventoryItem> found = d.face<VaultCore>().getInventoryItems(d.tenant(), list.source == RecordEntries::Source::ActiveItems);
    if (list.byName)
        std::stable_sort(found.begin(), found.end(),
                         [](const InventoryItem& a, const InventoryItem& b) { return a.name < b.name; });
    QList<Entry> out;
    for (const InventoryItem& it : found)
        out.append({itemText(d, it, list.shown), it.id});
    return out;
}

QList<Entry> vendors(RegisterDialog& d)
{
    QList<Vendor> found = d.face<VaultCore>().getVendors(d.tenant());
    std::stable_sort(found.begin(), found.end(),
                     [](const Vendor& a, const Vendor& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    QList<Entry> out;
    for (const Vendor& v : found)
        out.append({v.name, v.id});
    return out;
}

QList<Entry> staff(RegisterDialog& d, const RecordEntries& list)
{
    QList<Entry> out;
    for (const StaffMember& s : d.face<VaultCore>().getStaffMembers(d.tenant())) {
        if (list.source == RecordEntries::Source::ActiveStaff && s.status != QLatin1String("active"))
            continue;
        const QString shown = list.shown == RecordEntries::Shown::Commission
            ? QStringLiteral("%1 (%2% base)").arg(s.name, QString::number(s.commission_rate, 'f', 1))
            : s.name;
        out.append({shown, list.value == RecordEntries::Value::Phone ? s.phone : s.id});
    }
    return out;
}

// With their wallet balances, read once for every customer rather than once a customer.
QList<Entry> customers(RegisterDialog& d, const RecordEntries& list)
{
    const bool wallet = list.shown == RecordEntries::Shown::Wallet;
    const QHash<QString, double> balances = wallet ? d.face<VaultCore>().getCustomerWalletBalances(d.tenant()) : QHash<QString, double>();
    QList<Entry> out;
    for (const Customer& c : d.face<VaultCore>().getCustomers(d.tenant())) {
        const QString phone = c.phone.isEmpty() ? QString() : QStringLiteral(" (") + c.phone + u')';
        out.append({wallet ? QStringLiteral("%1%2  \u00B7  Wallet: %3 %4")
                                 .arg(c.name, phone, d.currency(), moneyText(balances.value(c.id)))
                           : c.name + phone,
                    c.id});
    }
    return out;
}

QList<Entry> entriesOf(RegisterDialog& d, const RecordEntries& list)
{
    switch (list.source) {
    case RecordEntries::Source::Items:
    case RecordEntries::Source::ActiveItems:
        return items(d, list);
    case RecordEntries::Source::Vendors:
        return vendors(d);
    case RecordEntries::Source::Staff:
    case RecordEntries::Source::ActiveStaff:
        return staff(d, list);
    case RecordEntries::Source::Customers:
        return customers(d, list);
    }
    return {};
}

} // namespace

bool RecordEntries::fill(RegisterDialog& dialog, std::span<const RecordEntries> lists)
{
    for (const RecordEntries& list : lists) {
        const QList<Entry> entries = entriesOf(dialog, list);
        if (entries.isEmpty() && list.emptyTitle) {
            UiKit::showToast(dialog.page(), QString::fromUtf8(list.emptyTitle), QString::fromUtf8(list.emptyDetail), true);
            return false;
        }
        QComboBox* box = dialog.fields().list(list.field);
        for (const Entry& e : entries)
            box->addItem(e.shown, e.value);
        if (entries.isEmpty() && list.none) {
            if (list.noneTyped)
                box->setEditText(QString::fromUtf8(list.none));
            else
                box->addItem(QString::fromUtf8(list.none), QString());
        }
    }
    return true;
}

void RecordEntries::refill(RegisterDialog& dialog, std::span<const RecordEntries> lists)
{
    for (const RecordEntries& list : lists) {
        if (!list.refills)
            continue;
        QComboBox* box = dialog.fields().list(list.field);
        const QString kept = box->currentData().toString();
        const QSignalBlocker quiet(box);
        box->clear();
        for (const Entry& e : entriesOf(dialog, list))
            box->addItem(e.shown, e.value);
        if (const int at = box->findData(kept); at >= 0)
            box->setCurrentIndex(at);
    }
}

} // namespace zuvenika
