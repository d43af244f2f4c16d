// The hold and recall desks: the current cart parked under a label, and parked carts resumed
// (rebuilt from the stock items as they are now) or discarded.
#include "pages/pos/PosPage.h"
#include "store/items/InventoryItem.h"
#include "pages/pos/desks/PosDeskFrame.h"

#include "core/Clock.h"
#include "dialogs/pos/PosMoneyText.h"
#include "store/counter/HospitalityTabItem.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace zuvenika {

namespace {

// The cart as a parked record carries it: no prices, taxes or serials, so a recall is priced anew;
// a cart loaded from a tab carries the tab's link as well.
QJsonObject parkedCartObject(const std::vector<PosCartItem>& lines, const QString& name, const QString& phone,
                             const QString& payment, const QJsonObject& tabLink)
{
    // The key names written here are the ones rebuildParkedCart and resumeParkedCart read back, so
    // a key renamed on one side alone reads as missing on the other. No name or price of the item
    // is stored, just its id.
    QJsonArray items;
    for (const PosCartItem& line : lines) {
        QJsonObject o{{QStringLiteral("item_id"), line.item.id},
                      {QStringLiteral("qty"), line.qty},
                      {QStringLiteral("discount_percent"), line.discount_percent}};
        // Variant keys are left out when empty. The recall reads a missing key as an empty string,
        // so both forms come back as a line without a variant.
        if (!line.variant_id.isEmpty())
            o.insert(QStringLiteral("variant_id"), line.variant_id);
        if (!line.variant_name.isEmpty())
            o.insert(QStringLiteral("variant_name"), line.variant_name);
        items.append(o);
    }
    QJsonObject cart{{QStringLiteral("customer_name"), name},
                     {QStringLiteral("customer_phone"), phone},
                     {QStringLiteral("payment_method"), payment},
                     {QStringLiteral("items"), items}};
    // The key is present only for a cart that came from a tab. Readers get an empty object for a
    // missing key and take that as no link.
    if (!tabLink.isEmpty())
        cart.insert(QStringLiteral("hospitality_tab"), tabLink);
    return cart;
}

// The tab link a parked cart carries (empty when none or unreadable).
QJsonObject tabLinkOf(const ParkedCartSummary& parked)
{
    // Nothing is checked here because a failed parse gives a null document, whose object is empty,
    // and looking up a missing key in it gives an empty object again. Callers test the id or the
    // split flag, both of which then read as empty or false.
    const QJsonDocument doc = QJsonDocument::fromJson(parked.cart_json.toUtf8());
    return doc.object().value(u"hospitality_tab").toObject();
}

// The reverse of tabLinesJson: it reads the "lines" array that cartTabLink wrote. A link without
// that array gives an empty list.
QList<HospitalityTabItem> tabLinesOf(const QJsonObject& link)
{
    QList<HospitalityTabItem> lines;
    for (const QJsonValue& v : link.value(u"lines").toArray())
        lines << hospitalityTabItemFromJson(v.toObject());
    return lines;
}

// Keeps the order of the lines. The conversion of one line lies in hospitalityTabItemToJson, and
// tabLinesOf uses its counterpart, so the two must stay in step.
QJsonArray tabLinesJson(const QList<HospitalityTabItem>& lines)
{
    QJsonArray out;
    for (const HospitalityTabItem& line : lines)
        out.append(hospitalityTabItemToJson(line));
    return out;
}

// The piece count shown for a parked cart. Each line is rounded on its own before the sum:
// quantities 2.5 and 0.3 give 3 + 0 = 3. A cart holding just 0.4 of something rounds to 0 and is
// lifted to 1, so a held cart does not show as empty.
int parkedItemCount(const std::vector<PosCartItem>& lines)
{
    double count = 0;
    for (const PosCartItem& line : lines)
        count += std::round(line.qty); // halves away from zero
    return std::max(1, int(count));
}

// "HH:mm" of the local time, or the stored text's time characters when it does not read.
QString parkedTime(const QString& createdAt)
{
    // The time is stored in UTC and shown in local time, so 09:15 UTC reads 12:15 on a machine
    // three hours ahead. In the fallback, position 11 is where the hour starts in a
    // "yyyy-MM-ddTHH:mm" text (ten date characters and a separator), and text too short for that
    // gives an empty cell.
    const QDateTime at = QDateTime::fromString(createdAt, Qt::ISODate);
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("HH:mm")) : createdAt.mid(11, 5);
}

