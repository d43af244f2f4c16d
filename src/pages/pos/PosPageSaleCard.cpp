// The sale card, top to bottom: header, counter desks, change reminder, cart, customer, sales rep
// and voucher, payment chips, cash tendered, the M-Pesa actions, totals and the completion buttons;
// then their connections.
#include "pages/pos/PosPage.h"

#include "dialogs/pos/PaymentMethodOffer.h"
#include "pages/pos/CartTableModel.h"
#include "pages/pos/PosCellDelegate.h"
#include "pages/pos/PosLayoutKit.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/theme/IconFont.h"
#include "ui/tables/TableViewStack.h"
#include "ui/forms/ChoiceRoom.h"
#include "ui/forms/LineEditRoom.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

const QString kActionButton = QStringLiteral("TableActionBtn");

// The sale card shows whole on a 1366 x 768 screen, totals, tenders and both completion buttons
// without scrolling: its margins, spacings, padding and row heights are the tight ones below.
constexpr int kSaleCardSpacing = 5;
constexpr int kSaleCardMargin = 12;
// Inputs and chips with less padding above and below than elsewhere (the fonts as everywhere).
const char* const kSaleCardStyle = "QLineEdit, QComboBox { padding-top: 3px; padding-bottom: 3px; }"
                                   "QPushButton#PayChipBtn { padding: 4px 8px; }";

// One row of the totals panel: caption left, value right. A row with a host widget (one that is
// shown or hidden as a whole) lays out in that widget.
void addTotalsRow(QVBoxLayout* rows, QWidget* host, QLabel* caption, QLabel* value)
{
    QHBoxLayout* row = host ? new QHBoxLayout(host) : new QHBoxLayout;
    if (host)
        row->setContentsMargins(QMargins());
    row->addWidget(caption);
    row->addStretch();
    row->addWidget(value);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (host)
        rows->addWidget(host);
    else
        rows->addLayout(row);
}

// A full-width M-Pesa action in its own colour (r, g, b of the tint).
QPushButton* mpesaActionButton(const QString& text, char32_t glyph, const QString& colour, const QString& rgb,
                               const QString& borderAlpha, QWidget* parent)
{
    QPushButton* b = posLayoutButton(text, QString(), glyph, colour, 14, parent);
    b->setMinimumHeight(38);
    b->setStyleSheet(QStringLiteral("QPushButton { font-weight: 800; font-size: 12.5px; color: %1; background: "
                                    "rgba(%2, 0.14); border: 1px solid rgba(%2, %3); border-radius: 10px; } "
                                    "QPushButton:hover { background: rgba(%2, 0.24); }")
                         .arg(colour, rgb, borderAlpha));
    b->hide();
    return b;
}

// The room the footer's rows have across a card of the given width: inside its frame and margins.
int saleCardRowRoom(const QFrame* saleCard, int cardWidth)
{
    return cardWidth - (saleCard->width() - saleCard->contentsRect().width()) - 2 * kSaleCardMargin;
}

int completionPairWidth(const QPushButton* completeButton, const QPushButton* completePrintButton,
                        const QBoxLayout* completionRow)
{
    return completeButton->sizeHint().width() + completePrintButton->sizeHint().width() + completionRow->spacing();
}

} // namespace

void PosPage::buildSaleCard()
{
    saleCard = new QFrame(this);
    saleCard->setObjectName(QStringLiteral("Card"));
    saleCard->setStyleSheet(QString::fromLatin1(kSaleCardStyle));
    auto* card = new QVBoxLayout(saleCard);
    card->setContentsMargins(0, 0, 0, kSaleCardMargin);
    card->setSpacing(kSaleCardSpacing);

    // Everything above the totals scrolls when the window is too low for it, rather than squeezing
    // its rows (the cart keeps three lines); the totals and the completion buttons stay in view.
    saleScroll = new QScrollArea(saleCard);
    saleScroll->setObjectName(QStringLiteral("SaleCardScroll"));
    saleScroll->setFrameShape(QFrame::NoFrame);
    saleScroll->setWidgetResizable(true);
    saleScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    saleScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    saleScroll->viewport()->setAutoFillBackground(false);
    // Made inside the viewport so its rows take the card's style as they are made; made loose and
    // handed over at the end, the whole tree was restyled on the move.
    auto* content = new QWidget(saleScroll->viewport());
    content->setObjectName(QStringLiteral("SaleCardContent"));
    content->setStyleSheet(QStringLiteral("QWidget#SaleCardContent { background: transparent; }"));
    auto* layout = new QVBoxLayout(content);
    saleRows = layout;
    // The scroll bar's room is on the right already.
    layout->setContentsMargins(kSaleCardMargin, kSaleCardMargin, kSaleCardMargin, 0);
    layout->setSpacing(kSaleCardSpacing);

    buildSaleHeader(layout);
    buildCounterDesks(layout);
    buildChangeBanner(layout);
    buildCartList(layout);
    buildCustomerFields(layout);
    buildSaleOptions(layout);
    buildPaymentChips(layout);
    buildCashPanel(layout);
    buildMpesaActions(layout);
    // Up and down only: as wide as the rows need, with room for the scroll bar (kept so on every
    // resize of the page).
    saleScroll->setWidget(content);
    content->installEventFilter(this);
    card->addWidget(saleScroll, 1);
    // When a reminder or a customer's panel makes the rows too tall, the tenders and the cash
    // field at their foot stay in view and the rows at the top scroll away instead.
    connect(saleScroll->verticalScrollBar(), &QScrollBar::rangeChanged, saleScroll,
            [this](int, int max) { saleScroll->verticalScrollBar()->setValue(max); });

    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(kSaleCardMargin, 0, kSaleCardMargin, 0);
    footer->setSpacing(kSaleCardSpacing);
    buildTotalsPanel(footer);
    buildCompletionButtons(footer);
    card->addLayout(footer);
    connectSaleCard();
}

