// The table of rights in docs/rights.md, driven: every action that moves money or shows pay, keys or
// the books, through the store or service that does the work, as each seeded role; allowed or
// refused as the table and the role's preset say. The table and the program's own list agree.
#include "../../dialogs/kpi/KpiFixture.h"
#include "../dashboard/DashboardPageTestAccess.h"
#include "../reports/ReportsPageTestAccess.h"
#include "DevicesPageTestAccess.h"
#include "ModalDriver.h"
#include "ShopOperators.h"
#include "TestRegistry.h"

#include "core/PermissionMatrix.h"
#include "pages/dashboard/DashboardPage.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "pages/reports/ReportsPage.h"
#include "pages/reports/SecurityAuditLogDialog.h"
#include "services/quickbooks/QuickBooksImportBatch.h"
#include "services/quickbooks/QuickBooksImportOptions.h"
#include "services/quickbooks/QuickBooksImportSummary.h"
#include "services/quickbooks/QuickBooksImporter.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/customers/Customer.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/items/InventoryItem.h"
#include "store/payroll/PayrollRecord.h"
#include "store/staff/ActionRights.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// One parsed row of the rights table. The data function crosses it with the seeded slugs, and
// theTableIsTheProgramsList holds it against the program's own rules.
struct TableRow
{
    QString action;
    QString right; // a permission key, or "owner"
    // Means nothing for an "owner" row: tableAllows answers from the slug before it reads the
    // level, and the comparison with the program's list passes over it.
    AccessLevel level = AccessLevel::FullAccess;
};

// The rows of the table: those whose first cell is an action in backticks.
QList<TableRow> rightsTable()
{
    // RIGHTS_TABLE has to be a string literal defined by the build, since QStringLiteral takes
    // nothing else.
    QFile file(QStringLiteral(RIGHTS_TABLE));
    // A file that cannot be opened gives an empty list, which would leave the data-driven test
    // without rows; theTableIsTheProgramsList fails on an empty list, so the loss shows there.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TableRow> rows;
    // Five cells: the action in backticks, two cells that are skipped, the right with or without
    // backticks, and a level that may be empty. A heading or ruler line has no backticked first
    // cell and does not match. An action written with a capital or a digit does not match either
    // and drops out; the count in theTableIsTheProgramsList then differs.
    static const QRegularExpression row(QStringLiteral("^\\| `([a-z._]+)` \\|[^|]*\\|[^|]*\\| `?([a-z._]+)`? \\| ?([a-z]*) ?\\|$"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // The file is read without text translation, so a line may end in a carriage return;
        // trimming it lets the closing pipe meet the end of the pattern.
        const QRegularExpressionMatch m = row.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        // A last cell of "view" is the one way to view only; an empty cell or another word asks
        // for full access.
        rows << TableRow{m.captured(1), m.captured(2),
                         m.captured(3) == QLatin1String("view") ? AccessLevel::ViewOnly : AccessLevel::FullAccess};
    }
    return rows;
}

// The presets that each table row is driven as: one action makes eight test rows. A slug added
// here is looked up by presetForSlug and seeded by operateAsSeeded.
const char* const kSeededSlugs[] = {"owner",      "manager",   "supervisor",  "cashier",
                                    "accountant", "hr_admin", "storekeeper", "auditor"};

// Whether the table lets the preset of the slug do the action.
bool tableAllows(const TableRow& row, const QString& slug)
{
    // "owner" is no permission key, so it is settled by the slug and never looked up in the
    // preset.
    if (row.right == QLatin1String("owner"))
        return slug == QLatin1String("owner");
    // Relies on AccessLevel values rising with access: a preset with full access meets a row that
    // asks for view, while a view-only preset falls short of a row that asks for full access.
    return PermissionMatrix::presetForSlug(slug).effectiveLevel(row.right) >= row.level;
}

// The payroll report counts as shown by this title alone, so it has to match the engine's table
// title to the letter.
const QString kPayTable = QStringLiteral("Payroll Disbursement Schedule");

// Leaves id and tenant unset; the tests find a stored rule again by its code.
PromoVoucherRule promo(const char* type, const char* code, double value)
{
    PromoVoucherRule r;
    r.rule_type = QString::fromLatin1(type);
    r.code = QString::fromLatin1(code);
    r.title = QStringLiteral("Counter promotion");
    r.value = value;
    r.is_active = true;
    return r;
}

} // namespace

class TstActionRights : public QObject
{
    Q_OBJECT

    std::unique_ptr<KpiFixture> f;
    // Lives as long as the test object, so files written by one data row are still there for the
    // next.
    QTemporaryDir dir;

