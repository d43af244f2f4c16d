// Recurring invoice schedules: the same lines billed to a client every period. A run issues one
// invoice per due schedule and moves its date on by one period, the two saved together, so a
// schedule whose invoice fails keeps its date and is billed on the next run.
#include "store/families/FamilyOperations.h"
#include "store/families/finance/RecurringInvoiceSchedule.h"

#include <QDate>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(RecurringInvoiceSchedule, ZUVENIKA_RECURRING_INVOICE_SCHEDULE);

namespace {

using Schedules = FamilyList<RecurringInvoiceSchedule>;

// The date the schedule is next due, or an invalid date when it is not to run by runDate.
QDate dueDate(const RecurringInvoiceSchedule& s, const QDate& runDate)
{
    if (!s.is_active || s.items.isEmpty())
        return {};
    const QDate d = QDate::fromString(s.next_run_date.left(10), Qt::ISODate);
    return d.isValid() && d <= runDate ? d : QDate();
}

// Calendar arithmetic keeps to the month's last day when the day does not exist in it.
QDate advanced(const QDate& from, const QString& frequency)
{
    if (frequency == QLatin1String("weekly"))
        return from.addDays(7);
    if (frequency == QLatin1String("quarterly"))
        return from.addMonths(3);
    if (frequency == QLatin1String("annual"))
        return from.addYears(1);
    return from.addMonths(1);
}

FinancialDocument invoiceFor(VaultCore& store, const QString& tenant, const RecurringInvoiceSchedule& s)
{
    FinancialDocument doc;
    doc.id = VaultCore::newUuid();
    doc.local_uuid = doc.id;
    doc.tenant_id = tenant;
    doc.doc_type = QStringLiteral("invoice");
    doc.doc_number = store.nextDocumentNumber(tenant, doc.doc_type);
    doc.status = QStringLiteral("sent");
    doc.payment_method = QStringLiteral("On Credit");
    doc.currency = s.currency;
    doc.customer_name = s.customer_name;
    doc.customer_phone = s.customer_phone;
    doc.customer_email = s.customer_email;
    doc.notes = QStringLiteral("Recurring Retainer Invoice (%1 • %2)").arg(s.schedule_number, s.frequency.toUpper());
    doc.line_items = s.items;
    for (const DocumentLineItem& line : s.items) {
        doc.subtotal += line.net();
        doc.tax_total += line.taxAmount();
    }
    doc.grand_total = doc.subtotal + doc.tax_total;
    doc.created_at = VaultCore::nowIsoUtc();
    doc.updated_at = doc.created_at;
    return doc;
}

} // namespace

const FamilySpec<RecurringInvoiceSchedule> kRecurringSchedules{
    .family = FamilyRegistry::recurringSchedules,
    .blank = {{.member = &RecurringInvoiceSchedule::next_run_date, .spaces = false}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getRecurringSchedules, VaultCore::sharedRecurringSchedules, kRecurringSchedules);

bool VaultCore::upsertRecurringSchedule(const QString& tenantId, RecurringInvoiceSchedule& schedule)
{
    if (schedule.customer_name.trimmed().isEmpty() || schedule.items.isEmpty())
        return false;
    return Schedules::create(*this, kRecurringSchedules, tenantId, schedule, nullptr, {.place = Schedules::Place::Put});
}

bool VaultCore::deleteRecurringSchedule(const QString& tenantId, const QString& scheduleId)
{
    return Schedules::remove(*this, kRecurringSchedules, tenantId, scheduleId);
}

int VaultCore::runDueRecurringInvoices(const QString& tenantId, const QDate& runDate, QList<QString>* createdNumbers)
{
    QStringList due;
    for (const RecurringInvoiceSchedule& s : getRecurringSchedules(tenantId))
        if (dueDate(s, runDate).isValid())
            due.append(s.id);
    int issued = 0;
    // Newest first, as stored: the newest schedule's invoice takes the lower number.
    for (const QString& id : std::as_const(due)) {
        QString number;
        const bool saved = FamilyFrame::operation(*this, [&] {
            Schedules list(*this, kRecurringSchedules, tenantId);
            const int at = list.indexOf(id);
            if (list.unreadable() || at < 0)
                return false;
            RecurringInvoiceSchedule s = list.records()[std::size_t(at)];
            const QDate from = dueDate(s, runDate);
            if (!from.isValid())
                return false;
            const FinancialDocument invoice = invoiceFor(*this, list.tenant(), s);
            if (!saveDocument(invoice, true))
                return false;
            s.last_generated_doc_number = invoice.doc_number;
            s.generated_count += 1;
            s.next_run_date = advanced(from, s.frequency).toString(Qt::ISODate);
            list.edit(std::size_t(at)) = s;
            number = invoice.doc_number;
            return list.save(*this);
        });
        if (!saved)
            continue;
        ++issued;
        if (createdNumbers)
            createdNumbers->append(number);
    }
    return issued;
}

} // namespace zuvenika
