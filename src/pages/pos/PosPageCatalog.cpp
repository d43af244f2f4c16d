// The catalogue card: loading the sellable items, categories and sales reps, filtering by text and
// category, Enter in the scan field, and the rights the page applies.
#include "pages/pos/PosPage.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "pages/pos/CartTableModel.h"
#include "pages/pos/CatalogSearchIndex.h"
#include "pages/pos/CatalogTableModel.h"
#include "pages/pos/PosLayoutKit.h"
#include "store/VaultCore.h"
#include "store/staff/StaffMember.h"
#include "ui/tables/TableViewStack.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr const char* kCatalogViewOnlyText = "View-only access for your current role";

} // namespace

void PosPage::scheduleCatalogReload()
{
    // Hidden in the window's stack: the catalogue, the desks' counts and the staff list can wait
    // until the cashier comes back, so a busy store does not reload a page nobody sees.
    if (parentWidget() && !isVisibleTo(window())) {
        reloadTimer->stop();
        reloadWhenShown = true;
        return;
    }
    if (!reloadTimer->isActive())
        reloadTimer->start();
}

void PosPage::catchUpWithTheStore()
{
    if (reloadWhenShown)
        reloadCatalog();
}

void PosPage::showEvent(QShowEvent* event)
{
    ensureBuilt();
    QWidget::showEvent(event);
    catchUpWithTheStore();
}

void PosPage::reloadCatalog()
{
    ensureBuilt();
    if (!db || !core->isOpen())
        return;
    reloadTimer->stop();
    reloadWhenShown = false;
    const QString tenant = core->currentTenantId();

    // The rows point into the catalogue: they go before it is replaced.
    catalogModel->setCatalog(nullptr, nullptr);
    categories = core->getCategories(tenant);
    catalogItems = core->getInventoryItems(tenant, true);
    catalogIndex->rebuild(catalogItems, categories);
    catalogModel->setCatalog(&catalogItems, catalogIndex.get());
    // A name may take two lines: where items carry a line of tags below it, every row has room
    // for three (the rows are one height, so a long catalogue is never measured).
    const bool tagged = std::any_of(catalogItems.cbegin(), catalogItems.cend(), &CatalogTableModel::hasTags);
    catalogTable->verticalHeader()->setDefaultSectionSize(tagged ? kPosCatalogTaggedRowHeight : kPosCatalogRowHeight);

    const QString chosenCategory = categoryCombo->currentData().toString();
    categoryCombo->blockSignals(true);
    categoryCombo->clear();
    categoryCombo->addItem(QStringLiteral("All Categories"), QString());
    for (const Category& c : std::as_const(categories)) {
        const QString text = c.parent_id.trimmed().isEmpty()
            ? c.name
            : QStringLiteral("   \u21B3 ") + VaultCore::formatCategoryPath(c, categories);
        categoryCombo->addItem(text, c.id);
    }
    if (const int at = categoryCombo->findData(chosenCategory); at >= 0)
        categoryCombo->setCurrentIndex(at);
    categoryCombo->blockSignals(false);

    refreshActivePaymentMethods();
    updateParkedCartBadge();
    updateHospitalityBadge();
    updateLayawayAndJobBadges();

    const QString chosenRep = salesRepCombo->currentData().toString();
    salesRepCombo->blockSignals(true);
    salesRepCombo->clear();
    // As short as the reps' own entries, so that it shows whole beside the voucher on a low window.
    salesRepCombo->addItem(QStringLiteral("Rep: Counter / Default"), QString());
    const QString operatorId = core->activeOperatorStaffId();
    const QString wanted = chosenRep.isEmpty() ? operatorId : chosenRep;
    int select = 0;
    for (const StaffMember& m : core->getStaffMembers(tenant)) {
        if (m.status != QLatin1String("active"))
            continue;
        const QString text = m.commission_rate > 0.001
            ? QStringLiteral("Rep: %1 (%2%)").arg(m.name, QString::number(m.commission_rate, 'f', 1))
            : QStringLiteral("Rep: %1").arg(m.name);
        salesRepCombo->addItem(text, m.id);
        if (!wanted.isEmpty() && m.id == wanted)
            select = salesRepCombo->count() - 1;
    }
    salesRepCombo->setCurrentIndex(select);
    salesRepCombo->blockSignals(false);
    showSalesRepTip();

    filterCatalog();
}

