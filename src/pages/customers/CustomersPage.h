#pragma once

#include "store/customers/CampaignRecord.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerFeedback.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <vector>

class QBoxLayout;
class QComboBox;
class QFormLayout;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QTableView;
class QVBoxLayout;

namespace zuvenika {

class CampaignTableModel;
class CustomerTableModel;
class FeedbackTableModel;
class IntegrationGateway;
class PageRefresh;
class PosCellDelegate;
class SegmentedBar;
class SmoothStackedWidget;
class TableViewStack;
class VaultCore;
class VaultDatabase;

// The customers page (page key "customers"): the header with the customer registers' buttons,
// four indicator cards and three tabs (the customer directory with debts and loyalty points, the
// promotions composer beside the sent campaigns, the feedback inbox). It keeps itself current
// through the store's signals; however many changes arrive in one turn of the event loop it
// rebuilds once, on the next turn, and a hidden page once when it shows. A search or filter change
// filters the rows of the last read, which every store change since has already refreshed.
//
// Split by area: CustomersPage.cpp (construction, the coalesced refresh, rights, cards and
// tables), CustomersPageLayout.cpp (the widgets), CustomersPageEditor.cpp (the customer editor
// and removal), CustomersPagePayment.cpp (debt repayment), CustomersPageStatement.cpp (the
// statement: HTML, PDF, dialog, print and reminder), CustomersPageCampaigns.cpp (the promotions
// composer and its broadcast), CustomersPageMessages.cpp (the direct message and the batch
// reminders), CustomersPageFeedback.cpp (logging, replying and the cloud inbox),
// CustomersPageLoyalty.cpp (the loyalty rules), CustomersPageAccounts.cpp (the wallets,
// memberships, credit notes and academy fee registers).
class CustomersPage : public QWidget
{
    Q_OBJECT
public:
    CustomersPage(VaultDatabase* store, IntegrationGateway* gateway, QWidget* parent = nullptr);
    ~CustomersPage() override;

    // The currency code and the amount with thousands separators and two decimals; "KES" when the
    // code is empty.
    static QString moneyText(const QString& currency, double amount);
    // "Statement_" + the name (spaces as "_") + "_" + the date as yyyyMMdd + ".pdf", made safe.
    static QString proposedStatementFileName(const Customer& customer, const QDate& day);

    // The statement as a self-contained A4 document; empty without a store.
    QString buildStatementHtml(const Customer& customer) const;
    // Writes the statement as taken now; true only when this call wrote the file.
    bool exportCustomerStatementPdf(const Customer& customer, const QString& path) const;

public slots:
    // Asks for one rebuild on the next turn of the event loop.
    void refresh();
    void openCustomerDialog(const Customer* customer = nullptr);
    void openCustomerStatementDialog(const Customer& customer);
    void openRecordDebtPaymentDialog(const Customer& customer);
    void updateCampaignPreviewMetrics();
    void launchPromotionalCampaign();
    void openBatchDebtRemindersDialog();
    void openDirectMessageDialog(const Customer& customer, const QString& channel);
    void openLogFeedbackDialog();
    void openReplyFeedbackDialog(const CustomerFeedback& feedback);
    void syncFeedbackInbox();
    void openLoyaltyRulesDialog();
    void openCustomerWalletDialog();
    void openMembershipsDialog();
    void openCustomerCreditNotesDialog();
    void openAcademyFeeEnrollmentsDialog();

signals:
    void openIntegrationsSettingsRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CustomersPageTestAccess;

    // Construction and refresh (CustomersPage.cpp).
    void ensureBuilt() const;
    void buildContent();
    void rebuildNow();
    void applyGating();
    void fillDirectory();
    void fillCampaigns();
    void fillFeedback();
    QString currency() const;
    // The text of a name before its first space (the whole name without one).
    static QString firstName(const QString& name);
    int levelOf(const char* key) const;
    void staleRecord();
    // The balance summary of a statement by SMS (CustomersPageStatement.cpp).
    void sendStatementReminder(const Customer& customer, double closing, const QString& code);

    // Layout (CustomersPageLayout.cpp).
    void buildHeader();
    void buildCards();
    void buildTabs();
    QWidget* buildDirectoryTab();
    QWidget* buildPromotionsTab();
    QWidget* buildFeedbackTab();
    void showTab(int index);
    // Narrower than the header needs with every text (a laptop beside the sidebar), the four
    // register buttons of the header show their glyph alone; their tool tips name them.
    void fitHeaderButtons();