    VaultDatabase& db() { return f->whole(); }
    QString tenant() const { return KpiFixture::kTenant; }

    // What the owner keeps before handing the till over: a voucher of 1,000, a code to delete, a
    // month's pay, a line of the audit trail and a sale of today.
    bool seedAsOwner()
    {
        // The writes come before the role changes, because saving a promotion is itself one of the
        // actions a role may be refused.
        PromoVoucherRule gift = promo("voucher", "GIFT-1000", 1000);
        PromoVoucherRule old = promo("fixed_code", "OLD-50", 50);
        PayrollRecord pay;
        pay.id = QStringLiteral("pay-1");
        pay.tenant_id = tenant();
        pay.staff_name = QStringLiteral("Faith Njeri");
        pay.pay_period = QStringLiteral("2026-03");
        pay.basic_salary = 45000;
        pay.net_pay = 41000;
        f->doc("RCP-0001", "receipt", "paid", 1234.5);
        return db().upsertPromoVoucherRule(tenant(), gift) && db().upsertPromoVoucherRule(tenant(), old)
            && db().upsertPayrollRecord(pay, false)
            && db().appendSecurityAuditEvent(tenant(), QStringLiteral("drawer_open"), QStringLiteral("warning"),
                                             QStringLiteral("No-sale drawer open"), QString());
    }
    // A code that is not stored gives a default rule with an empty id; the save and delete
    // branches read that as "not there".
    PromoVoucherRule rule(const QString& code)
    {
        for (const PromoVoucherRule& r : db().getPromoVoucherRules(tenant()))
            if (r.code == code)
                return r;
        return {};
    }

