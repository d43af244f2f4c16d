#pragma once

#include "ui/registers/RecordSteps.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>

class QWidget;

namespace zuvenika {

class RegisterDialog;
class RegisterFormFields;
class VaultDatabase;
struct RegisterAction;
struct RegisterColumn;
struct RegisterFrame;
struct RegisterSheet;

// The body of runRecordRegister, compiled once for every register: it builds and runs the frame,
// fills the rows and runs the actions. It reaches the register's description and records only
// through a table of small functions that runRecordRegister's template makes for each record type
// (Kind), so a register costs its unit no more than those.
class RecordRunner
{
public:
    RecordRunner() = delete;

    // The register's parts that do not depend on its record type.
    struct Shape
    {
        const RegisterFrame* frame = nullptr;
        bool (*opens)(VaultDatabase& db, QWidget* page) = nullptr;
        bool (*prepare)(RegisterDialog&) = nullptr;
        void (*changed)(RegisterDialog&) = nullptr;
        int columns = 0;
        int actions = 0;
        std::span<const RecordEntries> entries = {};
        const char* noneTitle = nullptr;
        const char* noneDetail = nullptr;
        std::span<const RecordSteps::Live> live = {};
        std::span<const RecordSteps::Preset> presets = {};
    };
    struct Column
    {
        const RegisterColumn* column = nullptr;
        RecordSteps::Look look = RecordSteps::Look::Plain;
        const char* empty = nullptr;
        RecordSteps::Buttons buttons = RecordSteps::Buttons::Own;
        int margin = 6;
        bool widget = false; // the cell is a widget of the unit's own, made when the row first shows
    };
    struct Action
    {
        const RegisterAction* button = nullptr;
        int column = -1;
        const char* doneText = nullptr;
        bool keepRows = false;
        const RegisterSheet* sheet = nullptr;
        void (*sheetReady)(RegisterDialog&, RegisterFormFields&) = nullptr;
        std::span<const int> required = {};
        const char* missing = nullptr;
        const char* missingTitle = nullptr;
        const char* refusedTitle = nullptr;
        const char* fallback = nullptr;
        bool pageChanges = false;
        bool file = false;
        const char* fileCaption = "";
        const char* fileFilter = "";
        const char* fileDoneTitle = nullptr;
        bool fileOpens = true;
        bool own = false;
        int prompts = 0;                           // the values a row's action asks for first
        const RecordSteps::Batch* batch = nullptr; // a run over the whole list
        bool written = false;                      // a step of the unit's own after a stored write
        bool warns = false;                        // its toast may take the warning look
    };
    // The records one fill lists, held for as long as its rows show them.
    struct Listed
    {
        std::shared_ptr<const void> records;
        int count = 0;
    };
    // A cell of a record: its text, its colour (none: plain) and its tool tip (hasTip).
    struct Cell
    {
        QString text;
        const char* colour = nullptr;
        QString tip;
        bool hasTip = false;
    };

    // What the runner asks of a register (`reg`) and of its records (`record`, of its type);
    // `a` is an action's place in the register's list, `c` a column's.
    struct Kind
    {
        Shape (*shape)(const void* reg);
        Column (*column)(const void* reg, int c);
        Action (*action)(const void* reg, int a);
        Listed (*list)(RegisterDialog& d, const void* reg);
        const void* (*at)(const void* records, int i);
        void (*filled)(RegisterDialog& d, const void* reg, const void* records);
        // A record of the runner's own: a copy of `from`, or an empty one without it.
        std::shared_ptr<void> (*copy)(const void* from);
        void (*assign)(void* to, const void* from);
        // Whether two records have the same id; none for records without one.
        bool (*sameId)(const void* a, const void* b);
        // Whether a record reads as it did (every member kept, as far as the record type tells).
        bool (*unchanged)(const void* a, const void* b);
        Cell (*cell)(const RegisterDialog& d, const void* reg, int c, const void* record);
        // The action is offered to the record (true when it says nothing), and shown on its row.
        bool (*offered)(const void* reg, int a, const void* record);
        bool (*shown)(const RegisterDialog& d, const void* reg, int a, const void* record);
        // Reads the bound fields into the record: the register's form (a < 0) or an action's sheet
        // (then also what the sheet's own hook reads).
        void (*read)(const RegisterFormFields* fields, const QString& currency, const void* reg, int a, void* record);
        bool (*prepare)(RegisterDialog& d, const void* reg, int a, void* record);
        bool (*store)(RegisterDialog& d, const void* reg, int a, void* record, std::span<const RecordSteps::Answer> answers,
                      QString* posted, QString* error);
        QString (*doneText)(const RegisterDialog& d, const void* reg, int a, bool detail, const void* record,
                            const QString& posted);
        QString (*fileName)(const void* reg, int a, const void* record);
        bool (*writeFile)(RegisterDialog& d, const void* reg, int a, const void* record, const QString& path);
        void (*own)(RegisterDialog& d, const void* reg, int a, const void* record);
        QWidget* (*widget)(RegisterDialog& d, const void* reg, int c, const void* record);
        // The prompt `p` of a row's action, as the row's record words and starts it.
        RecordSteps::Prompt (*prompt)(const RegisterDialog& d, const void* reg, int a, int p, const void* record);
        // After the action stored the record (the form set for the next one, say).
        void (*written)(RegisterDialog& d, const void* reg, int a, const void* record);
        // Whether the stored record's toast takes the warning look.
        bool (*warnsOf)(const void* reg, int a, const void* record);
        // The number of a receipt the action's call issued beside the posted document (empty: none).
        QString (*receiptOf)(const void* reg, int a, const void* record);
    };

    static int run(const Kind& kind, const void* reg, VaultDatabase* db, QWidget* page,
                   std::function<void()> pageChanged);
};

} // namespace zuvenika
