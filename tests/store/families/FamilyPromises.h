#pragma once
// What a family's description (the FamilySpec its record's header declares) promises beyond the
// frame's own, as data: read once here for the family conformance and the industry table.
#include "store/frame/FamilyFields.h"
#include "store/frame/FamilySpec.h"

#include <QString>
#include <QStringList>

namespace zuvenika::test {

struct FamilyPromises
{
    QString auditType;       // the audit event its create writes ("": none)
    QStringList stampedKeys; // the keys of the currency and creation time every create fills
    // A state of a stored record its changes refuse: the field and a value the guard refuses (its
    // first refused value, else one that is not the one value allowed); the key is empty when the
    // guard names no field of the record.
    bool guarded = false;
    QString guardKey;
    QString guardValue;
};

template <typename R>
FamilyPromises promisesOf(const FamilySpec<R>& spec)
{
    FamilyPromises facts;
    if (spec.audit.type)
        facts.auditType = QString::fromLatin1(spec.audit.type);
    for (const json::FieldRow<R>& f : R::fieldTable())
        if (f.text && (f.text == spec.currency || f.text == spec.created))
            facts.stampedKeys << QString::fromLatin1(f.key);
    if (spec.guard.member) {
        facts.guarded = true;
        for (const json::FieldRow<R>& f : R::fieldTable())
            if (f.text == spec.guard.member)
                facts.guardKey = QLatin1String(f.key);
        facts.guardValue = spec.guard.never[0] ? QString::fromLatin1(spec.guard.never[0])
                                               : QStringLiteral("conformance_closed");
    }
    return facts;
}

} // namespace zuvenika::test
