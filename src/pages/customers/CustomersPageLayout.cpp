// The page's widgets: the header with its register buttons, the four cards, the tab bar and the
// three tab pages.
#include "pages/customers/CustomersPage.h"

#include "pages/customers/CampaignTableModel.h"
#include "pages/customers/CustomerTableModel.h"
#include "pages/customers/FeedbackTableModel.h"
#include "pages/pos/PosCellDelegate.h"
#include "ui/UiKit.h"
#include "ui/tables/ColumnWidthFloor.h"
#include "ui/tables/MeasuredHeaderView.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/forms/LineEditRoom.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Builds the visible parts of the customers page and wires their signals to it. The header, the
// cards, the tab bar and the stacked pages each go into the shared root layout, so the order in
// which the build methods run is their order from top to bottom. The three tab builders share the
// small helpers here for card margins, search fields and tables. Cards and tab bar reach a tab by
// its index, which ties them to the order in which buildTabs adds the pages. The two fit methods
// adapt what is already built to the page's current width, so they rely on the measurements and
// pointers that the build methods store.
QVBoxLayout* cardLayout(QFrame* card, const QMargins& margins)
{
    card->setObjectName(QStringLiteral("Card"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(margins);
    layout->setSpacing(12);
    return layout;
}

// The caller connects textChanged itself, since each search narrows a different table. The clear
// button empties the field through that same signal, so clearing also refills the table.
QLineEdit* customerSearchField(const QString& placeholder, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(placeholder);
    edit->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(edit, 0xF002, QColor(QStringLiteral("#64748B")));
    return edit;
}

// A model table in the shared look: the text column shares what the others leave (at least 100
// wide; its tool tips hold the whole texts), titles on two lines where the room is short, pills and
// buttons painted by the delegate.
QTableView* customerTable(QAbstractItemModel* model, int rowHeight, int textColumn, PosCellDelegate** delegate,
                          QWidget* parent)
{
    auto* table = new QTableView(parent);
    auto* titles = new MeasuredHeaderView(table);
    // The measuring header goes in before any header setting is made: setHorizontalHeader deletes
    // the table's default header, and whatever had been set on that one would be lost.
    table->setHorizontalHeader(titles);
    table->setModel(model);
    auto* painter = new PosCellDelegate(table);
    UiKit::styleTable(table, rowHeight, painter);
    // Callers with buttons in their cells pass an address and connect to the delegate they get
    // back. A caller without them passes null, and the table still paints with its own delegate.
    if (delegate)
        *delegate = painter;
    titles->setTitlesWrap(true);
    // The fixed height has to hold two title lines. With the 4 pixel padding set below, 46 - 8
    // leaves 38 pixels for the text before any border, so a larger font or padding needs a larger
    // height too.
    titles->setFixedHeight(46);
    // Room above and below a title that takes two lines.
    table->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 4px 10px; }"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed keeps each row at rowHeight: neither the user's mouse nor long contents can change it.
    // The value is the same one given to styleTable, so change both through the parameter.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Widths are measured over the rows on screen, not the first thousand rows.
    table->horizontalHeader()->setResizeContentsPrecision(0);
    table->verticalHeader()->setResizeContentsPrecision(0);
    new ColumnWidthFloor(table, {textColumn}, 100);
    return table;
}

} // namespace