// The title and item count, with the drawer and clear buttons.
void PosPage::buildSaleHeader(QVBoxLayout* layout)
{
    QWidget* const rows = layout->parentWidget();
    auto* header = new QHBoxLayout;
    header->setSpacing(4);
    header->addWidget(IconFont::makeBadge(0xF07A, QStringLiteral("#10B981"), 40, rows));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(posLayoutLabel(QStringLiteral("Current Sale (F3)"), rows, QStringLiteral("SectionTitle")));
    cartCountLabel = posLayoutLabel(QStringLiteral("0 items"), rows, QStringLiteral("Caption"));
    cartCountLabel->setWordWrap(true); // on a narrow card the auto-save note takes a second line
    titles->addWidget(cartCountLabel);
    header->addLayout(titles, 1);
    drawerButton = posLayoutButton(
        QStringLiteral("  Drawer / Drop"), kActionButton, 0xF51E, QStringLiteral("#10B981"), 12, rows,
        QStringLiteral("Open Cash Drawer, Record Mid-Shift Safe Drop, Petty Cash Payout or Float Top-Up"));
    clearButton =
        posLayoutButton(QStringLiteral("  Clear"), kActionButton, 0xF2ED, QStringLiteral("#EF4444"), 12, rows);
    // Slimmer sides than other action buttons: the count beside them has the room.
    for (QPushButton* b : {drawerButton, clearButton})
        b->setStyleSheet(QStringLiteral("QPushButton#TableActionBtn { padding: 5px 6px; }"));
    header->addWidget(drawerButton);
    header->addWidget(clearButton);
    layout->addLayout(header);
}

// The nine counter desks.
void PosPage::buildCounterDesks(QVBoxLayout* layout)
{
    QWidget* const rows = layout->parentWidget();
    struct Desk
    {
        QPushButton** button;
        const char* text;
        char32_t glyph;
        const char* colour;
        const char* tip;
    };
    const Desk desks[] = {
        {&holdButton, " Hold (F4)", 0xF017, "#D97706",
         "Park / Hold current customer's cart (F4) so you can serve the next shopper"},
        {&recallButton, " Recall (0)", 0xF07C, "#4F46E5", "Recall & resume a parked customer cart"},
        {&tablesButton, " Tables / KOT (0)", 0xF2E7, "#8B5CF6",
         "Hotel, Restaurant & Bar Mode (F6) \u2014 Open Tables, Rooms, Merge/Split Bills & Kitchen/Bar Tickets "
         "(KOT/BOT)"},
        {&returnButton, " Return", 0xF2EA, "#E11D48",
         "Lookup a receipt, restock returned items & issue an official Credit Note"},
        {&layawayButton, " Lipa Pole Pole (0)", 0xF274, "#059669",
         "Lipa Pole Pole (Layaway / Installments) \u2014 Reserve cart items, collect partial Cash/M-Pesa deposits & "
         "release goods on completion"},
        {&jobCardsButton, " Job Cards (0)", 0xF013, "#0EA5E9",
         "Service & Workshop Repair Job Cards \u2014 Intake customer devices/vehicles, attach spare parts, print "
         "intake slip & bill on collection"},
        {&dispatchButton, " Dispatch (0)", 0xF0D1, "#D97706",
         "Delivery Dispatch, Rider / Driver Tracking, Gate Pass Slip & Cash-on-Delivery (COD) Settlement"},
        {&emptiesButton, " Empties / Gas (0)", 0xF2F1, "#0D9488",
         "Returnable Crates, LPG Gas Cylinder Shells (6kg / 13kg) & Water Bottle Deposits"},
        {&bookingsButton, " Bookings (0)", 0xF017, "#8B5CF6",
         "Salon, Clinic, Spa, Car Wash & Service Appointments \u2014 Schedule & Load to POS Checkout"},
    };
    for (const Desk& d : desks) {
        *d.button = posLayoutButton(QString::fromUtf8(d.text), kActionButton, d.glyph, QString::fromLatin1(d.colour),
                                    12, rows, QString::fromUtf8(d.tip));
        // Slimmer than other action buttons: three to a row fit beside a wide catalogue, and the
        // three rows leave the cart its room.
        (*d.button)->setStyleSheet(QStringLiteral("QPushButton#TableActionBtn { padding: 2px 6px; }"));
    }
    // The rows closer together than the card's other rows.
    deskPanel = new QWidget(rows);
    deskPanel->setObjectName(QStringLiteral("PosCounterDesks"));
    deskGrid = new QGridLayout(deskPanel);
    deskGrid->setContentsMargins(0, 0, 0, 0);
    deskGrid->setSpacing(4);
    // Three to a row, so the card stays narrow enough for the catalogue's names beside it.
    placeDeskButtons(3);
    layout->addWidget(deskPanel);
}

