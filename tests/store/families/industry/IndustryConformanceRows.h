#pragma once
// What a member's rows in the industry conformance are written with (its <Record>Rows.h): the
// families made from a policy and the record's own operation, and the rows they are gathered in.

#include "IndustryConformance.h"

#include "store/VaultFaces.h"
#include "store/families/industry/IndustryPolicy.h"

namespace zuvenika::test::conformance {

// How many names were taken: each by address, so one missing or misspelt fails to compile.
template <typename... T>
constexpr int named(T...)
{
    return int(sizeof...(T));
}

// A record of defaults with what the policy asks of a billed one: the party named (the n-th of the
// test), the gate's flag set, its measurement at a passing bound and its reference given.
template <typename R>
R evidencedRecord(const industry::Policy<R>& p, int n)
{
    R r;
    r.*(p.party) = QStringLiteral("Conformance %1").arg(n);
    for (const FamilyRequire<R>& rule : p.spec.require)
        for (QString R::*text : rule.texts)
            if (text && (r.*text).trimmed().isEmpty())
                r.*text = QStringLiteral("C%1").arg(n);
    if (p.gate.flag)
        r.*(p.gate.flag) = true;
    if (p.gate.measure)
        r.*(p.gate.measure) = std::isfinite(p.gate.atLeast) ? p.gate.atLeast
                              : std::isfinite(p.gate.atMost) ? p.gate.atMost
                                                             : r.*(p.gate.measure);
    if (p.gate.reference)
        r.*(p.gate.reference) = QStringLiteral("REF-%1").arg(n);
    return r;
}

// A family whose defaults bill as they stand, refused with these values over them.
inline IndustryFamily refusedWith(IndustryFamily f, const QJsonObject& values)
{
    f.refusedOverDefaults = values;
    return f;
}

template <typename R>
QString keyOf(const json::FieldTable<R>& table, auto R::*member)
{
    if (!member)
        return QStringLiteral("?");
    for (const json::FieldRow<R>& f : table) {
        if constexpr (std::is_same_v<decltype(member), QString R::*>) {
            if (f.text == member)
                return QLatin1String(f.key);
        } else if constexpr (std::is_same_v<decltype(member), double R::*>) {
            if (f.number == member)
                return QLatin1String(f.key);
        } else if constexpr (std::is_same_v<decltype(member), int R::*>) {
            if (f.whole == member)
                return QLatin1String(f.key);
        } else if constexpr (std::is_same_v<decltype(member), bool R::*>) {
            if (f.flag == member)
                return QLatin1String(f.key);
        }
    }
    return QStringLiteral("?");
}

// The family of a verify-and-bill operation (the arguments after the gate switch left empty, but
// for the out document and the error).
template <typename R, typename Call>
IndustryFamily industryFamilyCalling(const industry::Policy<R>& p, Call call);

template <typename Face, typename R, typename... Rest>
IndustryFamily industryFamily(const industry::Policy<R>& p,
                              bool (Face::*op)(const QString&, R&, bool, Rest...))
{
    return industryFamilyCalling(p, [op](VaultDatabase& db, const QString& tenant, R& r, bool gate,
                                         FinancialDocument* out, QString* error) {
        if constexpr (sizeof...(Rest) == 2)
            return (db.*op)(tenant, r, gate, out, error);
        else
            return (db.*op)(tenant, r, gate, QString(), out, error);
    });
}
// A family whose gate always applies.
template <typename Face, typename R>
IndustryFamily industryFamily(const industry::Policy<R>& p,
                              bool (Face::*op)(const QString&, R&, FinancialDocument*, QString*))
{
    return industryFamilyCalling(p, [op](VaultDatabase& db, const QString& tenant, R& r, bool,
                                         FinancialDocument* out, QString* error) {
        return (db.*op)(tenant, r, out, error);
    });
}
// A receipt family without a gate switch (the method left empty).
template <typename Face, typename R>
IndustryFamily industryFamily(const industry::Policy<R>& p,
                              bool (Face::*op)(const QString&, R&, const QString&, FinancialDocument*,
                                                        QString*))
{
    return industryFamilyCalling(p, [op](VaultDatabase& db, const QString& tenant, R& r, bool,
                                         FinancialDocument* out, QString* error) {
        return (db.*op)(tenant, r, QString(), out, error);
    });
}

// One family's operations: its policy's record billed through its own call.
template <typename R, typename Call>
class PolicyOperations final : public IndustryFamily::Operations
{
public:
    PolicyOperations(const industry::Policy<R>& p, Call call) : p_(p), call_(std::move(call)) {}

