#pragma once

#include "store/VaultFaces.h"
#include "store/frame/RecordFace.h"
#include "store/frame/SharedRecords.h"
#include "ui/registers/RegisterFormFields.h"
#include "ui/registers/RegisterFrame.h"
#include "ui/registers/RegisterRowActions.h"
#include "ui/registers/RegisterTableModel.h"
#include "ui/registers/RegisterTableView.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFrame;
class QHeaderView;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace zuvenika {

struct FamilyDescriptor;
class VaultDatabase;

// The one frame registers and counter desks stand on: built from its RegisterFrame as a child of
// the page, top to bottom the header, the form (from the descriptor's field table, and any panels
// the register adds), the record table (taking the spare height) and the closing button at the
// right. The tenant and currency are read once, when it is built, and so is whether the families
// it lists can be read.
//
// It is laid out as every module dialog is, so the module host embeds it, moves its form into the
// record-form popup and gives its table the live search. Rights: below full access to the frame's
// write key the write buttons are disabled with the view-only tooltip, and mayWrite() checks the
// key again when an action runs.
class RegisterDialog : public QDialog
{
public:
    using Panel = RegisterForm::Panel;

    RegisterDialog(const RegisterFrame& frame, VaultDatabase& db, QWidget* page);
    ~RegisterDialog() override;

    // Whether the page's store can run a register: there is one and it is open.
    static bool storeReady(const VaultDatabase* db);
    // Whether a register of this frame opens over the page: the store is ready and the active role
    // has at least view access to the frame's write key. At no access it does not open: the
    // warning toast "Restricted" shows on the page instead. A register that needs team members
    // (noMembersDetail) does not open without one either.
    static bool mayOpen(const VaultDatabase* db, const RegisterFrame& frame, QWidget* page);

    VaultDatabase& store() const { return db; }
    // The store as one of its faces, the core or a sector's (store() is the whole): a register of a sector's
    // records calls its face's members without the class that joins every sector.
    template <typename Face>
    Face& face() const
    {
        return zuvenika::faceOf<Face>(db);
    }
    // The face that declares `member`, for a call of it.
    template <auto member>
    auto& faceOf() const
    {
        return face<typename MemberOwner<decltype(member)>::type>();
    }
    // Where the dialog shows: the page it opened over, or the module host that shows it embedded.
    QWidget* page() const { return parentWidget(); }
    // The page that opened the dialog, also while a module host shows it embedded (its parent is
    // then the host): what a register reaches its page through.
    QWidget* openedOver() const { return opener ? opener.data() : parentWidget(); }
    const QString& tenant() const { return tenantId; }
    const QString& currency() const { return currencyCode; }
    // The business's name, as its documents print it.
    QString businessName() const;
    bool viewOnly() const { return readOnlyRole; }
    // The frame's families could not be read as it opened (with Unreadable::Lock: nothing is offered).
    bool listUnreadable() const { return unreadable; }
    // Write buttons are offered: full access, and the lists it shows read.
    bool writesOffered() const { return !readOnlyRole && !(unreadable && lockUnreadable); }

    // The header's parts: its row (TitleRow, Badge, Titles, Guide), its title label and its action.
    QHBoxLayout* headerRow() const { return headerLayout; }
    QLabel* headerLabel() const { return titleLabel; }
    QPushButton* headerButton(int i = 0) const { return headerButtons.at(std::size_t(i)); }
    // The descriptor's form: its fields by their place in the table (hasForm: it has one).
    RegisterFormFields& fields() const { return *form; }
    bool hasForm() const { return form != nullptr; }
    QFrame* formPanel() const { return formFrame; }
    RegisterFormFields& footerFields() const { return *footer; }
    // The OK and Cancel box (Closing::OkCancel).
    QDialogButtonBox* buttonBox() const { return okCancel; }

    // Adds a form panel of the look `kind` names above the table (a frameless look with no margins
    // of its own); its layout is frame->layout().
    QFrame* addFormPanel(Panel kind);
    // The register's action: a PrimaryBtn with a white glyph and the pointing-hand cursor. A write
    // action is disabled for a view-only role; a read-only one (an export) stays usable.
    QPushButton* makeActionButton(const QString& text, char32_t glyph, QWidget* parent, int glyphSize = 12,
                                  bool readOnly = false);
    // A button as the action describes it; `onClick` runs on a click (none: the caller connects).
    QPushButton* makeButton(const RegisterAction& action, QWidget* parent, std::function<void()> onClick = {});
    // For controls made by hand: disabled with the view-only tip where writes are not offered.
    void restrict(QAbstractButton* button) const;

    // Number entry boxes: plain, and money (two decimals, the currency and a space before). Each
    // is at least as wide as its figure needs, so no digit is ever cut off.
    static QDoubleSpinBox* numberBox(double min, double max, double value, int decimals, QWidget* parent);
    QDoubleSpinBox* moneyBox(double min, double max, double value, QWidget* parent) const;
    static QDoubleSpinBox* currencyBox(const QString& currency, double min, double max, double value, QWidget* parent);
    // A list box of the choices in order, each carrying its stored value; as wide as its longest
    // text, never squeezed.
    static QComboBox* choiceBox(std::span<const RegisterChoice> choices, QWidget* parent);