void PosPage::placeDeskButtons(int columns)
{
    QList<QPushButton*> desks{holdButton,    recallButton,   tablesButton,   returnButton,  layawayButton,
                              jobCardsButton, dispatchButton, emptiesButton, bookingsButton};
    // On a low window the promotions desk joins them, leaving the voucher row room for the rep's name.
    if (compactSaleCard)
        desks << promosButton;
    while (QLayoutItem* item = deskGrid->takeAt(0))
        delete item;
    for (int c = 0; c < 9; ++c)
        deskGrid->setColumnStretch(c, c < columns ? 1 : 0);
    for (int k = 0; k < int(desks.size()); ++k)
        deskGrid->addWidget(desks[k], k / columns, k % columns);
}

// The change reminder of the last sale, hidden until a cash sale gives change.
void PosPage::buildChangeBanner(QVBoxLayout* layout)
{
    QWidget* const rows = layout->parentWidget();
    changeBanner = new QFrame(rows);
    changeBanner->setObjectName(QStringLiteral("PosChangeBanner"));
    changeBanner->setStyleSheet(QStringLiteral("QFrame#PosChangeBanner { background: rgba(16, 185, 129, 0.13); border: "
                                               "1.5px solid rgba(16, 185, 129, 0.45); border-radius: 10px; }"));
    auto* banner = new QHBoxLayout(changeBanner);
    banner->setContentsMargins(12, 2, 10, 2);
    banner->setSpacing(8);
    banner->addWidget(IconFont::makeGlyphLabel(0xF51E, QStringLiteral("#059669"), 15, changeBanner));
    changeBannerLabel = posLayoutLabel(QString(), changeBanner, QString(),
                                       QStringLiteral("font-size: 12px; font-weight: 700; color: #065F46; border: none; "
                                                      "background: transparent;"));
    changeBannerLabel->setWordWrap(true);
    banner->addWidget(changeBannerLabel, 1);
    QPushButton* dismiss = posLayoutButton(QString(), QStringLiteral("GhostIconBtn"), 0xF00D, QStringLiteral("#059669"),
                                           11, changeBanner, QStringLiteral("Dismiss change reminder"));
    dismiss->setFixedSize(24, 24);
    banner->addWidget(dismiss);
    connect(dismiss, &QPushButton::clicked, changeBanner, &QWidget::hide);
    // Its room stays when it is hidden, so what sits below it (the cart, or the product list when
    // the card is compact) keeps one place after a cash sale and after any other. Its reminder takes
    // two lines in either card, so it is as high as two lines whatever it holds.
    changeBanner->ensurePolished();
    changeBannerLabel->ensurePolished();
    changeBannerLabel->setText(QStringLiteral("Last Sale\nGIVE CHANGE"));
    changeBanner->setMinimumHeight(changeBanner->sizeHint().height());
    changeBannerLabel->clear();
    QSizePolicy keepRoom = changeBanner->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    changeBanner->setSizePolicy(keepRoom);
    changeBanner->hide();
    layout->addWidget(changeBanner);
}

