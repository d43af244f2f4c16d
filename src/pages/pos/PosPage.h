#pragma once

#include "dialogs/pos/SplitStkPayment.h"
#include "pages/pos/PosDeskList.h"
#include "pages/pos/PosTabLink.h"
#include "store/counter/HospitalityTabItem.h"
#include "store/customers/Customer.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/sales/CartTotals.h"
#include "store/sales/PosCartItem.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QJsonArray;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QShortcut;
class QScrollArea;
class QTableView;
class QTimer;
class QVBoxLayout;

namespace zuvenika {

struct AfterSaleOutput;
class CartTableModel;
class CatalogSearchIndex;
class CatalogTableModel;
class FiscalDeviceManager;
class HardwareManager;
struct FinancialDocument;
struct FiscalSignResult;
struct PosCheckoutRun;
class IntegrationGateway;
class PosCellDelegate;
class SyncEngine;
class TableViewStack;
class VaultCore;
class VaultDatabase;

// The sale screen (page key "pos"): the catalogue card on the left (search and scan field, category
// filter, product list) and the sale card on the right (counter desks, the cart, customer, sales
// rep and voucher fields, payment chips, cash and M-Pesa controls, totals and the two completion
// buttons). It holds the sale being rung up and mirrors it into the store's cart draft.
//
// The class is split over PosPage*.cpp by area, each file saying at its top what it holds; each
// group below names its file. The desks (desks/) reach the sale through PosSaleAccess.
class PosPage : public QWidget
{
    Q_OBJECT
public:
    PosPage(VaultDatabase* store, SyncEngine* syncEngine, HardwareManager* hardware, IntegrationGateway* gateway,
            FiscalDeviceManager* fiscal, QWidget* parent = nullptr);
    ~PosPage() override;

    // Gives the scan and search field the focus with its text selected.
    void focusScannerInput();

    // ---- Adding (PosPageScanning.cpp) ------------------------------------------------------------
    // A code from the scanner (the window's scanner filter): handleScannedCode, and a warning naming
    // the code when nothing has it.
    void takeScannedCode(const QString& code);
    // Adds one unit of the item (of `variant`, or of the variant the cashier picks when the item has
    // variants), with `serial` or one asked for when the item tracks serials. True when the cart
    // gained it; false when it was refused (with its message) or cancelled.
    bool addProductToCart(const InventoryItem& item, const ProductVariant* variant, const QString& serial);

    // ---- Cart and totals (PosPageCart.cpp, PosPageTotals.cpp) -------------------------------------
    void rebuildCartTable();
    // Sum of the line totals with tax, each line rounded to cents.
    double currentCartGrossTotal() const;
    // The value of the points redeemed (on what the promotions leave); pointsUsed may be null.
    double currentLoyaltyDiscount(int* pointsUsed) const;
    // Automatic promotions plus the applied voucher, at most the gross total; their names joined by
    // " + " into label (may be null).
    double currentPromoDiscount(QString* label) const;
    // What the customer pays: the gross total less promotion and loyalty, never below 0.
    double currentCartGrandTotal() const;
    // All totals of the cart as sold, in cents, with the same rounding the sale commit uses.
    CartTotals currentCartTotals() const;
    // The cart lines as they are sold to the matched customer (tier prices applied); lowered (may be
    // null) tells, per line, whether the tier lowered its price.
    std::vector<PosCartItem> pricedCartLines(std::vector<char>* lowered = nullptr) const;

    // ---- Counter-desk badges (PosPageBadges.cpp) --------------------------------------------------
    void updateParkedCartBadge();
    void updateHospitalityBadge();
    void updateLayawayAndJobBadges();

    // ---- Cart draft (PosPageDraft.cpp) ------------------------------------------------------------
    void persistCartDraftNow();
    // At sign-out: the sale's lines and payment method are saved for the next sign-in, as quitting
    // leaves them; the customer's name and phone are not, so the next operator never sees who was
    // being served.
    void keepCartForNextSignIn();

    // ---- Payment methods (PosPagePayment.cpp) -----------------------------------------------------
    void refreshActivePaymentMethods();
    void setPaymentMethod(const QString& method);
    void updateCashChangeSummary();

    // ---- Quantity calculator, split tender, customer (PosPageSplitAndCustomer.cpp) -----------------
    void openQtyOrBudgetCalculatorDialog(int row);
    bool promptSplitTenderDialog(double amountDue, const QString& currency, bool printReceipt, QJsonArray* tendersOut,
                                 double* tenderedOut, double* changeOut);
    void refreshCustomerMatchAndLoyalty();
    void openCustomerPickerDialog();

