#pragma once

// A verify-and-bill record as a desk or register sends it, for the families' own tests.
#include "store/families/industry/IndustryPolicy.h"

#include <QTest>
#include <QVariantMap>

namespace zuvenika::test {

// Field key -> value, set on the record as it stands (no reader clamps); an unknown key fails.
template <typename R>
void setFieldValues(R& r, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        bool found = false;
        for (const json::FieldRow<R>& row : R::fieldTable()) {
            if (it.key() != QLatin1String(row.key))
                continue;
            found = true;
            if (row.text)
                r.*(row.text) = it.value().toString();
            else if (row.number)
                r.*(row.number) = it.value().toDouble();
            else if (row.whole)
                r.*(row.whole) = it.value().toInt();
            else if (row.flag)
                r.*(row.flag) = it.value().toBool();
        }
        QVERIFY2(found, qPrintable(it.key()));
    }
}

// The party named, the gate's flag set and its reference typed (with evidence; a measured value
// keeps its reading), then the values.
template <typename R>
R checkedRecord(const industry::Policy<R>& p, const QVariantMap& values, bool evidence = true)
{
    R r;
    r.*(p.party) = QStringLiteral("Savannah Holdings");
    if (evidence && p.gate.flag)
        r.*(p.gate.flag) = true;
    if (evidence && p.gate.reference)
        r.*(p.gate.reference) = QStringLiteral("REF-77");
    setFieldValues(r, values);
    return r;
}

} // namespace zuvenika::test
