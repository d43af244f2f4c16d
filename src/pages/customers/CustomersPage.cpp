/*
 * Keeps the customers page in step with the store. Store signals end in refresh(), which only asks
 * the refresher for a rebuild; rebuildNow() then reads rights, customers, debts, campaigns and
 * feedback in one go and passes them on to the cards, the tab badges and the three tables. Those
 * lists stay in the page, so the fill methods can filter again without touching the store. The
 * widgets are made late, on the first show or first use, so code that touches them calls
 * ensureBuilt() or tests for them first.
 */
#include "pages/customers/CustomersPage.h"

#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "pages/customers/CampaignTableModel.h"
#include "pages/customers/CustomerTableModel.h"
#include "pages/customers/FeedbackTableModel.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/PageRefresh.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/ScrollingPage.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Debts under one cent are rounding, not money owed. The directory model holds the same value for
// its "Settled" text, so a change here has to be made there too.
constexpr double kOwingAbove = 0.009;

} // namespace

CustomersPage::CustomersPage(VaultDatabase* store, IntegrationGateway* gateway_, QWidget* parent)
    : QWidget(parent)
    , db(store)
    , core(store)
    , gateway(gateway_)
{
    // The widgets and the first rebuild come with the first show (or the first use).
    refresher = new PageRefresh(this, [this] { return built; }, [this] { rebuildNow(); });
    // Without a store the page listens to nothing, and rebuildNow() stops before it reads.
    if (db) {
        connect(core, &VaultCore::dataChanged, this, &CustomersPage::refresh);
        connect(db, &VaultDatabase::permissionsChanged, this, &CustomersPage::refresh);
    }
}

CustomersPage::~CustomersPage() = default;

QString CustomersPage::moneyText(const QString& currency, double amount)
{
    return zuvenika::moneyText(amount, {.currency = currency.isEmpty() ? QStringLiteral("KES") : currency});
}

// Const so that const methods can ask for the widgets as well. The cast holds as long as no page
// object is itself declared const.
void CustomersPage::ensureBuilt() const
{
    if (!built)
        const_cast<CustomersPage*>(this)->buildContent();
}

void CustomersPage::buildContent()
{
    // Set before the widgets are made, so that a call back into ensureBuilt() during the build
    // does not start a second one.
    built = true;
    // On a low window the page scrolls; its tables keep five rows each.
    root = ScrollingPage::column(this);
    root->setContentsMargins(28, 22, 28, 22);
    root->setSpacing(14);
    buildHeader();
    buildCards();
    buildTabs();
}

void CustomersPage::showEvent(QShowEvent* event)
{
    ensureBuilt();
    QWidget::showEvent(event);
    // Built on its first showing, after its last resize: its header fitted to the room it has.
    fitHeaderButtons();
    refresher->shown();
}

void CustomersPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize can come before the first show, when there are no buttons or rows to fit yet.
    if (built) {
        fitHeaderButtons();
        fitPromotionsRow();
    }
}

void CustomersPage::refresh()
{
    refresher->request();
}

QString CustomersPage::currency() const
{
    const QString code = db ? core->tenantConfig().base_currency.trimmed() : QString();
    return code.isEmpty() ? QStringLiteral("KES") : code;
}

int CustomersPage::levelOf(const char* key) const
{
    // Level 0 means no access, which is also the answer without a store. The page shows an area
    // above 0 and allows changes from 2 upwards.
    return db ? int(core->activePermissions().effectiveLevel(QString::fromLatin1(key))) : 0;
}

void CustomersPage::staleRecord()
{
    refresh();
    UiKit::showToast(this, QStringLiteral("Record changed"),
                     QStringLiteral("This record changed since the list was shown; the list has been refreshed."),
                     true);
}