void PosPage::buildCartList(QVBoxLayout* layout)
{
    QWidget* const rows = layout->parentWidget();
    cartStack = new TableViewStack(rows);
    cartTable = new QTableView(cartStack);
    cartModel = new CartTableModel(this);
    cartTable->setModel(cartModel);
    posLayoutStyleTable(cartTable, kPosCartRowHeight, 28, 34);
    // A lower header and narrower cell padding than other tables: the names get the room.
    cartTable->horizontalHeader()->setFixedHeight(kPosCartHeaderHeight);
    cartTable->setStyleSheet(QStringLiteral("QTableView::item { padding: 4px 6px; } "
                                            "QHeaderView::section { padding: 4px 6px; } "
                                            "QTableView { border: 2px solid transparent; } "
                                            "QTableView:focus { border-color: #4F46E5; }"));
    cartTable->setFrameShape(QFrame::StyledPanel); // the frame is where the focus ring is drawn
    // Reached by F3 (never by Tab from a field, where a scan's Enter must not land on a line).
    cartTable->setFocusPolicy(Qt::ClickFocus);
    cartTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    cartTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long name is cut at its end, never wrapped at its first word: the cashier reads its start
    // (the whole name is in the tool tip).
    cartTable->setWordWrap(false);
    cartDelegate = new PosCellDelegate(cartTable);
    cartTable->setItemDelegate(cartDelegate);
    auto* cartEmpty = new EmptyStateWidget(0xF07A, QStringLiteral("#10B981"), QStringLiteral("Ready for next sale"),
                                           QStringLiteral("Scan a barcode/QR or click Add next to any product on the left."),
                                           QString(), cartStack);
    cartStack->setViews(cartTable, cartEmpty);
    // At least the header and one line of the cart stay in view however low the window; the
    // cart takes whatever height the rest of the card leaves, and asks for no more (its lines
    // scroll), so the card fits without scrolling wherever its other rows do. The empty cart's
    // notice fits that height too (its badge hides).
    cartTable->ensurePolished();
    const int least = kPosCartHeaderHeight + kPosCartRowHeight + 2 * cartTable->frameWidth();
    cartStack->setMinimumHeight(least);
    cartTable->setMinimumHeight(least); // not the kit's five rows: the card decides how many show
    cartEmpty->setMinimumHeight(least);
    cartEmpty->layout()->setContentsMargins(12, 2, 12, 2);
    for (QWidget* page : {static_cast<QWidget*>(cartTable), static_cast<QWidget*>(cartEmpty)})
        page->setSizePolicy(page->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    layout->addWidget(cartStack, 1);
    connect(cartDelegate, &PosCellDelegate::buttonClicked, this, &PosPage::onCartButton);
}

// Name and phone with the picker, and the loyalty panel a matched customer shows.
void PosPage::buildCustomerFields(QVBoxLayout* layout)
{
    QWidget* const rows = layout->parentWidget();
    auto* customer = new QHBoxLayout;
    customer->setSpacing(6);
    customerNameEdit = new QLineEdit(rows);
    // Each hint short enough to show whole in the card's narrowest form (a laptop's); the tip says
    // what the field is for.
    customerNameEdit->setPlaceholderText(QStringLiteral("Customer name"));
    customerNameEdit->setToolTip(QStringLiteral("Customer name (optional / Credit)"));
    IconFont::attachLeadingIcon(customerNameEdit, 0xF007, QColor(QStringLiteral("#64748B")));
    customerPhoneEdit = new QLineEdit(rows);
    customerPhoneEdit->setPlaceholderText(QStringLiteral("Customer phone"));
    customerPhoneEdit->setToolTip(QStringLiteral("Phone (Loyalty / M-Pesa / SMS)"));
    IconFont::attachLeadingIcon(customerPhoneEdit, 0xF095, QColor(QStringLiteral("#64748B")));
    pickCustomerButton = posLayoutButton(
        QStringLiteral(" Pick"), kActionButton, 0xF2BB, QStringLiteral("#4F46E5"), 12, rows,
        QStringLiteral("Select a saved customer to load Loyalty Points & Credit ('Deni') limit"));
    pickCustomerButton->setMinimumHeight(30);
    customer->addWidget(customerNameEdit, 1);
    customer->addWidget(customerPhoneEdit, 1);
    customer->addWidget(pickCustomerButton);
    layout->addLayout(customer);

    loyaltyPanel = new QFrame(rows);
    loyaltyPanel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* loyalty = new QHBoxLayout(loyaltyPanel);
    loyalty->setContentsMargins(10, 6, 10, 6);
    loyalty->setSpacing(8);
    loyaltyLabel = posLayoutLabel(QString(), loyaltyPanel, QString(),
                                  QStringLiteral("font-size: 11.5px; font-weight: 700; color: #4F46E5; background: "
                                                 "transparent;"));
    loyaltyLabel->setWordWrap(true);
    loyalty->addWidget(loyaltyLabel, 1);
    redeemPointsCheck = new QCheckBox(QStringLiteral("Redeem Points"), loyaltyPanel);
    redeemPointsCheck->setStyleSheet(QStringLiteral("font-size: 11.5px; font-weight: 800; color: #059669;"));
    loyalty->addWidget(redeemPointsCheck);
    loyaltyPanel->hide();
    layout->addWidget(loyaltyPanel);
}

// Sales rep, voucher and promotions.
void PosPage::buildSaleOptions(QVBoxLayout* layout)
{
    QWidget* const rows = layout->parentWidget();
    auto* options = new QHBoxLayout;
    options->setSpacing(6);
    salesRepCombo = new QComboBox(rows);
    salesRepCombo->setMinimumHeight(30);
    salesRepCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    salesRepCombo->setMinimumContentsLength(11);
    ChoiceRoom::holdChoiceWhole(salesRepCombo); // the rep chosen shows whole
    showSalesRepTip();
    connect(salesRepCombo, &QComboBox::currentTextChanged, this, &PosPage::showSalesRepTip);
    voucherEdit = new QLineEdit(rows);
    voucherEdit->setPlaceholderText(QStringLiteral("Voucher"));
    voucherEdit->setToolTip(QStringLiteral("Voucher / Promo"));
    voucherEdit->setMinimumHeight(30);
    voucherEdit->setMinimumWidth(128);
    IconFont::attachLeadingIcon(voucherEdit, 0xF02B, QColor(QStringLiteral("#8B5CF6")));
    applyVoucherButton = posLayoutButton(QStringLiteral(" Apply"), kActionButton, 0, QString(), 0, rows);
    applyVoucherButton->setFixedHeight(30);
    promosButton = posLayoutButton(
        QStringLiteral(" Promos"), kActionButton, 0xF02B, QStringLiteral("#8B5CF6"), 11, rows,
        QStringLiteral("Manage Gift Vouchers (GIFT-XXXX), Promo Codes, Buy-X-Get-Y (BOGO) & Happy Hour Discounts"));
    promosButton->setFixedHeight(30);
    // The picker has a row of its own, wide enough for a rep's whole name (beside the voucher on a
    // low window).
    salesRepRow = new QWidget(rows);
    auto* repRow = new QHBoxLayout(salesRepRow);
    repRow->setContentsMargins(0, 0, 0, 0);
    repRow->addWidget(salesRepCombo);
    layout->addWidget(salesRepRow);
    saleOptionsRow = options;
    options->addWidget(voucherEdit, 1);
    options->addWidget(applyVoucherButton);
    options->addWidget(promosButton);
    layout->addLayout(options);
}

// The rep chosen heads the tip: a low window's card may show the name shortened.
void PosPage::showSalesRepTip()
{
    salesRepCombo->setToolTip(salesRepCombo->currentText()
                              + QStringLiteral("\nAttribute this sale to a Sales Rep / Technician for automatic "
                                               "commission calculation"));
}

// A checkable payment chip in the exclusive group; choosing it sets the method and saves the draft.
// Each chip carries its own key: the six methods Alt+1 to Alt+6 in the grid's order, wallet (98)
// Alt+7 and split (99) Alt+8, the same whichever chips the settings offer, so a cashier's hand
// learns it once. A scanner never holds Alt, and no other key of the window uses Alt with a digit.
// The key acts only on a chip in view and enabled, as a click would.
QPushButton* PosPage::addPaymentChip(const QString& text, const QString& key, char32_t glyph, const QString& colour,
                                     int glyphSize, int id, const QString& tip)
{
    QWidget* const rows = saleRows->parentWidget();
    const int number = id >= 98 ? id - 91 : id + 1;
    const QKeySequence keys(QStringLiteral("Alt+%1").arg(number));
    const QString keyText = keys.toString(QKeySequence::NativeText);
    const QString keyTip = tip.isEmpty() ? keyText : tip + QStringLiteral(" (") + keyText + u')';
    QPushButton* b = posLayoutButton(text + QStringLiteral("  ") + keyText, QStringLiteral("PayChipBtn"), glyph,
                                     colour, glyphSize, rows, keyTip);
    b->setCheckable(true);
    b->setProperty("payMethod", key);
    paymentGroup->addButton(b, id);
    connect(b, &QPushButton::clicked, this, [this, key] {
        setPaymentMethod(key);
        persistCartDraftNow();
    });
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, b, [b] {
        if (b->isVisibleTo(b->window()) && b->isEnabled())
            b->click();
    });
    return b;
}

