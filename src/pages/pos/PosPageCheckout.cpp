// The checkout up to the commit: the right to sell, the amount due, the tender by payment method,
// the sale document with its metadata record, and the store's sale commit with the sale's side
// records in the same transaction.
#include "pages/pos/PosPage.h"

#include "core/AccessLevel.h"
#include "core/AppConstants.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "dialogs/MpesaPromptDialog.h"
#include "dialogs/pos/CashTenderedDialog.h"
#include "dialogs/pos/MpesaManualDialog.h"
#include "dialogs/pos/PaymentMethodOffer.h"
#include "dialogs/pos/ReferencedTenderDialog.h"
#include "pages/pos/PosCheckoutRun.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "store/common/JsonFields.h"
#include "store/documents/FinancialDocument.h"
#include "store/sales/CartLine.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"
#include "ui/UiKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

#include <cmath>

namespace zuvenika {

namespace {

// A modal box over the page; true when the answer was Yes. Without a default button Enter answers
// nothing, so a question about money is never answered by a stray key press.
bool askYes(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // Anything but Yes counts as a refusal: No, Cancel, Escape and closing the box all return
    // false, so callers need only one test before they go on.
    QMessageBox box(icon, title, text, buttons, parent);
    for (QAbstractButton* b : box.buttons())
        if (auto* push = qobject_cast<QPushButton*>(b))
            push->setAutoDefault(false);
    // Only a caller that names a default button gets one. The credit questions pass NoButton; the
    // set-aside question in captureStkTender() passes No, so Enter there keeps the payment.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.exec() == QMessageBox::Yes;
}

// The sale's document before the commit: the run's tender and side records in its metadata.
FinancialDocument saleDocumentOf(const PosCheckoutRun& run, VaultCore* db, const QString& customerPhone)
{
    // A key is written only when the run has something to say for it, so a reader must take a
    // missing key as "does not apply" and not as zero or false.
    QJsonObject meta;
    if (run.customerMatched)
        meta.insert("customer_id", run.customer.id);
    if (!run.paymentReference.isEmpty())
        meta.insert("payment_reference", run.paymentReference);
    // The mode is "stk" or "manual", set by the capture step. A manual code is always marked
    // payment_verified false, an STK payment only when the provider did not confirm it; a
    // confirmed one carries no such key.
    if (!run.mpesaMode.isEmpty()) {
        meta.insert("mpesa_mode", run.mpesaMode);
        // A typed code is only as good as the SMS the cashier read it from.
        if (run.mpesaMode == QLatin1String("manual") || !run.paymentVerified)
            meta.insert("payment_verified", false);
        // The customer paid what M-Pesa asked, which can be the total rounded up to a whole unit.
        if (run.mpesaRequested > 0)
            meta.insert("mpesa_amount_requested", run.mpesaRequested);
    }
    if (!run.mpesaPhone.isEmpty())
        meta.insert("mpesa_phone", run.mpesaPhone);
    // Cash is noted for a split as well, since part of it may be paid in notes. Both amounts go in
    // together, so change_due never stands without the cash it was worked out from.
    if ((run.is("Cash") || run.is("Split")) && run.cashTendered > 0.001) {
        meta.insert("cash_tendered", run.cashTendered);
        meta.insert("change_due", run.changeDue);
    }
    if (!run.splitTenders.isEmpty())
        meta.insert("split_tenders", run.splitTenders);
    // Both tests must hold: points that bought no discount of at least about half a cent are not
    // recorded as redeemed.
    if (run.pointsRedeemed > 0 && run.totals.loyalty > 0.005) {
        meta.insert("points_redeemed", run.pointsRedeemed);
        meta.insert("loyalty_discount_amt", run.totals.loyalty);
    }
    if (run.totals.promotion > 0.005) {
        meta.insert("promo_discount_amt", run.totals.promotion);
        if (!run.promoSummary.isEmpty())
            meta.insert("promo_summary", run.promoSummary);
        // The code is written only beside a promotion amount. The settlement gets the voucher
        // separately in startCheckoutRun(), whatever the discount came to.
        if (!run.voucherCode.isEmpty())
            meta.insert("promo_code", run.voucherCode);
    }
    // The run carries only the rep's id, so the name is looked up here and stored with the sale.
    // If no staff member has that id, the id is kept without a name.
    if (!run.salesRepId.isEmpty()) {
        meta.insert("salesperson_id", run.salesRepId);
        for (const StaffMember& member : db->getStaffMembers(run.tenantId)) {
            if (member.id == run.salesRepId) {
                meta.insert("salesperson_name", member.name);
                break;
            }
        }
    }
    if (!run.tabLabel.isEmpty())
        meta.insert("hospitality_space", run.tabLabel);

    // Number and totals are not filled in here. finishSale() reads doc_number and grand_total from
    // this same object once completePosSale() has had it, so the object must be passed on and not
    // rebuilt.
    FinancialDocument doc;
    doc.tenant_id = run.tenantId;
    doc.currency = run.currency;
    doc.customer_name = run.customerName;
    doc.customer_phone = customerPhone;
    doc.payment_method = run.method;
    doc.metadata = meta.isEmpty() ? QString() : json::compact(meta);
    return doc;
}

} // namespace

// Runs one sale from button to confirmation: refusals first, then the snapshot of the page, the
// tender, the document, the commit and what follows it. Each early return comes before
// finishSale(), so the cart and the customer fields stay as they are and the cashier can try
// again.
void PosPage::completeCheckout(bool print, const QString& payRef)
{
    ensureBuilt();
    // One sale at a time: F9 or Return pressed again while a tender dialog is open does nothing.
    if (checkoutRunning)
        return;
    if (!checkoutAllowed()) {
        UiKit::showToast(this, QStringLiteral("View-only access"),
                         QStringLiteral("Your current role is not permitted to complete sales."), true);
        return;
    }
    if (cartLines.empty()) {
        UiKit::showToast(this, QStringLiteral("Cart is empty"),
                         QStringLiteral("Scan or add at least one product to complete a sale."), true);
        return;
    }
    if (!paymentMethodsOffered) {
        UiKit::showToast(this, QStringLiteral("No Payment Method"), PaymentMethodOffer::noMethodText(), true);
        return;
    }
    if (!db || !core->isOpen()) {
        UiKit::showToast(this, QStringLiteral("Unable to complete sale"),
                         QStringLiteral("The workspace is not open; nothing was charged or recorded."), true);
        return;
    }
    // Set only after the refusals and put back on every way out, a cancelled tender included.
    // refuseWhileCheckingOut() reads the same flag, so cart changes are refused from here until
    // finishSale() has returned.
    const QScopedValueRollback<bool> running(checkoutRunning, true);

    PosCheckoutRun run = startCheckoutRun(print, payRef);
    // False means the cashier cancelled or the tender was refused. Nothing has been committed at
    // this point, and the run is simply dropped.
    if (!captureTender(run))
        return;
    // The phone is read from the field after the tender, not from the snapshot, because both
    // M-Pesa captures may have written the number typed in their dialog into that field.
    FinancialDocument sale = saleDocumentOf(run, core, customerPhoneEdit->text().trimmed());
    QString why;
    // The settlement goes in with the sale so that voucher, wallet, tab, bookings and credit
    // approval are settled by the same commit. On failure nothing below the block runs, which is
    // what keeps the held payment and the cart for the retry.
    if (!core->completePosSale(sale, run.lines, &why, &run.settlement)) {
        // A payment the customer already confirmed is kept for the retry, never asked for twice.
        if (run.heldPayment)
            holdConfirmedMpesa(run.paymentReference, run.grandTotal(), run.paymentVerified,
                               run.mpesaRequested > 0 ? run.mpesaRequested : run.grandTotal());
        QString detail = why.isEmpty() ? QStringLiteral("Please try again.") : why + QStringLiteral(" Please try again.");
        // The cashier is told the reference of the payment kept, so that the customer is not asked
        // to pay again. A split keeps its M-Pesa part in heldSplitStk, apart from the payment held
        // for a whole sale.
        if (run.heldPayment)
            detail += QStringLiteral(" The confirmed M-Pesa payment %1 is kept for this sale.").arg(run.paymentReference);
        else if (run.is("Split") && heldSplitStk.isHeld())
            detail += QStringLiteral(" The confirmed M-Pesa payment %1 is kept for this sale.").arg(heldSplitStk.reference);
        UiKit::showToast(this, QStringLiteral("Unable to complete sale"), detail, true);
        return;
    }
    // Forgotten only after the commit, and only if this sale used it: a cash sale made in between
    // leaves an earlier customer's confirmed payment held.
    if (run.heldPayment)
        forgetHeldPayment();
    if (run.is("Split"))
        heldSplitStk = SplitStkPayment();
    finishSale(run, sale);
}

// Takes the page's state into one run, so that the tender dialogs, the document and the commit all
// work from the same lines, method and totals even if a field on the page changes meanwhile.
PosCheckoutRun PosPage::startCheckoutRun(bool print, const QString& payRef) const
{
    PosCheckoutRun run;
    run.print = print;
    run.method = currentPaymentMethod;
    const TenantConfig tenant = core->tenantConfig();
    run.tenantId = core->currentTenantId();
    run.tenantName = tenant.name;
    run.tenantEmail = tenant.email.trimmed();
    run.countryCode = tenant.country_code.trimmed().isEmpty() ? QStringLiteral("KE") : tenant.country_code.trimmed();
    run.currency = tenant.base_currency.trimmed().isEmpty() ? AppConstants::defaultCurrency() : tenant.base_currency.trimmed();

    // The lines, totals and customer as the screen shows them now, by the same pricing functions.
    run.lines = pricedCartLines();
    // The order matters: the gross comes first without discounts, the promotion is worked out from
    // it, and loyalty only from what the promotion leaves. With a gross of 1,000 and a promotion
    // of 100, loyalty is worked out on 900. The totals are then made again with both.
    const double gross = cartTotalsOf(run.lines, 0, 0).gross;
    double voucherBase = 0;
    double voucherPart = 0;
    const double promotion = promotionFor(run.lines, gross, &run.promoSummary, &voucherBase, &voucherPart);
    const double loyalty = loyaltyFor(gross - promotion, &run.pointsRedeemed);
    run.totals = cartTotalsOf(run.lines, promotion, loyalty);
    run.voucherCode = appliedVoucherCode;
    if (!appliedVoucherCode.isEmpty()) {
        run.settlement.voucherCode = appliedVoucherCode;
        run.settlement.voucherBase = voucherBase;
        run.settlement.voucherDiscount = voucherPart;
    }
    // A match without an id counts as no match, so the wallet and credit steps never ask the store
    // about a customer with an empty id.
    run.customerMatched = customerMatched && !matchedCustomer.id.isEmpty();
    run.customer = matchedCustomer;
    run.customerName = customerNameEdit->text().trimmed();
    run.salesRepId = salesRepCombo->currentData().toString();
    run.tabLabel = tabLink.label;
    run.settlement.hospitalityTabId = tabLink.loadedId;
    run.settlement.hospitalityTabLabel = tabLink.label;
    run.settlement.hospitalityTabLines = tabLink.loadedLines;
    // A booking loaded by the appointments desk is completed by the sale that carries its line.
    for (const PosCartItem& line : cartLines)
        if (line.item.id.startsWith(QLatin1String("apt_")) && !run.settlement.bookingIds.contains(line.item.id.mid(4)))
            run.settlement.bookingIds << line.item.id.mid(4);
    run.paymentReference = payRef.trimmed();
    run.heldPayment = !run.paymentReference.isEmpty();
    // Only the reference this page is holding brings its verified flag and requested amount along;
    // for another reference passed in, the run keeps the values it was created with.
    if (run.heldPayment && run.paymentReference == heldPaymentReference) {
        run.paymentVerified = heldPaymentVerified;
        run.mpesaRequested = heldPaymentRequested;
    }
    return run;
}

// Picks the capture step for the method and returns true when the sale may be committed. Each step
// writes what it took into the run, from where saleDocumentOf() and the settlement carry it on.
bool PosPage::captureTender(PosCheckoutRun& run)
{
    const double due = run.grandTotal();
    // Wallet and Credit are handled before the test for nothing due, because they need a customer
    // whatever the amount is: a free sale on Credit still asks for a buyer.
    if (run.is("Wallet"))
        return captureWalletTender(run);
    if (run.is("Credit"))
        return captureCreditTender(run);
    if (due <= 0.001)
        return true; // nothing to take: no dialog, nothing captured
    if (run.is("Split"))
        return promptSplitTenderDialog(due, run.currency, run.print, &run.splitTenders, &run.cashTendered,
                                       &run.changeDue);
    if (run.is("M-Pesa"))
        return captureStkTender(run);
    if (run.is("M-Pesa Manual"))
        return captureManualMpesaTender(run);
    if (run.is("Cash"))
        return CashTenderedDialog::prompt(this, due, run.currency, run.print,
                                          cashTenderedEdit ? cashTenderedEdit->text() : QString(), &run.cashTendered,
                                          &run.changeDue);
    // The dialog writes the typed reference into the run, and it ends up as payment_reference in
    // the sale's metadata.
    if (run.is("Card") || run.is("Bank Transfer"))
        return ReferencedTenderDialog::prompt(this, run.method, due, run.currency, run.print, &run.paymentReference);
    // A method not named above passes without a dialog, so a new method that needs a reference or
    // an amount must get its own branch here.
    return true;
}

bool PosPage::captureWalletTender(PosCheckoutRun& run)
{
    if (!run.customerMatched) {
        UiKit::showToast(this, QStringLiteral("Saved Customer Required for Wallet Tender"),
                         QStringLiteral("Click Pick to select a customer with an active Prepayment Wallet / Store "
                                        "Credit."),
                         true);
        customerNameEdit->setFocus();
        return false;
    }
    const double balance = core->getCustomerWalletBalance(run.tenantId, run.customer.id);
    // The margin of 0.01 absorbs rounding in the sums: a wallet of 500.00 pays a sale of 500.00,
    // while 500.02 is refused.
    if (run.grandTotal() > balance + 0.01) {
        UiKit::showToast(this, QStringLiteral("Insufficient Prepayment Wallet Balance"),
                         QStringLiteral("%1 has %2 %3 in their Wallet (Total Due: %2 %4). Top up in Customers › "
                                        "Wallets or use Split Tender.")
                             .arg(run.customer.name, run.currency, moneyText(balance), moneyText(run.grandTotal())),
                         true);
        return false;
    }
    // No money moves here. The id only tells the commit whose wallet pays, so a sale that fails to
    // commit has not been charged by this step.
    run.settlement.walletCustomerId = run.customer.id;
    return true;
}

// Decides whether the sale may go on account. An unsaved buyer goes to enrolForCredit(); a saved
// one passes within the limit, and beyond it only with approval.
bool PosPage::captureCreditTender(PosCheckoutRun& run)
{
    if (run.customerName.isEmpty() && customerPhoneEdit->text().trimmed().isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Customer Required for Credit ('Deni') Sale"),
                         QStringLiteral("Enter the customer's Name & Phone (or click Pick) before selling on Credit."),
                         true);
        customerNameEdit->setFocus();
        return false;
    }
    // Over the limit (a limit of 0 allows no credit): only an owner at the till or an operator who
    // runs the customer directory may approve it.
    const bool ownerAtTill =
        core->isOwnerAccountSession() && core->activeOperatorStaffId().isEmpty() && core->roleOverrideId().isEmpty();
    const bool mayApprove = ownerAtTill
        || core->activePermissions().effectiveLevel(QStringLiteral("customers.directory")) == AccessLevel::FullAccess;
    // A credit sale is posted to an account, so the buyer must be a saved customer whose limit and
    // debt are known: a typed buyer is enrolled here, with the one question that also approves it.
    if (!run.customerMatched)
        return enrolForCredit(run, mayApprove);
    const Customer& c = run.customer;
    const double debt = core->computeCustomerDebtBalance(run.tenantId, c);
    // A negative limit is read as 0, so it cannot make the sum below stricter than "no credit".
    const double limit = std::max(c.credit_limit, 0.0);
    // The debt after this sale is held against the limit. With a limit of 5,000 and 3,000 owed, a
    // sale of 2,000 reaches 5,000 and passes; one of 2,500 reaches 5,500 and needs approval.
    if (!(limit + 0.01 < run.grandTotal() + debt))
        return true;
    const QString allowed = limit < 0.005 ? QStringLiteral("no credit allowed without approval (no credit limit set)")
                                          : QStringLiteral("a credit limit of %1 %2").arg(run.currency, moneyText(limit));
    if (!mayApprove) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Customer Credit Limit Exceeded"),
                        QStringLiteral("%1 already owes %2 %3 and has %4.\nAsk a Manager or Owner to approve or "
                                       "collect a payment first.")
                            .arg(c.name, run.currency, moneyText(debt), allowed),
                        QMessageBox::Ok, this);
        box.exec();
        return false;
    }
    if (!askYes(this, QMessageBox::Question, QStringLiteral("Approve Over-Limit Credit ('Deni') Sale?"),
                QStringLiteral("%1 currently owes %2 %3 and has %4: this sale of %2 %5 goes past it.\n\nProceed and "
                               "post to customer's debt statement anyway?")
                    .arg(c.name, run.currency, moneyText(debt), allowed, moneyText(run.grandTotal())),
                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton))
        return false;
    // Reached only after a Yes, so a sale within the limit carries no approval in its settlement.
    approveCredit(run, debt, limit);
    return true;
}

