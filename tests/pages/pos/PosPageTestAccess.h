/*
 * Gives tests direct reach into a live PosPage without copying its state. Building the accessor
 * makes the page create its content first, so widgets and models can be read straight away. State
 * getters that return plain references let a test plant values, while the widget getters hand out
 * the page's own pointers. A few helpers go further and read the table models as text or painted
 * buttons, work out the voucher base, or press a cart row's button through the page's own handler.
 */
#pragma once
// The point-of-sale page's members as its tests read and set them (the page keeps them private).

#include "pages/pos/CartTableModel.h"
#include "pages/pos/CatalogTableModel.h"
#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PosCellDelegate.h"
#include "pages/pos/PosPage.h"
#include "store/sales/CartLine.h"

#include <QTableView>

namespace zuvenika {

// Holds nothing but a reference to the page, so every call sees the page as it is at that moment.
// It must not outlive the page: PosFixture::dropPage() resets this object before the page, and the
// fixture's members are declared so that they are destroyed in the same order.
class PosPageTestAccess
{
public:
    // PosFixture::page() resizes the page to 1500 by 900 before constructing this, so
    // ensureBuilt() runs with that size already set.
    explicit PosPageTestAccess(PosPage& page)
        : p(page)
    {
        p.ensureBuilt(); // the page makes its content on first show or use; a test reads it at once
    }

    // The page's own vector, open to change. Writing to it here sends no signal and refreshes no
    // model or label, and references to its elements can dangle once the cart grows or shrinks.
    std::vector<PosCartItem>& cartLines() { return p.cartLines; }
    const QList<InventoryItem>& catalogItems() const { return p.catalogItems; }
    Customer& matchedCustomer() { return p.matchedCustomer; }
    bool& customerMatched() { return p.customerMatched; }
    QString& appliedVoucherCode() { return p.appliedVoucherCode; }
    // The label and the id below are separate fields of the same tabLink, so setting one leaves
    // the other as it was.
    QString& loadedTabLabel() { return p.tabLink.label; }
    QString& loadedTabId() { return p.tabLink.loadedId; }
    QString& heldPaymentReference() { return p.heldPaymentReference; }
    // A writable reference, so a test can set the flag without starting a checkout.
    bool& checkoutRunning() { return p.checkoutRunning; }
    // Returned by value and read-only, unlike the references above: a kept result does not follow
    // a later change of method.
    QString currentPaymentMethod() const { return p.currentPaymentMethod; }
    // The amount the applied voucher is worked out on, as the checkout redeems it (0: none applies).
    double voucherBase() const
    {
        // The same priced lines feed both the gross total and the promotion, so the two cannot
        // disagree about prices.
        const std::vector<PosCartItem> priced = p.pricedCartLines();
        // Starts at 0 because promotionFor() reports through the pointer; if it writes nothing, 0
        // is the answer.
        double base = 0;
        // Called only for what it writes to base; its return value is dropped.
        p.promotionFor(priced, cartTotalsOf(priced, 0, 0).gross, nullptr, &base);
        return base;
    }

