// The sale screen's two cards, their widgets and connections, the three function keys and the
// store's signals.
#include "pages/pos/PosPage.h"

#include "dialogs/pos/PaymentMethodOffer.h"
#include "pages/pos/CartTableModel.h"
#include "pages/pos/CatalogTableModel.h"
#include "pages/pos/PosCellDelegate.h"
#include "store/VaultDatabase.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/theme/IconFont.h"
#include "ui/tables/TableViewStack.h"
#include "ui/UiKit.h"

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
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// A counter-desk, header or action button of the sale card.
QPushButton* posLayoutButton(const QString& text, const QString& objectName, char32_t glyph, const QString& colour,
                             int glyphSize, QWidget* parent, const QString& toolTip = QString())
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    if (glyph != 0) {
        b->setIcon(IconFont::icon(glyph, QColor(colour), glyphSize));
        b->setIconSize(QSize(glyphSize, glyphSize));
    }
    b->setCursor(Qt::PointingHandCursor);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    return b;
}

QLabel* posLayoutLabel(const QString& text, QWidget* parent, const QString& objectName = QString(),
                       const QString& style = QString())
{
    auto* l = new QLabel(text, parent);
    if (!objectName.isEmpty())
        l->setObjectName(objectName);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

// A table over a model in the shared table look, with rows of one fixed height (a long list then
// never measures its rows), the first column stretched and the others as wide as the rows on
// screen need.
void posLayoutStyleTable(QTableView* table, int rowHeight, int iconSize, int minSection)
{
    UiKit::styleTable(table, rowHeight);
    table->setIconSize(QSize(iconSize, iconSize));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* v = table->verticalHeader();
    v->setSectionResizeMode(QHeaderView::Fixed);
    v->setDefaultSectionSize(rowHeight);
    QHeaderView* h = table->horizontalHeader();
    h->setMinimumSectionSize(minSection);
    h->setResizeContentsPrecision(0);
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
}

} // namespace

void PosPage::buildCatalogCard()
{
    catalogCard = new QFrame(this);
    catalogCard->setObjectName(QStringLiteral("Card"));
    auto* layout = new QVBoxLayout(catalogCard);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->addWidget(IconFont::makeBadge(0xF02A, QStringLiteral("#4F46E5"), 42, catalogCard));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(posLayoutLabel(QStringLiteral("Products"), catalogCard, QStringLiteral("PageTitle")));
    QLabel* subtitle = posLayoutLabel(
        QStringLiteral("Scan any 1D barcode or 2D QR code (USB/Bluetooth/Wireless), search, or click Add"), catalogCard,
        QStringLiteral("Muted"));
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    layout->addLayout(header);

    auto* search = new QHBoxLayout;
    search->setSpacing(10);
    searchEdit = new QLineEdit(catalogCard);
    searchEdit->setPlaceholderText(QStringLiteral("Scan barcode / QR or search product name..."));
    searchEdit->setMinimumHeight(40);
    searchEdit->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(searchEdit, 0xF002, QColor(QStringLiteral("#6366F1")));
    search->addWidget(searchEdit, 1);
    categoryCombo = new QComboBox(catalogCard);
    categoryCombo->setMinimumWidth(185);
    categoryCombo->setMinimumHeight(40);
    search->addWidget(categoryCombo);
    layout->addLayout(search);

    catalogTable = new QTableView(catalogCard);
    catalogModel = new CatalogTableModel(this);
    catalogTable->setModel(catalogModel);
    posLayoutStyleTable(catalogTable, 52, 36, 56);
    catalogDelegate = new PosCellDelegate(catalogTable);
    catalogTable->setItemDelegate(catalogDelegate);
    auto* empty = new EmptyStateWidget(
        0xF468, QStringLiteral("#4F46E5"), QStringLiteral("No products found"),
        QStringLiteral("Clear your search filter or add products in Products & Stock to start ringing up sales."),
        QString(), catalogCard);
    catalogStack = new TableViewStack(catalogTable, empty, catalogCard);
    layout->addWidget(catalogStack, 1);

    connect(searchEdit, &QLineEdit::textChanged, this, &PosPage::filterCatalog);
    connect(searchEdit, &QLineEdit::returnPressed, this, &PosPage::onSearchOrBarcodeEntered);
    connect(categoryCombo, &QComboBox::currentIndexChanged, this, &PosPage::filterCatalog);
    connect(catalogTable, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        addCatalogRow(index.row());
    });
    connect(catalogDelegate, &PosCellDelegate::buttonClicked, this, [this](const QModelIndex& index, int button) {
        if (button == CatalogTableModel::AddButton)
            addCatalogRow(index.row());
    });
    connect(catalogModel, &CatalogTableModel::filterFinished, this, &PosPage::syncCatalogState);
}

