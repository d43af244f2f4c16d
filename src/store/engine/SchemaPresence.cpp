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
    QString first;  // object type (Create), table (AddColumn), trigger (DropTrigger)
    QString second; // object name (Create), column (AddColumn)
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
            steps.append({SchemaStep::Create, m.captured(1).toLower(), m.captured(2).toLower()});
        else if (auto m = addColumn.match(text); m.hasMatch())
            steps.append({SchemaStep::AddColumn, m.captured(1).toLower(), m.captured(2).toLower()});
        else if (auto m = dropTrigger.match(text); m.hasMatch())
            steps.append({SchemaStep::DropTrigger, m.captured(1).toLower(), QString()});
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
    if (!db)
        return;
    StatementGuard q(db, "SELECT lower(type), lower(name) FROM sqlite_master;");
    while (q.next())
        objects.insert(q.text(0) + u' ' + q.text(1));
    readable = q.lastCode() == SQLITE_DONE;
}

bool SchemaPresence::readColumns() const
{
    if (columnsRead)
        return columnsReadable;
    columnsRead = true;
    StatementGuard q(db,
                     "SELECT lower(m.name), lower(p.name) FROM sqlite_master m, pragma_table_info(m.name) p "
                     "WHERE m.type = 'table';");
    while (q.next())
        columns.insert(q.text(0) + u'.' + q.text(1));
    columnsReadable = q.lastCode() == SQLITE_DONE;
    return columnsReadable;
}

bool SchemaPresence::covers(const char* sql) const
{
    if (!readable)
        return false;
    const std::optional<QList<SchemaStep>> steps = cachedStepsOf(sql);
    if (!steps)
        return false;
    for (const SchemaStep& step : *steps) {
        switch (step.kind) {
        case SchemaStep::Create:
            if (!objects.contains(step.first + u' ' + step.second))
                return false;
            break;
        case SchemaStep::AddColumn:
            if (!readColumns() || !columns.contains(step.first + u'.' + step.second))
                return false;
            break;
        case SchemaStep::DropTrigger:
            if (objects.contains(QStringLiteral("trigger ") + step.first))
                return false;
            break;
        }
    }
    return true;
}

} // namespace zuvenika