    // Does the action as the role operating now; true when it was done (or shown).
    bool drive(const QString& action)
    {
        // A returned true is not enough: the rule must also be found again by its code.
        if (action == QLatin1String("promotion.save")) {
            PromoVoucherRule minted = promo("voucher", "GIFT-5000", 5000);
            return db().upsertPromoVoucherRule(tenant(), minted) && !rule("GIFT-5000").id.isEmpty();
        }
        if (action == QLatin1String("promotion.delete"))
            return db().deletePromoVoucherRule(tenant(), rule("OLD-50").id) && rule("OLD-50").id.isEmpty();
        // 300 taken from the 1,000 voucher must leave 700 in the stored rule, so a redemption that
        // reports success without moving the balance fails.
        if (action == QLatin1String("voucher.redeem")) {
            double given = 0;
            return db().redeemPromoOrGiftVoucher(tenant(), "GIFT-1000", 300, &given, nullptr, true)
                && qFuzzyCompare(rule("GIFT-1000").remaining_balance, 700.0);
        }
        // The outcome is read from the finished document: the pay table is in it or it is not. The
        // dates span the seeded pay period, 2026-03.
        if (action == QLatin1String("payroll.report")) {
            ReportFilterParams request;
            request.kind = ReportKind::StaffPayrollRegister;
            request.fromDate = QDate(2026, 3, 1);
            request.toDate = QDate(2026, 3, 31);
            const TypesetDocument d = TypesetReportEngine::buildReport(&db(), request);
            bool pay = false;
            for (const ReportTable& t : d.tables)
                pay = pay || t.title == kPayTable;
            return pay;
        }
        if (action == QLatin1String("audit.trail")) {
            // The viewer opens, from the button or from anywhere else that calls it.
            auto page = ReportsPageTestAccess::builtPage(&db());
            bool opened = false;
            // Armed before the opener is called, as a modal dialog keeps its opener waiting until
            // reject() closes it. Where the role is refused, the callback does not run and opened
            // stays false.
            whenModalShowsWithin<SecurityAuditLogDialog>(page.get(), [&](SecurityAuditLogDialog* d) {
                opened = true;
                d->reject();
            });
            page->openSecurityAuditLogDialog();
            QTest::qWait(30);
            return opened;
        }
        if (action == QLatin1String("books.export")) {
            // The row's tag is part of the name, so a file written for an allowed role cannot
            // satisfy the existence check of a refused one.
            const QString path = dir.filePath(QStringLiteral("books-%1.iif").arg(QTest::currentDataTag()));
            QString error;
            const bool written = QuickBooksImporter::exportToQuickBooksIif(db(), path, &error);
            return written && QFile::exists(path);
        }
        if (action == QLatin1String("books.import") || action == QLatin1String("items.import")) {
            QuickBooksImportBatch batch;
            InventoryItem padlock;
            padlock.id = QStringLiteral("item-padlock");
            padlock.tenant_id = tenant();
            padlock.name = QStringLiteral("Padlock 40mm");
            padlock.sku = QStringLiteral("PAD-40");
            padlock.unit_price = 450;
            padlock.cost_price = 300;
            batch.inventoryItems << padlock;
            QuickBooksImportOptions options;
            if (action == QLatin1String("books.import")) {
                Customer c;
                c.id = QStringLiteral("cust-otieno");
                c.tenant_id = tenant();
                c.name = QStringLiteral("Otieno Hardware");
                batch.customers << c;
            } else {
                // Both imports share one batch and one call; switching these four kinds off is
                // what makes this an import of items instead of the books.
                options.importAccounts = options.importCustomers = options.importVendors = false;
                options.importTransactions = false;
            }
            return QuickBooksImporter::commitBatch(db(), batch, options).errorText.isEmpty();
        }
        // The page is never shown, so isVisible() would be false for any child; isVisibleTo asks
        // whether the row would appear along with the page. The figure looked for is the seeded
        // receipt of 1234.5, and a refusal needs the row hidden and the figure absent.
        if (action == QLatin1String("dashboard.figures")) {
            DashboardPage page(&db(), nullptr);
            DashboardPageTestAccess a(page);
            page.refresh();
            return a.kpiRow()->isVisibleTo(&page) || a.kpis().first().contains(QStringLiteral("1,234.50"));
        }
        if (action == QLatin1String("lan.pairing_key")) {
            DevicesEcosystemPage page(&db(), nullptr, nullptr, nullptr);
            DevicesEcosystemPageTestAccess a(page);
            a.build();
            a.refreshCaptureTab();
            return a.companionLink()->text().contains(db().monitorPairingToken());
        }
        // A table action without a branch above ends as not done, which fails the rows where the
        // table allows it.
        qWarning("no way to drive %s", qPrintable(action));
        return false;
    }

private slots:
    void init()
    {
        // Checked before the fixture opens; a failure in init() keeps the test function from
        // running.
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        f = std::make_unique<KpiFixture>();
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    // The table in docs/ and the program's list: the same actions, rights and levels.
    void theTableIsTheProgramsList()
    {
        const QList<TableRow> table = rightsTable();
        QVERIFY(!table.isEmpty());
        // Equal counts, with each table row found in the list below, leave no program rule without
        // a row, provided the table names an action once.
        QCOMPARE(qsizetype(table.size()), qsizetype(ActionRights::rules().size()));
        for (const TableRow& row : table) {
            const ActionRights::Rule* rule = ActionRights::find(row.action);
            QVERIFY2(rule, qPrintable(row.action));
            QCOMPARE(QString::fromLatin1(rule->right), row.right);
            if (row.right != QLatin1String("owner"))
                QCOMPARE(rule->level, row.level);
        }
    }

    void everyActionAsEverySeededRole_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<bool>("allowed");
        // The expected outcome comes from the table and the presets, not from ActionRights, so the
        // store's behaviour is measured against the document.
        for (const TableRow& row : rightsTable())
            for (const char* slug : kSeededSlugs)
                QTest::addRow("%s as %s", qPrintable(row.action), slug)
                    << row.action << QString::fromLatin1(slug) << tableAllows(row, QString::fromLatin1(slug));
    }
    void everyActionAsEverySeededRole()
    {
        QFETCH(QString, action);
        QFETCH(QString, slug);
        QFETCH(bool, allowed);
        QVERIFY(seedAsOwner());
        // The order matters: seed with full rights, change the role, then act. init() builds a new
        // fixture for each data row, so a spent voucher or deleted code does not reach the next.
        QVERIFY(ShopOperators::operateAsSeeded(db(), tenant(), slug));
        QCOMPARE(drive(action), allowed);
        // A refusal says which right is missing.
        const QString refusal = ActionRights::refusal(db(), action);
        // The message must agree with what happened: empty when the action was done, filled when
        // it was refused.
        QCOMPARE(refusal.isEmpty(), allowed);
        if (!allowed) {
            const ActionRights::Rule* rule = ActionRights::find(action);
            QVERIFY(rule);
            QVERIFY2(refusal.contains(db().activeRoleDisplayName()), qPrintable(refusal));
            // The opening curly quote marks the title of the missing right. An owner rule has no
            // permission key, so no quoted title is asked of it.
            if (QString::fromLatin1(rule->right) != QLatin1String("owner"))
                QVERIFY2(refusal.contains(u'\u201C'), qPrintable(refusal)); // the right's title, quoted
        }
    }
};

ZUVENIKA_TEST_MAIN(TstActionRights)
#include "tst_actionrights.moc"