bool PosPage::enrolForCredit(PosCheckoutRun& run, bool mayApprove)
{
    const QString phone = customerPhoneEdit->text().trimmed();
    // captureCreditTender() has made sure that name or phone is filled in, so the phone can stand
    // in for a missing name and the customer is never saved nameless.
    const QString name = run.customerName.isEmpty() ? phone : run.customerName;
    if (!mayApprove) {
        UiKit::showToast(this, QStringLiteral("Saved Customer Required for Credit ('Deni') Sale"),
                         QStringLiteral("%1 is not a saved customer yet, and a new customer has no credit allowed "
                                        "without approval. Ask a Manager or Owner to enrol them and approve the sale.")
                             .arg(name),
                         true);
        customerNameEdit->setFocus();
        return false;
    }
    if (!askYes(this, QMessageBox::Question, QStringLiteral("Enrol %1 and Sell on Credit ('Deni')?").arg(name),
                QStringLiteral("%1 is not a saved customer yet. Yes saves them as a customer and posts this sale of "
                               "%2 %3 to their debt statement.\n\nA new customer has no credit limit set, so your Yes "
                               "also approves this credit.")
                    .arg(name, run.currency, moneyText(run.grandTotal())),
                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton))
        return false;
    Customer c;
    c.id = VaultCore::newUuid();
    c.tenant_id = run.tenantId;
    c.name = name;
    c.phone = phone;
    QString error;
    // The customer is saved before the sale is committed, because the sale must carry the id of an
    // account that exists. If saving fails, the checkout stops here and nothing is sold.
    if (!core->upsertCustomer(c, true, &error)) {
        UiKit::showToast(this, QStringLiteral("Not saved"),
                         error.isEmpty() ? QStringLiteral("The customer could not be stored. Nothing was sold.") : error,
                         true);
        return false;
    }
    // The run must name the new customer before approveCredit(), which puts that name in its
    // summary; saleDocumentOf() later takes customer_id from the same place.
    run.customer = c;
    run.customerMatched = true;
    // A customer created a moment ago owes nothing and has no limit, hence the two zeros.
    approveCredit(run, 0, 0);
    return true;
}