void CustomersPage::buildHeader()
{
    // makePageHeader fills this in with the layout that takes the buttons, so the header has to be
    // made before the loop below adds them.
    QHBoxLayout* actions = nullptr;
    QWidget* header = UiKit::makePageHeader(
        QStringLiteral("Customers, Credit & Loyalty"),
        QStringLiteral("Manage client accounts, Loyalty Points, Credit (\"Deni\") statements, Bulk SMS promotions & "
                       "feedback"),
        0xF0C0, QStringLiteral("#0EA5E9"), this, &actions);
    walletsButton = UiKit::makeIconButton(this, QStringLiteral("  Wallets"), 0xF555, QStringLiteral("#0D9488"), 13,
                               QStringLiteral("Customer Prepayment Wallets, Hardware Project Deposits & Store Credit "
                                              "Ledger (WAL-XXXX)"));
    deniButton = UiKit::makeIconButton(this, QStringLiteral("  Deni"), 0xF0F3, QStringLiteral("#DC2626"), 13,
                            QStringLiteral("1-Click Batch Overdue Deni & Lipa Pole Pole WhatsApp / SMS Reminders"));
    loyaltyButton = UiKit::makeIconButton(this, QStringLiteral("  Loyalty"), 0xF559, QStringLiteral("#D97706"), 13,
                               QStringLiteral("Configure how customers earn & redeem Loyalty Points at POS"));
    QPushButton* gateways = UiKit::makeIconButton(this, QStringLiteral("  Gateways"), 0xF084, QStringLiteral("#4F46E5"), 13,
                                       QStringLiteral("Configure SMS & WhatsApp API Gateways"));
    addCustomerButton = UiKit::makeIconButton(this, QStringLiteral("  Add Customer"), 0xF067, QStringLiteral("#FFFFFF"), 14);
    // Several buttons share this object name, among them Log Feedback, so it marks a look and
    // can't be used to find one particular button.
    addCustomerButton->setObjectName(QStringLiteral("PrimaryBtn"));
    connect(walletsButton, &QPushButton::clicked, this, &CustomersPage::openCustomerWalletDialog);
    connect(deniButton, &QPushButton::clicked, this, &CustomersPage::openBatchDebtRemindersDialog);
    connect(loyaltyButton, &QPushButton::clicked, this, &CustomersPage::openLoyaltyRulesDialog);
    connect(gateways, &QPushButton::clicked, this, &CustomersPage::openIntegrationsSettingsRequested);
    // The lambda drops the checked flag that clicked carries, so openCustomerDialog is called
    // without an argument.
    connect(addCustomerButton, &QPushButton::clicked, this, [this] { openCustomerDialog(); });
    for (QPushButton* b : {walletsButton, deniButton, loyaltyButton, gateways, addCustomerButton})
        actions->addWidget(b);
    root->addWidget(header);
    // Measured in the fonts and padding the style gives the buttons, which are wider than a bare
    // button's.
    header->ensurePolished();
    // Taken while the labels still have their full text, before the loop below empties them for a
    // moment. fitHeaderButtons compares against this stored width even when the buttons are
    // compact, so its choice does not depend on the state they are in and cannot flip back and
    // forth.
    headerFullWidth = header->sizeHint().width();
    // Add Customer is left out on purpose of these, so it keeps its text at every width.
    compactButtons = {walletsButton, deniButton, loyaltyButton, gateways};
    for (QPushButton* b : std::as_const(compactButtons)) {
        // The property is where fitHeaderButtons gets the label back from once the text has been
        // emptied. A button added to compactButtons without it would come back blank.
        b->setProperty("fullText", b->text());
        b->setText(QString());
        // The button may take its glyph's width alone, so the page is never held wider than the
        // room it has.
        b->setMinimumWidth(b->sizeHint().width());
        // The text was emptied just to measure the glyph's width, so the button starts with its
        // full label until fitHeaderButtons decides otherwise.
        b->setText(b->property("fullText").toString());
    }
}

// Chooses between glyphs alone and full labels for the buttons that buildHeader put in
// compactButtons. It can be repeated at any width, since it sets the text afresh from the stored
// label each time.
void CustomersPage::fitHeaderButtons()
{
    // The room of the page's column, with a scroll bar's width kept for when it scrolls.
    const QMargins m = root->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // For example, a page 1200 wide with side margins of 24 and a scroll bar of 16 has 1136 left.
    // A header that needs 1136 still shows its labels; one that needs 1137 goes compact.
    const bool compact = width() - m.left() - m.right() - scrollBar < headerFullWidth;
    for (QPushButton* b : std::as_const(compactButtons))
        b->setText(compact ? QString() : b->property("fullText").toString());
}