// Reads the tenant's parked carts afresh and copies the one with this id into out. When there is
// none, out is left as it was and the caller must not use it.
bool findParked(const VaultDatabase* db, const QString& tenant, const QString& id, ParkedCartSummary* out)
{
    for (const ParkedCartSummary& c : db->getParkedPosCarts(tenant))
        if (c.id == id) {
            *out = c;
            return true;
        }
    return false;
}

} // namespace

// Parks the current cart as a record and then empties the counter. The order is the safeguard: the
// cart is cleared only after the store has accepted the record, so a cancelled prompt or a failed
// save leaves the sale on screen.
void PosPage::holdCurrentCart()
{
    ensureBuilt();
    if (refuseWhileCheckingOut())
        return;
    if (!PosDeskFrame::storeReady(db) || !PosDeskFrame::fullAccess(db, PosDeskFrame::checkoutKey()))
        return;
    // With nothing to park, the same action serves as recall, so one key both holds a sale and
    // brings one back.
    if (cartLines.empty()) {
        openRecallParkedCartsDialog();
        return;
    }
    const QString name = customerNameEdit->text().trimmed();
    const QString phone = customerPhoneEdit->text().trimmed();
    // The customer's name is the proposed label, or else the local time. It is never empty, which
    // lets it stand in below when the typed label is blank.
    const QString proposed = name.isEmpty()
        ? QStringLiteral("Counter Hold · %1").arg(Clock::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm")))
        : name;
    bool ok = false;
    const QString typed = QInputDialog::getText(this, QStringLiteral("Hold / Park Current Sale (F4)"),
                                                QStringLiteral("Reference label for this parked customer cart:"),
                                                QLineEdit::Normal, proposed, &ok);
    // An empty text with OK still parks, under the proposed label; only Cancel stops here. That is
    // why ok is tested and not the text.
    if (!ok)
        return;
    ParkedCartSummary record;
    record.id = VaultDatabase::newUuid();
    record.label = typed.trimmed().isEmpty() ? proposed : typed.trimmed();
    record.customer_name = name;
    record.customer_phone = phone;
    record.created_at = Clock::nowUtc().toString(Qt::ISODate);
    // Count and total are kept beside the JSON so that the recall table can list the cart without
    // rebuilding it. They describe the cart at the time of holding; a resumed cart takes its
    // prices from stock and may come to another total.
    record.item_count = parkedItemCount(cartLines);
    record.grand_total = currentCartGrandTotal();
    // cartTabLink reads the split and loaded tab members, so the JSON must be built before those
    // are cleared further down.
    record.cart_json = QString::fromUtf8(
        QJsonDocument(parkedCartObject(cartLines, name, phone, currentPaymentMethod, cartTabLink()))
            .toJson(QJsonDocument::Compact));
    if (!db->parkPosCart(db->currentTenantId(), record))
        return;
    // Split lines go with the parked cart (in its tab link), not back onto their tab as well.
    splitTabId.clear();
    // Both split members are emptied before clearCart runs. Left set, the same lines would be in
    // the parked link and also up for return to their tab.
    splitTakenLines.clear();
    clearCart();
    updateParkedCartBadge();
    focusScannerInput();
    UiKit::showToast(this, QStringLiteral("Sale Parked on Hold"),
                     record.label + QStringLiteral(" — click Recall anytime to resume."), false);
}

// Describes the tab behind the current cart as JSON, or gives an empty object when there is none.
// A billed-out tab wins: split lines count only while loadedTabId is empty. With loadedTabId "A"
// and splitTabId "B", the link names "A", uses loadedTabLines and has no split flag.
QJsonObject PosPage::cartTabLink() const
{
    const bool split = loadedTabId.isEmpty() && !splitTabId.isEmpty();
    if (!split && loadedTabId.isEmpty())
        return {};
    QJsonObject link{{QStringLiteral("id"), split ? splitTabId : loadedTabId},
                     {QStringLiteral("label"), loadedTabLabel},
                     {QStringLiteral("lines"), tabLinesJson(split ? splitTakenLines : loadedTabLines)}};
    // The flag is written only when true. A missing flag reads as false, which takeCartTabLink
    // treats as a billed-out tab.
    if (split)
        link.insert(QStringLiteral("split"), true);
    return link;
}

// Puts a link made by cartTabLink back into the members it came from. It sets only one of the two
// pairs and does not clear the other, so the caller must have emptied the old tab state first, as
// resumeParkedCart does.
void PosPage::takeCartTabLink(const QJsonObject& link)
{
    const QString tabId = link.value(u"id").toString();
    // Without an id there is no tab, and the members stay untouched. This is the usual case for a
    // parked counter sale.
    if (tabId.isEmpty())
        return;
    const QList<HospitalityTabItem> lines = tabLinesOf(link);
    loadedTabLabel = link.value(u"label").toString();
    if (link.value(u"split").toBool()) {
        // Lines a Split took off the tab: back onto it if this cart is cleared before its sale.
        splitTabId = tabId;
        splitTakenLines = lines;
    } else {
        // A billed-out tab: the sale takes these lines off it.
        loadedTabId = tabId;
        loadedTabLines = lines;
    }
}

// Gives the label of the first parked cart whose link names this tab, billed out or split alike,
// and an empty string when none does. holdCurrentCart never stores an empty label, so for carts
// held there an empty answer clearly means none. Each call parses the JSON of the parked carts
// until one matches.
QString PosPage::heldCartWaitingOn(const QString& tabId) const
{
    if (!db || tabId.isEmpty())
        return QString();
    for (const ParkedCartSummary& parked : db->getParkedPosCarts(db->currentTenantId()))
        if (tabLinkOf(parked).value(u"id").toString() == tabId)
            return parked.label;
    return QString();
}

// Replaces the counter's cart, customer and payment method in one go. It does not touch the
// loadedTab members; a caller that changes the tab behind the cart sets those itself.
void PosPage::loadDeskCart(std::vector<PosCartItem> lines, const QString& customerName, const QString& customerPhone,
                           const QString& paymentMethod)
{
    // Must come before the old lines are replaced and before a new tab link is taken, since it
    // works on the split members of the outgoing cart.
    returnSplitLines();
    // The flag stays up while lines, name, phone and payment change one after another, so that a
    // draft is not saved from a half-loaded cart. The finished state is saved once, by
    // persistCartDraftNow at the end.
    suspendDraftSaving = true;
    cartLines = std::move(lines);
    customerNameEdit->setText(customerName);
    customerPhoneEdit->setText(customerPhone);
    // An empty method keeps the one already chosen at the counter.
    if (!paymentMethod.isEmpty())
        setPaymentMethod(paymentMethod);
    suspendDraftSaving = false;
    refreshCustomerMatchAndLoyalty();
    rebuildCartTable();
    persistCartDraftNow();
}

// The parked lines rebuilt from the stock items as they are now (inactive ones too); lines whose
// item is gone are dropped. False when the cart JSON does not read as a cart.
bool PosPage::rebuildParkedCart(const ParkedCartSummary& parked, std::vector<PosCartItem>* lines,
                                QJsonObject* cart) const
{
    // On false, lines and cart are left unwritten, so the caller can stop with the counter as it
    // was. True says only that the JSON read as a cart: lines may hold fewer entries than were
    // parked, or none, if their items are gone.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(parked.cart_json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || !doc.object().value(u"items").isArray())
        return false;
    *cart = doc.object();
    // One pass over the stock builds an index by id, so each parked line is a lookup and not
    // another search through all items.
    QMap<QString, InventoryItem> byId;
    for (const InventoryItem& item : db->getInventoryItems(db->currentTenantId(), false))
        byId.insert(item.id, item);
    for (const QJsonValue& v : cart->value(u"items").toArray()) {
        const QJsonObject o = v.toObject();
        const auto found = byId.constFind(o.value(u"item_id").toString());
        if (found == byId.constEnd())
            continue;
        PosCartItem line;
        line.item = *found;
        // A missing or non-numeric quantity counts as 1, and anything below 0.01 is raised to
        // 0.01. So no key gives 1, a stored 0 gives 0.01 and a stored 2.5 stays 2.5.
        line.qty = std::max(0.01, o.value(u"qty").toDouble(1));
        line.discount_percent = o.value(u"discount_percent").toDouble(0);
        line.variant_id = o.value(u"variant_id").toString();
        line.variant_name = o.value(u"variant_name").toString();
        lines->push_back(line);
    }
    return true;
}

// The recall desk's controls and whether it opens again once it closes.
struct PosRecallDesk
{
    // A reference, so the frame must outlive this struct. Both are locals of
    // openRecallParkedCartsDialog, which is also what lets the row handlers keep a reference to
    // the struct while the dialog runs.
    PosDeskFrame& desk;
    QTableWidget* table = nullptr;
    // Set by discardParkedCart and read after the dialog has closed. Resume and Close leave it
    // false.
    bool reopen = false;
};

namespace {

// The parked carts' table and the Close row.
void recallDeskTable(PosRecallDesk& v)
{
    QDialog& dialog = v.desk.dialog();
    auto* table = new QTableWidget(0, 5, &dialog);
    v.table = table;
    table->setHorizontalHeaderLabels({QStringLiteral("Reference / Customer"), QStringLiteral("Time"),
                                      QStringLiteral("Items"), QStringLiteral("Total"), QStringLiteral("Actions")});
    UiKit::styleTable(table, 46);
    // Cells only display. The parked records are changed through the buttons in the Actions
    // column.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    v.desk.layout()->addWidget(table, 1);
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    UiKit::markReadOnlyButton(close);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    v.desk.layout()->addLayout(closeRow);
}

} // namespace

// Runs the recall dialog. Rows are filled through the refresh function, which is set before run,
// and the row handlers report back through the struct.
void PosPage::openRecallParkedCartsDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db))
        return;
    // This test also ends the reopening after a discard: once the last cart is gone, the message
    // appears in place of an empty table.
    if (db->getParkedPosCarts(db->currentTenantId()).isEmpty()) {
        UiKit::showToast(this, QStringLiteral("No Parked Carts"),
                         QStringLiteral("Press Hold (F4) while items are in the cart to park a customer order."),
                         false);
        return;
    }
    PosDeskFrame desk(this, db, QStringLiteral("Recall Parked / Held Sales"), PosDeskFrame::checkoutKey(),
                      &PosPage::updateParkedCartBadge);
    PosRecallDesk v{desk};
    recallDeskTable(v);
    desk.setRefresh([this, &v] { refreshRecallDesk(v); });
    desk.run();
    // The list opens again only after run has returned, and it is read anew from the store.
    if (v.reopen)
        openRecallParkedCartsDialog();
}