// Wallet and split tender beside the caption, the six methods in a grid (placed by the payment
// settings), and the notice shown when no method is offered.
void PosPage::buildPaymentChips(QVBoxLayout* layout)
{
    QWidget* const rows = layout->parentWidget();
    paymentGroup = new QButtonGroup(this);
    paymentGroup->setExclusive(true);
    walletChip = addPaymentChip(QStringLiteral(" Wallet"), QStringLiteral("Wallet"), 0xF555, QStringLiteral("#0D9488"),
                                11, 98, QStringLiteral("Customer Prepayment Wallet / Store Credit Drawdown (WAL-XXXX)"));
    walletChip->setMinimumWidth(94);
    splitChip = addPaymentChip(
        QStringLiteral(" Split Tender"), QStringLiteral("Split"), 0xF362, QStringLiteral("#8B5CF6"), 11, 99,
        QStringLiteral("Split Tender Checkout \u2014 combine Cash + M-Pesa + Card on a single receipt"));
    splitChip->setMinimumWidth(124);
    auto* paymentHeader = new QHBoxLayout;
    paymentHeader->setContentsMargins(0, 0, 0, 0);
    paymentHeader->setSpacing(6);
    paymentHeader->addWidget(posLayoutLabel(QStringLiteral("PAYMENT METHOD"), rows, QStringLiteral("Eyebrow")));
    paymentHeader->addStretch();
    paymentHeader->addWidget(walletChip);
    paymentHeader->addWidget(splitChip);
    layout->addLayout(paymentHeader);

    struct MethodChip
    {
        const char* label;
        const char* key;
        char32_t glyph;
        const char* colour;
        const char* tip;
    };
    static const MethodChip methods[] = {
        {"Cash", "Cash", 0xF53A, "#10B981", ""},
        {"M-Pesa STK", "M-Pesa", 0xF3CD, "#059669",
         "Automated M-Pesa STK Push \u2014 waits for customer PIN confirmation"},
        {"M-Pesa Manual", "M-Pesa Manual", 0xF543, "#0D9488",
         "Manual M-Pesa \u2014 enter customer mobile number and SMS transaction code"},
        {"Card", "Card", 0xF09D, "#6366F1", ""},
        {"Bank", "Bank Transfer", 0xF19C, "#0EA5E9", ""},
        {"Credit", "Credit", 0xF571, "#D97706",
         "Sell on Credit ('Deni') \u2014 posts to Customer Account Balance & Statement"},
    };
    paymentChipGrid = new QGridLayout;
    paymentChipGrid->setContentsMargins(0, 0, 0, 0);
    paymentChipGrid->setHorizontalSpacing(5);
    paymentChipGrid->setVerticalSpacing(4);
    for (int i = 0; i < int(std::size(methods)); ++i) {
        const QString key = QString::fromLatin1(methods[i].key);
        QPushButton* b = addPaymentChip(u' ' + QString::fromLatin1(methods[i].label), key, methods[i].glyph,
                                        QString::fromLatin1(methods[i].colour), 12, i, QString::fromUtf8(methods[i].tip));
        b->setMinimumHeight(28);
        b->setChecked(i == 0);
        paymentChips.insert(key, b);
    }
    layout->addLayout(paymentChipGrid);
    noPaymentMethodLabel = posLayoutLabel(QString(), rows, QString(),
                                          QStringLiteral("font-size: 12px; font-weight: 700; color: #D97706;"));
    noPaymentMethodLabel->setText(PaymentMethodOffer::noMethodText());
    noPaymentMethodLabel->setWordWrap(true);
    noPaymentMethodLabel->hide();
    layout->addWidget(noPaymentMethodLabel);
}