    // ---- Counter desks (PosPageDesks.cpp): an opener a row of PosDeskList.h ----------------------
    void holdCurrentCart();
#define ZUVENIKA_POS_OPENER(opener, ...) void opener();
    ZUVENIKA_POS_DESKS(ZUVENIKA_POS_OPENER, ZUVENIKA_POS_OPENER)
#undef ZUVENIKA_POS_OPENER

public slots:
    void reloadCatalog();
    void applyPermissions();
    bool handleScannedCode(const QString& code);
    void onSearchOrBarcodeEntered();
    void filterCatalog();
    void completeCheckout(bool print, const QString& payRef = QString());
    void promptMpesaAndCheckout();
    void clearCart();
    // The Clear button: a cart with lines is cleared only once the cashier confirms it.
    void askAndClearCart();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Times the keys of the search field, so Enter can tell a scan from a typed search.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PosPageTestAccess;
    friend class PosSaleAccess;

    // Construction (PosPage.cpp): the content is built on first show or first use; every public
    // operation that reads the sale or its widgets builds it first.
    void ensureBuilt() const;
    void buildContent();

    // Layout (PosPageLayout.cpp; the sale card and its parts in PosPageSaleCard.cpp).
    void buildCatalogCard();
    void buildSaleCard();
    void buildSaleHeader(QVBoxLayout* layout);
    void buildCounterDesks(QVBoxLayout* layout);
    void buildChangeBanner(QVBoxLayout* layout);
    void buildCartList(QVBoxLayout* layout);
    void buildCustomerFields(QVBoxLayout* layout);
    void buildSaleOptions(QVBoxLayout* layout);
    QPushButton* addPaymentChip(const QString& text, const QString& key, char32_t glyph, const QString& colour,
                                int glyphSize, int id, const QString& tip);
    void buildPaymentChips(QVBoxLayout* layout);
    void buildCashPanel(QVBoxLayout* layout);
    void buildMpesaActions(QVBoxLayout* layout);
    void buildTotalsPanel(QVBoxLayout* layout);
    void buildCompletionButtons(QVBoxLayout* layout);
    void connectSaleCard();
    void layOutCompletionButtons();
    void fitSaleCardWidth();
    // The card as the page's height allows: its rows all in place, or compact (see compactSaleCard).
    void fitSaleCardHeight();
    void placeDeskButtons(int columns);
    int cartRowHeight(bool twoLines) const;
    void showSalesRepTip();
    void buildShortcuts();
    void connectStore();
    void applyVoucherCode();

    // Catalogue (PosPageCatalog.cpp): one reload per turn of the event loop however many changes
    // the store announces in it; a page the window keeps hidden reloads when it is shown again (or
    // a scan reaches it first).
    void scheduleCatalogReload();
    void catchUpWithTheStore();
    void syncCatalogState();
    void addCatalogRow(int row); // the Add button or a double-click on a catalogue row

    // Adding (PosPageScanning.cpp).
    bool checkoutAllowed() const;
    bool handleScaleLabel(const QString& code);
    // The cart line just added or counted up, marked as the cart's current line and scrolled to.
    void showChangedLine(int row);
    // The cart's own keys while it has the focus (CartKeys).
    void buildCartKeys();
    // F3: the keyboard focus on the cart, on its current line (the last one when none is).
    void focusCart();
    void warnUnknownCode(const QString& code);
    bool promptSerialFor(const InventoryItem& item, const QString& variantId, QString* serial);
    // With the refusal shown when it is.
    bool serialAlreadyInCart(const QString& serial);
    // The line's prices in the tenant's base currency, at the stored exchange rate; false with the
    // reason when there is no rate for the item's currency.
    bool toBaseCurrency(InventoryItem* item, QString* why) const;

    // Cart row buttons (PosPageCart.cpp).
    void onCartButton(const QModelIndex& index, int button);
    void decreaseCartLine(int row);
    void increaseCartLine(int row);
    void removeCartLine(int row);
    bool customerTierApplies() const;