// Only fills the settlement: who approved, and the debt, sale and limit as they stood. The commit
// receives it with the sale, so a checkout abandoned before then leaves no approval behind.
void PosPage::approveCredit(PosCheckoutRun& run, double debt, double limit)
{
    run.settlement.creditApprovedBy = core->activeOperatorDisplayName();
    run.settlement.creditApprovalSummary =
        QStringLiteral("Over-limit credit sale approved for %1: owed %2 %3, sale %2 %4, limit %2 %5")
            .arg(run.customer.name, run.currency, moneyText(debt), moneyText(run.grandTotal()), moneyText(limit));
}

QString PosPage::stkPayerEmail() const
{
    // The customer's own address is used only for a matched customer and only if it holds an "@";
    // otherwise the shop's address stands in, and without a store the result is empty.
    const QString own = matchedCustomer.email.trimmed();
    if (customerMatched && own.contains(u'@'))
        return own;
    return db ? core->tenantConfig().email.trimmed() : QString();
}

void PosPage::holdConfirmedMpesa(const QString& reference, double saleTotal, bool verified, double requested)
{
    heldPaymentReference = reference;
    // The amount held is the sale's total and not what M-Pesa asked for, because
    // captureStkTender() compares it with the total of the next sale.
    heldPaymentAmount = saleTotal;
    heldPaymentVerified = verified;
    // Kept only when it differs from the total, with 0 meaning "the same". For a total of 99.50
    // and a request of 100 it holds 100; when the caller passes the total itself, it holds 0.
    heldPaymentRequested = std::fabs(requested - saleTotal) > 0.005 ? requested : 0;
}