    // The record table, its rows and its refill, which runs now and after every successful action.
    // The refill hands the table its rows with setRows: how many, and how to describe one. A row
    // is described when it first comes into view (or a search reads it), its widgets are made
    // then, and where the frame fits rows to their texts it is fitted then; so a register of
    // thousands of records opens at the cost of the rows a screen shows. Content-fitted columns
    // fit the first rows and the header.
    QTableView* table() const { return records; }
    // The painted row actions of the table (null where no column is Fit::Painted).
    RegisterRowActions* paintedActions() const { return rowActions; }
    RegisterTableModel* rows() const { return model; }
    void setRefill(std::function<void()> fill);
    void setRows(int count, RegisterTableModel::Describe describe);
    // The rows of a family's records, one a record in their stored order, each described from
    // its record; the records are held for as long as the rows show them.
    template <typename R, typename Describe>
    void setRecords(SharedRecords<R> records, Describe describe)
    {
        const int count = int(records->size());
        setRows(count, [records = std::move(records), describe = std::move(describe)](int r, RegisterRow& row) {
            describe((*records)[std::size_t(r)], row);
        });
    }
    // The same over records read for this fill (a filtered or joined list).
    template <typename R, typename Describe>
    void setRecords(std::vector<R> list, Describe describe)
    {
        setRecords(SharedRecords<R>(std::make_shared<const std::vector<R>>(std::move(list))), std::move(describe));
    }
    void refill();
    // Describes every row now and makes its widgets, as a short list needs to be measured whole
    // before it shows (a desk sized to its rows).
    void prepareAllRows();
    // The cell that holds a row's button: the button between side margins, 2 pixels above and below.
    QWidget* buttonCell(QPushButton* button, int sideMargin = 6) const;
    // A cell of row buttons side by side (margins 4, 2, 4, 2; spacing 4), packed at the left each
    // at its own width, or sharing the cell; the row's widget maker returns its parentWidget().
    static QHBoxLayout* actionCell(bool packed = true);
    // A button of such a cell, as the action describes it (28 pixels high when it gives no height,
    // its own when the height is below 0).
    QPushButton* addRowButton(QHBoxLayout* cell, const RegisterAction& action, std::function<void()> onClick);
    // A row's button in a cell of its own, as the action describes it.
    QWidget* rowButton(const RegisterAction& action, std::function<void()> onClick, int sideMargin = 6);
    // A column of row buttons keeps this width (at least its header's): fitting the contents
    // sees only texts. Any column that carries row widgets widens to the widest made.
    void setButtonColumn(int column, int width);
    // Puts a widget in a cell now, for the inputs every row needs at once (read back later); it
    // stays until the rows are replaced.
    void placeWidget(int row, int column, QWidget* widget);
    // A row's button: 28 pixels high, and for an action, accent or danger button the padding that fits that height
    // (the action style's is for full-height buttons and would cut the text).
    static void fitRowButton(QPushButton* button);

    // The check every write makes when it runs ("Restricted" toast when refused).
    bool mayWrite();
    // A stored list the register shows that cannot be read is not an empty one: the warning
    // "Records unreadable" shows as the dialog opens, and action buttons made after this call are
    // disabled, as for a view-only role. True when the list reads. (The frame's own families are
    // checked as it is built.)
    bool checkReadable(const FamilyDescriptor& family);
    // A stored list or map the register shows that cannot be read: true, and the "Records
    // unreadable" warning once the dialog shows; the caller then offers no writes.
    bool warnIfUnreadable(const FamilyDescriptor& family);
    // Whether the frame's own stored lists read now (a list that cannot be read is no list of
    // cleared records: the store refuses a write to it with its own text).
    bool familiesReadNow() const;

    // Toasts on the dialog.
    void notify(const QString& title, const QString& detail);
    void warn(const QString& title, const QString& detail);
    // A store refusal without its own wording: "Not saved" with the store's text, or a plain one.
    void notSaved(const QString& storeError) { showNotSaved(this, storeError); }
    static void showNotSaved(QWidget* over, const QString& storeError);
    // A store refusal under the register's own title: the store's text, or a plain one.
    void refused(const QString& title, const QString& storeError);
    // A row's record is gone or changed since the list was shown: refilled, then the warning.
    void staleRecord();
    // After a stored change: refilled, the hook set with setOnChanged (a page's counters), the toast;
    // afterChange does the same without the toast.
    void changed(const QString& title, const QString& detail);
    void afterChange();
    void setOnChanged(std::function<void()> hook) { onChanged = std::move(hook); }
    // Asks over the dialog with Yes and Cancel; true only for Yes.
    bool confirm(const QString& title, const QString& text);
    // Asks over the dialog for one of the choices, the first offered, none typed: the one's shown
    // text, or empty when cancelled.
    QString askChoice(const QString& title, const QString& text, std::span<const RegisterChoice> choices);