    bool bill(VaultDatabase& db, const QString& tenant, int n, FinancialDocument* out, QString* error) const override
    {
        R r = evidencedRecord(p_, n);
        return call_(db, tenant, r, true, out, error);
    }
    bool billAs(VaultDatabase& db, const QString& tenant, const QJsonObject& given, bool gate, QJsonObject* billed,
                QString* error) const override
    {
        R r = R::fromJson(given);
        const bool done = call_(db, tenant, r, gate, nullptr, error);
        if (done && billed)
            *billed = R::toJson(r);
        return done;
    }
    QJsonObject defaults() const override { return R::toJson(R()); }
    QJsonObject evidenced(int n) const override { return R::toJson(evidencedRecord(p_, n)); }
    QJsonObject reread(const QJsonObject& o) const override { return R::toJson(R::fromJson(o)); }
    QList<IndustryFamily::Field> fields() const override
    {
        QList<IndustryFamily::Field> out;
        const R d;
        for (const json::FieldRow<R>& row : R::fieldTable()) {
            R read = d;
            if (row.readsOwnDefault)
                json::readDefault(read, row);
            out.append({QLatin1String(row.key), int(row.kind), R::toJson(read).value(QLatin1String(row.key)),
                        row.low});
        }
        return out;
    }
    bool passesGate(const QJsonObject& o) const override { return industry::passesGate(R::fromJson(o)); }

private:
    const industry::Policy<R>& p_;
    Call call_;
};

template <typename R, typename Call>
IndustryFamily industryFamilyCalling(const industry::Policy<R>& p, Call call)
{
    IndustryFamily f;
    f.family = &p.spec.family;
    // Owned through the interface, so the shared pointer's machinery is one for every family.
    const IndustryFamily::Operations* operations = new PolicyOperations<R, Call>(p, std::move(call));
    f.operations = std::shared_ptr<const IndustryFamily::Operations>(operations);
    const auto table = R::fieldTable();
    if (p.gate.flag)
        f.gateFlags << keyOf(table, p.gate.flag);
    if (p.gate.reference)
        f.gateReferences << keyOf(table, p.gate.reference);
    f.policyKeys << keyOf(table, p.party);
    if (p.document) // a family that posts nothing keeps no number of a posting
        f.policyKeys << keyOf(table, p.document);
    for (double R::*m : {p.amount.quantity, p.amount.rate, p.amount.fee})
        if (m)
            f.policyKeys << keyOf(table, m);
    if (p.amount.count)
        f.policyKeys << keyOf(table, p.amount.count);
    for (const industry::Text<R>* text : {&p.notes, &p.lines[0].name, &p.lines[1].name, &p.lines[2].name, &p.summary})
        for (const industry::Arg<R>& a : text->args)
            if (a.text || a.number || a.whole)
                f.policyKeys << (a.text ? keyOf(table, a.text) : a.number ? keyOf(table, a.number)
                                                                          : keyOf(table, a.whole));
    f.numberKey = keyOf(table, p.spec.codec.number);
    f.currencyKey = keyOf(table, p.spec.currency);
    f.createdKey = keyOf(table, p.spec.created);
    f.gateText = QString::fromUtf8(p.gate.text);
    f.money = p.money;
    f.promises = promisesOf(p.spec);
    f.sample = QString::fromUtf8(p.gate.sample ? p.gate.sample : "");
    if (p.gate.measure) {
        f.measureKey = keyOf(table, p.gate.measure);
        f.atLeast = p.gate.atLeast;
        f.atMost = p.gate.atMost;
    }
    return f;
}

// An industry family whose create posts no document: the n-th record made by the call (the record
// of the policy's evidence, its amounts raised by `fill`), the document checks left out.
template <typename R, typename Call>
IndustryFamily industryFamilyWithoutDocument(const industry::Policy<R>& p, Call call)
{
    IndustryFamily f = industryFamilyCalling(p, [call](VaultDatabase& db, const QString& tenant, R& r, bool,
                                                       FinancialDocument*, QString* error) {
        return call(db, tenant, r, error);
    });
    f.documents = false;
    return f;
}

// A family released into stock behind its gate, whose operation takes the switch and the error: no
// document to check.
template <typename Face, typename R>
IndustryFamily releasedIntoStock(const industry::Policy<R>& p,
                                 bool (Face::*op)(const QString&, R&, bool, QString*))
{
    IndustryFamily f = industryFamilyCalling(p, [op](VaultDatabase& db, const QString& tenant, R& r, bool gate,
                                                     FinancialDocument*, QString* error) {
        return (db.*op)(tenant, r, gate, error);
    });
    f.documents = false;
    return f;
}

// A family released into stock as above, refused with these values over its defaults.
template <typename Face, typename R>
IndustryFamily stockedFamily(const industry::Policy<R>& p, bool (Face::*op)(const QString&, R&, bool, QString*),
                             const QJsonObject& refused)
{
    return refusedWith(releasedIntoStock(p, op), refused);
}

// A family made for the tables, by its prefix.
struct FamilyRow
{
    QString prefix;
    IndustryFamily family;
};

// One member's rows: its families, its defaults as its description gives them and, for a receipted
// one, its default record as the books show it.
struct MemberRows
{
    std::vector<FamilyRow> families;
    std::vector<OutsideDefault> outsideDefaults;
    std::vector<BookedDefault> bookedDefaults;
    int names = 0; // the names its callers use, taken by address (named)
};

} // namespace zuvenika::test::conformance
