#include "ui/registers/RecordRunner.h"

#include "core/Clock.h"
#include "store/ledger/BooksCurrency.h"
#include "ui/UiKit.h"
#include "ui/registers/PayoutQuestion.h"
#include "ui/registers/RecordEntries.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/registers/RegisterFormDialog.h"
#include "ui/registers/RegisterFrame.h"
#include "ui/registers/RegisterRow.h"
#include "ui/registers/StepReceipt.h"

#include <utility>
#include <vector>

namespace zuvenika {

namespace {

// One run of a register: its description read once, the steps of its fills and actions.
class RecordRun
{
public:
    RecordRun(const RecordRunner::Kind& kind, const void* reg)
        : kind(kind)
        , reg(reg)
        , shape(kind.shape(reg))
    {
        for (int c = 0; c < shape.columns; ++c)
            columns.push_back(kind.column(reg, c));
        for (int a = 0; a < shape.actions; ++a)
            actions.push_back(kind.action(reg, a));
    }

    int run(VaultDatabase* db, QWidget* page, std::function<void()> pageChanged)
    {
        RecordSteps::Run run;
        run.pageChanged = std::move(pageChanged);
        run.frame = shape.frame;
        run.opens = shape.opens;
        run.prepare = shape.prepare;
        run.entries = shape.entries;
        if (shape.noneTitle)
            run.opensOver = [this](RegisterDialog& d) { return anyListed(d); };
        run.changed = shape.changed;
        run.live = shape.live;
        run.presets = shape.presets;
        for (const RecordRunner::Column& c : columns)
            run.columns.push_back(*c.column);
        for (int a = 0; a < shape.actions; ++a)
            if (actions[std::size_t(a)].column < 0)
                run.actions.push_back(
                    {actions[std::size_t(a)].button, [this, a](RegisterDialog& d) { act(d, a, nullptr); }});
        run.fill = [this](RegisterDialog& d) { fill(d); };
        return RecordSteps::run(run, db, page);
    }

private:
    using Record = std::shared_ptr<void>;

    bool anyListed(RegisterDialog& d)
    {
        if (kind.list(d, reg).count > 0)
            return true;
        UiKit::showToast(d.page(), QString::fromUtf8(shape.noneTitle), QString::fromUtf8(shape.noneDetail), false);
        return false;
    }

    void fill(RegisterDialog& d)
    {
        const RecordRunner::Listed list = kind.list(d, reg);
        d.setRows(list.count, [this, &d, records = list.records](int i, RegisterRow& row) {
            describe(d, records, i, row);
        });
        if (kind.filled)
            kind.filled(d, reg, list.records.get());
    }

    void describe(RegisterDialog& d, const std::shared_ptr<const void>& records, int i, RegisterRow& row)
    {
        const void* r = kind.at(records.get(), i);
        for (int c = 0; c < shape.columns; ++c) {
            const RecordRunner::Column& column = columns[std::size_t(c)];
            if (column.widget) {
                // The records stay held for as long as the row may still make its widget.
                row.setWidget(c, [this, &d, records, i, c] { return kind.widget(d, reg, c, kind.at(records.get(), i)); });
                continue;
            }
            const RecordRunner::Cell cell = kind.cell(d, reg, c, r);
            RecordSteps::setCell(row, c, cell.text, column.look, cell.colour, column.empty);
            if (cell.hasTip)
                row.setToolTip(c, cell.tip);
        }
        std::vector<RecordSteps::RowButton> buttons;
        for (int a = 0; a < shape.actions; ++a) {
            const RecordRunner::Action& action = actions[std::size_t(a)];
            if (action.column < 0 || !kind.shown(d, reg, a, r))
                continue;
            if (!kind.offered(reg, a, r)) {
                if (action.doneText)
                    row.setCell(action.column, QString::fromUtf8(action.doneText));
                continue;
            }
            const RecordRunner::Column& column = columns[std::size_t(action.column)];
            buttons.push_back({action.column, column.column->fit, column.buttons, column.margin, action.button,
                               [this, &d, a, records, i] { act(d, a, kind.at(records.get(), i)); }});
        }
        if (!buttons.empty())
            RecordSteps::placeButtons(d, row, std::move(buttons));
    }

    // Whether a row's record still reads as the row showed it, found again by its id; false (after
    // the list is refilled with the "Record changed" warning) when it is gone, changed, or no
    // longer offered the action. Over a stored list that cannot be read, the row's copy goes on to
    // the store, which refuses it.
    bool current(RegisterDialog& d, int a, void* record)
    {
        if (!d.familiesReadNow())
            return true;
        const RecordRunner::Listed now = kind.list(d, reg);
        for (int i = 0; i < now.count; ++i) {
            const void* r = kind.at(now.records.get(), i);
            if (kind.sameId(r, record) && kind.unchanged(r, record) && kind.offered(reg, a, r)) {
                kind.assign(record, r);
                return true;
            }
        }
        d.staleRecord();
        return false;
    }

