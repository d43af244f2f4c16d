#include "pages/reports/SecurityAuditLogDialog.h"

#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "ui/FileQuestion.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/forms/LineEditRoom.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

QString auditTimestamp(const QString& createdAt)
{
    return createdAt.left(19).replace(u'T', u' ');
}

QColor auditSeverityColour(const QString& severity)
{
    if (severity == QLatin1String("critical"))
        return QColor("#DC2626");
    if (severity == QLatin1String("warning") || severity == QLatin1String("warn"))
        return QColor("#D97706");
    return QColor("#059669");
}

} // namespace

SecurityAuditLogDialog::SecurityAuditLogDialog(const QList<SecurityAuditEvent>& events, bool chainVerified,
                                               int verifiedCount, const QString& businessName, QWidget* parent)
    : QDialog(parent)
    , events(events)
    , chainVerified(chainVerified)
    , verifiedCount(chainVerified ? verifiedCount : 0)
    , businessName(businessName)
{
    setObjectName(QStringLiteral("SecurityAuditLogDialog"));
    setWindowTitle(QStringLiteral("Owner Security Audit Trail & Anti-Shrinkage Forensic Log"));
    setMinimumSize(920, 560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);

    QPushButton* exportButton = nullptr;
    column->addLayout(buildHeader(&exportButton));
    column->addLayout(buildFilters());

    table = new QTableWidget(0, 6, this);
    table->setObjectName(QStringLiteral("AuditTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("Timestamp (UTC)"), QStringLiteral("Severity"),
                                      QStringLiteral("Event Type"), QStringLiteral("Actor"),
                                      QStringLiteral("Forensic Details"), QStringLiteral("SHA-256 Seal")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UiKit::styleTable(table, 40);
    table->setWordWrap(true); // a long detail takes the row's second line
    table->setTextElideMode(Qt::ElideRight);
    // The details take what the timestamp, severity, type, actor and seal leave, each whole.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    column->addWidget(table, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    bottom->addWidget(close);
    column->addLayout(bottom);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(exportButton, &QPushButton::clicked, this, &SecurityAuditLogDialog::onExportPdf);
    connect(search, &QLineEdit::textChanged, this, &SecurityAuditLogDialog::rebuildAuditLogTable);
    connect(severity, &QComboBox::currentIndexChanged, this, &SecurityAuditLogDialog::rebuildAuditLogTable);
    rebuildAuditLogTable();
    // The set minimum stands in for the layout's own, which holds the title, the seal and the
    // export button whole: a narrow screen, where Qt opens a dialog at two thirds of its width,
    // would squeeze the title under it.
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
}

// The title, the chain's seal and the export button.
QHBoxLayout* SecurityAuditLogDialog::buildHeader(QPushButton** exportOut)
{
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Tamper-Evident Owner Security & Anti-Shrinkage Log"), this);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800;"));
    header->addWidget(title);
    header->addStretch(1);
    QWidget* pill = chainVerified
        ? IconFont::makePillChip(QStringLiteral("SHA-256 Chain Verified · %1 Sealed Events").arg(this->verifiedCount),
                                 QStringLiteral("#059669"), QStringLiteral("rgba(16, 185, 129, 0.14)"), 0xF3ED, this)
        : IconFont::makePillChip(QStringLiteral("ALERT: Audit Hash Chain Mismatch Detected!"), QStringLiteral("#DC2626"),
                                 QStringLiteral("rgba(239, 68, 68, 0.16)"), 0xF071, this);
    pill->setProperty("chainVerified", chainVerified);
    header->addWidget(pill);
    auto* exportButton = new QPushButton(QStringLiteral("  Export Forensic Audit PDF"), this);
    exportButton->setObjectName(QStringLiteral("PrimaryBtn"));
    exportButton->setIcon(IconFont::icon(0xF1C1, Qt::white, 13));
    exportButton->setCursor(Qt::PointingHandCursor);
    UiKit::markReadOnlyButton(exportButton);
    header->addWidget(exportButton);
    *exportOut = exportButton;
    return header;
}

