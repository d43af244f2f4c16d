#pragma once

// A verify-and-bill record as a desk or register sends it, for the families' own tests.
#include "store/families/industry/IndustryPolicy.h"

#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"

#include <QTest>
#include <QVariantMap>

#include <type_traits>
#include <vector>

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

// How a test reaches one family: its policy, its operation (an invoice's without a method, a
// receipt's with one, with or without a gate switch) and its getter.
template <typename R, const industry::Policy<R>& Policy, auto Op,
          std::vector<R> (VaultDatabase::*Get)(const QString&) const>
struct VerifiedJob
{
    using Record = R;
    static const industry::Policy<R>& policy() { return Policy; }
    static bool bill(VaultDatabase& db, R& r, bool gate, const QString& method, FinancialDocument* doc,
                     QString* error)
    {
        using OpType = decltype(Op);
        if constexpr (std::is_invocable_v<OpType, VaultDatabase&, const QString&, R&, bool, const QString&,
                                          FinancialDocument*, QString*>)
            return (db.*Op)("", r, gate, method, doc, error);
        else if constexpr (std::is_invocable_v<OpType, VaultDatabase&, const QString&, R&, bool, FinancialDocument*,
                                               QString*>)
            return (db.*Op)("", r, gate, doc, error);
        else
            return (db.*Op)("", r, method, doc, error);
    }
    static bool bill(VaultDatabase& db, R& r, bool gate, FinancialDocument* doc, QString* error)
    {
        return bill(db, r, gate, QString(), doc, error);
    }
    static std::vector<R> stored(const VaultDatabase& db) { return (db.*Get)(""); }
};

} // namespace zuvenika::test