    // Totals (PosPageTotals.cpp), from the lines as sold.
    // voucherBase and voucherPart (may be null): the amount the applied voucher was worked out on
    // and the share of the returned discount it gives.
    double promotionFor(const std::vector<PosCartItem>& priced, double gross, QString* label,
                        double* voucherBase = nullptr, double* voucherPart = nullptr) const;
    double loyaltyFor(double remaining, int* pointsUsed) const;
    CartTotals totalsOf(const std::vector<PosCartItem>& priced, QString* promoLabel, int* pointsUsed) const;

    // Desks (PosPageDesks.cpp): a desk opens over the page once its content is built and its store
    // is open.
    bool deskMayOpen();

    // Checkout (PosPageCheckout.cpp): the run is taken when the tender starts.
    PosCheckoutRun startCheckoutRun(bool print, const QString& payRef) const;
    bool captureTender(PosCheckoutRun& run);
    bool captureWalletTender(PosCheckoutRun& run);
    bool captureCreditTender(PosCheckoutRun& run);
    // A typed buyer saved as a customer for a credit sale, asked once of one who may approve it.
    bool enrolForCredit(PosCheckoutRun& run, bool mayApprove);
    void approveCredit(PosCheckoutRun& run, double debt, double limit);
    bool captureStkTender(PosCheckoutRun& run);
    bool captureManualMpesaTender(PosCheckoutRun& run);
    void holdConfirmedMpesa(const QString& reference, double saleTotal, bool verified, double requested);
    void forgetHeldPayment();
    // The payer's e-mail for an STK prompt: the matched customer's, else the business's.
    QString stkPayerEmail() const;
    // While a sale is being paid, nothing may change the cart; true (with the reason shown) then.
    bool refuseWhileCheckingOut();

    // After the commit (PosPageAfterSale.cpp).
    void finishSale(PosCheckoutRun& run, const FinancialDocument& sale);
    // A cash refund's slip and drawer, through the same devices as a cash sale's.
    AfterSaleOutput runCashRefundDevices(const FinancialDocument& note);
    // The voucher and the tab the sale settled, let go of.
    void releaseSaleSideRecords(const PosCheckoutRun& run);
    // The confirmation toast: what the sale was, what the devices did and what went wrong.
    void confirmSale(const PosCheckoutRun& run, const FinancialDocument& sale, const AfterSaleOutput& output,
                     qint64 pointsEarned, qint64 balance);
    void signSaleFiscally(const FinancialDocument& sale);
    void onFiscalSignResult(const FiscalSignResult& result, const QString& docNumber);
    void resetAfterSale();
    // The method a sale starts on: the first one offered (as the page first selects).
    QString defaultPaymentMethod() const;

    // The completion buttons follow the checkout right and whether any tender is offered.
    void updateCheckoutButtons();
    void onQuickCash(double amount);

    // Store and services, not owned.
    VaultDatabase* db = nullptr;
    VaultCore* core = nullptr; // the same store, as the core face this page reads
    SyncEngine* syncEngine = nullptr;
    HardwareManager* hardwareManager = nullptr;
    IntegrationGateway* integrationGateway = nullptr;
    FiscalDeviceManager* fiscalManager = nullptr;

    QList<Category> categories;
    QList<InventoryItem> catalogItems;
    std::vector<PosCartItem> cartLines;
    bool built = false;
    bool suspendDraftSaving = false;
    bool reloadWhenShown = false;
    QString currentPaymentMethod = QStringLiteral("Cash");