// Each card hands back its value widget through the address it is given, so the figures can be set
// later. The click actions use the tab bar and directory widgets when they run, not here, so those
// need to exist by the first click but not yet while the cards are built.
void CustomersPage::buildCards()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("TOTAL CUSTOMERS"), QStringLiteral("Saved client accounts"),
                                      0xF0C0, QStringLiteral("#0EA5E9"), &customersValue, this,
                                      [this] {
                                          showTab(0);
                                          // Index 0 is the "all" entry of buildDirectoryTab. The
                                          // search is cleared as well, because a text left there
                                          // would still narrow the list. Filter and search signal
                                          // only a real change, so the directory is refilled up to
                                          // two times, or not at all when both were already reset.
                                          directoryFilter->setCurrentIndex(0);
                                          directorySearch->clear();
                                          directorySearch->setFocus();
                                      }),
                   1);
    row->addWidget(UiKit::makeKpiCard(QStringLiteral("CREDIT / DENI OWED"), QStringLiteral("Unpaid customer balances"),
                                      0xF555, QStringLiteral("#DC2626"), &owedValue, this,
                                      [this] {
                                          showTab(0);
                                          // Index 1 is the "owing" entry, so the order of the
                                          // filter's items matters here. The search text is left
                                          // alone and goes on narrowing the list together with the
                                          // filter.
                                          directoryFilter->setCurrentIndex(1);
                                          UiKit::showToast(this, QStringLiteral("Credit (\"Deni\") Ledger"),
                                                           QStringLiteral("Filtered to customers with unpaid "
                                                                          "balances."));
                                      }),
                   1);
    // The tab numbers 1 and 2 used by this card and the next are the positions of the promotions
    // and feedback pages in buildTabs.
    campaignsCard = UiKit::makeKpiCard(QStringLiteral("CAMPAIGNS SENT"), QStringLiteral("Promotional broadcasts"),
                                       0xF519, QStringLiteral("#4F46E5"), &campaignsValue, this, [this] { showTab(1); });
    feedbackCard = UiKit::makeKpiCard(QStringLiteral("FEEDBACK INBOX"), QStringLiteral("Awaiting merchant reply"),
                                      0xF4AD, QStringLiteral("#D97706"), &feedbackValue, this, [this] { showTab(2); });
    row->addWidget(campaignsCard, 1);
    row->addWidget(feedbackCard, 1);
    // This takes the whole row, so it comes after the last card has been added.
    UiKit::wrapKpiCardTexts(row);
    root->addLayout(row);
}

// Segments and pages are matched by position alone: the bar's index goes straight to the stack. A
// tab that is added or moved has to change in both lists, and in the showTab numbers of
// buildCards.
void CustomersPage::buildTabs()
{
    tabs = new SegmentedBar(this);
    tabs->addSegment(QStringLiteral("Customer Directory"), 0xF0C0, QColor(QStringLiteral("#0EA5E9")));
    tabs->addSegment(QStringLiteral("Promotions & Bulk SMS"), 0xF519, QColor(QStringLiteral("#4F46E5")));
    tabs->addSegment(QStringLiteral("Customer Feedback & Replies"), 0xF4AD, QColor(QStringLiteral("#059669")));
    stack = new SmoothStackedWidget(this);
    stack->addWidget(buildDirectoryTab());
    stack->addWidget(buildPromotionsTab());
    stack->addWidget(buildFeedbackTab());
    // Connected once bar and stack both hold their three entries, so a change signalled while the
    // bar fills cannot ask for a page that is not there yet. This connection runs one way: moving
    // the stack directly would leave the bar on its old segment.
    connect(tabs, &SegmentedBar::currentChanged, stack, &SmoothStackedWidget::setCurrentIndexSmooth);
    root->addWidget(tabs);
    // The stretch gives the stack the height that header, cards and tab bar leave over.
    root->addWidget(stack, 1);
}