// The search field and the severity filter.
QHBoxLayout* SecurityAuditLogDialog::buildFilters()
{
    auto* filters = new QHBoxLayout;
    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("AuditSearch"));
    search->setPlaceholderText(QStringLiteral("Search actor, event type (pos_return, cart_clear, drawer_open, "
                                              "safe_drop, stock_adjust), or details..."));
    LineEditRoom::holdHintWhole(search);
    IconFont::attachLeadingIcon(search, 0xF002, QColor("#64748B"));
    filters->addWidget(search, 1);
    severity = new QComboBox(this);
    severity->setObjectName(QStringLiteral("AuditSeverity"));
    severity->addItem(QStringLiteral("All Severities"), QString());
    severity->addItem(QStringLiteral("Critical / High Risk"), QStringLiteral("critical"));
    severity->addItem(QStringLiteral("Warnings (Returns / Clears / Drops)"), QStringLiteral("warning"));
    severity->addItem(QStringLiteral("Informational"), QStringLiteral("info"));
    filters->addWidget(severity);
    return filters;
}

void SecurityAuditLogDialog::rebuildAuditLogTable()
{
    const QString needle = search->text().trimmed().toLower();
    const QString filter = severity->currentData().toString();
    QList<const SecurityAuditEvent*> kept;
    for (const SecurityAuditEvent& e : std::as_const(events)) {
        if (!filter.isEmpty() && filter != e.severity)
            continue;
        if (!needle.isEmpty()
            && !(e.event_type + u' ' + e.actor_name + u' ' + e.summary + u' ' + e.chain_hash).toLower().contains(needle))
            continue;
        kept.append(&e);
    }
    table->setRowCount(int(kept.size()));
    QFont bold = table->font();
    bold.setWeight(QFont::Bold);
    for (int row = 0; row < kept.size(); ++row) {
        const SecurityAuditEvent& e = *kept[row];
        auto* level = new QTableWidgetItem(e.severity.toUpper());
        level->setFont(bold);
        level->setForeground(auditSeverityColour(e.severity));
        table->setItem(row, 0, new QTableWidgetItem(auditTimestamp(e.created_at)));
        table->setItem(row, 1, level);
        table->setItem(row, 2, new QTableWidgetItem(e.event_type));
        table->setItem(row, 3, new QTableWidgetItem(e.actor_name));
        auto* details = new QTableWidgetItem(e.summary);
        details->setToolTip(e.summary);
        table->setItem(row, 4, details);
        auto* seal = new QTableWidgetItem(e.chain_hash.left(12) + QStringLiteral("…"));
        seal->setToolTip(e.chain_hash); // the whole seal, to compare with a printed one
        table->setItem(row, 5, seal);
    }
}

QString SecurityAuditLogDialog::forensicHtml(const QString& generatedAt) const
{
    QString rows;
    for (const SecurityAuditEvent& e : events) {
        rows += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td>%3</td><td>%4</td><td>%5</td>"
                               "<td style='font-family:monospace;'>%6</td></tr>")
                    .arg(auditTimestamp(e.created_at).toHtmlEscaped(), e.severity.toUpper().toHtmlEscaped(),
                         e.event_type.toHtmlEscaped(), e.actor_name.toHtmlEscaped(), e.summary.toHtmlEscaped(),
                         e.chain_hash.left(16).toHtmlEscaped());
    }
    return QStringLiteral(
               "<html><body style='font-family:sans-serif; font-size:9pt; color:#0F172A;'><h2 "
               "style='margin-bottom:4px;'>%1 — Forensic Security &amp; Anti-Shrinkage Audit Log</h2><div "
               "style='color:#475569; margin-bottom:12px;'>Cryptographic SHA-256 Chain Status: <b>%2 (%3 events)</b> "
               "· Generated %4</div><table width='100%' cellspacing='0' cellpadding='5' border='1' "
               "style='border-collapse:collapse; border-color:#CBD5E1; font-size:8pt;'><tr "
               "style='background:#F1F5F9;'><th>UTC Timestamp</th><th>Sev</th><th>Event</th><th>Actor</th><th>Details</"
               "th><th>SHA-256 Seal</th></tr>%5</table></body></html>")
        .arg(businessName.toHtmlEscaped(),
             chainVerified ? QStringLiteral("VERIFIED INTACT") : QStringLiteral("MISMATCH ALERT"),
             QString::number(verifiedCount), generatedAt, rows);
}

void SecurityAuditLogDialog::onExportPdf()
{
    const QString path = FileQuestion::save(
        this, QStringLiteral("Export Forensic Security Audit PDF"),
        QStringLiteral("Security_Audit_Log_%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))),
        QStringLiteral("PDF Documents (*.pdf)"));
    if (path.isEmpty())
        return;
    const QString generated = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    if (!PdfFileWriter::writeHtml(path, forensicHtml(generated), page, QFont(QStringLiteral("Inter"), 10), false)) {
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Forensic Audit PDF Exported"), path);
    WrittenFileOpener::open(path);
}

} // namespace zuvenika
