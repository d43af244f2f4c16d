// Due-payment reminders: one polite message for each credit invoice with a balance still due and
// each active layaway plan with money still owed. Reads only; the customers page sends them.
#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/LayawayRecord.h"
#include "store/reports/DuePaymentReminder.h"

namespace zuvenika {

namespace {

// More than a cent owed; a cent left by amounts held in binary (100 - 99.99) is no debt.
bool owesMoreThanACent(double due)
{
    return due > 0.01 + 1e-9;
}

} // namespace

std::vector<DuePaymentReminder> VaultCore::buildDuePaymentReminders(const QString& tenantId) const
{
    const QString tenant = tenantOr(tenantId);
    const QString business = tenantConfig().name;
    std::vector<DuePaymentReminder> out;
    for (const FinancialDocument& doc : getDocuments(tenant, QString())) {
        // A draft is not debt yet.
        if (doc.doc_type != QLatin1String("invoice") || doc.status == QLatin1String("draft")
            || doc.status == QLatin1String("paid") || doc.status == QLatin1String("void"))
            continue;
        const double due = documentBalanceDue(doc);
        if (!owesMoreThanACent(due))
            continue;
        DuePaymentReminder r;
        r.kind = QStringLiteral("deni_invoice");
        r.reference = doc.doc_number;
        r.customerName = doc.customer_name.isEmpty() ? QStringLiteral("Valued Customer") : doc.customer_name;
        r.customerPhone = doc.customer_phone;
        r.currency = doc.currency;
        r.balanceDue = due;
        r.referenceDate = doc.created_at.left(10);
        r.message =
            QStringLiteral("Hello %1, kindly remember your open invoice %2 balance of %3 %4 with %5. Thank you!")
                .arg(r.customerName, r.reference, r.currency, moneyText(due), business);
        out.push_back(r);
    }
    for (const LayawayRecord& plan : getLayawayRecords(tenant)) {
        const double due = plan.total_amount - plan.amount_paid;
        if (plan.status != QLatin1String("active") || !owesMoreThanACent(due))
            continue;
        DuePaymentReminder r;
        r.kind = QStringLiteral("lipa_pole_pole");
        r.reference = plan.plan_number;
        r.customerName = plan.customer_name;
        r.customerPhone = plan.customer_phone;
        r.currency = plan.currency;
        r.balanceDue = due;
        r.referenceDate = plan.due_date;
        r.message = QStringLiteral("Hello %1, your Lipa Pole Pole plan %2 with %3 has a remaining balance of %4 %5 "
                                   "(due %6). Thank you!")
                        .arg(r.customerName, r.reference, business, r.currency, moneyText(due),
                             plan.due_date.isEmpty() ? QStringLiteral("soon") : plan.due_date);
        out.push_back(r);
    }
    return out;
}

} // namespace zuvenika