void PosPage::filterCatalog()
{
    ensureBuilt();
    catalogModel->setAddAllowed(checkoutFullAccess);
    catalogModel->setFilter(searchEdit->text(), categoryCombo->currentData().toString(), categories);
    syncCatalogState();
}

void PosPage::syncCatalogState()
{
    // While a long search is still finding rows, the list stays up; the empty panel shows only
    // once nothing was found.
    if (catalogModel->isComplete() || catalogModel->rowCount() > 0)
        catalogStack->syncState();
}

void PosPage::addCatalogRow(int row)
{
    const int position = catalogModel->itemAt(row);
    if (position < 0)
        return;
    const int first = catalogIndex->findItem(catalogItems.at(position).id);
    if (first >= 0)
        addProductToCart(catalogItems.at(first), nullptr, QString());
}

void PosPage::onSearchOrBarcodeEntered()
{
    ensureBuilt();
    const QString text = searchEdit->text().trimmed();
    if (text.isEmpty())
        return;
    if (handleScannedCode(text)) {
        searchEdit->clear();
        return;
    }
    catalogModel->finish();
    if (catalogModel->rowCount() == 1) {
        addCatalogRow(0);
        searchEdit->clear();
    }
    // A typed search keeps its text; a scan never gets here (the screen's scan guard takes it).
}

bool PosPage::eventFilter(QObject* watched, QEvent* event)
{
    // The sale card's rows grew wider (a longer sales rep's name, the looks a style sheet gave them
    // once shown): the card is fitted to them again, once the layout has settled.
    if (saleScroll && watched == saleScroll->widget() && event->type() == QEvent::LayoutRequest) {
        const int rowsWidth = saleScroll->widget()->minimumSizeHint().width();
        if (rowsWidth != fittedRowsWidth) {
            fittedRowsWidth = rowsWidth;
            QMetaObject::invokeMethod(this, [this] { fitSaleCardWidth(); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PosPage::focusScannerInput()
{
    ensureBuilt();
    searchEdit->setFocus(Qt::OtherFocusReason);
    searchEdit->selectAll();
}

void PosPage::applyPermissions()
{
    ensureBuilt();
    if (!db)
        return;
    const PermissionMatrix rights = core->activePermissions();
    const AccessLevel catalog = rights.effectiveLevel(QStringLiteral("pos.catalog"));
    const AccessLevel checkout = rights.effectiveLevel(QStringLiteral("pos.checkout"));
    catalogCard->setVisible(catalog > AccessLevel::Locked);
    saleCard->setVisible(checkout > AccessLevel::Locked);

    const bool viewOnly = checkout < AccessLevel::FullAccess;
    checkoutFullAccess = !viewOnly;
    const QString tip = viewOnly ? QString::fromLatin1(kCatalogViewOnlyText) : QString();
    for (QPushButton* b : {clearButton, holdButton, recallButton, tablesButton, returnButton, walletChip, splitChip,
                           drawerButton, stkPromptButton, completeButton, completePrintButton})
        b->setEnabled(!viewOnly);
    for (QShortcut* s : {holdShortcut, tablesShortcut, checkoutShortcut})
        s->setEnabled(!viewOnly);
    for (QPushButton* b : {clearButton, stkPromptButton, completeButton, completePrintButton})
        b->setToolTip(tip);
    customerNameEdit->setReadOnly(viewOnly);
    customerPhoneEdit->setReadOnly(viewOnly);
    updateCheckoutButtons();

    filterCatalog();
    rebuildCartTable();
}

} // namespace zuvenika
