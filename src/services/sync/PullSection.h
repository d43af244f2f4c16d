#pragma once

#include "services/sync/PulledFields.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace zuvenika {

class VaultCore;

enum class PullOutcome {
    Stored,
    Skipped,   // left out on purpose: its storing condition does not hold
    KeptLocal, // the local row it names has changes waiting to be sent
    Refused,   // it breaks a rule of the store, so it can never be stored: set aside
    Failed     // the store did not take it this time
};

// Whether the local row of this id has changes waiting to be sent.
using PullPendingCheck = std::function<bool(const QString& id)>;

// One section of the pull reply: the top-level key, the outbox entity type of its records (for the
// check of local changes waiting to be sent) and how one element is stored. The frame has checked
// the element's id and tenant already; apply gets both, and the pending check for a row it finds
// by another key; a refused element gets the store's reason in refusal. A section without apply
// is not read; elements without an id reach apply only when acceptsMissingId.
struct PullSection
{
    QString key;
    QString entityType;
    std::function<PullOutcome(VaultCore& store, const QJsonObject& element, const QString& id,
                              const QString& tenantId, const PullPendingCheck& pending, QString* refusal)>
        apply;
    bool acceptsMissingId = false;
};

// How the records of one type are read from the cloud's JSON: the local row of an id (when there
// is one; it is the starting point, so keys the cloud leaves out keep their local values) and the
// reading of the fields. match, when given, finds the local row of an element that carries no id
// by the record's own key (an account's code, a supplier's name); the record then takes that
// row's id, and an element that matches nothing is stored under an id the store gives it.
template <typename Record>
struct PullMapping
{
    std::function<bool(const VaultCore& store, const QString& tenantId, const QString& id, Record* local)> find;
    std::function<void(const PulledFields& fields, Record& record)> fill;
    std::function<bool(const VaultCore& store, const QString& tenantId, const QJsonObject& element, Record* local)>
        match;
    bool mapped() const { return bool(fill); }
};

// A section of one record type: the mapping fills the record (from the local row, or the record's
// defaults), the id and tenant are the ones the frame checked, then the storing condition (may be
// empty: always), the store's rule (may be empty; a reason when the record breaks it) and the
// store's writer, with queuing off.
template <typename Record>
PullSection makePullSection(const QString& key, const QString& entityType, const PullMapping<Record>& mapping,
                            std::function<bool(const Record&)> storable,
                            std::function<bool(VaultCore&, const Record&)> write,
                            std::function<QString(const Record&)> storeRule = {})
{
    PullSection section{key, entityType, {}, bool(mapping.match)};
    if (!mapping.mapped())
        return section;
    section.apply = [mapping, storable, write, storeRule](VaultCore& store, const QJsonObject& element,
                                                         const QString& id, const QString& tenantId,
                                                         const PullPendingCheck& pending, QString* refusal) {
        Record record;
        QString rowId = id;
        bool existing = false;
        if (!id.isEmpty()) {
            existing = mapping.find && mapping.find(store, tenantId, id, &record);
        } else if (mapping.match && mapping.match(store, tenantId, element, &record)) {
            existing = true;
            rowId = record.id;
            if (pending && pending(rowId))
                return PullOutcome::KeptLocal;
        }
        if (!existing)
            record = Record();
        mapping.fill(PulledFields(element, existing), record);
        record.id = rowId;
        record.tenant_id = tenantId;
        if (storable && !storable(record))
            return PullOutcome::Skipped;
        if (storeRule) {
            const QString reason = storeRule(record);
            if (!reason.isEmpty()) {
                if (refusal)
                    *refusal = reason;
                return PullOutcome::Refused;
            }
        }
        return write(store, record) ? PullOutcome::Stored : PullOutcome::Failed;
    };
    return section;
}

} // namespace zuvenika
