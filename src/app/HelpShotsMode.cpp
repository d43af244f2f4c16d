/*
 * Fills a temporary store with demo settings, opens the main window over it and photographs a
 * fixed table of pages one after another. The seeding runs before the window is made, so the pages
 * are built over the finished data. Each table row then drives one pass: switch page, open a
 * settings section if one is named, wait, grab and save. A settings page that cannot be reached is
 * noted as skipped, and the run goes on to the workspace's exit code.
 */
#include "app/HelpShotsMode.h"

#include "app/ScreenshotWorkspace.h"
#include "app/StartupTrace.h"
#include "mainwindow/MainWindow.h"
#include "pages/settings/SettingsPage.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/PaystackMpesaConfig.h"
#include "services/integrations/PosPaymentMethodsConfig.h"
#include "store/VaultDatabase.h"
#include "store/sales/PosCartItem.h"

#include <functional>

namespace zuvenika {

namespace {

const QSize kHelpWindowSize(1520, 960);

struct HelpShot
{
    const char* page;
    // Null for a page that is pictured as it opens; otherwise the section opened on the settings
    // page after the switch.
    void (SettingsPage::*section)();
    int waitMs;
    const char* file;
};

const HelpShot kHelpShots[] = {
    {"dashboard", nullptr, 650, "raw_01_getting_started.png"},
    {"pos", nullptr, 350, "raw_02_pos_checkout.png"},
    {"settings", &SettingsPage::openIntegrationsSection, 350, "raw_03_mpesa_payments.png"},
    {"inventory", nullptr, 350, "raw_04_inventory_manufacturing.png"},
    {"documents", nullptr, 350, "raw_05_documents_invoicing.png"},
    {"reports", nullptr, 350, "raw_06_accounting_reports.png"},
    {"customers", nullptr, 350, "raw_07_customers_crm_sms.png"},
    {"staff", nullptr, 350, "raw_08_team_rbac_payroll.png"},
    {"settings", &SettingsPage::openHardwareSection, 350, "raw_09_hardware_sync_iot.png"},
    {"settings", &SettingsPage::openSecuritySection, 350, "raw_10_security_backup_reset.png"},
};

} // namespace

void seedHelpShotsWorkspace(VaultDatabase& store)
{
    IntegrationGateway gateway(&store, nullptr);
    PaystackMpesaConfig paystack;
    paystack.enabled = true;
    paystack.publicKey = QStringLiteral("yr_fake_trial_pelikano_bay_5926");
    paystack.secretKey = QStringLiteral("xq_fake_trial_pelikano_bay_7483");
    paystack.verified = true;
    // Taken from the config as it stands here, so the keys and the enabled flag have to be set
    // before this line.
    paystack.verifiedHash = IntegrationGateway::computePaystackHash(paystack);
    paystack.verifiedSummary = QStringLiteral("Verified · Paystack API connected (Live Mode)");
    gateway.savePaystackConfig(paystack);
    gateway.setActiveMpesaProvider(QStringLiteral("paystack"));

    PosPaymentMethodsConfig tenders;
    tenders.cash = tenders.mpesaStk = tenders.mpesaManual = tenders.card = true;
    tenders.bankTransfer = tenders.credit = tenders.wallet = tenders.splitTender = true;
    tenders.mpesaManualHint = QStringLiteral("Buy Goods Till 554433 (Baraka Corner Mart)");
    gateway.savePosPaymentMethodsConfig(tenders);

    const QList<InventoryItem> items = store.getInventoryItems(store.currentTenantId(), true);
    QList<PosCartItem> cart;
    // At most two lines, the first with quantity 2 and the second with 1; a store with one item
    // gives a single line of 2, and an empty one leaves no draft at all.
    for (int i = 0; i < items.size() && i < 2; ++i) {
        PosCartItem line;
        line.item = items.at(i);
        line.qty = i == 0 ? 2 : 1;
        cart << line;
    }
    if (!cart.isEmpty())
        store.savePosCartDraft(cart, QStringLiteral("Wanjiku Kamau"), QStringLiteral("0712 345 678"),
                               QStringLiteral("M-Pesa"));

    store.setSecret(QStringLiteral("first_launch_wizard_completed"), QStringLiteral("true"));
    store.setSecret(QStringLiteral("dark_mode"), QStringLiteral("false"));
}

int runHelpShotsMode(const QStringList& args)
{
    ScreenshotWorkspace workspace(args);
    if (!workspace.open())
        return 2;
    VaultDatabase& store = workspace.store();
    seedHelpShotsWorkspace(store);
    ScreenshotWorkspace::applyTheme(false);
    MainWindow* window = workspace.openMainWindow(kHelpWindowSize);

    for (const HelpShot& shot : kHelpShots) {
        window->switchToPage(QString::fromLatin1(shot.page));
        if (shot.section) {
            // Without the settings page the gap is noted, but the picture is still taken of
            // whatever the window shows.
            if (SettingsPage* settings = window->settingsPageView())
                std::invoke(shot.section, settings);
            else
                ScreenshotWorkspace::noteSkipped(QStringLiteral("settings section of ")
                                                 + QString::fromLatin1(shot.file));
        }
        // Each row's delay lets the page settle before the grab, 650 ms for the first and 350 for
        // the others.
        ScreenshotWorkspace::wait(shot.waitMs);
        workspace.save(window->grab().toImage(), QString::fromLatin1(shot.file));
    }

    workspace.close();
    return workspace.exitCode();
}

} // namespace zuvenika
