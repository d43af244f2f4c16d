#include "pages/inventory/InventoryPage.h"

#include "store/VaultDatabase.h"
#include "ui/forms/ScanGuard.h"
#include "ui/widgets/ScrollingPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace zuvenika {

InventoryPage::InventoryPage(VaultDatabase* db_, QWidget* parent)
    : QWidget(parent)
    , db(db_)
    , core(db_)
{
    refreshTimer = new QTimer(this);
    refreshTimer->setSingleShot(true);
    refreshTimer->setInterval(0);
    connect(refreshTimer, &QTimer::timeout, this, &InventoryPage::refresh);
    if (db) {
        connect(core, &VaultCore::dataChanged, this, &InventoryPage::scheduleRefresh);
        connect(db, &VaultDatabase::permissionsChanged, this, &InventoryPage::scheduleRefresh);
    }
    // The first refresh comes with the first show.
    refreshWhenShown = true;
}

InventoryPage::~InventoryPage() = default;

QList<std::pair<QString, QString>> InventoryPage::stockStates()
{
    return {{QStringLiteral("All Stock Levels"), QString()},
            {QStringLiteral("Variable Products (Sizes/Colors)"), QStringLiteral("variants")},
            {QStringLiteral("Low & Out of Stock"), QStringLiteral("low")},
            {QStringLiteral("Near Expiry (\u226430d) / Expired"), QStringLiteral("expiry")},
            {QStringLiteral("Wholesale Tier Items"), QStringLiteral("wholesale")},
            {QStringLiteral("Healthy Stock"), QStringLiteral("ok")}};
}

void InventoryPage::ensureBuilt() const
{
    if (!built)
        const_cast<InventoryPage*>(this)->buildContent();
}

void InventoryPage::buildContent()
{
    built = true;
    // On a low window the page scrolls; its product table keeps five rows.
    QVBoxLayout* root = ScrollingPage::column(this);
    pageColumn = root;
    root->setContentsMargins(28, 24, 28, 24);
    root->setSpacing(16);
    buildHeader();
    buildKpiRow();
    buildTableCard();
    // A scan anywhere on the page searches for that code alone; in a dialog over the page it is
    // refused in place, unless the dialog lists items and takes it itself.
    new ScanGuard(
        this,
        [this](const QString& code) {
            searchEdit->setText(code);
            searchEdit->setFocus(Qt::OtherFocusReason);
        },
        [this] { searchEdit->setFocus(Qt::OtherFocusReason); });
}

void InventoryPage::showEvent(QShowEvent* event)
{
    ensureBuilt();
    QWidget::showEvent(event);
    if (refreshWhenShown)
        refresh();
}

void InventoryPage::scheduleRefresh()
{
    // Hidden in the window's stack (or never shown): the page catches up when it shows, so a busy
    // store does not rebuild a page nobody sees.
    if (!built || (parentWidget() && !isVisibleTo(window()))) {
        refreshTimer->stop();
        refreshWhenShown = true;
        return;
    }
    if (!refreshTimer->isActive())
        refreshTimer->start();
}

void InventoryPage::showAllStock()
{
    presetFilters(QString());
}

void InventoryPage::filterToLowStock()
{
    presetFilters(QStringLiteral("low"));
}

void InventoryPage::presetFilters(const QString& state)
{
    ensureBuilt();
    // One refresh for the three changes, not one per control.
    const std::initializer_list<QObject*> controls{searchEdit, categoryFilter, stockStateFilter};
    for (QObject* o : controls)
        o->blockSignals(true);
    searchEdit->clear();
    categoryFilter->setCurrentIndex(0);
    const int at = stockStateFilter->findData(state);
    if (state.isEmpty() || at >= 0)
        stockStateFilter->setCurrentIndex(qMax(at, 0));
    for (QObject* o : controls)
        o->blockSignals(false);
    refresh();
}

} // namespace zuvenika
