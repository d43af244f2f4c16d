#include "pages/pos/desks/PosRecallDesk.h"

#include "pages/pos/PosPage.h"
#include "pages/pos/PosTabLink.h"
#include "store/VaultDatabase.h"
#include "store/counter/ParkedCartSummary.h"
#include "ui/UiKit.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QPushButton>

namespace zuvenika {

namespace {

constexpr RegisterAction kRecallResume{.text = " Resume", .height = 30};
constexpr RegisterAction kRecallDiscard{.glyph = 0xF2ED,
                                        .glyphSize = 11,
                                        .glyphColour = "#E11D48",
                                        .look = RegisterAction::Look::TableAction,
                                        .height = 30,
                                        .width = 30,
                                        .tip = "Discard parked cart"};

constexpr RegisterColumn kRecallColumns[] = {
    {"Reference / Customer", RegisterColumn::Fit::Stretch}, {"Time"}, {"Items"}, {"Total"}, {"Actions"},
};

constexpr RegisterFrame kRecallFrame{
    .title = "Recall Parked / Held Sales",
    .minimum = {680, 400},
    .margins = {22, 18, 22, 18},
    .header = RegisterFrame::Header::None,
    .columns = kRecallColumns,
    .rowHeight = 46,
    .horizontalScroll = true,
    .writeKey = "pos.checkout",
};

// "HH:mm" of the local time, or the stored text's time characters when it does not read.
QString parkedTime(const QString& createdAt)
{
    const QDateTime at = QDateTime::fromString(createdAt, Qt::ISODate);
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("HH:mm")) : createdAt.mid(11, 5);
}

} // namespace

void PosRecallDesk::open(PosPage& page)
{
    VaultDatabase& store = PosSaleAccess(page).store();
    for (bool again = true; again;) {
        if (store.getParkedPosCarts(store.currentTenantId()).isEmpty()) {
            UiKit::showToast(&page, QStringLiteral("No Parked Carts"),
                             QStringLiteral("Press Hold (F4) while items are in the cart to park a customer order."),
                             false);
            return;
        }
        PosRecallDesk desk(page);
        desk.shell.run();
        again = desk.reopen;
    }
}

PosRecallDesk::PosRecallDesk(PosPage& page)
    : PosDesk(page, kRecallFrame)
{
    shell.setRefill([this] { fill(); });
}

void PosRecallDesk::fill()
{
    const QList<ParkedCartSummary> carts = shell.store().getParkedPosCarts(shell.tenant());
    shell.setRecords(std::vector<ParkedCartSummary>(carts.begin(), carts.end()),
                     [this](const ParkedCartSummary& c, RegisterRow& row) {
                         row.setRecordNumber(c.label);
                         row.setCell(1, parkedTime(c.created_at));
                         row.setCell(2, QStringLiteral("%1 pcs").arg(c.item_count));
                         row.setCell(3, shell.money(c.grand_total));
                         row.setWidget(4, [this, id = c.id] { return actions(id); });
                     });
}

QWidget* PosRecallDesk::actions(const QString& id)
{
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(6, 4, 8, 4);
    row->setSpacing(6);
    row->addWidget(shell.makeButton(kRecallResume, cell, [this, id] { resume(id); }));
    row->addWidget(shell.makeButton(kRecallDiscard, cell, [this, id] { discard(id); }));
    return UiKit::polishTableActionCell(cell);
}

bool PosRecallDesk::stored(const QString& id, ParkedCartSummary* out)
{
    for (const ParkedCartSummary& c : shell.store().getParkedPosCarts(shell.tenant()))
        if (c.id == id) {
            *out = c;
            return true;
        }
    shell.staleRecord();
    return false;
}

bool PosRecallDesk::remove(const ParkedCartSummary& parked)
{
    if (shell.store().removeParkedPosCart(shell.tenant(), parked.id))
        return true;
    shell.notSaved(QString());
    return false;
}

bool PosRecallDesk::rebuild(const ParkedCartSummary& parked, std::vector<PosCartItem>* lines, QJsonObject* cart) const
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(parked.cart_json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !doc.object().value(u"items").isArray())
        return false;
    *cart = doc.object();
    QMap<QString, InventoryItem> byId;
    for (const InventoryItem& item : shell.store().getInventoryItems(shell.tenant(), false))
        byId.insert(item.id, item);
    for (const QJsonValue& v : cart->value(u"items").toArray()) {
        const QJsonObject o = v.toObject();
        const auto found = byId.constFind(o.value(u"item_id").toString());
        if (found == byId.constEnd())
            continue;
        PosCartItem line;
        line.item = *found;
        line.qty = std::max(0.01, o.value(u"qty").toDouble(1));
        line.discount_percent = o.value(u"discount_percent").toDouble(0);
        line.variant_id = o.value(u"variant_id").toString();
        line.variant_name = o.value(u"variant_name").toString();
        lines->push_back(line);
    }
    return true;
}

void PosRecallDesk::resume(const QString& id)
{
    ParkedCartSummary parked;
    if (!shell.mayWrite() || !stored(id, &parked))
        return;
    std::vector<PosCartItem> lines;
    QJsonObject cart;
    if (!rebuild(parked, &lines, &cart)) {
        shell.warn(QStringLiteral("Parked Cart Unreadable"), parked.label);
        return;
    }
    if (!sale.lines().empty()
        && !shell.confirm(
            QStringLiteral("Replace Active Cart?"),
            QStringLiteral("Your active cart currently has items. Replace it with \"%1\"?").arg(parked.label)))
        return;
    if (!remove(parked))
        return;
    PosTabLink& link = sale.tabLink();
    link.forgetLoaded();
    link.label.clear();
    sale.load(std::move(lines), cart.value(u"customer_name").toString(), cart.value(u"customer_phone").toString(),
              cart.value(u"payment_method").toString());
    link.take(cart.value(u"hospitality_tab").toObject());
    PosPage& page = sale.page();
    page.rebuildCartTable();
    page.updateParkedCartBadge();
    shell.accept();
    UiKit::showToast(&page, QStringLiteral("Parked Sale Resumed"), parked.label, false);
}

void PosRecallDesk::discard(const QString& id)
{
    ParkedCartSummary parked;
    if (!shell.mayWrite() || !stored(id, &parked))
        return;
    if (!shell.confirm(QStringLiteral("Discard Parked Cart?"),
                       QStringLiteral("Discard the parked cart \"%1\"? Its lines cannot be recalled afterwards.")
                           .arg(parked.label))
        || !remove(parked))
        return;
    // Lines a Split took off a tab are not thrown away with the cart: they go back onto the tab.
    const QJsonObject link = PosTabLink::ofCart(parked.cart_json);
    if (link.value(u"split").toBool())
        sale.putLinesBackOnTab(link.value(u"id").toString(), PosTabLink::linesOf(link));
    shell.store().appendSecurityAuditEvent(shell.tenant(), QStringLiteral("parked_cart_discard"),
                                           QStringLiteral("warning"),
                                           QStringLiteral("Discarded parked cart '%1' (%2 item(s), %3 %4)")
                                               .arg(parked.label)
                                               .arg(parked.item_count)
                                               .arg(shell.currency(), QString::number(parked.grand_total, 'f', 2)),
                                           QString());
    sale.page().updateParkedCartBadge();
    reopen = true;
    shell.accept();
}

} // namespace zuvenika
