#pragma once

#include "store/frame/FamilyFrame.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace zuvenika {

// What every list family caches beside its parsed records: each record's compact JSON as last
// written (empty: not encoded yet), so that a change re-encodes only the records it touched, and
// the highest counter the records' numbers hold, kept while they change by insertion (-1: to be
// counted), so that numbering a new record does not read every number again.
struct FamilyRecordsBase : FamilyCached
{
    using FamilyCached::FamilyCached;
    std::vector<QByteArray> encoded;
    qint64 highestHeld = -1;
};

// The part of a family list that does not depend on its record type, compiled once: the frame, the
// numbering, the rewrite of the array from the records' encodings, the copy on change and the
// refusals. FamilyList<R> gives it the few steps that touch a record.
class FamilyListBase
{
public:
    FamilyFrame& scope() { return frame; }
    const QString& tenant() const { return frame.tenant(); }
    bool unreadable() const { return frame.state() == FamilyFrame::State::Unreadable; }
    // Nothing is stored yet (not even an empty list).
    bool absent() const { return frame.state() == FamilyFrame::State::Absent; }
    bool refuseUnreadable(QString* error) const { return frame.refuseUnreadable(error); }

    // The next record number of the code: never one the family has issued or holds.
    QString nextNumber(const QString& code);
    // Writes the list (and the counter a new number advanced) inside the caller's writer.
    bool save(VaultCore& writable, QString* error = nullptr);

protected:
    // The steps on records, given by the record type.
    struct Kind
    {
        std::size_t (*count)(const FamilyRecordsBase&);
        // The record's number; null for a family that does not number its records.
        const QString* (*numberAt)(const FamilyListBase&, std::size_t);
        // The record's compact JSON; the record is read back from it, so that what is cached is
        // what a reader of the text gets. Says whether that changed its number.
        QByteArray (*encodeAt)(FamilyListBase&, std::size_t, bool* numberChanged);
        std::shared_ptr<FamilyRecordsBase> (*copy)(const FamilyRecordsBase&);
    };

    FamilyListBase(const VaultCore& store, const FamilyDescriptor& family, const QString& tenantId,
                   const QString& month, const Kind& kind)
        : frame(store, family, tenantId, month)
        , kind(kind)
    {
    }

    // A change works on a value no one else reads: the cached one is taken out of the cache (the
    // write caches the new one) and copied only while a getter's copy still shares it.
    void own();
    // A record joining the list raises the highest counter held, when that is counted.
    void hold(const QString* number);
    bool audit(VaultCore& store, const char* type, const char* severity, const QString& summary, QString* error);
    bool finish(VaultCore& store, const QString* notice, QString* error);

    // The store's clock, new ids and active operator, for the record type's steps: those steps are
    // compiled with each family, which need not see the whole store class for them.
    static QString nowText();
    static QString newId();
    static QString operatorName(const VaultCore& store);

    static bool refuse(QString* error, const char* message);
    // The message, its %1 the record's number when it has one.
    static bool refuseRepeat(QString* error, const char* message, const QString* number);

    FamilyFrame frame;
    std::shared_ptr<FamilyRecordsBase> base;
    qint64 issued = 0;
    bool owned = false;

private:
    const Kind& kind;
};

} // namespace zuvenika
