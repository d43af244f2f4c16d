// Construction of the sale screen (on first show or use) and the restore of the cart draft.
#include "pages/pos/PosPage.h"

#include "pages/pos/CartTableModel.h"
#include "pages/pos/CatalogSearchIndex.h"
#include "pages/pos/CatalogTableModel.h"
#include "store/sales/CartLine.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLineEdit>
#include <QStringList>

namespace zuvenika {

PosPage::PosPage(VaultDatabase* store, SyncEngine* sync, HardwareManager* hardware, IntegrationGateway* gateway,
                 FiscalDeviceManager* fiscal, QWidget* parent)
    : QWidget(parent)
    , db(store)
    , core(store)
    , syncEngine(sync)
    , hardwareManager(hardware)
    , integrationGateway(gateway)
    , fiscalManager(fiscal)
    , catalogIndex(std::make_unique<CatalogSearchIndex>())
{
    // The content is made when the page is first shown or used: signing in shows the overview, and
    // the sale screen is the largest page of the window.
}

void PosPage::ensureBuilt() const
{
    if (!built)
        const_cast<PosPage*>(this)->buildContent();
}

void PosPage::buildContent()
{
    built = true;
    auto* layout = new QHBoxLayout(this);
    // Tight margins: on a 1366 x 768 screen the sale card shows whole only with every pixel.
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setSpacing(12);
    buildCatalogCard();
    buildSaleCard();
    layout->addWidget(catalogCard, 3);
    layout->addWidget(saleCard, 2);
    buildShortcuts();
    connectStore();

    // The sale of the last session comes back as it was left (the fields filled without saving).
    suspendDraftSaving = true;
    reloadCatalog();
    if (db) {
        QString name, phone, method;
        QJsonObject link;
        const QList<PosCartItem> restored = core->loadPosCartDraft(&name, &phone, &method, &link);
        // The tab the sale came from, so that selling it still takes its lines off the tab.
        if (!restored.isEmpty())
            tabLink.take(link);
        QStringList refused;
        for (PosCartItem line : restored) {
            QString why;
            if (toBaseCurrency(&line.item, &why))
                cartLines.push_back(line);
            else
                refused << cartLineDisplayName(line);
        }
        customerNameEdit->setText(name);
        customerPhoneEdit->setText(phone);
        if (!method.isEmpty())
            setPaymentMethod(method);
        if (!refused.isEmpty())
            UiKit::showToast(this, QStringLiteral("Items Left Out of the Sale"),
                             QStringLiteral("No exchange rate is stored for the currency of %1, so it was not put back "
                                            "into the cart.")
                                 .arg(refused.join(QStringLiteral(", "))),
                             true);
    }
    suspendDraftSaving = false;
    refreshCustomerMatchAndLoyalty();
    updateParkedCartBadge();
    updateHospitalityBadge();
    rebuildCartTable();
    applyPermissions();
    fitSaleCardHeight();
    fitSaleCardWidth();
}

// The catalogue and cart models borrow this page's lists and outlive them as child objects; a page
// that is its own window is closed by the base destructor, and the views lay out once more while it
// hides. Detach the models first so they never read lists already freed.
PosPage::~PosPage()
{
    if (catalogModel)
        catalogModel->setCatalog(nullptr, nullptr);
    if (cartModel)
        cartModel->setCart(nullptr, {}, {}, QString());
}

} // namespace zuvenika