// Builds the tools row first and the table below it. The search and filter signals are connected
// before directoryModel is created, which works because nothing changes either field in between.
QWidget* CustomersPage::buildDirectoryTab()
{
    auto* tab = new QFrame(this);
    QVBoxLayout* layout = cardLayout(tab, QMargins(20, 16, 20, 16));
    auto* tools = new QHBoxLayout;
    tools->setSpacing(10);
    // A hint short enough to show whole beside the filter and buttons; the tip says all it searches.
    directorySearch = customerSearchField(QStringLiteral("Search customers"), tab);
    directorySearch->setToolTip(QStringLiteral("Search by customer name, phone number, email, or Tax / KRA PIN"));
    directorySearch->setObjectName(QStringLiteral("CustomerSearch"));
    LineEditRoom::holdHintWhole(directorySearch);
    directoryFilter = new QComboBox(tab);
    directoryFilter->setMinimumWidth(215);
    // New entries belong at the end: buildCards selects the first two by index. The second value
    // is a key stored with the item, so the visible wording can change without touching it.
    directoryFilter->addItem(QStringLiteral("All Customers"), QStringLiteral("all"));
    directoryFilter->addItem(QStringLiteral("Owing Credit ('Deni')"), QStringLiteral("owing"));
    directoryFilter->addItem(QStringLiteral("Has Loyalty Points"), QStringLiteral("loyalty"));
    directoryFilter->addItem(QStringLiteral("Corporate / Tax PIN"), QStringLiteral("tax_pin"));
    // The doubled ampersand shows as a single one; alone it would be taken as the mark of a
    // keyboard shortcut.
    membershipsButton =
        UiKit::makeIconButton(this, QStringLiteral("  Memberships && Passes"), 0xF2C2, QStringLiteral("#8B5CF6"), 13,
                   QStringLiteral("Recurring Customer Memberships, Gym/Club/Clinic Access Passes & 1-Click Renewals "
                                  "(SUB-XXXX)"));
    creditNotesButton =
        UiKit::makeIconButton(this, QStringLiteral("  Credit Notes (CRN)"), 0xF2EA, QStringLiteral("#E11D48"), 13,
                   QStringLiteral("Issue official Customer Tax Credit Notes (CRN-XXXX) with inventory restock, Deni / "
                                  "Invoice offset, or Wallet store credit"));
    connect(membershipsButton, &QPushButton::clicked, this, &CustomersPage::openMembershipsDialog);
    connect(creditNotesButton, &QPushButton::clicked, this, &CustomersPage::openCustomerCreditNotesDialog);
    tools->addWidget(directorySearch, 1);
    tools->addWidget(directoryFilter);
    tools->addWidget(membershipsButton);
    tools->addWidget(creditNotesButton);
    // Adding the row to the card's layout also makes the card the parent of the two buttons, which
    // were created with the page as parent.
    layout->addLayout(tools);
    // Both narrow the last read: every store change since has refreshed the page already.
    connect(directorySearch, &QLineEdit::textChanged, this, &CustomersPage::fillDirectory);
    // Connected after the items are in: the first addItem moves the index from -1 to 0, and that
    // signal would call fillDirectory before directoryModel is set.
    connect(directoryFilter, &QComboBox::currentIndexChanged, this, &CustomersPage::fillDirectory);

    directoryModel = new CustomerTableModel(this);
    directoryStack = new TableViewStack(tab);
    directoryTable =
        customerTable(directoryModel, 50, CustomerTableModel::CustomerColumn, &directoryDelegate, directoryStack);
    directoryTable->setObjectName(QStringLiteral("CustomersTable"));
    // directoryDelegate is set by the customerTable call above, so the connection has to follow
    // it.
    connect(directoryDelegate, &PosCellDelegate::buttonClicked, this, &CustomersPage::onDirectoryButton);
    auto* empty = new EmptyStateWidget(0xF0C0, QStringLiteral("#0EA5E9"), QStringLiteral("No customers saved yet"),
                                       QStringLiteral("Add repeat customers and corporate clients to send invoices, "
                                                      "receipts, and MSpace Bulk SMS promotions."),
                                       QStringLiteral("Add First Customer"), directoryStack);
    connect(empty, &EmptyStateWidget::actionClicked, this, [this] { openCustomerDialog(); });
    directoryStack->setViews(directoryTable, empty);
    layout->addWidget(directoryStack, 1);
    return tab;
}

// Puts the composer and the list of sent campaigns in one row with equal stretch. The tab itself
// is a plain widget without margins, because each half is a card of its own.
QWidget* CustomersPage::buildPromotionsTab()
{
    auto* tab = new QWidget(this);
    auto* row = new QHBoxLayout(tab);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // Kept so that fitPromotionsRow can turn the same layout from a row into a column without
    // rebuilding the cards.
    promotionsRow = row;

    composerCard = buildComposerCard(tab);
    row->addWidget(composerCard, 1);

    auto* sent = new QFrame(tab);
    QVBoxLayout* sentLayout = cardLayout(sent, QMargins(20, 18, 20, 16));
    auto* title = new QLabel(QStringLiteral("Sent Promotional Campaigns"), sent);
    title->setObjectName(QStringLiteral("SectionTitle"));
    sentLayout->addWidget(title);
    campaignsModel = new CampaignTableModel(this);
    campaignsStack = new TableViewStack(sent);
    // No delegate is asked for, as no button clicks are connected for this table.
    campaignsTable = customerTable(campaignsModel, 44, CampaignTableModel::TitleColumn, nullptr, campaignsStack);
    campaignsTable->setObjectName(QStringLiteral("CampaignsTable"));
    auto* empty = new EmptyStateWidget(0xF519, QStringLiteral("#4F46E5"), QStringLiteral("No promotions sent yet"),
                                       QStringLiteral("Enter your MSpace Bulk SMS or WhatsApp keys in Settings, "
                                                      "compose an offer on the left, and reach all your customers in "
                                                      "seconds."),
                                       QString(), campaignsStack);
    campaignsStack->setViews(campaignsTable, empty);
    sentLayout->addWidget(campaignsStack, 1);
    row->addWidget(sent, 1);
    // Gives the row a direction that suits the page's width now; it does nothing unless
    // promotionsRow was set above.
    fitPromotionsRow();
    return tab;
}

