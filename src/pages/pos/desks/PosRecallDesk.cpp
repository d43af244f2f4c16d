/*
 * Shows the tenant's parked carts in a register whose rows either bring a cart back into the
 * running sale or throw it away. Both row actions delete the stored cart first, and change the
 * sale, its tab or the audit log only once that has succeeded. A discard closes the register with
 * a result of its own, on which the outer loop runs it again; another result ends the loop.
 */
#include "pages/pos/desks/PosRecallDesk.h"

#include "pages/pos/PosPage.h"
#include "pages/pos/PosParkedCart.h"
#include "pages/pos/PosTabLink.h"
#include "pages/pos/desks/PosDesk.h"
#include "store/VaultDatabase.h"
#include "store/counter/ParkedCartSummary.h"

#include <QDateTime>

// clang-format off
namespace zuvenika {

namespace {

using Parked = ParkedCartSummary;
constexpr int kRecallAgain = 2; // the desk's result after a discard: shown again

constexpr RegisterAction kRecallResume{.text = " Resume", .height = 30};
constexpr RegisterAction kRecallDiscard{.glyph = 0xF2ED, .glyphSize = 11, .glyphColour = "#E11D48",
                                        .look = RegisterAction::Look::TableAction, .height = 30, .width = 30,
                                        .tip = "Discard parked cart"};

// "HH:mm" of the local time, or the stored text's time characters when it does not read.
QString parkedTime(const QString& createdAt)
{
    const QDateTime at = QDateTime::fromString(createdAt, Qt::ISODate);
    // Text ending in Z or an offset is shifted to local time, while text without one already
    // counts as local. When parsing fails, characters 11 to 15 are shown, which in "2024-05-01
    // 09:30" are "09:30"; text too short for that gives an empty cell.
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("HH:mm")) : createdAt.mid(11, 5);
}

// Both row actions name the last column by its index, 4, so adding or moving a column means
// changing them too.
constexpr RecordColumn<Parked> kRecallColumns[] = {
    {{"Reference / Customer", ColumnFit::Stretch}, {.member = &Parked::label, .look = CellLook::Number}},
    {{"Time"}, {.text = [](const auto& c) { return parkedTime(c.created_at); }}},
    {{"Items"}, {.text = [](const auto& c) { return QStringLiteral("%1 pcs").arg(c.item_count); }}},
    {{"Total"}, {.make = [](const RegisterDialog& d, const Parked& c) { return d.money(c.grand_total); }}},
    {{"Actions"}, {}, RecordSteps::Buttons::Packed}};

// On false the failure has already been reported, and the callers stop with the sale and tab
// untouched.
bool removeParked(RegisterDialog& d, const Parked& parked)
{
    if (d.store().removeParkedPosCart(d.tenant(), parked.id))
        return true;
    d.notSaved(QString());
    return false;
}

void resume(RegisterDialog& d, const Parked& parked)
{
    PosSaleAccess sale = deskSale(d);
    PosParkedCart cart;
    // The cart is rebuilt before anything is changed, so unreadable content leaves both the
    // running sale and the parked cart as they were.
    if (!PosParkedCart::read(parked.cart_json, d.store().getInventoryItems(d.tenant(), false), &cart)) {
        d.warn(QStringLiteral("Parked Cart Unreadable"), parked.label);
        return;
    }
    if (!sale.lines().empty()
        && !d.confirm(QStringLiteral("Replace Active Cart?"),
                      QStringLiteral("Your active cart currently has items. Replace it with \"%1\"?").arg(parked.label)))
        return;
    // Removal comes before loading: if it fails, the active cart is kept and the same goods are
    // not both parked and on sale.
    if (!removeParked(d, parked))
        return;
    PosTabLink& link = sale.tabLink();
    // The link of the sale being replaced is reset before the load and the parked cart's own is
    // taken after it, so the resumed lines do not keep the former tab's label.
    link.forgetLoaded();
    link.label.clear();
    sale.load(std::move(cart.lines), cart.customerName, cart.customerPhone, cart.paymentMethod);
    link.take(cart.tabLink);
    PosPage& page = sale.page();
    page.rebuildCartTable();
    page.updateParkedCartBadge();
    deskHandsOver(d, QStringLiteral("Parked Sale Resumed"), parked.label);
}

void discard(RegisterDialog& d, const Parked& parked)
{
    // Declining skips the removal through the short circuit, so nothing is deleted without a yes.
    if (!d.confirm(QStringLiteral("Discard Parked Cart?"),
                   QStringLiteral("Discard the parked cart \"%1\"? Its lines cannot be recalled afterwards.").arg(parked.label))
        || !removeParked(d, parked))
        return;
    // Lines a Split took off a tab are not thrown away with the cart: they go back onto the tab.
    PosSaleAccess sale = deskSale(d);
    // The link comes from the record in memory, which still holds the cart's JSON after the stored
    // copy is gone. Putting lines back before the removal could leave them on the tab and in a
    // parked cart at once.
    const QJsonObject link = PosTabLink::ofCart(parked.cart_json);
    if (link.value(u"split").toBool())
        sale.putLinesBackOnTab(link.value(u"id").toString(), PosTabLink::linesOf(link));
    d.store().appendSecurityAuditEvent(d.tenant(), QStringLiteral("parked_cart_discard"), QStringLiteral("warning"),
                                       QStringLiteral("Discarded parked cart '%1' (%2 item(s), %3 %4)")
                                           .arg(parked.label).arg(parked.item_count)
                                           .arg(d.currency(), QString::number(parked.grand_total, 'f', 2)),
                                       QString());
    sale.page().updateParkedCartBadge();
    d.done(kRecallAgain);
}

// A row acts on the parked cart as stored now, not on the copy the row was filled from.
constexpr RecordAction<Parked> kRecallActions[] = {{.button = &kRecallResume, .column = 4, .own = resume},
                                                   {.button = &kRecallDiscard, .column = 4, .own = discard}};

constexpr RecordRegister<Parked> kPosRecallDesk{
    .frame = {.title = "Recall Parked / Held Sales", .minimum = {680, 400}, .margins = {22, 18, 22, 18},
              .header = RegisterFrame::Header::None, .rowHeight = 46, .horizontalScroll = true, .writeKey = "pos.checkout"},
    .columns = kRecallColumns, .actions = kRecallActions,
    .list = [](RegisterDialog& d) -> RecordList<Parked> { return d.store().getParkedPosCarts(d.tenant()); },
    .opens = RecordSteps::storeOpen, .noneTitle = "No Parked Carts",
    .noneDetail = "Press Hold (F4) while items are in the cart to park a customer order."};
// clang-format on

} // namespace

void PosRecallDesk::open(PosPage& page)
{
    // The body is empty because the work happens in the condition: each pass runs the register
    // anew.
    while (runRecordRegister(kPosRecallDesk, &PosSaleAccess(page).store(), deskPage(page)) == kRecallAgain) {
    }
}

} // namespace zuvenika