    // The write once its record is read: the required fields (read on `fields`, warned over
    // `over`), the check, the store call and its tail. False when it did not store.
    bool write(RegisterDialog& d, int a, const RegisterFormFields* fields, QWidget* over, void* record, bool row)
    {
        const RecordRunner::Action& action = actions[std::size_t(a)];
        if (!RecordSteps::filled(fields, action.required, action.missingTitle, action.missing, over))
            return false;
        if (!kind.prepare(d, reg, a, record))
            return false;
        QString error;
        QString posted;
        bool unpaid = false;
        if (!storeWatched(d, a, over, record, &posted, &error, &unpaid)) {
            RecordSteps::refused(d, over, unpaid ? "Not Paid" : action.refusedTitle, action.fallback, error,
                                 row && !action.keepRows);
            return false;
        }
        if (d.hasForm())
            RecordEntries::refill(d, shape.entries);
        if (row && d.hasForm())
            d.fields().resetEvidence();
        if (action.written)
            kind.written(d, reg, a, record);
        QString detail = kind.doneText(d, reg, a, true, record, posted);
        const StepReceipt::Said paper = StepReceipt::print(d, {posted, kind.receiptOf(reg, a, record)});
        for (const QString& line : {std::exchange(belowZero, QString()), paper.line})
            if (!line.isEmpty())
                detail += (detail.isEmpty() ? QString() : QStringLiteral("\n")) + line;
        RecordSteps::done(d, !row && !action.sheet, action.pageChanges, kind.doneText(d, reg, a, false, record, posted),
                          detail, (action.warns && kind.warnsOf(reg, a, record)) || paper.warning, paper.again);
        return true;
    }

    // The store call under a watch on the money accounts: a payout that would take one below 0 is
    // undone and asked about, with both figures and the balance it leaves; Yes makes it again from
    // the record as it was before the call (the account's balance after it kept in belowZero for
    // the notice), No leaves everything unpaid (`unpaid`, why in error).
    bool storeWatched(RegisterDialog& d, int a, QWidget* over, void* record, QString* posted, QString* error,
                      bool* unpaid)
    {
        PayoutWatch watch(PayoutQuestion::moneyAccounts(d.face<VaultCore>(), d.tenant()));
        const Record before = kind.copy(record);
        if (kind.store(d, reg, a, record, answers, posted, error))
            return true;
        const PayoutWatch::Shortfall shortfall = watch.shortfall();
        if (!shortfall.found())
            return false;
        const QString currency = BooksCurrency::shopCurrency(d.face<VaultCore>());
        if (!PayoutQuestion::payAnyway(over, shortfall, currency) || !d.mayWrite()) {
            *error = PayoutQuestion::notPaidText(shortfall, currency);
            *unpaid = true;
            return false;
        }
        kind.assign(record, before.get());
        posted->clear();
        error->clear();
        watch.allow();
        if (!kind.store(d, reg, a, record, answers, posted, error))
            return false;
        belowZero = PayoutQuestion::belowZeroText(PayoutQuestion::moneyAccounts(d.face<VaultCore>(), d.tenant()), shortfall,
                                                  currency);
        return true;
    }

    // The record's number as its row shows it: the first column in the number's look.
    QString numberOf(const RegisterDialog& d, const void* record) const
    {
        for (int c = 0; c < shape.columns; ++c)
            if (columns[std::size_t(c)].look == RecordSteps::Look::Number && !columns[std::size_t(c)].widget)
                return kind.cell(d, reg, c, record).text;
        return QString();
    }

    // A row's action that asks first for the evidence its store call checks: the prompt is titled
    // with the button's text and the row's number, and what was entered, trimmed, goes to the
    // store as the row's write (a refusal leaves the rows as the action says). Left with Escape
    // or Cancel, nothing runs.
    void askThenWrite(RegisterDialog& d, int a, void* record)
    {
        const RecordRunner::Action& action = actions[std::size_t(a)];
        QString title = QString::fromUtf8(action.button->text).trimmed();
        title.replace(QLatin1String("&&"), QLatin1String("&"));
        title += QStringLiteral(" \u2014 ") + numberOf(d, record);
        const bool given = RecordSteps::askEvidence(d, *action.sheet, title, action.sheetReady,
                                                    [&](const RegisterFormFields& entered) {
                                                        kind.read(&entered, d.currency(), reg, a, record);
                                                    });
        // Then its prompts (how the money it takes is paid), over the record as the sheet filled it.
        if (given)
            askThenStore(d, a, record);
    }

    // A row's action that asks for its values first, one prompt after another over the dialog:
    // Cancel on any ends it with nothing called and nothing shown.
    void askThenStore(RegisterDialog& d, int a, void* record)
    {
        const RecordRunner::Action& action = actions[std::size_t(a)];
        std::vector<RecordSteps::Answer> given(std::size_t(action.prompts));
        for (int p = 0; p < action.prompts; ++p)
            if (!RecordSteps::ask(&d, kind.prompt(d, reg, a, p, record), &given[std::size_t(p)]))
                return;
        // The right is checked again: it may have changed while a prompt was open.
        if (!d.mayWrite())
            return;
        answers = given;
        write(d, a, nullptr, &d, record, true);
        answers = {};
    }

