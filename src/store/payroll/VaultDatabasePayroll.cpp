// Payroll payments: who was paid for which period stays readable for listing; the salary figures
// are stored only inside one encrypted payload per record.
#include "store/VaultCore.h"
#include "store/common/FieldContexts.h"
#include "store/common/OperationHelpers.h"

#include "store/common/JsonFields.h"
#include "store/common/OwnTenantUpsert.h"
#include "store/payroll/PayrollRecord.h"
#include "store/common/RowById.h"
#include "store/common/StatementGuard.h"

namespace zuvenika {

namespace {


// Stores salary payments with their four figures sealed in one encrypted JSON column, and reads
// them back per tenant. Writing turns the figures into JSON, encrypts it under the record's id,
// upserts the row and then queues a fuller payload for sync. Reading reverses this row by row
// through one shared mapper, used by both the listing and the single lookup. These key names are
// the stored format: if one is changed, payloads already saved read 0 for that figure.
const QString kBasic = QStringLiteral("basic_salary");
const QString kAllowances = QStringLiteral("allowances");
const QString kDeductions = QStringLiteral("deductions");
const QString kNet = QStringLiteral("net_pay");

// Builds the object that is encrypted into the row and that also forms the base of the sync
// payload, so both carry the same figures under the same keys.
QJsonObject figures(const PayrollRecord& r)
{
    return QJsonObject{{kBasic, r.basic_salary}, {kAllowances, r.allowances}, {kDeductions, r.deductions},
                       {kNet, r.net_pay}};
}

// A missing or non-numeric figure reads 0.
void readFigures(const QJsonObject& o, PayrollRecord& r)
{
    // Nothing is recomputed: {"basic_salary": 500, "allowances": "50"} reads as 500, 0, 0 and 0,
    // because the text is not a number and net pay is not derived.
    r.basic_salary = o.value(kBasic).toDouble(0.0);
    r.allowances = o.value(kAllowances).toDouble(0.0);
    r.deductions = o.value(kDeductions).toDouble(0.0);
    r.net_pay = o.value(kNet).toDouble(0.0);
}

} // namespace

namespace {

// The mapper reads these columns by position, with the encrypted payload at index 5, so the two
// must change together. There is no WHERE clause because each caller supplies its own.
constexpr char kPayrollColumns[] =
    "SELECT id, tenant_id, staff_member_id, staff_name, pay_period, payload_enc, status, paid_at FROM payroll_payments";

// open(id, stored, &ok) gives the plain payload of the record.
template <typename Open>
PayrollRecord payrollFromRow(const StatementGuard& q, const Open& open)
{
    PayrollRecord r;
    r.id = q.text(0);
    r.tenant_id = q.text(1);
    r.staff_member_id = q.text(2);
    r.staff_name = q.text(3);
    r.pay_period = q.text(4);
    r.status = q.text(6);
    r.paid_at = q.text(7);
    // A payload that does not open under this record's context (or does not parse) lists the
    // record with its figures at zero.
    bool ok = false;
    // The id has to be read before this call, since it is the context the payload was encrypted
    // under.
    const QString plain = open(r.id, q.text(5), &ok);
    if (ok)
        readFigures(json::parseObject(plain), r);
    return r;
}

} // namespace

QList<PayrollRecord> VaultCore::getPayrollRecords(const QString& tenantId) const
{
    QList<PayrollRecord> out;
    // Each record is moved out of the visitor's argument, so the list is built without copying its
    // strings.
    visitPayrollRecords(tenantId, [&](PayrollRecord&& r) { out.append(std::move(r)); });
    return out;
}

void VaultCore::visitPayrollRecords(const QString& tenantId, const std::function<void(PayrollRecord&&)>& visit) const
{
    // The mutex stays held while the visitor runs, so a slow visitor holds up other users of the
    // store.
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    const auto open = [this](const QString& id, const QString& stored, bool* ok) { return dec(kPayroll, id, stored, ok); };
    // Periods are "yyyy-MM" text, so text order is date order: "2024-11" is listed before
    // "2024-09".
    StatementGuard q(db,
                     QLatin1String(kPayrollColumns) + QLatin1String(" WHERE tenant_id = ? ORDER BY pay_period DESC;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    // Rows are decrypted one at a time as they are read, so a visitor that keeps nothing never has
    // the whole payroll in memory.
    while (q.next())
        visit(payrollFromRow(q, open));
}

bool VaultCore::findPayrollRecord(const QString& tenantId, const QString& recordId, PayrollRecord* out) const
{
    QMutexLocker lock(&mutex);
    const auto open = [this](const QString& id, const QString& stored, bool* ok) { return dec(kPayroll, id, stored, ok); };
    // The lookup takes the tenant as well as the record id, and shares the listing's columns and
    // mapper, so a record reads the same both ways.
    return readRowById(db, QLatin1String(kPayrollColumns), tenantId, recordId, out,
                       [&](const StatementGuard& q) { return payrollFromRow(q, open); });
}

bool VaultCore::upsertPayrollRecord(const PayrollRecord& record, bool queueSync, QString* error)
{
    if (!requireRecordId(record.id, QStringLiteral("payroll record"), error))
        return false;
    const QJsonObject numbers = figures(record);
    // A separate copy: the details added below go to the sync entry, while the encrypted column
    // keeps the four figures alone.
    QJsonObject payload = numbers;
    payload.insert(QStringLiteral("staff_member_id"), record.staff_member_id);
    payload.insert(QStringLiteral("staff_name"), record.staff_name);
    payload.insert(QStringLiteral("pay_period"), record.pay_period);
    payload.insert(QStringLiteral("status"), record.status);
    payload.insert(QStringLiteral("paid_at"), json::textOrNull(record.paid_at));
    return writeAndAnnounce(
        [&] {
            // The record id is the context here and must be the one used on reading; a payload
            // copied to another row would not open there.
            const QString payloadEnc = enc(kPayroll, record.id, json::compact(numbers));
            if (!payloadEnc.startsWith(QLatin1String("ENC1:"))) {
                // Never store salary figures readable.
                return failWith(error,
                                QStringLiteral("The payroll figures could not be encrypted; nothing was saved."));
            }
            // An existing record keeps who was paid and for which period.
            StatementGuard q(db, "INSERT INTO payroll_payments(id, tenant_id, staff_member_id, staff_name, pay_period, "
                                 "payload_enc, status, paid_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE "
                                 "SET payload_enc=excluded.payload_enc, status=excluded.status, paid_at=excluded.paid_at "
                                 "WHERE payroll_payments.tenant_id = excluded.tenant_id;");
            // Staff and period values take effect only for a new row. If the id belongs to another
            // tenant, the WHERE clause of the update matches nothing and that row stays as it was.
            q.bindAll(record.id, record.tenant_id, record.staff_member_id, record.staff_name, record.pay_period,
                      payloadEnc, record.status, record.paid_at);
            // The sync entry is queued only after the row is written, and a failure of either step
            // makes the whole callback fail.
            return stepOwnTenantUpsert(db, q, QStringLiteral("payroll record"), error)
                && queueRecordUpsert(*this, queueSync, record.tenant_id, QStringLiteral("payroll_payment"), record.id,
                                     payload);
        },
        DataChanged, QString(), error);
}

} // namespace zuvenika