void PosPage::forgetHeldPayment()
{
    // An empty reference is the sign that nothing is held. The other fields go back with it, so
    // that an old amount or flag cannot attach itself to the next payment.
    heldPaymentReference.clear();
    heldPaymentAmount = 0;
    heldPaymentVerified = true;
    heldPaymentRequested = 0;
}

// Finds the payment in one of three ways: a reference passed in with the checkout, the payment
// held from a failed commit, or a new prompt to the customer's phone. All three end in the same
// two lines that set mode and phone.
bool PosPage::captureStkTender(PosCheckoutRun& run)
{
    if (run.paymentReference.isEmpty() && !heldPaymentReference.isEmpty()) {
        // Same total to within half a cent means the same sale tried again: a held 1,250.00 pays a
        // cart of 1,250.00 without a new prompt, while a cart of 1,300.00 brings up the question
        // below.
        if (std::fabs(heldPaymentAmount - run.grandTotal()) <= 0.005) {
            run.paymentReference = heldPaymentReference;
            run.heldPayment = true;
            run.paymentVerified = heldPaymentVerified;
            run.mpesaRequested = heldPaymentRequested;
        } else if (askYes(this, QMessageBox::Warning, QStringLiteral("Confirmed M-Pesa Payment Not Yet Recorded"),
                          QStringLiteral("M-Pesa payment %1 of %2 %3 was confirmed for a sale that could not be "
                                         "saved, but this sale comes to %2 %4.\n\nSet that payment aside (it is "
                                         "kept in the audit log for a refund or a later sale) and prompt the "
                                         "customer again?")
                              .arg(heldPaymentReference, run.currency, moneyText(heldPaymentAmount),
                                   moneyText(run.grandTotal())),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No)) {
            // Logged before it is forgotten, since the entry needs the reference and amount that
            // forgetHeldPayment() clears. The run's reference is still empty afterwards, so the
            // code goes on to a new prompt.
            core->appendSecurityAuditEvent(run.tenantId, QStringLiteral("mpesa_payment_set_aside"),
                                           QStringLiteral("warning"),
                                           QStringLiteral("Confirmed M-Pesa payment %1 of %2 %3 set aside unrecorded")
                                               .arg(heldPaymentReference, run.currency, moneyText(heldPaymentAmount)));
            forgetHeldPayment();
        } else {
            // Not set aside: the payment stays held and this checkout ends without a sale.
            return false;
        }
    }
    if (run.paymentReference.isEmpty()) {
        // Tested only when a new prompt is needed, so a payment already confirmed can still be
        // recorded while the gateway is unavailable.
        if (!integrationGateway || !integrationGateway->isActiveMpesaStkVerified()) {
            UiKit::showToast(this, QStringLiteral("M-Pesa STK Not Verified"),
                             QStringLiteral("Verify your Paystack, Safaricom Daraja, or Managed M-Pesa gateway in "
                                            "Settings -> Payments & SMS first."),
                             true);
            return false;
        }
        MpesaPromptDialog prompt(db, integrationGateway, run.grandTotal(), run.currency,
                                 customerPhoneEdit->text().trimmed(), stkPayerEmail(),
                                 QStringLiteral("POS Checkout — ") + run.tenantName, this);
        if (prompt.exec() != QDialog::Accepted)
            return false;
        const QString reference = prompt.confirmedReference.trimmed();
        // An accepted dialog without a reference does not count as paid.
        if (reference.isEmpty())
            return false;
        if (!prompt.enteredPhone().isEmpty()) {
            customerPhoneEdit->setText(prompt.enteredPhone());
            refreshCustomerMatchAndLoyalty();
        }
        run.paymentReference = reference;
        // From here a failed commit makes completeCheckout() hold this payment for the retry.
        run.heldPayment = true;
        run.paymentVerified = prompt.confirmedByProvider();
        if (std::fabs(prompt.requestedAmount() - run.grandTotal()) > 0.005)
            run.mpesaRequested = prompt.requestedAmount();
    }
    run.mpesaMode = QStringLiteral("stk");
    run.mpesaPhone = IntegrationGateway::normalizePhoneDigits(customerPhoneEdit->text().trimmed(), run.countryCode);
    return true;
}