void CustomersPage::fitPromotionsRow()
{
    // Side by side, each card gets half the page: the campaigns' date, title, channel, delivery
    // and status need some 600 pixels of it.
    constexpr int kSideBySide = 1260;
    // At exactly 1260 the cards stand side by side, each with at most (1260 - 16) / 2 = 622 pixels
    // before the page's own margins. At 1259 they stack, with the composer on top because it was
    // added first.
    if (promotionsRow)
        promotionsRow->setDirection(width() >= kSideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Follows the same plan as the directory tab, with the search text as the one thing that narrows
// the list.
QWidget* CustomersPage::buildFeedbackTab()
{
    auto* tab = new QFrame(this);
    QVBoxLayout* layout = cardLayout(tab, QMargins(20, 16, 20, 16));
    auto* tools = new QHBoxLayout;
    tools->setSpacing(10);
    feedbackSearch = customerSearchField(
        QStringLiteral("Search customer replies, feedback messages, or phone numbers..."), tab);
    syncRepliesButton =
        UiKit::makeIconButton(this, QStringLiteral("  Sync SMS / WhatsApp Replies"), 0xF021, QStringLiteral("#059669"), 13);
    logFeedbackButton = UiKit::makeIconButton(this, QStringLiteral("  Log Feedback"), 0xF067, QStringLiteral("#FFFFFF"), 13);
    logFeedbackButton->setObjectName(QStringLiteral("PrimaryBtn"));
    connect(syncRepliesButton, &QPushButton::clicked, this, &CustomersPage::syncFeedbackInbox);
    connect(logFeedbackButton, &QPushButton::clicked, this, &CustomersPage::openLogFeedbackDialog);
    connect(feedbackSearch, &QLineEdit::textChanged, this, &CustomersPage::fillFeedback);
    tools->addWidget(feedbackSearch, 1);
    tools->addWidget(syncRepliesButton);
    tools->addWidget(logFeedbackButton);
    layout->addLayout(tools);

    feedbackModel = new FeedbackTableModel(this);
    feedbackStack = new TableViewStack(tab);
    feedbackTable =
        customerTable(feedbackModel, 54, FeedbackTableModel::MessageColumn, &feedbackDelegate, feedbackStack);
    feedbackTable->setObjectName(QStringLiteral("FeedbackTable"));
    // The button number is ignored, so any button in a row opens the reply dialog, and a row
    // without an entry does nothing. The dialog gets a copy because the pointer leads to an entry
    // held by the model, which a refill could replace while the dialog is open.
    connect(feedbackDelegate, &PosCellDelegate::buttonClicked, this, [this](const QModelIndex& index, int) {
        if (const CustomerFeedback* entry = feedbackModel->entryAt(index.row()))
            openReplyFeedbackDialog(CustomerFeedback(*entry));
    });
    auto* empty = new EmptyStateWidget(0xF4AD, QStringLiteral("#059669"),
                                       QStringLiteral("No customer feedback recorded yet"),
                                       QStringLiteral("Inbound two-way MSpace SMS & WhatsApp replies sync here "
                                                      "automatically, or you can log walk-in/phone feedback."),
                                       QStringLiteral("Log First Feedback"), feedbackStack);
    connect(empty, &EmptyStateWidget::actionClicked, this, &CustomersPage::openLogFeedbackDialog);
    feedbackStack->setViews(feedbackTable, empty);
    layout->addWidget(feedbackStack, 1);
    return tab;
}

} // namespace zuvenika
