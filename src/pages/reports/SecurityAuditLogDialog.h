#pragma once

#include "store/outbox/SecurityAuditEvent.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zuvenika {

// The owner's view of the tenant's hash-chained security audit log: whether the chain verifies,
// the newest events in a searchable, severity-filtered table, and a forensic PDF of them. It works
// on what was read when it opened.
class SecurityAuditLogDialog : public QDialog
{
    Q_OBJECT
public:
    // How many events are read and shown.
    static constexpr int kEventLimit = 350;

    SecurityAuditLogDialog(const QList<SecurityAuditEvent>& events, bool chainVerified, int verifiedCount,
                           const QString& businessName, QWidget* parent = nullptr);

    // The forensic PDF's page, for the events read.
    QString forensicHtml(const QString& generatedAt) const;

private:
    QHBoxLayout* buildHeader(QPushButton** exportButton);
    QHBoxLayout* buildFilters();
    void rebuildAuditLogTable();
    void onExportPdf();

    QList<SecurityAuditEvent> events;
    bool chainVerified = false;
    int verifiedCount = 0;
    QString businessName;

    QLineEdit* search = nullptr;
    QComboBox* severity = nullptr;
    QTableWidget* table = nullptr;
};

} // namespace zuvenika
