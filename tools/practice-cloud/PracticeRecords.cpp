#include "PracticeRecords.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace zuvenika::practice {

namespace {

// The kinds of record a reset of the transactions keeps: the catalogue, the people and the chart.
const QSet<QString> kMasterData = {"inventory_item", "inventory_category", "product_serial", "customer",
                                   "vendor",         "staff_member",       "department",     "position",
                                   "role",           "ledger_account"};

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

PracticeRecords::PracticeRecords(const QString& folder)
    : folder(folder)
{
}

QString PracticeRecords::recordsFile(const QString& tenantId) const
{
    // Business ids are made here; anything else never becomes a file name.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    if (!safe.match(tenantId).hasMatch())
        return QString();
    return QDir(folder).filePath(QStringLiteral("records/") + tenantId + QStringLiteral(".jsonl"));
}

bool PracticeRecords::append(const QString& file, const QByteArray& lines, QString* error) const
{
    const QString dir = QFileInfo(file).absolutePath();
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile out(file);
    const qint64 before = out.exists() ? out.size() : 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append)) {
        *error = out.errorString();
        return false;
    }
    out.setPermissions(kOwnerOnly);
    if (out.write(lines) != lines.size() || !out.flush()) {
        *error = out.errorString();
        out.resize(before); // a part-written push is taken back
        return false;
    }
    return true;
}

bool PracticeRecords::keepPush(const QString& tenantId, const QJsonObject& pushBody, QString* error)
{
    const QString file = recordsFile(tenantId);
    if (file.isEmpty()) {
        *error = QStringLiteral("no such business");
        return false;
    }
    const QString received = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const QString device = pushBody.value("device_id").toString();
    QByteArray lines;
    for (const QJsonValue& value : pushBody.value("mutations").toArray()) {
        QJsonObject change = value.toObject();
        change.insert("received_at", received);
        change.insert("device_id", device);
        lines += QJsonDocument(change).toJson(QJsonDocument::Compact) + '\n';
    }
    return lines.isEmpty() || append(file, lines, error);
}

QList<QJsonObject> PracticeRecords::kept(const QString& tenantId) const
{
    QList<QJsonObject> out;
    QFile in(recordsFile(tenantId));
    if (!in.open(QIODevice::ReadOnly))
        return out;
    while (!in.atEnd()) {
        const QJsonDocument line = QJsonDocument::fromJson(in.readLine());
        if (line.isObject())
            out << line.object();
    }
    return out;
}

bool PracticeRecords::reset(const QString& tenantId, bool transactionsOnly, QString* error)
{
    const QString file = recordsFile(tenantId);
    if (file.isEmpty() || !QFile::exists(file))
        return true;
    QByteArray keptLines;
    if (transactionsOnly)
        for (const QJsonObject& change : kept(tenantId))
            if (kMasterData.contains(change.value("entity_type").toString()))
                keptLines += QJsonDocument(change).toJson(QJsonDocument::Compact) + '\n';
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    out.setPermissions(kOwnerOnly);
    out.write(keptLines);
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

bool PracticeRecords::logRegistration(const QJsonObject& entry, QString* error)
{
    QJsonObject line = entry;
    line.insert("received_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    return append(QDir(folder).filePath(QStringLiteral("registrations.jsonl")),
                  QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n', error);
}

} // namespace zuvenika::practice
