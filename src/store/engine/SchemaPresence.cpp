#include "store/engine/SchemaPresence.h"

#include "store/common/StatementGuard.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QRegularExpression>

#include <optional>

#include <sqlite3.h>

namespace zuvenika {

namespace {

// One statement's effect, as far as the check needs it.
struct SchemaStep
{
    enum Kind { Create, AddColumn, DropTrigger } kind;
    QByteArray first;  // object type (Create), table (AddColumn), trigger (DropTrigger); lower case
    QByteArray second; // object name (Create), column (AddColumn); lower case
};

// The steps of a statement text, or nullopt when one of its statements is of another form.
std::optional<QList<SchemaStep>> stepsOf(const char* sql)
{
    static const QRegularExpression create(
        QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?(TABLE|INDEX|TRIGGER)\\s+IF\\s+NOT\\s+EXISTS\\s+(\\w+)(?=[\\s(;])"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression addColumn(
        QStringLiteral("^ALTER\\s+TABLE\\s+(\\w+)\\s+ADD\\s+COLUMN\\s+(\\w+)(?=[\\s(;])"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dropTrigger(QStringLiteral("^DROP\\s+TRIGGER\\s+IF\\s+EXISTS\\s+(\\w+)\\s*;$"),
                                                QRegularExpression::CaseInsensitiveOption);
    QList<SchemaStep> steps;
    // Statements end where SQLite says one is complete: a trigger's body holds semicolons of its own.
    QByteArray statement;
    for (const char* p = sql; *p; ++p) {
        statement += *p;
        if (*p != ';' || !sqlite3_complete(statement.constData()))
            continue;
        const QString text = QString::fromUtf8(statement).trimmed();
        statement.clear();
        if (auto m = create.match(text); m.hasMatch())
            steps.append({SchemaStep::Create, m.captured(1).toLower().toUtf8(), m.captured(2).toLower().toUtf8()});
        else if (auto m = addColumn.match(text); m.hasMatch())
            steps.append({SchemaStep::AddColumn, m.captured(1).toLower().toUtf8(), m.captured(2).toLower().toUtf8()});
        else if (auto m = dropTrigger.match(text); m.hasMatch())
            steps.append({SchemaStep::DropTrigger, m.captured(1).toLower().toUtf8(), QByteArray()});
        else
            return std::nullopt;
    }
    if (!QByteArray(statement).trimmed().isEmpty())
        return std::nullopt; // an unfinished statement at the end
    return steps;
}

// The statement texts are the program's own: each is read once, and known by its text.
std::optional<QList<SchemaStep>> cachedStepsOf(const char* sql)
{
    static QBasicMutex mutex;
    static auto* known = new QHash<QByteArray, std::optional<QList<SchemaStep>>>;
    const QByteArray text = QByteArray::fromRawData(sql, qsizetype(qstrlen(sql)));
    QMutexLocker lock(&mutex);
    auto it = known->constFind(text);
    if (it == known->constEnd())
        it = known->insert(QByteArray(sql), stepsOf(sql));
    return *it;
}

} // namespace

SchemaPresence::SchemaPresence(sqlite3* handle)
    : db(handle)
{
}

bool SchemaPresence::hasTableOrColumn(const QByteArray& table, const QByteArray& column) const
{
    // SQLite's own lookup in the schema it has loaded: no statement runs. A view answers no.
    return db
        && sqlite3_table_column_metadata(db, "main", table.constData(), column.isEmpty() ? nullptr : column.constData(),
                                         nullptr, nullptr, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

bool SchemaPresence::readObjects() const
{
    if (objectsRead)
        return objectsReadable;
    objectsRead = true;
    if (!db)
        return false;
    StatementGuard q(db, "SELECT type, name FROM sqlite_master WHERE type IN ('index', 'trigger');");
    while (q.next())
        objects.insert((q.bytes(0) + ' ' + q.bytes(1)).toLower());
    objectsReadable = q.lastCode() == SQLITE_DONE;
    return objectsReadable;
}

bool SchemaPresence::covers(const char* sql) const
{
    const std::optional<QList<SchemaStep>> steps = cachedStepsOf(sql);
    if (!steps)
        return false;
    for (const SchemaStep& step : *steps) {
        switch (step.kind) {
        case SchemaStep::Create:
            if (step.first == "table" ? !hasTableOrColumn(step.second, QByteArray())
                                      : !readObjects() || !objects.contains(step.first + ' ' + step.second))
                return false;
            break;
        case SchemaStep::AddColumn:
            if (!hasTableOrColumn(step.first, step.second))
                return false;
            break;
        case SchemaStep::DropTrigger:
            if (!readObjects() || objects.contains("trigger " + step.first))
                return false;
            break;
        }
    }
    return true;
}

} // namespace zuvenika