// Cash tendered, with the quick amounts (taken by the change summary).
void PosPage::buildCashPanel(QVBoxLayout* layout)
{
    QWidget* const rows = layout->parentWidget();
    cashPanel = new QFrame(rows);
    cashPanel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* cash = new QHBoxLayout(cashPanel);
    cash->setContentsMargins(8, 3, 8, 3);
    cash->setSpacing(6);
    cashTenderedEdit = new QLineEdit(cashPanel);
    cashTenderedEdit->setPlaceholderText(QStringLiteral("Tendered"));
    cashTenderedEdit->setToolTip(QStringLiteral("Cash tendered by customer (or click Complete to calculate change)"));
    cashTenderedEdit->setMinimumHeight(30);
    auto* validator = new QDoubleValidator(0, 999999999, 2, cashTenderedEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    cashTenderedEdit->setValidator(validator);
    IconFont::attachLeadingIcon(cashTenderedEdit, 0xF51E, QColor(QStringLiteral("#059669")));
    cash->addWidget(cashTenderedEdit, 1);
    for (const QString& label : {QStringLiteral("Exact"), QStringLiteral("+100"), QStringLiteral("+500"),
                                 QStringLiteral("+1,000")}) {
        QPushButton* quick = posLayoutButton(label, kActionButton, 0, QString(), 0, cashPanel);
        quick->setFixedHeight(28);
        quick->setStyleSheet(
            QStringLiteral("QPushButton#TableActionBtn { padding: 3px 8px; font-size: 11.5px; font-weight: 700; }"));
        cash->addWidget(quick);
        quickCashButtons << quick;
        const double amount = label == QLatin1String("Exact") ? 0.0 : QString(label).remove(u',').toDouble();
        connect(quick, &QPushButton::clicked, this, [this, amount] { onQuickCash(amount); });
    }
    layout->addWidget(cashPanel);
}

// The two M-Pesa actions, shown by the method chosen.
void PosPage::buildMpesaActions(QVBoxLayout* layout)
{
    QWidget* const rows = layout->parentWidget();
    stkPromptButton = mpesaActionButton(QStringLiteral("  Prompt Customer on M-Pesa (STK Push)"), 0xF3CD,
                                        QStringLiteral("#059669"), QStringLiteral("16, 185, 129"),
                                        QStringLiteral("0.4"), rows);
    layout->addWidget(stkPromptButton);
    manualMpesaButton = mpesaActionButton(QStringLiteral("  Enter Customer Mobile && M-Pesa Transaction Code"), 0xF543,
                                          QStringLiteral("#0D9488"), QStringLiteral("13, 148, 136"),
                                          QStringLiteral("0.42"), rows);
    layout->addWidget(manualMpesaButton);
}

// The loyalty and promotion rows (hidden until they apply), subtotal, tax, total due and change.
void PosPage::buildTotalsPanel(QVBoxLayout* layout)
{
    auto* totals = new QFrame(saleCard);
    totals->setObjectName(QStringLiteral("SubtlePanel"));
    auto* rows = new QVBoxLayout(totals);
    rows->setContentsMargins(12, 5, 12, 5);
    rows->setSpacing(1);
    loyaltyRow = new QWidget(totals);
    loyaltyValueLabel = posLayoutLabel(QStringLiteral("- 0.00"), loyaltyRow, QString(),
                                       QStringLiteral("font-size: 12.5px; font-weight: 800; color: #059669;"));
    addTotalsRow(rows, loyaltyRow,
                 posLayoutLabel(QStringLiteral("Loyalty Points Redeemed"), loyaltyRow, QString(),
                                QStringLiteral("font-size: 12px; font-weight: 700; color: #059669;")),
                 loyaltyValueLabel);
    loyaltyRow->hide();
    promoRow = new QWidget(totals);
    promoCaptionLabel = posLayoutLabel(QStringLiteral("Promo / Voucher Discount"), promoRow, QString(),
                                       QStringLiteral("font-size: 12px; font-weight: 700; color: #7C3AED;"));
    promoValueLabel = posLayoutLabel(QStringLiteral("- 0.00"), promoRow, QString(),
                                     QStringLiteral("font-size: 12.5px; font-weight: 800; color: #7C3AED;"));
    addTotalsRow(rows, promoRow, promoCaptionLabel, promoValueLabel);
    promoRow->hide();
    // Under the discounts: what is charged, its net and its tax adding up to the total due.
    subtotalValueLabel = posLayoutLabel(QStringLiteral("0.00"), totals, QString(), QStringLiteral("font-weight: 600;"));
    addTotalsRow(rows, nullptr, posLayoutLabel(QStringLiteral("Subtotal"), totals), subtotalValueLabel);
    taxValueLabel = posLayoutLabel(QStringLiteral("0.00"), totals, QStringLiteral("Muted"));
    addTotalsRow(rows, nullptr, posLayoutLabel(QStringLiteral("Tax / VAT"), totals, QStringLiteral("Muted")),
                 taxValueLabel);
    totalDueLabel = posLayoutLabel(QStringLiteral("0.00"), totals, QString(),
                                   QStringLiteral("font-size: 22px; font-weight: 800; color: #10B981;"));
    addTotalsRow(rows, nullptr,
                 posLayoutLabel(QStringLiteral("Total Due"), totals, QString(),
                                QStringLiteral("font-size: 14px; font-weight: 800;")),
                 totalDueLabel);
    changeRow = new QWidget(totals);
    auto* change = new QHBoxLayout(changeRow);
    change->setContentsMargins(0, 1, 0, 0);
    change->setSpacing(8);
    changeCaptionLabel = posLayoutLabel(QStringLiteral("Change / Balance to Customer"), changeRow, QString(),
                                        QStringLiteral("font-size: 12.5px; font-weight: 700; color: #059669;"));
    changeValueLabel = posLayoutLabel(QStringLiteral("0.00"), changeRow, QString(),
                                      QStringLiteral("font-size: 14.5px; font-weight: 800; color: #059669;"));
    changeValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    changeValueLabel->setWordWrap(true); // the prompt before cash is entered takes two lines on a narrow card
    change->addWidget(changeCaptionLabel);
    change->addWidget(changeValueLabel, 1);
    rows->addWidget(changeRow);
    layout->addWidget(totals);
}

void PosPage::buildCompletionButtons(QVBoxLayout* layout)
{
    completionRow = new QBoxLayout(QBoxLayout::TopToBottom);
    QBoxLayout* completion = completionRow;
    completion->setSpacing(10);
    completeButton = posLayoutButton(QStringLiteral("  Complete Sale (F9)"), QStringLiteral("AccentBtn"), 0xF058,
                                     QStringLiteral("#FFFFFF"), 16, saleCard);
    completeButton->setMinimumHeight(40);
    // Slimmer sides than other buttons, so the two stand side by side on a laptop's card.
    completeButton->setStyleSheet(QStringLiteral("QPushButton#AccentBtn { padding: 8px 8px; }"));
    completePrintButton = posLayoutButton(QStringLiteral("  Complete && Print Receipt"), QStringLiteral("PrimaryBtn"),
                                          0xF02F, QStringLiteral("#FFFFFF"), 15, saleCard);
    completePrintButton->setMinimumHeight(40);
    completePrintButton->setStyleSheet(QStringLiteral("QPushButton#PrimaryBtn { padding: 8px 8px; }"));
    completion->addWidget(completeButton, 1);
    completion->addWidget(completePrintButton, 1);
    layout->addLayout(completion);
}

// The two completion buttons side by side when the card is wide enough for both, else one above
// the other, so neither is ever cut short.
void PosPage::layOutCompletionButtons()
{
    if (!completionRow)
        return;
    const int pair = completionPairWidth(completeButton, completePrintButton, completionRow);
    const auto direction = saleCardRowRoom(saleCard, saleCard->maximumWidth()) >= pair
        ? QBoxLayout::LeftToRight
        : QBoxLayout::TopToBottom;
    if (completionRow->direction() != direction)
        completionRow->setDirection(direction);
}

void PosPage::fitSaleCardWidth()
{
    fittedRowsWidth = saleScroll->widget()->minimumSizeHint().width();
    saleScroll->setMinimumWidth(saleScroll->widget()->minimumSizeHint().width()
                                + saleScroll->verticalScrollBar()->sizeHint().width());
    // The sale card takes two fifths of the width, never less than its rows need; the catalogue
    // takes the rest, so its product names get every pixel the sale card can spare. Where up to
    // half the width lets the completion buttons stand side by side, the card takes that much: a
    // low screen cannot spare the second row.
    // Measured with the completion buttons one above the other, their narrowest form: side by side
    // they would hold the card at a width it may no longer have.
    completionRow->setDirection(QBoxLayout::TopToBottom);
    const QMargins m = layout()->contentsMargins();
    const int room = width() - m.left() - m.right() - layout()->spacing();
    // A compact card holds the sales rep beside the voucher: it takes half the width.
    int cardWidth = std::max(saleCard->minimumSizeHint().width(), compactSaleCard ? room / 2 : room * 2 / 5);
    const int pair = completionPairWidth(completeButton, completePrintButton, completionRow);
    for (int wider = cardWidth; wider <= room / 2; ++wider) {
        if (saleCardRowRoom(saleCard, wider) >= pair) {
            cardWidth = wider;
            break;
        }
    }
    saleCard->setFixedWidth(cardWidth);
    layOutCompletionButtons();
}

int PosPage::cartRowHeight(bool twoLines) const
{
    return twoLines ? kPosCartTwoLineRowHeight : compactSaleCard ? kPosCartCompactRowHeight : kPosCartRowHeight;
}

void PosPage::fitSaleCardHeight()
{
    // Measured in the looks the style sheets give, which a page built before it shows has not got yet.
    ensurePolished();
    const int room = height() - layout()->contentsMargins().top() - layout()->contentsMargins().bottom();
    if (!compactSaleCard) {
        // Measured with every row in place: the cart at six lines (the change reminder keeps its room
        // hidden or shown).
        saleCard->layout()->activate();
        const int cartNow = cartStack->minimumHeight();
        const int sixLines = kPosCartHeaderHeight + kPosCartLinesInView * kPosCartRowHeight + 2 * cartTable->frameWidth();
        fullSaleCardHeight = saleScroll->widget()->minimumSizeHint().height() - cartNow + sixLines
            + (saleCard->minimumSizeHint().height() - saleScroll->minimumSizeHint().height());
    }
    const bool compact = room < fullSaleCardHeight;
    if (compact == compactSaleCard)
        return;
    compactSaleCard = compact;
    if (compact) {
        // The catalogue card takes the desks, three to a row as before, and the reminder.
        catalogLayout->insertWidget(catalogLayout->indexOf(catalogStack), deskPanel);
        catalogLayout->insertWidget(catalogLayout->indexOf(deskPanel), changeBanner);
        salesRepRow->hide();
        // The rep's name before the voucher's hint (whole in its tool tip).
        saleOptionsRow->insertWidget(0, salesRepCombo, 1);
        saleOptionsRow->setStretchFactor(voucherEdit, 0);
        // The voucher gives the rep what it needs down to its own hint's width.
        voucherEdit->setMinimumWidth(LineEditRoom::hintWidth(voucherEdit));
        voucherEdit->setMaximumWidth(120);
        promosButton->setMinimumHeight(0);
        promosButton->setMaximumHeight(QWIDGETSIZE_MAX);
        promosButton->setStyleSheet(holdButton->styleSheet()); // a desk's look
        placeDeskButtons(3);
    } else {
        saleRows->insertWidget(1, deskPanel);
        saleRows->insertWidget(2, changeBanner);
        salesRepRow->layout()->addWidget(salesRepCombo);
        salesRepRow->show();
        saleOptionsRow->setStretchFactor(voucherEdit, 1);
        voucherEdit->setMinimumWidth(128);
        voucherEdit->setMaximumWidth(QWIDGETSIZE_MAX);
        placeDeskButtons(3);
        saleOptionsRow->addWidget(promosButton);
        promosButton->setFixedHeight(30);
        promosButton->setStyleSheet(QString());
    }
    // Moved to another parent, a widget stays hidden until an event shows it later: shown now, the
    // card's width is measured with them in their rows.
    for (QWidget* moved : std::initializer_list<QWidget*>{deskPanel, salesRepCombo, promosButton})
        moved->show();
    saleRows->setSpacing(compact ? kSaleCardSpacing - 2 : kSaleCardSpacing);
    const int least = kPosCartHeaderHeight
        + (compact ? kPosCartLinesInView * kPosCartCompactRowHeight : kPosCartRowHeight) + 2 * cartTable->frameWidth();
    cartStack->setMinimumHeight(least);
    cartTable->setMinimumHeight(least);
    rebuildCartTable(); // the rows' height
}

void PosPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!built)
        return;
    fitSaleCardHeight();
    fitSaleCardWidth();
}

