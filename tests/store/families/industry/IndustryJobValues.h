#pragma once

// The records the verify-and-bill family tests send: field values set by key on the record as it
// stands (no reader clamps), over a record with its party named and, as a desk sends it, its gate
// flag set and its reference typed; and what the reader makes of one key stored or left out.
#include "CheckedRecords.h"

#include "store/frame/FamilyFields.h"

#include <QJsonObject>
#include <QTest>
#include <QVariantMap>

namespace zuvenika::test {

using JobValues = QVariantMap; // field key -> value

template <typename R>
void setJobValues(R& r, const JobValues& values)
{
    setFieldValues(r, values);
}

// P: the test's view of a family (policy(), Record).
template <typename P>
typename P::Record jobRecord(const QString& party, const QString& reference, const JobValues& values, bool evidence)
{
    typename P::Record r;
    r.*(P::policy().party) = party;
    if (evidence && P::policy().gate.flag)
        r.*(P::policy().gate.flag) = true;
    if (evidence && P::policy().gate.reference)
        r.*(P::policy().gate.reference) = reference;
    setJobValues(r, values);
    return r;
}

// The value the reader gives `key` when the default record is stored with `stored` there (an
// invalid one: the key left out).
template <typename R>
double readBack(const QString& key, const QVariant& stored)
{
    return rereadKey<R>(key, stored).toDouble();
}

} // namespace zuvenika::test