void CustomersPage::rebuildNow()
{
    ensureBuilt();
    refresher->settled();
    if (!db || !core->isOpen())
        return;
    ++rebuilds;
    const PermissionMatrix rights = core->activePermissions();
    // Both levels are kept, since a later search fills the tables again and needs them to decide
    // which row buttons to offer.
    directoryLevel = int(rights.effectiveLevel(QStringLiteral("customers.directory")));
    campaignsLevel = int(rights.effectiveLevel(QStringLiteral("customers.campaigns")));
    applyGating();

    tenant = core->currentTenantId();
    currencyCode = currency();
    // balances[i] belongs to customers[i], so the two lists are replaced together and in the same
    // order.
    customers = core->getCustomers(tenant);
    // Every debt from one read of the documents.
    balances = core->computeCustomerDebtBalances(tenant, customers);
    campaigns = core->getCampaigns(tenant);
    feedback = core->getCustomerFeedback(tenant);
    // What the store announced while it was read (the reads may fill lookup columns) is in what
    // was read: it asks for no second rebuild.
    refresher->settled();

    int owing = 0;
    double owed = 0.0;
    // Only real debts are added up, so a customer in credit does not lower the total: balances of
    // 500, -200 and 0.004 give one owing customer and 500 owed.
    for (double b : balances)
        if (b > kOwingAbove) {
            ++owing;
            owed += b;
        }
    int awaiting = 0;
    for (const CustomerFeedback& f : std::as_const(feedback))
        if (!FeedbackTableModel::replied(f))
            ++awaiting;
    customersValue->setText(QString::number(customers.size()));
    owedValue->setText(moneyText(currencyCode, owed));
    campaignsValue->setText(QString::number(campaigns.size()));
    feedbackValue->setText(QString::number(awaiting));
    tabs->setSegmentBadge(0, owing > 0 ? QStringLiteral("%1 Deni").arg(owing) : QString());
    tabs->setSegmentBadge(2, awaiting > 0 ? QString::number(awaiting) : QString());

    fillDirectory();
    fillCampaigns();
    fillFeedback();
    // Comes last because it counts over the customers and balances read above instead of reading
    // them again.
    recountCampaignRecipients(false);
}

void CustomersPage::applyGating()
{
    const bool campaignsShown = campaignsLevel > 0;
    // Segment 0 is the directory and always stays; 1 and 2, promotions and feedback, both hang on
    // the campaigns right. With the directory alone the bar itself is hidden.
    tabs->setSegmentVisible(1, campaignsShown);
    tabs->setSegmentVisible(2, campaignsShown);
    tabs->setVisible(tabs->visibleCount() > 1);
    stack->setCurrentIndex(tabs->currentIndex());
    campaignsCard->setVisible(campaignsShown);
    feedbackCard->setVisible(campaignsShown);
    const bool manage = directoryLevel >= 2;
    for (QPushButton* b : {loyaltyButton, addCustomerButton}) {
        b->setVisible(manage);
        b->setEnabled(manage);
    }
    // A refresh in the middle of a broadcast must not free the button, hence the test of the
    // running count beside the right.
    if (launchButton)
        launchButton->setEnabled(campaignsLevel >= 2 && broadcastsRunning == 0);
}

void CustomersPage::fillDirectory()
{
    ensureBuilt();
    const QString needle = directorySearch->text().trimmed().toLower();
    const QString filter = directoryFilter->currentData().toString();
    std::vector<CustomerTableModel::Row> shown;
    shown.reserve(size_t(customers.size()));
    for (int i = 0; i < customers.size(); ++i) {
        const Customer& c = customers.at(i);
        // A customer without a matching balance counts as owing nothing, rather than reading past
        // the end.
        const double balance = i < int(balances.size()) ? balances[size_t(i)] : 0.0;
        if (filter == QLatin1String("owing") && !(balance > kOwingAbove))
            continue;
        if (filter == QLatin1String("loyalty") && c.loyalty_points < 1)
            continue;
        if (filter == QLatin1String("tax_pin") && c.tax_id.trimmed().isEmpty())
            continue;
        if (!needle.isEmpty() && !c.name.toLower().contains(needle) && !c.phone.toLower().contains(needle)
            && !c.email.toLower().contains(needle) && !c.tax_id.toLower().contains(needle))
            continue;
        // Filter and search must both let a customer through. The row keeps the position in the
        // full list, not in the filtered one, because the model looks the customer up there.
        shown.push_back({i, balance});
    }
    directoryModel->setRows(customers, std::move(shown), currencyCode, directoryLevel >= 2, campaignsLevel >= 2);
    directoryStack->syncState();
}

void CustomersPage::fillCampaigns()
{
    campaignsModel->setRows(campaigns);
    campaignsStack->syncState();
}

void CustomersPage::fillFeedback()
{
    ensureBuilt();
    const QString needle = feedbackSearch->text().trimmed().toLower();
    std::vector<int> shown;
    shown.reserve(size_t(feedback.size()));
    for (int i = 0; i < feedback.size(); ++i) {
        const CustomerFeedback& f = feedback.at(i);
        // An empty search keeps every entry; otherwise a match in the name, the phone or the
        // message is enough.
        if (needle.isEmpty() || f.customer_name.toLower().contains(needle)
            || f.customer_phone.toLower().contains(needle) || f.message.toLower().contains(needle))
            shown.push_back(i);
    }
    feedbackModel->setRows(feedback, std::move(shown), campaignsLevel >= 2);
    feedbackStack->syncState();
}

void CustomersPage::showTab(int index)
{
    // A hidden segment is not selected, so a card does not open a tab the role cannot see.
    tabs->setCurrentIndex(index);
}

} // namespace zuvenika
