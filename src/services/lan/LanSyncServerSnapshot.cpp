/*
 * Gathers the shop's takings, register, staff, stock, sensors, queue and terminals into one JSON
 * object that describes the present moment. The shorter buildLiveMonitorSnapshot reads the clock
 * and hands the two time texts to the longer one, which does the reading. That one fetches records
 * from the open store, turns them into rows, partly through the helpers above it, and puts the
 * rows and key figures together at the end. No state is kept between calls, so each call reads the
 * store again. Several lists are cut to a fixed length, so a count sent beside a list can be
 * larger than the list.
 */
#include "services/lan/LanSyncServer.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "services/edge/CaptureEventRecord.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/LanTerminalRecord.h"
#include "services/reports/ReportSaleRules.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultCore.h"
#include "store/counter/ZReportRecord.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"
#include "store/workspace/DashboardMetrics.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <utility>

namespace zuvenika {

namespace {

// Row limits that keep the object small however large the shop's books grow.
constexpr int kSnapshotRecentDocuments = 18;
// Lines past the twelfth are left out, while the document's total still covers them, so the lines
// sent need not add up to it.
constexpr int kSnapshotLinesPerDocument = 12;
constexpr int kSnapshotLowStockItems = 18;
// Not a hard limit: today's attendances are sent beyond it.
constexpr int kSnapshotNewestAttendances = 20;
constexpr int kSnapshotCaptures = 10;
constexpr int kSnapshotBundleItems = 150;

// The day on this computer's calendar, not the one written in the text: 22:30 UTC on the 31st is
// already the 1st where local time is three hours ahead. An unreadable text gives a null date,
// which callers must expect.
QDate snapshotLocalDate(const QString& iso)
{
    const QDateTime at = QDateTime::fromString(iso.trimmed(), Qt::ISODateWithMs);
    return at.isValid() ? at.toLocalTime().date() : QDate();
}

QJsonObject snapshotDocument(const FinancialDocument& doc, const QString& baseCurrency)
{
    QJsonArray lines;
    // The type is spelled out because std::min needs both sides to be of one type, and the list's
    // size is not an int.
    for (qsizetype i = 0; i < std::min<qsizetype>(doc.line_items.size(), kSnapshotLinesPerDocument); ++i) {
        const DocumentLineItem& line = doc.line_items[i];
        // The line total includes tax, added on top of the net: a net of 200 at a rate of 16 gives
        // 200 + 32 = 232.
        const double net = line.net();
        lines.append(QJsonObject{{"name", line.name},
                                 {"unit", line.unit},
                                 {"qty", line.quantity},
                                 {"unit_price", line.unit_price},
                                 {"total", net + net * line.tax_rate / 100.0}});
    }
    // An empty customer name is shown as a walk-in, and a document without a currency takes the
    // shop's. The totals are the document's stored ones, not sums of the lines above.
    return QJsonObject{{"id", doc.id},
                       {"local_uuid", doc.local_uuid},
                       {"doc_number", doc.doc_number},
                       {"doc_type", doc.doc_type},
                       {"customer_name", doc.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer")
                                                                      : doc.customer_name},
                       {"payment_method", doc.payment_method},
                       {"total", doc.grand_total},
                       {"tax_amount", doc.tax_total},
                       {"currency", doc.currency.isEmpty() ? baseCurrency : doc.currency},
                       {"status", doc.status},
                       {"created_at", doc.created_at},
                       {"line_items", lines}};
}

// Shows the register as it stands before closing, so the record's number is given as the next one.
// The projected grand total is the previous one plus gross sales: 50,000 and 1,200 give 51,200.
QJsonObject snapshotRegister(const ZReportRecord& z)
{
    return QJsonObject{{"period_start", z.period_start},
                       {"opening_float", z.opening_float},
                       {"cash_sales", z.cash_sales},
                       {"mpesa_sales", z.mpesa_sales},
                       {"card_sales", z.card_sales},
                       {"bank_sales", z.bank_sales},
                       {"gross_sales", z.gross_sales},
                       {"discount_total", z.discount_total},
                       {"tax_total", z.tax_total},
                       {"net_sales", z.net_sales},
                       {"refunds_total", z.refunds_total},
                       {"expected_cash", z.expected_cash},
                       {"tx_count", z.tx_count},
                       {"next_z_number", z.z_number},
                       {"prev_grand_total", z.prev_grand_total},
                       {"projected_grand_total", z.prev_grand_total + z.gross_sales}};
}

QJsonObject snapshotLastZ(const std::vector<ZReportRecord>& reports)
{
    // Without a closure the object holds nothing but "has_z", so a reader has to test that before
    // using any figure.
    if (reports.empty())
        return QJsonObject{{"has_z", false}};
    // Relies on getZReports giving the newest first; in another order this would not be the last
    // closure.
    const ZReportRecord& z = reports.front();
    return QJsonObject{{"has_z", true},
                       {"z_number", z.z_number},
                       {"period_end", z.period_end},
                       {"closed_by", z.closed_by},
                       {"gross_sales", z.gross_sales},
                       {"expected_cash", z.expected_cash},
                       {"counted_cash", z.counted_cash},
                       {"variance_cash", z.variance_cash},
                       {"new_grand_total", z.new_grand_total},
                       {"tx_count", z.tx_count}};
}

// Sends the item's currency as stored, with no fallback to the shop's as documents have.
QJsonObject snapshotBundleItem(const InventoryItem& item)
{
    return QJsonObject{{"id", item.id},
                       {"category_id", item.category_id},
                       {"sku", item.sku},
                       {"barcode", item.barcode},
                       {"name", item.name},
                       {"unit", item.unit},
                       {"stock_qty", item.stock_qty},
                       {"low_stock_threshold", item.low_stock_threshold},
                       {"unit_price", item.unit_price},
                       {"cost_price", item.cost_price},
                       {"currency", item.currency},
                       {"tax_rate", item.tax_rate},
                       {"is_active", item.is_active}};
}

// The sales of the month so far: settled receipts and invoices, money taken on account left out,
// as the register readings and reports count them. Only the month's documents are read.
int snapshotMonthSaleCount(const VaultCore& store, const QString& tenantId, const QDate& monthStart)
{
    // One millisecond before local midnight, so a document stamped exactly at midnight still lies
    // after the bound. Three hours ahead of UTC, the month's start is 21:00 UTC on the day before
    // and the bound 20:59:59.999.
    const QString justBefore =
        QDateTime(monthStart, QTime(0, 0)).addMSecs(-1).toUTC().toString(Qt::ISODateWithMs);
    int count = 0;
    for (const FinancialDocument& doc : store.getDocumentsCreatedAfter(tenantId, justBefore)) {
        const QDate day = snapshotLocalDate(doc.created_at);
        // The day is tested again on the local calendar, which also drops documents whose date
        // cannot be read. It comes first so that the metadata is read only for documents of this
        // month.
        if (day.isValid() && day >= monthStart && ReportSaleRules::isSettledSale(doc, ReportSaleRules::metadataOf(doc)))
            ++count;
    }
    return count;
}

} // namespace

// Both texts come from one instant, so they cannot disagree. The first is UTC for programs, the
// second local time for people, with English month names whatever the computer's language, because
// of the C locale.
std::pair<QString, QString> LanSyncServer::snapshotClockTexts(const QDateTime& utc)
{
    return {utc.toUTC().toString(Qt::ISODate),
            QLocale::c().toString(utc.toLocalTime(), QStringLiteral("dd MMM yyyy, HH:mm:ss"))};
}

// Reads the clock once and leaves the rest to the longer form.
QJsonObject LanSyncServer::buildLiveMonitorSnapshot(VaultCore* store, quint16 port)
{
    const auto [serverTime, localTime] = snapshotClockTexts(Clock::nowUtc());
    return buildLiveMonitorSnapshot(store, port, serverTime, localTime);
}

// The two texts are only copied into the object. The day and month that the figures below are
// chosen by still come from Clock::today, so passing an older time does not give an older
// snapshot.
QJsonObject LanSyncServer::buildLiveMonitorSnapshot(VaultCore* store, quint16 port, const QString& serverTime,
                                                    const QString& localDisplayTime)
{
    // A missing or closed store yields just "ok" false and an error, with none of the other keys.
    if (!store || !store->isOpen())
        return QJsonObject{{"ok", false}, {"error", "Vault closed"}};

    // Read once and passed to each query that takes a tenant, so those lists belong to the same
    // shop.
    const QString tenantId = store->currentTenantId();
    const TenantConfig config = store->tenantConfig();
    const DashboardMetrics metrics = store->computeDashboardMetrics(tenantId);
    const ZReportRecord live = TypesetReportEngine::computeLiveRegisterState(store, -1, QString(), QString());
    const std::vector<ZReportRecord> zReports = store->getZReports(tenantId);
    const QList<StaffMember> staff = store->getStaffMembers(tenantId);
    const QList<AttendanceRecord> attendances = store->getAttendances(tenantId);

    const QDate today = Clock::today();
    const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));

    QJsonArray activeShifts;
    QJsonArray todayAttendances;
    for (const AttendanceRecord& a : attendances) {
        // The second test catches a check-in that starts with today's date but cannot be parsed as
        // a whole.
        const bool isToday = snapshotLocalDate(a.check_in) == today || a.check_in.startsWith(todayText);
        // An attendance left open on an earlier day does not count as a shift now.
        const bool active = isToday && a.isOpen();
        if (active)
            activeShifts.append(QJsonObject{{"id", a.id},
                                            {"staff_member_id", a.staff_member_id},
                                            {"staff_name", a.staff_name},
                                            {"check_in", a.check_in},
                                            {"status", a.status}});
        // Takes the first 20 whatever their day, and beyond them those of today. If the first 25
        // of 50 are today's, 25 are sent; if only the first 3 are, 20 are sent, 17 of them older.
        // A reader must therefore go by "check_in" or "is_active" and not take each row for
        // today's.
        if (todayAttendances.size() < kSnapshotNewestAttendances || isToday)
            todayAttendances.append(QJsonObject{{"id", a.id},
                                                {"staff_member_id", a.staff_member_id},
                                                {"staff_name", a.staff_name},
                                                {"check_in", a.check_in},
                                                {"check_out", a.check_out},
                                                {"status", a.status},
                                                {"is_active", active}});
    }

    // Counted over the whole month, apart from the list below, which stops at 18 documents.
    const int monthDocCount = snapshotMonthSaleCount(*store, tenantId, QDate(today.year(), today.month(), 1));
    QJsonArray recentSales;
    // Nothing is filtered here by kind or status, unlike in the month's count, so a reader has to
    // look at "doc_type" and "status".
    for (const FinancialDocument& doc : store->getNewestDocuments(tenantId, kSnapshotRecentDocuments))
        recentSales.append(snapshotDocument(doc, config.base_currency));

    QJsonArray lowStock;
    // The list is cut, but "low_stock_count" is taken from the metrics, so it can be higher than
    // the number of rows.
    for (qsizetype i = 0; i < std::min<qsizetype>(metrics.low_stock_items.size(), kSnapshotLowStockItems); ++i) {
        const InventoryItem& item = metrics.low_stock_items[i];
        lowStock.append(QJsonObject{{"id", item.id},
                                    {"sku", item.sku},
                                    {"name", item.name},
                                    {"stock_qty", item.stock_qty},
                                    {"low_stock_threshold", item.low_stock_threshold},
                                    {"unit", item.unit},
                                    {"unit_price", item.unit_price}});
    }
    // Every figure in the shop's currency, those of another converted at the stored rates; the
    // amounts of a currency without a rate are never added in, but given under its own code.
    const CurrencyTotal::RateOf rates = CurrencyTotal::ratesHeldBy(*store);
    QJsonArray series;
    // Amounts left out for want of a rate are not reported for single days; that is done below for
    // the three totals.
    for (const DashboardMetrics::DayRevenue& day : metrics.revenue_last_7_days)
        series.append(QJsonObject{{"day", day.day}, {"revenue", day.revenue.inShopCurrency(rates, nullptr, nullptr)}});
    // Arranged by currency code, then by figure. With no rate for USD, 50 taken today and 300 this
    // month give {"USD": {"today_revenue": 50, "month_revenue": 300}}. It stays empty when every
    // amount could be converted.
    QJsonObject apart;
    for (auto [key, total] :
         {std::pair{"today_revenue", &metrics.today_revenue}, std::pair{"month_revenue", &metrics.month_revenue},
          std::pair{"outstanding_amount", &metrics.outstanding_amount}}) {
        QStringList leftOut;
        // Called for the list of codes alone; the converted sum is worked out again for the key
        // figures.
        total->inShopCurrency(rates, &leftOut, nullptr);
        for (const QString& code : std::as_const(leftOut)) {
            // value() returns a copy, so the object is taken out, extended and put back. Starting
            // from an empty one each time would lose the figures an earlier total stored under the
            // same code.
            QJsonObject figures = apart.value(code).toObject();
            figures.insert(QLatin1String(key), total->amountIn(code));
            apart.insert(code, figures);
        }
    }

    // The staff list is sent whole, while the items after it are cut.
    QJsonArray staffBundle;
    for (const StaffMember& m : staff)
        staffBundle.append(QJsonObject{{"id", m.id},
                                       {"name", m.name},
                                       {"employee_id", m.employee_id},
                                       {"position", m.position},
                                       {"department", m.department},
                                       {"role_name", m.role_name},
                                       {"status", m.status}});
    const QList<InventoryItem> items = store->getInventoryItems(tenantId, false);
    QJsonArray itemBundle;
    // The first 150 items in the store's order. A receiver must not take an item's absence for its
    // removal.
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), kSnapshotBundleItems); ++i)
        itemBundle.append(snapshotBundleItem(items[i]));

    QJsonArray endpoints;
    // One address for each way this computer can be reached; the array is empty if there is none.
    for (const QString& address : linkAddresses())
        endpoints.append(QStringLiteral("http://%1:%2").arg(address).arg(port));

    const QJsonArray sensors = EdgeEcosystemStore::iotSensorsToJson(store);
    // Counted from the same rows that are sent, so number and list agree. A sensor without the
    // flag counts as quiet.
    const int alerts = int(std::count_if(sensors.begin(), sensors.end(), [](const QJsonValue& v) {
        return v.toObject().value(QLatin1String("alert_active")).toBool(false);
    }));
    const QJsonObject queue = EdgeEcosystemStore::queueStateToJson(store);
    QJsonArray terminals;
    // Terminals of every status are listed, so a reader has to check "status" before treating one
    // as approved.
    for (const LanTerminalRecord& t : EdgeEcosystemStore::getTerminals(store))
        terminals.append(QJsonObject{{"terminal_id", t.terminal_id},
                                     {"terminal_name", t.terminal_name},
                                     {"service_point", t.service_point},
                                     {"operator_name", t.operator_name},
                                     {"role_slug", t.role_slug},
                                     {"ip_address", t.ip_address},
                                     {"status", t.status},
                                     {"last_seen_iso", t.last_seen},
                                     {"commits_count", t.commits_count}});
    QJsonArray captures;
    const std::vector<CaptureEventRecord> recentCaptures = EdgeEcosystemStore::getRecentCaptures(store);
    // Keeps the first ten, which are the latest as long as getRecentCaptures puts those first.
    for (std::size_t i = 0; i < std::min<std::size_t>(recentCaptures.size(), kSnapshotCaptures); ++i) {
        const CaptureEventRecord& c = recentCaptures[i];
        captures.append(QJsonObject{{"id", c.id},
                                    {"capture_type", c.capture_type},
                                    {"raw_text", c.raw_text},
                                    {"parsed_fields", c.parsed_fields},
                                    {"source_device", c.source_device},
                                    {"created_at", c.created_at}});
    }

    // Only the exact text "true" means dark; a setting never stored reads as "false" and gives the
    // light theme.
    const bool dark = store->getSecret(QStringLiteral("dark_mode"), QStringLiteral("false")) == QLatin1String("true");
    // The companion page without its pairing key: the object also travels to the cloud.
    const QString companion = primaryLanBaseUrl(port) + QStringLiteral("/companion");
    const QJsonValue waiting = queue.value(QLatin1String("waiting_count"));

    // Active shifts are counted from the rows built above, so they are today's open ones. The
    // staff total is never below them: two staff records and three open shifts give 3. A waiting
    // count that is not a number becomes 0.
    const QJsonObject kpis{{"today_revenue", metrics.today_revenue.inShopCurrency(rates, nullptr, nullptr)},
                           {"month_revenue", metrics.month_revenue.inShopCurrency(rates, nullptr, nullptr)},
                           {"other_currencies", apart},
                           {"month_invoice_count", metrics.month_invoice_count},
                           {"month_doc_count", monthDocCount},
                           {"outstanding_amount", metrics.outstanding_amount.inShopCurrency(rates, nullptr, nullptr)},
                           {"low_stock_count", metrics.low_stock_count},
                           {"active_shifts_count", int(activeShifts.size())},
                           {"total_staff_count", int(std::max(staff.size(), activeShifts.size()))},
                           {"z_closures_count", int(zReports.size())},
                           {"pending_sync_count", metrics.pending_sync_count},
                           {"iot_alerts_count", alerts},
                           {"queue_waiting_count", waiting.isDouble() ? waiting.toInt() : 0}};

    // A shop without a currency is shown with KES here, while its documents fall back to the empty
    // setting itself. The alert count stands both here and among the key figures, from the same
    // variable.
    return QJsonObject{
        {"ok", true},
        {"app_version", QLatin1String(AppConstants::kAppVersion)},
        {"theme", dark ? QStringLiteral("dark") : QStringLiteral("light")},
        {"tenant_id", tenantId},
        {"company_name", config.name},
        {"country", config.country_code},
        {"currency", config.base_currency.isEmpty() ? QStringLiteral("KES") : config.base_currency},
        {"server_time", serverTime},
        {"local_display_time", localDisplayTime},
        {"lan_endpoints", endpoints},
        {"companion_url", companion},
        {"host_server_enabled", EdgeEcosystemStore::isHostServerEnabled(store)},
        {"cluster_seq", EdgeEcosystemStore::currentClusterSequence(store)},
        {"kpis", kpis},
        {"revenue_last_7_days", series},
        {"x_report", snapshotRegister(live)},
        {"last_z_report", snapshotLastZ(zReports)},
        {"active_shifts", activeShifts},
        {"today_attendances", todayAttendances},
        {"recent_sales", recentSales},
        {"low_stock_items", lowStock},
        {"iot_sensors", sensors},
        {"iot_alerts_count", alerts},
        {"queue", queue},
        {"terminals", terminals},
        {"recent_captures", captures},
        {"sync_bundle", QJsonObject{{"staff", staffBundle}, {"inventory_items", itemBundle}}}};
}

} // namespace zuvenika