    // Directory rows (CustomersPageEditor.cpp).
    void onDirectoryButton(const QModelIndex& index, int button);
    void removeCustomer(const Customer& row, const QString& tenantOfRow);

    VaultDatabase* db = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    IntegrationGateway* gateway = nullptr;
    bool built = false;
    QVBoxLayout* root = nullptr; // the page's column, in its scroll area
    PageRefresh* refresher = nullptr;
    int rebuilds = 0;
    int directoryLevel = 0;
    int campaignsLevel = 0;
    // The read of the last rebuild, which the searches and the filter narrow.
    QString tenant;
    QString currencyCode;
    QList<Customer> customers;
    std::vector<double> balances;
    QList<CampaignRecord> campaigns;
    QList<CustomerFeedback> feedback;

    SegmentedBar* tabs = nullptr;
    SmoothStackedWidget* stack = nullptr;
    QLabel* customersValue = nullptr;
    QLabel* owedValue = nullptr;
    QLabel* campaignsValue = nullptr;
    QLabel* feedbackValue = nullptr;
    QFrame* campaignsCard = nullptr;
    QFrame* feedbackCard = nullptr;

    QPushButton* walletsButton = nullptr;
    QPushButton* deniButton = nullptr;
    QPushButton* loyaltyButton = nullptr;
    QPushButton* addCustomerButton = nullptr;
    QList<QPushButton*> compactButtons;
    int headerFullWidth = 0;

    QLineEdit* directorySearch = nullptr;
    QComboBox* directoryFilter = nullptr;
    QPushButton* membershipsButton = nullptr;
    QPushButton* creditNotesButton = nullptr;
    QTableView* directoryTable = nullptr;
    CustomerTableModel* directoryModel = nullptr;
    PosCellDelegate* directoryDelegate = nullptr;
    TableViewStack* directoryStack = nullptr;

    // The promotions composer (CustomersPageCampaigns.cpp). The recipient count follows the
    // refreshes and the channel and audience; a keystroke only recounts the characters.
    QFrame* buildComposerCard(QWidget* parent);
    // Its parts: the title row with the credits, the campaign's form, the tags that go into the message.
    QHBoxLayout* buildComposerHeader(QWidget* content);
    QFormLayout* buildCampaignForm(QWidget* content);
    QGridLayout* buildTemplateTags(QWidget* content);
    void recountCampaignRecipients(bool freshRead);
    // Without the SMS keys, offers the settings and is false.
    bool campaignSmsKeysSet();
    // The sends of a broadcast on record; the last reply closes its record and frees the button.
    void dispatchCampaign(const CampaignRecord& record, const QList<Customer>& recipients,
                          const std::vector<double>& recipientBalances);
    void checkMSpaceCredits();
    // Level 0 of customers.campaigns: "Restricted" and false; level 1 opens view-only.
    bool campaignsRegisterOpens();
    QFrame* composerCard = nullptr;
    // The composer beside the sent campaigns on a wide page, above them on a narrower one (where
    // the campaigns' five columns would not fit half the width).
    QBoxLayout* promotionsRow = nullptr;
    void fitPromotionsRow();
    QPushButton* launchButton = nullptr;
    QLineEdit* campaignTitle = nullptr;
    QComboBox* campaignChannel = nullptr;
    QComboBox* campaignAudience = nullptr;
    QPlainTextEdit* campaignMessage = nullptr;
    QLabel* campaignMetrics = nullptr;
    QLabel* creditBalanceLabel = nullptr;
    QPushButton* balanceButton = nullptr;
    int campaignRecipients = 0;
    int broadcastsRunning = 0;
    QTableView* campaignsTable = nullptr;
    CampaignTableModel* campaignsModel = nullptr;
    TableViewStack* campaignsStack = nullptr;

    QLineEdit* feedbackSearch = nullptr;
    QPushButton* syncRepliesButton = nullptr;
    QPushButton* logFeedbackButton = nullptr;
    QTableView* feedbackTable = nullptr;
    FeedbackTableModel* feedbackModel = nullptr;
    PosCellDelegate* feedbackDelegate = nullptr;
    TableViewStack* feedbackStack = nullptr;
};

} // namespace zuvenika
