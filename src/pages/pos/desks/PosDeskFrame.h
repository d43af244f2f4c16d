#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QAbstractButton;
class QVBoxLayout;

namespace zuvenika {

class PosPage;
class VaultDatabase;

// What every counter desk shares: the guard, the dialog shell, one refresh action, the run through
// the module host, what follows a stored change, the view-only question each changing handler asks
// when it runs (also for controls built after the dialog opened) and money as the desks show it.
class PosDeskFrame
{
public:
    // The feature key of the sale desks (hold, recall, tables).
    static QString checkoutKey() { return QStringLiteral("pos.checkout"); }
    // False when there is no store or it is not open: the desk then shows nothing.
    static bool storeReady(const VaultDatabase* store);
    // True with full access to `featureKey` for the active role (no store: full access).
    static bool fullAccess(const VaultDatabase* store, const QString& featureKey);

    using Badge = void (PosPage::*)();
    // The shell: a vertical layout (margins 22, 18, 22, 18; spacing 12) at least 680 x 400.
    PosDeskFrame(PosPage* page, VaultDatabase* store, const QString& title, const QString& featureKey, Badge badge);

    QDialog& dialog() { return shell; }
    QVBoxLayout* layout() const { return body; }
    VaultDatabase* store() const { return db; }
    QString tenant() const;
    QString currency() const { return money; }
    // "KES 1,234.50": the currency, a blank and the English number form with two decimals.
    QString format(double amount) const;

    void setRefresh(std::function<void()> refresh) { refreshAction = std::move(refresh); }
    void refresh();
    // Runs the dialog (embedded when the window armed its module host); refreshes first.
    int run();

    // Asked by every changing handler: false (with the view-only toast) below full access.
    bool writeAllowed();
    // For controls built after the dialog opened: disabled with the restriction tooltip below full
    // access.
    void restrict(QAbstractButton* button) const;
    bool viewOnly() const { return !fullAccess(db, feature); }

    // Asks on the desk with Yes and Cancel; true only for Yes.
    bool confirm(const QString& title, const QString& text);
    // After a stored change: refresh, the counter badges, then the toast.
    void changed(const QString& title, const QString& detail);
    // A row's record is gone or changed since the list was shown: refresh, then the warning.
    void staleRecord();
    // The warning for a change the store refused, with its text when it gave one.
    void notSaved(const QString& storeText);
    // When the desk opens: the warning that the family's stored records cannot be read.
    void warnIfUnreadable(const QString& keyPrefix);

private:
    PosPage* owner;
    VaultDatabase* db;
    QString feature;
    QString money;
    QDialog shell;
    QVBoxLayout* body;
    Badge badgeUpdate;
    std::function<void()> refreshAction;
};

} // namespace zuvenika