    // The widget getters from here on return pointers the caller does not own. Fetch them again
    // after PosFixture::dropPage(), since the next page has its own widgets.
    QFrame* catalogCard() const { return p.catalogCard; }
    QFrame* saleCard() const { return p.saleCard; }
    QLineEdit* searchEdit() const { return p.searchEdit; }
    QComboBox* categoryCombo() const { return p.categoryCombo; }
    QTableView* catalogTable() const { return p.catalogTable; }
    TableViewStack* catalogStack() const { return p.catalogStack; }
    CatalogTableModel* catalogModel() const { return p.catalogModel; }
    PosCellDelegate* catalogDelegate() const { return p.catalogDelegate; }
    QTableView* cartTable() const { return p.cartTable; }
    TableViewStack* cartStack() const { return p.cartStack; }
    CartTableModel* cartModel() const { return p.cartModel; }
    PosCellDelegate* cartDelegate() const { return p.cartDelegate; }
    QLabel* cartCountLabel() const { return p.cartCountLabel; }
    QFrame* changeBanner() const { return p.changeBanner; }
    QLabel* changeBannerLabel() const { return p.changeBannerLabel; }
    QLabel* noPaymentMethodLabel() const { return p.noPaymentMethodLabel; }
    QLineEdit* customerNameEdit() const { return p.customerNameEdit; }
    QLineEdit* customerPhoneEdit() const { return p.customerPhoneEdit; }
    QPushButton* pickCustomerButton() const { return p.pickCustomerButton; }
    QFrame* loyaltyPanel() const { return p.loyaltyPanel; }
    QLabel* loyaltyLabel() const { return p.loyaltyLabel; }
    QCheckBox* redeemPointsCheck() const { return p.redeemPointsCheck; }
    QButtonGroup* paymentGroup() const { return p.paymentGroup; }
    QGridLayout* paymentChipGrid() const { return p.paymentChipGrid; }
    // A reference to the page's live map; copy it to compare the chips before and after a step.
    const QMap<QString, QPushButton*>& paymentChips() const { return p.paymentChips; }
    QFrame* cashPanel() const { return p.cashPanel; }
    QLineEdit* cashTenderedEdit() const { return p.cashTenderedEdit; }
    QWidget* changeRow() const { return p.changeRow; }
    QLabel* changeCaptionLabel() const { return p.changeCaptionLabel; }
    QLabel* changeValueLabel() const { return p.changeValueLabel; }
    QWidget* loyaltyRow() const { return p.loyaltyRow; }
    QLabel* loyaltyValueLabel() const { return p.loyaltyValueLabel; }
    QWidget* promoRow() const { return p.promoRow; }
    QLabel* promoCaptionLabel() const { return p.promoCaptionLabel; }
    QLabel* promoValueLabel() const { return p.promoValueLabel; }
    QComboBox* salesRepCombo() const { return p.salesRepCombo; }
    QLineEdit* voucherEdit() const { return p.voucherEdit; }
    QPushButton* applyVoucherButton() const { return p.applyVoucherButton; }
    QPushButton* promosButton() const { return p.promosButton; }
    QPushButton* stkPromptButton() const { return p.stkPromptButton; }
    QPushButton* manualMpesaButton() const { return p.manualMpesaButton; }
    QPushButton* drawerButton() const { return p.drawerButton; }
    QLabel* subtotalValueLabel() const { return p.subtotalValueLabel; }
    QLabel* taxValueLabel() const { return p.taxValueLabel; }
    QLabel* totalDueLabel() const { return p.totalDueLabel; }
    QPushButton* clearButton() const { return p.clearButton; }
    QPushButton* holdButton() const { return p.holdButton; }
    QPushButton* recallButton() const { return p.recallButton; }
    QPushButton* tablesButton() const { return p.tablesButton; }
    QPushButton* returnButton() const { return p.returnButton; }
    QPushButton* layawayButton() const { return p.layawayButton; }
    QPushButton* jobCardsButton() const { return p.jobCardsButton; }
    QPushButton* dispatchButton() const { return p.dispatchButton; }
    QPushButton* emptiesButton() const { return p.emptiesButton; }
    QPushButton* bookingsButton() const { return p.bookingsButton; }
    QPushButton* walletChip() const { return p.walletChip; }
    QPushButton* splitChip() const { return p.splitChip; }
    QPushButton* completeButton() const { return p.completeButton; }
    QPushButton* completePrintButton() const { return p.completePrintButton; }
    const QList<QPushButton*>& quickCashButtons() const { return p.quickCashButtons; }
    QShortcut* holdShortcut() const { return p.holdShortcut; }
    QShortcut* tablesShortcut() const { return p.tablesShortcut; }
    QShortcut* checkoutShortcut() const { return p.checkoutShortcut; }

    // The catalogue's rows as shown, by item name (the first text line).
    QStringList catalogNames() const
    {
        // Must come before the rows are counted, so that the loop sees the model as finish()
        // leaves it.
        p.catalogModel->finish();
        QStringList names;
        // Keeps the text before the first line break: "Milk\nAisle 4" gives "Milk", and a text
        // with no break is kept whole.
        for (int r = 0; r < p.catalogModel->rowCount(); ++r)
            names << p.catalogModel->index(r, 0).data().toString().section(u'\n', 0, 0);
        return names;
    }
    // A catalogue or cart cell's text.
    QString catalogText(int row, int column) const { return p.catalogModel->index(row, column).data().toString(); }
    // An invalid index yields an empty string, so a wrong row can look like a blank cell. Neither
    // this nor catalogText() calls finish() first.
    QString cartText(int row, int column) const { return p.cartModel->index(row, column).data().toString(); }
    // The row buttons of a cell as the delegate paints them.
    PaintedButtonRow catalogButtons(int row) const
    {
        // The buttons are read from column 3 under the delegate's role. A cell holding no such
        // value gives a default-constructed row rather than an error.
        return p.catalogModel->index(row, 3).data(PosCellDelegate::ButtonRowRole).value<PaintedButtonRow>();
    }
    // Takes the column from the caller, where catalogButtons() fixes it.
    PaintedButtonRow cartButtons(int row, int column) const
    {
        return p.cartModel->index(row, column).data(PosCellDelegate::ButtonRowRole).value<PaintedButtonRow>();
    }
    // Calls the page's handler directly with the row's column 1 index, so no mouse event or hit
    // test on the painted buttons takes part.
    void cartButton(int row, int button) { p.onCartButton(p.cartModel->index(row, 1), button); }

private:
    PosPage& p;
};

} // namespace zuvenika
