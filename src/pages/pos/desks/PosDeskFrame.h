#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QAbstractButton;
class QComboBox;
class QTableWidget;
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

    // One entry of a desk's choice list: the text shown and the value stored.
    struct Choice
    {
        const char* shown;
        const char* stored;
    };
    // A list box of the choices in order, each carrying its stored value as its data; its width
    // is that of its longest text, never squeezed.
    static QComboBox* choiceBox(std::span<const Choice> choices, QWidget* parent);

    // The desk's list, taking the spare height: the shared table look at the row height, cells not
    // editable, no horizontal scroll bar, one column stretching and the others fitted.
    QTableWidget* addTable(const QStringList& headers, int rowHeight, int stretchColumn);
    // "Done" at the right, closing the desk; usable by a view-only role too.
    void addDoneButton();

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
    // A family the desk lists whose stored records cannot be read: the warning toast naming its
    // key prefix, once the desk shows.
    void warnWhenUnreadable(const QString& keyPrefix);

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