    QFrame* catalogCard = nullptr;
    QVBoxLayout* catalogLayout = nullptr;
    QFrame* saleCard = nullptr;
    QVBoxLayout* saleRows = nullptr; // the sale card's rows above the totals
    // On a low window the counter desks and the change reminder move over to the catalogue card,
    // the sales rep sits beside the voucher and the cart's lines are lower, so that the sale card
    // shows six cart lines with its tenders, totals and completion buttons.
    bool compactSaleCard = false;
    int fullSaleCardHeight = 0; // what the card needs for six cart lines with every row in its place
    int fittedRowsWidth = 0; // the rows' least width when the card's width was last fitted
    QWidget* deskPanel = nullptr;
    QGridLayout* deskGrid = nullptr;
    QWidget* salesRepRow = nullptr;
    QHBoxLayout* saleOptionsRow = nullptr;
    QScrollArea* saleScroll = nullptr; // the sale card's rows above the totals
    QBoxLayout* completionRow = nullptr;
    QLineEdit* searchEdit = nullptr;
    QComboBox* categoryCombo = nullptr;
    QTableView* catalogTable = nullptr;
    TableViewStack* catalogStack = nullptr;
    QTableView* cartTable = nullptr;
    TableViewStack* cartStack = nullptr;
    QLabel* cartCountLabel = nullptr;
    QFrame* changeBanner = nullptr;
    QLabel* changeBannerLabel = nullptr;
    QLineEdit* customerNameEdit = nullptr;
    QLineEdit* customerPhoneEdit = nullptr;
    QPushButton* pickCustomerButton = nullptr;
    QFrame* loyaltyPanel = nullptr;
    QLabel* loyaltyLabel = nullptr;
    QCheckBox* redeemPointsCheck = nullptr;
    Customer matchedCustomer;
    bool customerMatched = false;
    QButtonGroup* paymentGroup = nullptr;
    QGridLayout* paymentChipGrid = nullptr;
    QMap<QString, QPushButton*> paymentChips;
    QFrame* cashPanel = nullptr;
    QLineEdit* cashTenderedEdit = nullptr;
    QWidget* changeRow = nullptr;
    QLabel* changeCaptionLabel = nullptr;
    QLabel* changeValueLabel = nullptr;
    QWidget* loyaltyRow = nullptr;
    QLabel* loyaltyValueLabel = nullptr;
    QWidget* promoRow = nullptr;
    QLabel* promoCaptionLabel = nullptr;
    QLabel* promoValueLabel = nullptr;
    QComboBox* salesRepCombo = nullptr;
    QLineEdit* voucherEdit = nullptr;
    QPushButton* applyVoucherButton = nullptr;
    QPushButton* promosButton = nullptr;
    QString appliedVoucherCode;
    QPushButton* stkPromptButton = nullptr;
    QPushButton* manualMpesaButton = nullptr;
    QPushButton* drawerButton = nullptr;
    QLabel* subtotalValueLabel = nullptr;
    QLabel* taxValueLabel = nullptr;
    QLabel* totalDueLabel = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* holdButton = nullptr;
    QPushButton* recallButton = nullptr;
    QPushButton* tablesButton = nullptr;
    QPushButton* returnButton = nullptr;
    QPushButton* layawayButton = nullptr;
    QPushButton* jobCardsButton = nullptr;
    QPushButton* dispatchButton = nullptr;
    QPushButton* emptiesButton = nullptr;
    QPushButton* bookingsButton = nullptr;
    QPushButton* walletChip = nullptr;
    QPushButton* splitChip = nullptr;
    QPushButton* completeButton = nullptr;
    QPushButton* completePrintButton = nullptr;
    QLabel* noPaymentMethodLabel = nullptr;
    QList<QPushButton*> quickCashButtons;
    QShortcut* holdShortcut = nullptr;
    QShortcut* tablesShortcut = nullptr;
    QShortcut* checkoutShortcut = nullptr;
    QShortcut* cartShortcut = nullptr;
    PosTabLink tabLink; // the tab the sale came from, if any
    // Full access to checkout as last applied (applyPermissions runs on every change of rights); the
    // catalogue's Add buttons follow it without asking the store on each keystroke.
    bool checkoutFullAccess = true;
    // Some tender is offered (the payment-method settings leave at least one chip).
    bool paymentMethodsOffered = true;
    // The grand total the totals rows show, for the change line on every keystroke.
    double shownGrandTotal = 0;
    // A sale is being paid or settled (tender dialogs, commit, receipt).
    bool checkoutRunning = false;
    // While a completed sale is being finished: a fiscal answer that arrives at once joins its
    // confirmation instead of being replaced by it.
    bool finishingSale = false;
    QStringList finishNotes;
    bool finishWarning = false;
    // An M-Pesa payment the customer confirmed for a sale that then did not commit: offered again
    // on the retry instead of prompting the customer a second time.
    QString heldPaymentReference;
    double heldPaymentAmount = 0;
    bool heldPaymentVerified = true;
    double heldPaymentRequested = 0;
    // The same for a split tender's M-Pesa leg, handed back by the split dialog.
    SplitStkPayment heldSplitStk;

    // The catalogue's look-ups and the two tables' models and delegates.
    std::unique_ptr<CatalogSearchIndex> catalogIndex;
    CatalogTableModel* catalogModel = nullptr;
    PosCellDelegate* catalogDelegate = nullptr;
    CartTableModel* cartModel = nullptr;
    PosCellDelegate* cartDelegate = nullptr;
    QTimer* reloadTimer = nullptr;
};

} // namespace zuvenika
