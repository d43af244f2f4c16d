#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika::practice {

// What the practice cloud keeps besides the accounts, in its own folder: the records each business
// pushed ("records/<business id>.jsonl", one change a line, in the order received) and what the
// registration-code service was told ("registrations.jsonl"). A push is kept whole or not at all.
class PracticeRecords
{
public:
    explicit PracticeRecords(const QString& folder);

    // Appends the changes of a push; false (nothing kept) when the file cannot be written.
    bool keepPush(const QString& tenantId, const QJsonObject& pushBody, QString* error);
    // The changes kept for a business, oldest first.
    QList<QJsonObject> kept(const QString& tenantId) const;
    // Forgets a business's records: all of them, or (transactionsOnly) all but the master data.
    bool reset(const QString& tenantId, bool transactionsOnly, QString* error);
    // Appends one line to the registration-code service's log.
    bool logRegistration(const QJsonObject& entry, QString* error);

private:
    QString recordsFile(const QString& tenantId) const;
    bool append(const QString& file, const QByteArray& lines, QString* error) const;

    QString folder;
};

} // namespace zuvenika::practice