// A row acts on the record as stored now, not on the copy the row was filled from.
bool PosPage::storedParkedCart(PosRecallDesk& v, const QString& id, ParkedCartSummary* out)
{
    if (findParked(db, v.desk.tenant(), id, out))
        return true;
    v.desk.staleRecord();
    return false;
}

// Removes the stored record and tells the user when that fails. Callers do this before they act on
// the cart, so a record that could not be removed is neither loaded nor put back on a tab.
bool PosPage::removeParkedCart(PosRecallDesk& v, const ParkedCartSummary& parked)
{
    if (db->removeParkedPosCart(v.desk.tenant(), parked.id))
        return true;
    v.desk.notSaved(QString());
    return false;
}

// Moves a parked cart back to the counter. Each step that can refuse (write access, the stored
// record, the JSON, the question about the active cart) comes before the removal, so a refusal
// leaves both the record and the active cart in place.
void PosPage::resumeParkedCart(PosRecallDesk& v, const QString& id)
{
    ParkedCartSummary parked;
    if (!v.desk.writeAllowed() || !storedParkedCart(v, id, &parked))
        return;
    std::vector<PosCartItem> lines;
    QJsonObject cart;
    if (!rebuildParkedCart(parked, &lines, &cart)) {
        UiKit::showToast(&v.desk.dialog(), QStringLiteral("Parked Cart Unreadable"), parked.label, true);
        return;
    }
    if (!cartLines.empty()
        && !v.desk.confirm(QStringLiteral("Replace Active Cart?"),
                           QStringLiteral("Your active cart currently has items. Replace it with \"%1\"?")
                               .arg(parked.label)))
        return;
    // The record goes before the cart is loaded. In the other order a failed removal would leave
    // the same sale both parked and on the counter, ready to be sold twice.
    if (!removeParkedCart(v, parked))
        return;
    // The tab of the replaced cart is forgotten here. takeCartTabLink does nothing for a cart
    // without a link, so the resumed sale would otherwise still point at the old tab.
    loadedTabId.clear();
    loadedTabLabel.clear();
    loadedTabLines.clear();
    loadDeskCart(std::move(lines), cart.value(u"customer_name").toString(),
                 cart.value(u"customer_phone").toString(), cart.value(u"payment_method").toString());
    // Taken only after loadDeskCart, whose returnSplitLines call works on the split members. Set
    // earlier, the resumed cart's own split lines would be in them at that moment. The table is
    // rebuilt again because the link arrives after the first build.
    takeCartTabLink(cart.value(u"hospitality_tab").toObject());
    rebuildCartTable();
    updateParkedCartBadge();
    v.desk.dialog().accept();
    UiKit::showToast(this, QStringLiteral("Parked Sale Resumed"), parked.label, false);
}