void PosPage::buildSaleCard()
{
    saleCard = new QFrame(this);
    saleCard->setObjectName(QStringLiteral("Card"));
    auto* layout = new QVBoxLayout(saleCard);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(11);
    const QString action = QStringLiteral("TableActionBtn");

    // Header, with the drawer and clear buttons.
    auto* header = new QHBoxLayout;
    header->addWidget(IconFont::makeBadge(0xF07A, QStringLiteral("#10B981"), 40, saleCard));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(posLayoutLabel(QStringLiteral("Current Sale"), saleCard, QStringLiteral("SectionTitle")));
    cartCountLabel = posLayoutLabel(QStringLiteral("0 items"), saleCard, QStringLiteral("Caption"));
    titles->addWidget(cartCountLabel);
    header->addLayout(titles);
    header->addStretch();
    drawerButton = posLayoutButton(
        QStringLiteral("  Drawer / Drop"), action, 0xF51E, QStringLiteral("#10B981"), 12, saleCard,
        QStringLiteral("Open Cash Drawer, Record Mid-Shift Safe Drop, Petty Cash Payout or Float Top-Up"));
    clearButton = posLayoutButton(QStringLiteral("  Clear"), action, 0xF2ED, QStringLiteral("#EF4444"), 12, saleCard);
    header->addWidget(drawerButton);
    header->addWidget(clearButton);
    layout->addLayout(header);

    // The counter desks.
    holdButton = posLayoutButton(QStringLiteral(" Hold (F4)"), action, 0xF017, QStringLiteral("#D97706"), 12, saleCard,
                                 QStringLiteral("Park / Hold current customer's cart (F4) so you can serve the next shopper"));
    recallButton = posLayoutButton(QStringLiteral(" Recall (0)"), action, 0xF07C, QStringLiteral("#4F46E5"), 12,
                                   saleCard, QStringLiteral("Recall & resume a parked customer cart"));
    tablesButton = posLayoutButton(
        QStringLiteral(" Tables / KOT (0)"), action, 0xF2E7, QStringLiteral("#8B5CF6"), 12, saleCard,
        QStringLiteral("Hotel, Restaurant & Bar Mode (F6) \u2014 Open Tables, Rooms, Merge/Split Bills & Kitchen/Bar "
                       "Tickets (KOT/BOT)"));
    returnButton = posLayoutButton(QStringLiteral(" Return"), action, 0xF2EA, QStringLiteral("#E11D48"), 12, saleCard,
                                   QStringLiteral("Lookup a receipt, restock returned items & issue an official Credit Note"));
    layawayButton = posLayoutButton(
        QStringLiteral(" Lipa Pole Pole (0)"), action, 0xF274, QStringLiteral("#059669"), 12, saleCard,
        QStringLiteral("Lipa Pole Pole (Layaway / Installments) \u2014 Reserve cart items, collect partial Cash/M-Pesa "
                       "deposits & release goods on completion"));
    jobCardsButton = posLayoutButton(
        QStringLiteral(" Job Cards (0)"), action, 0xF013, QStringLiteral("#0EA5E9"), 12, saleCard,
        QStringLiteral("Service & Workshop Repair Job Cards \u2014 Intake customer devices/vehicles, attach spare parts, "
                       "print intake slip & bill on collection"));
    dispatchButton = posLayoutButton(
        QStringLiteral(" Dispatch (0)"), action, 0xF0D1, QStringLiteral("#D97706"), 12, saleCard,
        QStringLiteral("Delivery Dispatch, Rider / Driver Tracking, Gate Pass Slip & Cash-on-Delivery (COD) Settlement"));
    emptiesButton = posLayoutButton(
        QStringLiteral(" Empties / Gas (0)"), action, 0xF2F1, QStringLiteral("#0D9488"), 12, saleCard,
        QStringLiteral("Returnable Crates, LPG Gas Cylinder Shells (6kg / 13kg) & Water Bottle Deposits"));
    bookingsButton = posLayoutButton(
        QStringLiteral(" Bookings (0)"), action, 0xF017, QStringLiteral("#8B5CF6"), 12, saleCard,
        QStringLiteral("Salon, Clinic, Spa, Car Wash & Service Appointments \u2014 Schedule & Load to POS Checkout"));
    const auto deskRow = [&](int spacing, const QList<QPushButton*>& buttons) {
        auto* row = new QHBoxLayout;
        row->setSpacing(spacing);
        for (QPushButton* b : buttons)
            row->addWidget(b, 1);
        layout->addLayout(row);
    };
    deskRow(5, {holdButton, recallButton, tablesButton, returnButton});
    deskRow(6, {layawayButton, jobCardsButton, dispatchButton});
    deskRow(6, {emptiesButton, bookingsButton});

    // The change reminder of the last sale.
    changeBanner = new QFrame(saleCard);
    changeBanner->setObjectName(QStringLiteral("PosChangeBanner"));
    changeBanner->setStyleSheet(QStringLiteral("QFrame#PosChangeBanner { background: rgba(16, 185, 129, 0.13); border: "
                                               "1.5px solid rgba(16, 185, 129, 0.45); border-radius: 10px; }"));
    auto* banner = new QHBoxLayout(changeBanner);
    banner->setContentsMargins(12, 8, 10, 8);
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
    changeBanner->hide();
    layout->addWidget(changeBanner);

    // The cart.
    cartTable = new QTableView(saleCard);
    cartModel = new CartTableModel(this);
    cartTable->setModel(cartModel);
    posLayoutStyleTable(cartTable, 48, 28, 46);
    cartDelegate = new PosCellDelegate(cartTable);
    cartTable->setItemDelegate(cartDelegate);
    auto* cartEmpty = new EmptyStateWidget(0xF07A, QStringLiteral("#10B981"), QStringLiteral("Ready for next sale"),
                                           QStringLiteral("Scan a barcode/QR or click Add next to any product on the left."),
                                           QString(), saleCard);
    cartStack = new TableViewStack(cartTable, cartEmpty, saleCard);
    // At least the header and three lines of the cart stay in view however low the window.
    cartStack->setMinimumHeight(46 + 3 * 48);
    layout->addWidget(cartStack, 1);
    connect(cartDelegate, &PosCellDelegate::buttonClicked, this, &PosPage::onCartButton);

    // The customer.
    auto* customer = new QHBoxLayout;
    customer->setSpacing(6);
    customerNameEdit = new QLineEdit(saleCard);
    customerNameEdit->setPlaceholderText(QStringLiteral("Customer name (optional / Credit)"));
    IconFont::attachLeadingIcon(customerNameEdit, 0xF007, QColor(QStringLiteral("#64748B")));
    customerPhoneEdit = new QLineEdit(saleCard);
    customerPhoneEdit->setPlaceholderText(QStringLiteral("Phone (Loyalty / M-Pesa / SMS)"));
    IconFont::attachLeadingIcon(customerPhoneEdit, 0xF095, QColor(QStringLiteral("#64748B")));
    pickCustomerButton = posLayoutButton(
        QStringLiteral(" Pick"), action, 0xF2BB, QStringLiteral("#4F46E5"), 12, saleCard,
        QStringLiteral("Select a saved customer to load Loyalty Points & Credit ('Deni') limit"));
    pickCustomerButton->setMinimumHeight(34);
    customer->addWidget(customerNameEdit, 1);
    customer->addWidget(customerPhoneEdit, 1);
    customer->addWidget(pickCustomerButton);
    layout->addLayout(customer);

    loyaltyPanel = new QFrame(saleCard);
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

    // Sales rep, voucher and promotions.
    auto* options = new QHBoxLayout;
    options->setSpacing(6);
    salesRepCombo = new QComboBox(saleCard);
    salesRepCombo->setMinimumHeight(32);
    salesRepCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    salesRepCombo->setMinimumContentsLength(11);
    salesRepCombo->setToolTip(
        QStringLiteral("Attribute this sale to a Sales Rep / Technician for automatic commission calculation"));
    voucherEdit = new QLineEdit(saleCard);
    voucherEdit->setPlaceholderText(QStringLiteral("Voucher / Promo"));
    voucherEdit->setMinimumHeight(32);
    voucherEdit->setMinimumWidth(128);
    IconFont::attachLeadingIcon(voucherEdit, 0xF02B, QColor(QStringLiteral("#8B5CF6")));
    applyVoucherButton = posLayoutButton(QStringLiteral(" Apply"), action, 0, QString(), 0, saleCard);
    applyVoucherButton->setFixedHeight(32);
    promosButton = posLayoutButton(
        QStringLiteral(" Promos"), action, 0xF02B, QStringLiteral("#8B5CF6"), 11, saleCard,
        QStringLiteral("Manage Gift Vouchers (GIFT-XXXX), Promo Codes, Buy-X-Get-Y (BOGO) & Happy Hour Discounts"));
    promosButton->setFixedHeight(32);
    options->addWidget(salesRepCombo, 1);
    options->addWidget(voucherEdit, 1);
    options->addWidget(applyVoucherButton);
    options->addWidget(promosButton);
    layout->addLayout(options);

    // Payment chips.
    paymentGroup = new QButtonGroup(this);
    paymentGroup->setExclusive(true);
    const auto chip = [&](const QString& text, const QString& key, char32_t glyph, const QString& colour, int size,
                          int id, const QString& tip) {
        QPushButton* b = posLayoutButton(text, QStringLiteral("PayChipBtn"), glyph, colour, size, saleCard, tip);
        b->setCheckable(true);
        b->setProperty("payMethod", key);
        paymentGroup->addButton(b, id);
        connect(b, &QPushButton::clicked, this, [this, key] {
            setPaymentMethod(key);
            persistCartDraftNow();
        });
        return b;
    };
    walletChip = chip(QStringLiteral(" Wallet"), QStringLiteral("Wallet"), 0xF555, QStringLiteral("#0D9488"), 11, 98,
                      QStringLiteral("Customer Prepayment Wallet / Store Credit Drawdown (WAL-XXXX)"));
    walletChip->setMinimumWidth(94);
    splitChip = chip(QStringLiteral(" Split Tender"), QStringLiteral("Split"), 0xF362, QStringLiteral("#8B5CF6"), 11, 99,
                     QStringLiteral("Split Tender Checkout \u2014 combine Cash + M-Pesa + Card on a single receipt"));
    splitChip->setMinimumWidth(124);
    auto* paymentHeader = new QHBoxLayout;
    paymentHeader->setContentsMargins(0, 0, 0, 0);
    paymentHeader->setSpacing(6);
    paymentHeader->addWidget(posLayoutLabel(QStringLiteral("PAYMENT METHOD"), saleCard, QStringLiteral("Eyebrow")));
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
    };
    static const MethodChip methods[] = {
        {"Cash", "Cash", 0xF53A, "#10B981"},       {"M-Pesa STK", "M-Pesa", 0xF3CD, "#059669"},
        {"M-Pesa Manual", "M-Pesa Manual", 0xF543, "#0D9488"}, {"Card", "Card", 0xF09D, "#6366F1"},
        {"Bank", "Bank Transfer", 0xF19C, "#0EA5E9"}, {"Credit", "Credit", 0xF571, "#D97706"},
    };
    const QMap<QString, QString> methodTips{
        {QStringLiteral("M-Pesa"), QStringLiteral("Automated M-Pesa STK Push \u2014 waits for customer PIN confirmation")},
        {QStringLiteral("M-Pesa Manual"),
         QStringLiteral("Manual M-Pesa \u2014 enter customer mobile number and SMS transaction code")},
        {QStringLiteral("Credit"),
         QStringLiteral("Sell on Credit ('Deni') \u2014 posts to Customer Account Balance & Statement")},
    };
    paymentChipGrid = new QGridLayout;
    paymentChipGrid->setContentsMargins(0, 0, 0, 0);
    paymentChipGrid->setHorizontalSpacing(5);
    paymentChipGrid->setVerticalSpacing(5);
    for (int i = 0; i < int(std::size(methods)); ++i) {
        const QString key = QString::fromLatin1(methods[i].key);
        QPushButton* b = chip(u' ' + QString::fromLatin1(methods[i].label), key, methods[i].glyph,
                              QString::fromLatin1(methods[i].colour), 12, i, methodTips.value(key));
        b->setMinimumHeight(32);
        b->setChecked(i == 0);
        paymentChips.insert(key, b);
    }
    layout->addLayout(paymentChipGrid);
    noPaymentMethodLabel = posLayoutLabel(QString(), saleCard, QString(),
                                          QStringLiteral("font-size: 12px; font-weight: 700; color: #D97706;"));
    noPaymentMethodLabel->setText(PaymentMethodOffer::noMethodText());
    noPaymentMethodLabel->setWordWrap(true);
    noPaymentMethodLabel->hide();
    layout->addWidget(noPaymentMethodLabel);

    // Cash tendered, with the quick amounts (taken by the change summary).
    cashPanel = new QFrame(saleCard);
    cashPanel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* cash = new QHBoxLayout(cashPanel);
    cash->setContentsMargins(10, 7, 10, 7);
    cash->setSpacing(6);
    cashTenderedEdit = new QLineEdit(cashPanel);
    cashTenderedEdit->setPlaceholderText(QStringLiteral("Cash tendered by customer (or click Complete to calculate change)..."));
    cashTenderedEdit->setMinimumHeight(34);
    auto* validator = new QDoubleValidator(0, 999999999, 2, cashTenderedEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    cashTenderedEdit->setValidator(validator);
    IconFont::attachLeadingIcon(cashTenderedEdit, 0xF51E, QColor(QStringLiteral("#059669")));
    cash->addWidget(cashTenderedEdit, 1);
    for (const QString& label : {QStringLiteral("Exact"), QStringLiteral("+100"), QStringLiteral("+500"),
                                 QStringLiteral("+1,000")}) {
        QPushButton* quick = posLayoutButton(label, action, 0, QString(), 0, cashPanel);
        quick->setFixedHeight(30);
        quick->setStyleSheet(
            QStringLiteral("QPushButton#TableActionBtn { padding: 3px 8px; font-size: 11.5px; font-weight: 700; }"));
        cash->addWidget(quick);
        quickCashButtons << quick;
        const double amount = label == QLatin1String("Exact") ? 0.0 : QString(label).remove(u',').toDouble();
        connect(quick, &QPushButton::clicked, this, [this, amount] { onQuickCash(amount); });
    }
    layout->addWidget(cashPanel);

    // The two M-Pesa actions.
    stkPromptButton = posLayoutButton(QStringLiteral("  Prompt Customer on M-Pesa (STK Push)"), QString(), 0xF3CD,
                                      QStringLiteral("#059669"), 14, saleCard);
    stkPromptButton->setMinimumHeight(38);
    stkPromptButton->setStyleSheet(QStringLiteral(
        "QPushButton { font-weight: 800; font-size: 12.5px; color: #059669; background: rgba(16, 185, 129, 0.14); "
        "border: 1px solid rgba(16, 185, 129, 0.4); border-radius: 10px; } QPushButton:hover { background: "
        "rgba(16, 185, 129, 0.24); }"));
    stkPromptButton->hide();
    layout->addWidget(stkPromptButton);
    manualMpesaButton = posLayoutButton(QStringLiteral("  Enter Customer Mobile & M-Pesa Transaction Code"), QString(),
                                        0xF543, QStringLiteral("#0D9488"), 14, saleCard);
    manualMpesaButton->setMinimumHeight(38);
    manualMpesaButton->setStyleSheet(QStringLiteral(
        "QPushButton { font-weight: 800; font-size: 12.5px; color: #0D9488; background: rgba(13, 148, 136, 0.14); "
        "border: 1px solid rgba(13, 148, 136, 0.42); border-radius: 10px; } QPushButton:hover { background: "
        "rgba(13, 148, 136, 0.24); }"));
    manualMpesaButton->hide();
    layout->addWidget(manualMpesaButton);

    // Totals.
    auto* totals = new QFrame(saleCard);
    totals->setObjectName(QStringLiteral("SubtlePanel"));
    auto* totalsLayout = new QVBoxLayout(totals);
    totalsLayout->setContentsMargins(16, 11, 16, 11);
    totalsLayout->setSpacing(4);
    const auto totalsRow = [&](QWidget* host, QLabel* caption, QLabel* value, const QMargins& margins, int spacing) {
        QHBoxLayout* row = host ? new QHBoxLayout(host) : new QHBoxLayout;
        if (host)
            row->setContentsMargins(margins);
        if (spacing >= 0)
            row->setSpacing(spacing);
        row->addWidget(caption);
        row->addStretch();
        row->addWidget(value);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (host)
            totalsLayout->addWidget(host);
        else
            totalsLayout->addLayout(row);
    };
    subtotalValueLabel = posLayoutLabel(QStringLiteral("0.00"), totals, QString(), QStringLiteral("font-weight: 600;"));
    totalsRow(nullptr, posLayoutLabel(QStringLiteral("Subtotal"), totals), subtotalValueLabel, {}, -1);
    taxValueLabel = posLayoutLabel(QStringLiteral("0.00"), totals, QStringLiteral("Muted"));
    totalsRow(nullptr, posLayoutLabel(QStringLiteral("Tax / VAT"), totals, QStringLiteral("Muted")), taxValueLabel, {},
              -1);
    loyaltyRow = new QWidget(totals);
    loyaltyValueLabel = posLayoutLabel(QStringLiteral("- 0.00"), loyaltyRow, QString(),
                                       QStringLiteral("font-size: 12.5px; font-weight: 800; color: #059669;"));
    totalsRow(loyaltyRow,
              posLayoutLabel(QStringLiteral("Loyalty Points Redeemed"), loyaltyRow, QString(),
                             QStringLiteral("font-size: 12px; font-weight: 700; color: #059669;")),
              loyaltyValueLabel, QMargins(), -1);
    loyaltyRow->hide();
    promoRow = new QWidget(totals);
    promoCaptionLabel = posLayoutLabel(QStringLiteral("Promo / Voucher Discount"), promoRow, QString(),
                                       QStringLiteral("font-size: 12px; font-weight: 700; color: #7C3AED;"));
    promoValueLabel = posLayoutLabel(QStringLiteral("- 0.00"), promoRow, QString(),
                                     QStringLiteral("font-size: 12.5px; font-weight: 800; color: #7C3AED;"));
    totalsRow(promoRow, promoCaptionLabel, promoValueLabel, QMargins(), -1);
    promoRow->hide();
    totalDueLabel = posLayoutLabel(QStringLiteral("0.00"), totals, QString(),
                                   QStringLiteral("font-size: 22px; font-weight: 800; color: #10B981;"));
    totalsRow(nullptr,
              posLayoutLabel(QStringLiteral("Total Due"), totals, QString(), QStringLiteral("font-size: 14px; font-weight: 800;")),
              totalDueLabel, {}, -1);
    changeRow = new QWidget(totals);
    auto* change = new QHBoxLayout(changeRow);
    change->setContentsMargins(0, 3, 0, 0);
    change->setSpacing(8);
    changeCaptionLabel = posLayoutLabel(QStringLiteral("Change / Balance to Customer"), changeRow, QString(),
                                        QStringLiteral("font-size: 12.5px; font-weight: 700; color: #059669;"));
    changeValueLabel = posLayoutLabel(QStringLiteral("0.00"), changeRow, QString(),
                                      QStringLiteral("font-size: 14.5px; font-weight: 800; color: #059669;"));
    changeValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    change->addWidget(changeCaptionLabel);
    change->addWidget(changeValueLabel, 1);
    totalsLayout->addWidget(changeRow);
    layout->addWidget(totals);

    // Completion.
    auto* completion = new QHBoxLayout;
    completion->setSpacing(10);
    completeButton = posLayoutButton(QStringLiteral("  Complete Sale (F9)"), QStringLiteral("AccentBtn"), 0xF058,
                                     QStringLiteral("#FFFFFF"), 16, saleCard);
    completeButton->setMinimumHeight(45);
    completePrintButton = posLayoutButton(QStringLiteral("  Complete && Print Receipt"), QStringLiteral("PrimaryBtn"),
                                          0xF02F, QStringLiteral("#FFFFFF"), 15, saleCard);
    completePrintButton->setMinimumHeight(45);
    completion->addWidget(completeButton, 1);
    completion->addWidget(completePrintButton, 1);
    layout->addLayout(completion);

    // The desks, the customer fields, voucher, tenders and completion.
    connect(drawerButton, &QPushButton::clicked, this, &PosPage::openCashDrawerSafeDropDialog);
    connect(clearButton, &QPushButton::clicked, this, &PosPage::clearCart);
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

void PosPage::applyVoucherCode()
{
    appliedVoucherCode = voucherEdit->text().trimmed().toUpper();
    if (!appliedVoucherCode.isEmpty() && db) {
        double discount = 0;
        if (!db->redeemPromoOrGiftVoucher(db->currentTenantId(), appliedVoucherCode, currentCartGrossTotal(), &discount,
                                          nullptr, false))
            UiKit::showToast(this, QStringLiteral("Invalid or Expired Code"),
                             QStringLiteral("Promo / Gift Voucher \"%1\" is not active or cart is empty.")
                                 .arg(appliedVoucherCode),
                             true);
    }
    rebuildCartTable();
}

void PosPage::buildShortcuts()
{
    holdShortcut = new QShortcut(QKeySequence(Qt::Key_F4), this);
    tablesShortcut = new QShortcut(QKeySequence(Qt::Key_F6), this);
    checkoutShortcut = new QShortcut(QKeySequence(Qt::Key_F9), this);
    for (QShortcut* s : {holdShortcut, tablesShortcut, checkoutShortcut})
        s->setContext(Qt::WindowShortcut);
    connect(holdShortcut, &QShortcut::activated, this, &PosPage::holdCurrentCart);
    connect(tablesShortcut, &QShortcut::activated, this, &PosPage::openHospitalityTabsDialog);
    connect(checkoutShortcut, &QShortcut::activated, this, [this] { completeCheckout(false); });
}

void PosPage::connectStore()
{
    reloadTimer = new QTimer(this);
    reloadTimer->setSingleShot(true);
    reloadTimer->setInterval(0);
    connect(reloadTimer, &QTimer::timeout, this, &PosPage::reloadCatalog);
    if (!db)
        return;
    connect(db, &VaultDatabase::dataChanged, this, &PosPage::scheduleCatalogReload);
    connect(db, &VaultDatabase::permissionsChanged, this, &PosPage::applyPermissions);
}

} // namespace zuvenika
