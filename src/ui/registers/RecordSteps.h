#pragma once

#include "ui/registers/RecordEntries.h"
#include "ui/registers/RegisterFormFields.h"
#include "ui/registers/RegisterFrame.h"
#include "ui/UiKit.h"

#include <QString>

#include <functional>
#include <span>
#include <utility>
#include <vector>

class QWidget;

namespace zuvenika {

class RegisterDialog;
class RegisterRow;
class VaultDatabase;
struct RegisterSheet;
enum class RecordRead : unsigned char;

// The steps runRecordRegister takes for every register alike, out of its template: the frame
// built and run, a bound field read, a cell set, the tail of a write, a file saved.
class RecordSteps
{
public:
    RecordSteps() = delete;

    // A cell's look: plain; the record number (bold); a status, bold in its colour; a text in a
    // colour of its own at the plain weight.
    enum class Look : unsigned char { Plain, Number, Status, Coloured };
    enum class Buttons : unsigned char { Own, Packed, Shared };

    // A value a row's action asks for before its store call, with the toolkit's own prompt: a
    // whole number, a decimal, a text, or one of `choices` (the ways of paying, say; it opens on
    // the one named by the start text, else on the first), its title, label, start and bounds as
    // the row's record gives them. What was entered, read as a number and as text.
    struct Prompt
    {
        enum class Kind : unsigned char { Whole, Decimal, Text, Choice };
        Kind kind = Kind::Whole;
        QString title;
        QString label;
        double minimum = 0;
        double maximum = 0;
        double step = 1;
        int decimals = 2;
        double start = 0;
        QString startText;
        std::span<const RegisterChoice> choices = {};
        // Not asked at all (nothing is owed for it to ask how it is paid): the answer is the start.
        bool skipped = false;
    };
    struct Answer
    {
        double number = 0;
        QString text;
    };
    // False when it was cancelled: nothing was entered.
    static bool ask(QWidget* over, const Prompt& prompt, Answer* answer);

    // A run over the whole list from a header button: a month's billing (the local "yyyy-MM" at
    // the click) or a queue sent. The store call answers false when it did nothing at all (its
    // list unreadable, its month refused): then the warning under the action's refused title with
    // its fallback text, and neither the table nor the page is touched. Otherwise the toast: the
    // title with "%1" the month; the detail with "%1" the count, "%2" the register's currency and
    // "%3" the total (two decimals, grouped). A count of 0 is said as nothing due, as a warning.
    struct Batch
    {
        bool (*call)(RegisterDialog&, const QString& month, int* count, double* total) = nullptr;
        bool monthly = true;
        const char* doneTitle = "";
        const char* doneDetail = "";
    };
    // A run's toast text: "%1" is `first` (the month in a title, the count in a detail).
    static QString batchText(const char* format, const QString& first, const QString& currency, double total);

    // A label of the form kept up to date with the number boxes it is made from: set as the form
    // opens and again whenever one of the watched boxes changes.
    struct Live
    {
        int label;
        std::span<const int> watched;
        QString (*text)(const RegisterDialog&, const RegisterFormFields&);
    };
    // A list box whose change presets other inputs: while the list's stored value is `stored`, the
    // number box `field` takes `value` (each time the list changes to it).
    struct Preset
    {
        int choice;
        const char* stored;
        int field;
        double value;
    };
    // Sets the live labels now and on every change of what they watch; connects the presets.
    static void watch(RegisterDialog& dialog, std::span<const Live> live, std::span<const Preset> presets);

    // A register that opens whatever the role's rights (it then opens view-only): the store is open.
    static bool storeOpen(VaultDatabase& db, QWidget* page);