// Deletes a parked cart for good after a question. The lines of a split go back to their tab, and
// only once the record is gone, so they cannot be on the tab and in a parked cart together.
void PosPage::discardParkedCart(PosRecallDesk& v, const QString& id)
{
    ParkedCartSummary parked;
    if (!v.desk.writeAllowed() || !storedParkedCart(v, id, &parked))
        return;
    if (!v.desk.confirm(QStringLiteral("Discard Parked Cart?"),
                        QStringLiteral("Discard the parked cart \"%1\"? Its lines cannot be recalled afterwards.")
                            .arg(parked.label))
        || !removeParkedCart(v, parked))
        return;
    // Lines a Split took off a tab are not thrown away with the cart: they go back onto the tab.
    const QJsonObject link = tabLinkOf(parked);
    // A link without the split flag belongs to a billed-out tab, whose lines leave it only at the
    // sale, so nothing has to be returned.
    if (link.value(u"split").toBool())
        putLinesBackOnTab(link.value(u"id").toString(), tabLinesOf(link));
    // Written only for a discard that took place. The last call fills two places at once, currency
    // and amount, and a total of 1250.5 is logged as 1250.50.
    db->appendSecurityAuditEvent(v.desk.tenant(), QStringLiteral("parked_cart_discard"), QStringLiteral("warning"),
                                 QStringLiteral("Discarded parked cart '%1' (%2 item(s), %3 %4)")
                                     .arg(parked.label)
                                     .arg(parked.item_count)
                                     .arg(v.desk.currency(), QString::number(parked.grand_total, 'f', 2)),
                                 QString());
    updateParkedCartBadge();
    v.reopen = true;
    v.desk.dialog().accept();
}

