#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QAbstractItemDelegate;
class QBoxLayout;
class QDialog;
class QFrame;
class QHBoxLayout;
class QIcon;
class QImage;
class QLabel;
class QObject;
class QPushButton;
class QTableView;
class QUrl;
class QWidget;

namespace zuvenika {

class CurrencyTotal;

class PermissionMatrix;

// The shared building blocks of every page and dialog. The widgets take their colours from the
// application style sheet through object names and their glyphs from the icon font.
//
// One section per area, each implemented in its own UiKit<Area>.cpp; add declarations under the
// heading of your area only.
class UiKit
{
public:
    // ---- Toasts (UiKitToast.cpp) ----------------------------------------------------------------
    // One floating toast per top-level window, the newest; fades out after about three seconds.
    // toolTip (may be empty): more on it for the pointer resting on the toast; a warning's tooltip
    // gives its whole text first.
    // action (with a text): a button on the toast that runs it, the toast going as it is pressed;
    // a toast with one stays long enough to reach it.
    struct ToastAction
    {
        QString text;
        std::function<void()> run;
    };
    static void showToast(QWidget* parent, const QString& title, const QString& detail = QString(),
                          bool warning = false, const QString& toolTip = QString(),
                          const ToastAction& action = {});

    // ---- Outside links (UiKitLinks.cpp) ---------------------------------------------------------
    // Every link a widget offers (web, e-mail, phone) opens here, through ExternalLinkOpener; a link
    // that does not open says why in one warning toast on the widget's window.
    static bool openExternalLink(QWidget* origin, const QUrl& url);

    // ---- Tables (UiKitTable.cpp) ----------------------------------------------------------------
    // Any table view: a QTableWidget or a view over a model. Its cells are drawn by the delegate
    // given (the view takes it), else by a TableCellWidgetDelegate.
    static void styleTable(QTableView* table, int rowHeight = 44, QAbstractItemDelegate* delegate = nullptr);
    // Sizes the push buttons of a table cell widget and the cell to fit them; returns the cell.
    static QWidget* polishTableActionCell(QWidget* cell);

    // ---- Cards, page headers and guide banners (UiKitCards.cpp) ---------------------------------
    static QFrame* makeKpiCard(const QString& title, const QString& caption, char32_t glyph,
                                const QString& accent, QLabel** valueLabel, QWidget* parent,
                                std::function<void()> onClick = {});
    // For a row that several KPI cards share: their titles and captions wrap on a narrow window
    // rather than being cut.
    static void wrapKpiCardTexts(QBoxLayout* row);
    // One KPI card of a row: what makeKpiCard takes, its value label handed back through value.
    struct KpiCardSpec
    {
        const char* title;
        const char* caption;
        char32_t glyph;
        const char* accent;
        QLabel** value;
        std::function<void()> onClick;
    };
    // The cards side by side with equal stretch (no margins, spacing 16), their texts wrapping.
    static QWidget* makeKpiRow(QWidget* parent, std::initializer_list<KpiCardSpec> cards);
    // A card's total (a figure a currency, or one converted at the stored rates) in its value
    // label, and the card's caption (plain) saying so when it was converted.
    static void showCardTotal(QLabel* value, const QString& text, bool converted, const QString& plain);
    // The same for cards whose totals are shown as they stand, at the rates given.
    struct CardTotal
    {
        QLabel* value;
        const CurrencyTotal* total;
        const char* plain;
        int decimals = 2;
    };
    static void showCardTotals(const std::function<bool(const QString&, const QString&, double*)>& rateOf,
                               std::initializer_list<CardTotal> cards);
    static QWidget* makePageHeader(const QString& title, const QString& subtitle, char32_t glyph,
                                   const QString& accent, QWidget* parent, QHBoxLayout** actions = nullptr);
    // A push button with a glyph of the icon font before its text and the hand cursor, as the
    // page headers' action buttons are.
    static QPushButton* makeIconButton(QWidget* parent, const QString& text, char32_t glyph, const QString& colour,
                                       int size, const QString& toolTip = QString());
    static QFrame* makeModuleGuideBanner(const QString& title, const QString& text, const QString& steps,
                                          char32_t glyph, const QString& accent, QWidget* parent);
    // Cards are drawn flat; kept so callers need not care.
    static void applyCardShadow(QWidget* widget, bool strong = false);

    // ---- Overlays (UiKitOverlay.cpp) ------------------------------------------------------------
    // Fades a just-shown widget in (out-cubic); the opacity effect goes once it is fully shown, so
    // it never costs a repaint afterwards.
    static void fadeIn(QWidget* widget, int durationMs);

    // ---- Numeric input (UiKitNumericInput.cpp) --------------------------------------------------
    // Numeric fields holding zero clear on focus and get their zero back when left empty.
    static void installRovezNumericInputFilter(QObject* target);

    // ---- Module dialog host (UiKitModuleDialog.cpp) ---------------------------------------------
    // The main window arms the host just before it launches a module: the next execModuleDialog
    // then shows its dialog inside `container` (added to `layout`) instead of as a window on top.
    static void armEmbeddedModuleHost(QWidget* container, QBoxLayout* layout, std::function<void(QDialog*)> onShown,
                                      std::function<void()> onDismissed, bool viewOnly);
    static void clearArmedModuleHost();
    static bool isModuleHostArmed();
    // Armed for a view-only launch: the dialog about to run is shown view-only.
    static bool isModuleHostArmedViewOnly();
    // Runs a module dialog embedded (when armed; consumes the arming) or modally; returns its result.
    static int execModuleDialog(QDialog& dialog);
    // Declares a button that changes nothing (print, export, search...): it stays usable for a
    // view-only role. Every other push button of an embedded view-only dialog is disabled.
    static void markReadOnlyButton(QAbstractButton* button, bool readOnly = true);
    // The check each write operation makes: true with full access to `featureKey` in the active
    // matrix; otherwise a warning toast on `toastParent` and false.
    static bool writeAllowed(const PermissionMatrix& active, const QString& featureKey, QWidget* toastParent);
    static constexpr const char* kViewOnlyBannerText =
        "View-Only Access — Your role can inspect, search, and print records in this module, but creating, "
        "editing, or deleting records is restricted by your Administrator.";
    static constexpr const char* kViewOnlyButtonTip = "Restricted by RBAC: View-Only permission";

    // ---- Product images (UiKitProductImage.cpp) -------------------------------------------------
    // Pictures are stored as Base64 text of a PNG (with alpha) or JPEG, at most 280 x 280 pixels.
    static QString encodeProductImage(const QImage& image);
    static QImage decodeProductImage(const QString& text);
    // A size x size rounded thumbnail of the stored picture, or a tinted box tile in `accent`.
    static QIcon makeProductThumbnailIcon(const QString& imageText, int size, const QString& accent);
};

} // namespace zuvenika