    // A bound field's value on a form (RecordSource::Currency: the register's currency).
    static QString text(const RegisterFormFields* fields, const QString& currency, RegisterFormFields::Field field,
                        RecordRead read);
    static double value(const RegisterFormFields* fields, RegisterFormFields::Field field);
    // Every required field holds a text; else false after the warning `title` ("Missing Details"
    // when none) with `missing` over `over`.
    static bool filled(const RegisterFormFields* fields, std::span<const int> required, const char* title,
                       const char* missing, QWidget* over);
    // Every measured box of the form holds a value; else false after the warning "Not Measured"
    // naming the first unset one, over `over`.
    static bool measured(const RegisterFormFields& fields, QWidget* over);
    // An amount as registers show it: "KES 1,234.50" (no currency: the figure alone).
    static QString money(double amount, const QString& currency);
    static void setCell(RegisterRow& row, int column, const QString& text, Look look, const char* colour,
                        const char* empty);

    // A refused write: the warning over `over` under `title` with the store's text, else
    // `fallback` (no title: "Not saved" with the store's text or the plain one); a row's list read
    // again first.
    static void refused(RegisterDialog& dialog, QWidget* over, const char* title, const char* fallback,
                        const QString& error, bool refill);
    // A stored write: the form's cleared fields emptied (clearForm), the list refilled, the page's
    // hook run (pageChanges) and the toast (none without a title), in the warning look when asked
    // (a record stored that says something is wrong: a reading out of its band), with the toast's
    // button where `action` has one.
    static void done(RegisterDialog& dialog, bool clearForm, bool pageChanges, const QString& title,
                     const QString& detail, bool warning = false, const UiKit::ToastAction& action = {});
    // Asks where to save (the proposed name in the documents folder), writes, opens the file (with
    // `opens`), and shows doneTitle with its path; "File not saved" with the path when the writer
    // fails.
    static void saveFile(RegisterDialog& dialog, const char* caption, const QString& name, const char* filter,
                         const char* doneTitle, bool opens, const std::function<bool(const QString&)>& write);
    // Runs a sheet over the register: OK accepts it only when `accepts` (given the sheet's fields
    // and the sheet to warn over) says so.
    static void runSheet(RegisterDialog& dialog, const RegisterSheet& sheet,
                         void (*ready)(RegisterDialog&, RegisterFormFields&),
                         const std::function<bool(const RegisterFormFields&, QWidget*)>& accepts);

    // Asks a row's action for the evidence its store call checks, in the sheet over the register
    // titled `title`: false when it was left with Escape or Cancel, else true once `take` has read
    // what was entered.
    static bool askEvidence(RegisterDialog& dialog, const RegisterSheet& sheet, const QString& title,
                            void (*ready)(RegisterDialog&, RegisterFormFields&),
                            const std::function<void(const RegisterFormFields&)>& take);

    // The buttons a row offers, placed in their columns as the columns say.
    struct RowButton
    {
        int column;
        RegisterColumn::Fit fit;
        Buttons buttons;
        int margin;
        const RegisterAction* action;
        std::function<void()> onClick;
    };
    static void placeButtons(RegisterDialog& dialog, RegisterRow& row, std::vector<RowButton> buttons);

    // A register to run: its frame (and the columns it lists, when it gives them), the check
    // before it opens, the lists it fills from the store and its hook before the first fill, the
    // buttons of its form and header with what they run, and its fill.
    struct Run
    {
        const RegisterFrame* frame = nullptr;
        std::vector<RegisterColumn> columns;
        bool (*opens)(VaultDatabase& db, QWidget* page) = nullptr;
        bool (*prepare)(RegisterDialog&) = nullptr;
        // Before anything else once the dialog is built: false, it does not open.
        std::function<bool(RegisterDialog&)> opensOver;
        std::span<const RecordEntries> entries = {}; // the lists filled before `prepare`
        std::vector<std::pair<const RegisterAction*, std::function<void(RegisterDialog&)>>> actions;
        std::function<void(RegisterDialog&)> fill;
        std::span<const Live> live = {};
        std::span<const Preset> presets = {};
        std::function<void()> pageChanged;
        void (*changed)(RegisterDialog&) = nullptr;
    };
    static int run(const Run& run, VaultDatabase* db, QWidget* page);
};

} // namespace zuvenika