    // A header button's run over the whole list: false from the store call means nothing was
    // done, which is said and leaves the table and the page as they were.
    void runBatch(RegisterDialog& d, const RecordRunner::Action& action)
    {
        const RecordSteps::Batch& batch = *action.batch;
        const QString month = batch.monthly ? Clock::today().toString(QStringLiteral("yyyy-MM")) : QString();
        int count = 0;
        double total = 0;
        if (!batch.call(d, month, &count, &total)) {
            UiKit::showToast(&d, QString::fromUtf8(action.refusedTitle ? action.refusedTitle : "Not saved"),
                             QString::fromUtf8(action.fallback ? action.fallback : ""), true);
            return;
        }
        // A run that found nothing due says so, without the look of a success; nothing changed.
        if (count == 0) {
            d.warn(batch.monthly ? QStringLiteral("Nothing to Bill (%1)").arg(month) : QStringLiteral("Nothing to Send"),
                   batch.monthly ? QStringLiteral("Nothing is due for %1.").arg(month) : QStringLiteral("Nothing is due."));
            return;
        }
        RecordSteps::done(d, false, action.pageChanges, RecordSteps::batchText(batch.doneTitle, month, d.currency(), total),
                          RecordSteps::batchText(batch.doneDetail, QString::number(count), d.currency(), total));
    }

    // `from`: the row's record (none for the form's and the header's actions).
    void act(RegisterDialog& d, int a, const void* from)
    {
        const RecordRunner::Action& action = actions[std::size_t(a)];
        if (action.batch) {
            if (!action.button->writes || d.mayWrite())
                runBatch(d, action);
            return;
        }
        const Record record = kind.copy(from);
        if (action.file) {
            RecordSteps::saveFile(d, action.fileCaption, kind.fileName(reg, a, record.get()), action.fileFilter,
                                  action.fileDoneTitle, action.fileOpens, [&](const QString& path) {
                                      return kind.writeFile(d, reg, a, record.get(), path);
                                  });
            return;
        }
        const bool row = action.column >= 0;
        const RegisterFormFields* fields = d.hasForm() ? &d.fields() : nullptr;
        // A form's required fields are looked at first: reading them changes nothing.
        if (!row && !action.sheet
            && !RecordSteps::filled(fields, action.required, action.missingTitle, action.missing, &d))
            return;
        if (action.button->writes && !d.mayWrite())
            return;
        // A measured value the user has not entered never reaches the store; an action that writes
        // nothing (an export) needs none.
        if (!row && !action.sheet && action.button->writes && fields && !RecordSteps::measured(*fields, &d))
            return;
        // Every row's action works on its record as stored now, never on the row's copy: a record
        // changed or cleared since the fill says so before anything is asked or stored.
        if (kind.sameId && row && !current(d, a, record.get()))
            return;
        if (action.own) {
            kind.own(d, reg, a, record.get());
            return;
        }
        if (action.sheet && action.sheet->evidence && row) {
            askThenWrite(d, a, record.get());
            return;
        }
        if (action.prompts > 0 && row) {
            askThenStore(d, a, record.get());
            return;
        }
        if (action.sheet) {
            RecordSteps::runSheet(d, *action.sheet, action.sheetReady,
                                  [&](const RegisterFormFields& sheetFields, QWidget* over) {
                                      const Record typed = kind.copy(record.get());
                                      kind.read(&sheetFields, d.currency(), reg, a, typed.get());
                                      // The right is checked again: it may have changed while the
                                      // sheet was open.
                                      return RecordSteps::filled(&sheetFields, action.required, action.missingTitle,
                                                                 action.missing, over)
                                          && d.mayWrite() && write(d, a, &sheetFields, over, typed.get(), false);
                                  });
            return;
        }
        if (!row)
            kind.read(fields, d.currency(), reg, -1, record.get());
        write(d, a, fields, &d, record.get(), row);
    }

    const RecordRunner::Kind& kind;
    const void* reg;
    const RecordRunner::Shape shape;
    std::vector<RecordRunner::Column> columns;
    std::vector<RecordRunner::Action> actions;
    // What the prompts of the row's action now writing were given.
    std::vector<RecordSteps::Answer> answers;
    // The line the notice of a payout made past a balance ends with: the account's balance now.
    QString belowZero;
};

} // namespace

int RecordRunner::run(const Kind& kind, const void* reg, VaultDatabase* db, QWidget* page,
                      std::function<void()> pageChanged)
{
    RecordRun run(kind, reg);
    return run.run(db, page, std::move(pageChanged));
}

} // namespace zuvenika