// The desks, the customer fields, voucher, tenders and completion.
void PosPage::connectSaleCard()
{
    connect(drawerButton, &QPushButton::clicked, this, &PosPage::openCashDrawerSafeDropDialog);
    connect(clearButton, &QPushButton::clicked, this, &PosPage::askAndClearCart);
    connect(holdButton, &QPushButton::clicked, this, &PosPage::holdCurrentCart);
    connect(recallButton, &QPushButton::clicked, this, &PosPage::openRecallParkedCartsDialog);
    connect(tablesButton, &QPushButton::clicked, this, &PosPage::openHospitalityTabsDialog);
    connect(returnButton, &QPushButton::clicked, this, &PosPage::openPosReturnWizardDialog);
    connect(layawayButton, &QPushButton::clicked, this, &PosPage::openLayawayDialog);
    connect(jobCardsButton, &QPushButton::clicked, this, &PosPage::openJobCardsDialog);
    connect(dispatchButton, &QPushButton::clicked, this, &PosPage::openDeliveryDispatchDialog);
    connect(emptiesButton, &QPushButton::clicked, this, &PosPage::openReturnableContainersDialog);
    connect(bookingsButton, &QPushButton::clicked, this, &PosPage::openAppointmentsDialog);
    for (QLineEdit* edit : {customerNameEdit, customerPhoneEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &PosPage::refreshCustomerMatchAndLoyalty);
        connect(edit, &QLineEdit::textEdited, this, &PosPage::persistCartDraftNow);
    }
    connect(pickCustomerButton, &QPushButton::clicked, this, &PosPage::openCustomerPickerDialog);
    connect(redeemPointsCheck, &QCheckBox::toggled, this, &PosPage::rebuildCartTable);
    connect(voucherEdit, &QLineEdit::returnPressed, this, [this] {
        appliedVoucherCode = voucherEdit->text().trimmed().toUpper();
        rebuildCartTable();
    });
    connect(voucherEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty() && !appliedVoucherCode.isEmpty()) {
            appliedVoucherCode.clear();
            rebuildCartTable();
        }
    });
    connect(applyVoucherButton, &QPushButton::clicked, this, &PosPage::applyVoucherCode);
    connect(promosButton, &QPushButton::clicked, this, &PosPage::openPromoVouchersDialog);
    connect(cashTenderedEdit, &QLineEdit::textChanged, this, &PosPage::updateCashChangeSummary);
    connect(cashTenderedEdit, &QLineEdit::returnPressed, this, [this] { completeCheckout(false); });
    connect(stkPromptButton, &QPushButton::clicked, this, &PosPage::promptMpesaAndCheckout);
    connect(manualMpesaButton, &QPushButton::clicked, this, [this] { completeCheckout(false); });
    connect(completeButton, &QPushButton::clicked, this, [this] { completeCheckout(false); });
    connect(completePrintButton, &QPushButton::clicked, this, [this] { completeCheckout(true); });
}

} // namespace zuvenika
