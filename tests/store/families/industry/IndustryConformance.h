#pragma once

// The industry families as the conformance tables drive them: a record that meets the family's
// policy (its party, amount and gate evidence set) made through the family's own operation, and the
// policy's checks, by the family's prefix.
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/IndustryPolicy.h"
#include "store/families/industry/HotelGuestRoomFolio.h"
#include "store/families/industry/QuarryAudiologyVsatJobs.h"
#include "store/families/industry/ReadyMixConcreteBatchTicket.h"
#include "store/frame/FamilyFields.h"

#include <QHash>
#include <QJsonObject>

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

namespace zuvenika::test {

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

// One family of the industry checks, its operations erased: the n-th billed record (gate asked),
// a record passed as given, and what the record type and its policy say.
struct IndustryFamily
{
    const FamilyDescriptor* family = nullptr;
    // Bills the record made from the policy and n, the gate asked; the document when out is given.
    std::function<bool(VaultDatabase&, const QString& tenant, int n, FinancialDocument* out, QString* error)> bill;
    // Bills the record given as JSON over defaults; the stored record back as JSON when it was billed.
    std::function<bool(VaultDatabase&, const QString& tenant, const QJsonObject& given, bool gate,
                       QJsonObject* billed, QString* error)>
        billAs;
    std::function<QJsonObject()> defaults;              // the default record, written
    std::function<QJsonObject(int n)> evidenced;         // the n-th record bill makes, written
    std::function<QJsonObject(const QJsonObject&)> reread; // read over defaults, then written
    // Each field: key, kind, default as written, reader default as written, low clamp.
    struct Field
    {
        QString key;
        int kind = 0;
        QJsonValue readDefault;
        double low = 0;
    };
    std::function<QList<Field>()> fields;
    QStringList gateFlags;      // keys
    QStringList gateReferences; // keys
    QStringList policyKeys;     // every member the policy names, as keys ("?" for one outside the table)
    QString numberKey;
    QString gateText;
    // The gate query on a record given as JSON over defaults.
    std::function<bool(const QJsonObject&)> passesGate;
    // The measurement's key and bounds, when the gate measures.
    QString measureKey;
    double atLeast = -INFINITY;
    double atMost = INFINITY;
};

template <typename R>
QString keyOf(const json::FieldTable<R>& table, auto R::*member)
{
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

template <typename R, typename... Rest>
IndustryFamily industryFamily(const industry::Policy<R>& p,
                              bool (VaultDatabase::*op)(const QString&, R&, bool, Rest...))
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
template <typename R>
IndustryFamily industryFamily(const industry::Policy<R>& p,
                              bool (VaultDatabase::*op)(const QString&, R&, FinancialDocument*, QString*))
{
    return industryFamilyCalling(p, [op](VaultDatabase& db, const QString& tenant, R& r, bool,
                                         FinancialDocument* out, QString* error) {
        return (db.*op)(tenant, r, out, error);
    });
}

template <typename R, typename Call>
IndustryFamily industryFamilyCalling(const industry::Policy<R>& p, Call call)
{
    IndustryFamily f;
    f.family = &p.spec.family;
    f.bill = [&p, call](VaultDatabase& db, const QString& tenant, int n, FinancialDocument* out, QString* error) {
        R r = evidencedRecord(p, n);
        return call(db, tenant, r, true, out, error);
    };
    f.billAs = [call](VaultDatabase& db, const QString& tenant, const QJsonObject& given, bool gate,
                      QJsonObject* billed, QString* error) {
        R r = R::fromJson(given);
        const bool done = call(db, tenant, r, gate, nullptr, error);
        if (done && billed)
            *billed = R::toJson(r);
        return done;
    };
    f.defaults = [] { return R::toJson(R()); };
    f.evidenced = [&p](int n) { return R::toJson(evidencedRecord(p, n)); };
    f.reread = [](const QJsonObject& o) { return R::toJson(R::fromJson(o)); };
    f.fields = [] {
        QList<IndustryFamily::Field> out;
        const R d;
        const QJsonObject written = R::toJson(d);
        for (const json::FieldRow<R>& row : R::fieldTable()) {
            R read = d;
            if (row.readsOwnDefault)
                json::readDefault(read, row);
            out.append({QLatin1String(row.key), int(row.kind), R::toJson(read).value(QLatin1String(row.key)),
                        row.low});
        }
        return out;
    };
    const auto table = R::fieldTable();
    if (p.gate.flag)
        f.gateFlags << keyOf(table, p.gate.flag);
    if (p.gate.reference)
        f.gateReferences << keyOf(table, p.gate.reference);
    f.policyKeys << keyOf(table, p.party) << keyOf(table, p.document);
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
    f.gateText = QString::fromUtf8(p.gate.text);
    f.passesGate = [](const QJsonObject& o) { return industry::passesGate(R::fromJson(o)); };
    if (p.gate.measure) {
        f.measureKey = keyOf(table, p.gate.measure);
        f.atLeast = p.gate.atLeast;
        f.atMost = p.gate.atMost;
    }
    return f;
}

// Every industry family with a policy record, by its prefix. A built industry family missing here
// fails the industry table.
inline const QHash<QString, IndustryFamily>& industryFamilies()
{
    static const QHash<QString, IndustryFamily> families{
        {"quarry_blasting_operation_jobs_",
         industryFamily(industry::kQuarryBlastPolicy, &VaultDatabase::verifySeismoAndInvoiceQuarryBlast)},
        {"audiology_hearing_aid_orders_",
         industryFamily(industry::kHearingAidPolicy, &VaultDatabase::verifyAudiogramAndBillHearingAid)},
        {"vsat_satellite_backhaul_jobs_",
         industryFamily(industry::kVsatLinkPolicy, &VaultDatabase::verifyRfMarginAndBillVsat)},
        {"readymix_concrete_tickets_",
         industryFamily(industry::kReadyMixPolicy, &VaultDatabase::dispatchReadyMixBatchWithSlumpGate)},
        // A check-in posts a document only for a deposit.
        {"hotel_room_folios_",
         industryFamilyCalling(industry::kHotelFolioPolicy,
                               [](VaultDatabase& db, const QString& tenant, HotelGuestRoomFolio& folio, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (folio.deposit_paid == 0)
                                       folio.deposit_paid = 1000;
                                   return db.checkInHotelGuestFolio(tenant, folio, error)
                                       && (!out || db.findDocumentByNumber(folio.tenant_id, "receipt",
                                                                           folio.deposit_receipt_number, out));
                               })},
    };
    return families;
}

// The conformance driver of an industry family: the n-th billed record.
inline std::function<std::optional<bool>(VaultDatabase&, int)> industryDriver(const QString& prefix,
                                                                             const QString& tenant)
{
    return [prefix, tenant](VaultDatabase& db, int n) -> std::optional<bool> {
        return industryFamilies().value(prefix).bill(db, tenant, n, nullptr, nullptr);
    };
}

} // namespace zuvenika::test