// Takes a code the cashier typed. It does not mark the payment as held, so after a failed commit
// the code is asked for again; the "manual" mode makes saleDocumentOf() record it as unverified.
bool PosPage::captureManualMpesaTender(PosCheckoutRun& run)
{
    QString phone;
    QString code;
    if (!MpesaManualDialog::prompt(this, db, integrationGateway, run.grandTotal(), run.currency, run.print,
                                   customerPhoneEdit ? customerPhoneEdit->text().trimmed() : QString(), &phone,
                                   &code))
        return false;
    if (!phone.isEmpty()) {
        customerPhoneEdit->setText(phone);
        refreshCustomerMatchAndLoyalty();
    }
    run.paymentReference = code;
    run.mpesaMode = QStringLiteral("manual");
    run.mpesaPhone = IntegrationGateway::normalizePhoneDigits(phone, run.countryCode);
    return true;
}

// True tells the caller to stop, and the cashier has then already been told why. Whatever changes
// the cart should ask this first, as onCartButton() does: the run holds its own copy of the lines,
// so a change made now would not be in the sale being paid.
bool PosPage::refuseWhileCheckingOut()
{
    if (!checkoutRunning)
        return false;
    UiKit::showToast(this, QStringLiteral("Sale Being Paid"),
                     QStringLiteral("Finish or cancel the payment first: the cart cannot change while its sale is "
                                    "being paid."),
                     true);
    return true;
}

} // namespace zuvenika