// Fills the table from the store. Existing rows are overwritten in place, and setRowCount drops
// the surplus ones when there are fewer carts than before.
void PosPage::refreshRecallDesk(PosRecallDesk& v)
{
    QTableWidget* table = v.table;
    QDialog& dialog = v.desk.dialog();
    const QList<ParkedCartSummary> carts = db->getParkedPosCarts(v.desk.tenant());
    table->setRowCount(int(carts.size()));
    for (int r = 0; r < carts.size(); ++r) {
        const ParkedCartSummary& c = carts[r];
        auto* label = new QTableWidgetItem(c.label);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        table->setItem(r, 0, label);
        table->setItem(r, 1, new QTableWidgetItem(parkedTime(c.created_at)));
        table->setItem(r, 2, new QTableWidgetItem(QStringLiteral("%1 pcs").arg(c.item_count)));
        table->setItem(r, 3, new QTableWidgetItem(v.desk.format(c.grand_total)));
        auto* cell = new QWidget(table);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(6, 4, 8, 4);
        row->setSpacing(6);
        auto* resumeButton = new QPushButton(QStringLiteral(" Resume"), cell);
        resumeButton->setObjectName(QStringLiteral("PrimaryBtn"));
        resumeButton->setFixedHeight(30);
        resumeButton->setCursor(Qt::PointingHandCursor);
        auto* discardButton = new QPushButton(cell);
        discardButton->setObjectName(QStringLiteral("TableActionBtn"));
        discardButton->setFixedSize(30, 30);
        discardButton->setIcon(IconFont::icon(0xF2ED, QColor(QStringLiteral("#E11D48")), 11));
        discardButton->setCursor(Qt::PointingHandCursor);
        discardButton->setToolTip(QStringLiteral("Discard parked cart"));
        v.desk.restrict(resumeButton);
        v.desk.restrict(discardButton);
        // The id is copied into the handlers because the list of carts is local and gone by the
        // time a button is clicked. The handler then fetches the record again by this id.
        const QString id = c.id;
        QObject::connect(resumeButton, &QPushButton::clicked, &dialog, [this, &v, id] { resumeParkedCart(v, id); });
        QObject::connect(discardButton, &QPushButton::clicked, &dialog, [this, &v, id] { discardParkedCart(v, id); });
        row->addWidget(resumeButton);
        row->addWidget(discardButton);
        table->setCellWidget(r, 4, UiKit::polishTableActionCell(cell));
    }
}

} // namespace zuvenika