    // An amount in the register's currency, as moneyText writes it: "KES 1,234.50".
    QString money(double value) const;
    // A number field of the register's forms: its range, decimals and the prefix it shows.
    static QDoubleSpinBox* numberBox(double minimum, double maximum, int decimals, const QString& prefix,
                                     QWidget* parent);
    // A stored UTC time as registers show it: to the minute, "T" as a space.
    static QString storedMinute(const QString& isoTime);
    // The id of the entry whose text equals the trimmed typed text, else empty: a typed name never
    // takes the id of whichever entry happens to be current.
    static QString matchedId(const QComboBox* selector);

    // The OK and Cancel row of a modal stock form: OK (a PrimaryBtn with okText) is returned for
    // the caller to connect, Cancel rejects the dialog.
    static QPushButton* addOkCancel(QDialog& dialog, QBoxLayout* layout, const QString& okText);

    // Asks where to save a file (the file proposed in the documents folder); empty when cancelled.
    static QString askSavePath(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter);

    // Opens at the preferred size, or larger where the form needs more to show whole.
    void fitOpeningSize(const QSize& preferred);

    // Runs through the module host: embedded in the module view when armed, else modally, at the
    // size the descriptor opens it at.
    int run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> opener;
    // Describes the rows in view (and a few beyond), fits them and makes their widgets; runs by
    // itself as the table shows, scrolls or resizes.
    void prepareRowsInView();
    void prepareRow(int row);
    void prepareSoon();
    void fitColumns();
    // For a frame whose form scrolls: the table's least height holds its first rows.
    void keepRecordsInView();
    void shareWidth();
    int widestWord(int column);
    int measureWidestWord(int column) const;
    bool rowsInViewPrepared() const;
    static QDoubleSpinBox* fittedBox(double min, double max, double value, int decimals, const QString& prefix,
                                     QWidget* parent);
    void buildHeader(const RegisterFrame& frame, QVBoxLayout* layout);
    void buildTitles(const RegisterFrame& frame);
    void buildTable(const RegisterFrame& frame, QVBoxLayout* layout);
    // Each column's resizing as its kind says.
    void applyColumnKinds(const RegisterFrame& frame, QHeaderView* header);
    void buildClose(const RegisterFrame& frame, QVBoxLayout* layout);
    void buildForm(const RegisterFrame& frame);
    QFrame* buildPanel(const RegisterForm& spec, int spacing, std::unique_ptr<RegisterFormFields>* into, int at);
    void checkFamilies(const RegisterFrame& frame);
    bool familyUnreadable(const FamilyDescriptor& family, bool locks);
    void applyOpening();
    RegisterRowActions::State rowActionState(const RegisterAction& action) const;

    VaultDatabase& db;
    QString writeKey;
    QString viewOnlyTip;
    QString tenantId;
    QString currencyCode;
    bool readOnlyRole = false;
    // Launched view-only by the module host, whatever the role's right to the write key.
    bool launchedViewOnly = false;
    bool unreadable = false;
    bool lockUnreadable = true;
    std::vector<const FamilyDescriptor*> families;
    QHBoxLayout* headerLayout = nullptr;
    QLabel* titleLabel = nullptr;
    std::vector<QPushButton*> headerButtons;
    std::unique_ptr<RegisterFormFields> form;
    std::unique_ptr<RegisterFormFields> footer;
    QFrame* formFrame = nullptr;
    QDialogButtonBox* okCancel = nullptr;
    bool keepFormWhole = false;
    RegisterFrame::Opening opening = RegisterFrame::Opening::Minimum;
    QSize openSize;
    bool minimumFitsContents = false;
    bool formScrolls = false;
    bool fitRows = true;
    RegisterTableView* records = nullptr;
    RegisterTableModel* model = nullptr;
    RegisterRowActions* rowActions = nullptr;
    std::function<void()> fillTable;
    std::function<void()> onChanged;
    // For each row, the column widths it was made (and fitted) for: 0 none yet, else a value of
    // `widths`, which counts the changes of column widths where rows fit their texts.
    std::vector<quint32> readyAt;
    quint32 widths = 1;
    std::vector<bool> fittedColumns; // columns this frame fits to their contents at each fill
    std::vector<int> actionColumns;  // columns of row buttons, refitted at each fill
    std::vector<int> paintedColumns; // columns of painted row actions
    // Where the text columns need more than the table has, they give way (their texts wrap) so
    // that the stretching column keeps its title, on two lines at least: their fitted or given
    // widths, the columns that hold row widgets (which never give way), and the stretching column.
    std::vector<int> naturalWidths;
    std::vector<bool> widgetColumns;
    std::vector<int> widestWords; // by column, this fill's; -1: not measured yet
    int stretchColumn = -1;
    bool sharing = false;
    bool preparePending = false;
};

} // namespace zuvenika
