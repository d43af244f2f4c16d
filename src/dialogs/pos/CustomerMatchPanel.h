#pragma once

#include "core/AppConstants.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerMembershipPass.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

namespace zuvenika {

class VaultDatabase;

// The saved customer behind the sale screen's name and phone fields and the one-line summary of
// that customer (points and their value, wallet, price tier, membership pass, debt and credit
// limit), as functions of the store and the typed texts, so the page only shows the result.
class CustomerMatchPanel
{
public:
    // What the summary is made of besides the customer.
    struct Facts
    {
        double debt = 0;
        double wallet = 0;
        bool hasPass = false;
        CustomerMembershipPass pass;
        double valuePerPoint = 1;
        QString currency = AppConstants::defaultCurrency();
        QDate today; // for the pass's days left; invalid: today's date
    };

    struct Match
    {
        bool matched = false;
        Customer customer; // blankCustomer() when nothing matched
        QString summary;
        bool redeemOffered = false; // the customer has points to redeem
        QString redeemText;
    };

    // The customer the typed phone (at least seven digits of its last nine) or else the typed name
    // (ignoring case) names, with debt, wallet, pass and the setting "loyalty_value_per_point".
    // Nothing matches without an open store.
    static Match lookUp(const VaultDatabase* store, const QString& phoneText, const QString& nameText);

    // Applies a match to the page's panel: nothing matched hides the panel; a match writes the
    // summary and shows the redeem box only for a customer with points (its text also kept in
    // "zs_orig_text" for the next translation pass). A box that is hidden is unchecked without
    // signals. Any widget may be null.
    static void show(const Match& match, QWidget* panel, QLabel* label, QCheckBox* redeemBox);

    // "★ name  ·  120 Loyalty Pts (= KES 60)" and the pieces that apply after it.
    static QString summaryText(const Customer& customer, const Facts& facts);
    // "Redeem %1 pts".
    static QString redeemText(int points);
    // The setting's text as a money value of one point: at least 0.01, unreadable text too.
    static double valuePerPoint(const QString& settingText);
    // Whether the summary names the customer's price tier: "retail" (exactly) only with a tier
    // discount, any other tier text when it is not blank or carries a discount.
    static bool tierShown(const Customer& customer);
    // The shown name of a price tier (exact comparisons).
    static QString tierDisplayName(const Customer& customer);
    // No customer: empty texts, nothing owed or earned, price tier "retail".
    static Customer blankCustomer();
};

} // namespace zuvenika
