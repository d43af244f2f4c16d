#pragma once
// Shared by the documents page's tests: a shop with its owner signed in and the clock fixed,
// documents and parties made in a line, the page and its kept widgets, and the toasts on show.

#include "PageFixture.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "pages/documents/DocumentListModel.h"
#include "pages/documents/DocumentsPage.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/StaffMember.h"
#include "store/VaultCore.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/tables/TableViewStack.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <memory>

namespace zuvenika {

class DocumentsPageTestAccess
{
public:
    explicit DocumentsPageTestAccess(DocumentsPage& page)
        : p(page)
    {
        p.ensureBuilt(); // the page makes its content on first show or use; a test reads it at once
    }
    SegmentedBar* segments() const { return p.segmentBar; }
    QComboBox* typeFilter() const { return p.typeFilter; }
    QComboBox* statusFilter() const { return p.statusFilter; }
    QLineEdit* search() const { return p.searchEdit; }
    QList<QPushButton*> headerButtons() const
    {
        return {p.recurringButton, p.newLpoButton, p.statementButton, p.primaryButton};
    }
    QPushButton* primaryButton() const { return p.primaryButton; }
    QWidget* paidCard() const { return p.paidCard; }
    QStringList tiles() const
    {
        return {p.paidValue->text(), p.openValue->text(), p.ordersValue->text(), p.archivedValue->text()};
    }
    QString openCaption() const
    {
        return p.openValue->parentWidget()->findChild<QLabel*>(QStringLiteral("Caption"))->text();
    }
    QTableView* table() const { return p.table; }
    DocumentListModel* model() const { return p.model; }
    TableViewStack* stack() const { return p.tableStack; }
    // Answers the page's save dialogs: the caption and proposed name asked go to `asked`.
    void answerSavePath(const QString& path, QStringList* asked = nullptr)
    {
        p.savePathPrompt = [path, asked](const QString& caption, const QString& proposed) {
            if (asked)
                *asked << caption << proposed;
            return path;
        };
    }
    // Runs the refreshes that wait for the event loop.
    void settle() const { QCoreApplication::processEvents(); }

    // The numbers of the rows listed.
    QStringList numbers() const
    {
        QStringList out;
        for (int r = 0; r < p.model->rowCount(); ++r)
            out << p.model->document(r).doc_number;
        return out;
    }
    QString text(int row, int column) const { return p.model->index(row, column).data().toString(); }
    // The chip of a shown row: its text and the colour of its text.
    QString chipText(int row, int column) const
    {
        QWidget* chip = p.table->indexWidget(p.model->index(row, column));
        if (!chip)
            return QString();
        QStringList texts;
        for (QLabel* l : chip->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
        return texts.join(u' ');
    }
    QWidget* cell(int row, int column) const { return p.table->indexWidget(p.model->index(row, column)); }
    // The row buttons of a shown row by tool tip, with "(off)" after a disabled one.
    QStringList rowButtons(int row) const
    {
        QStringList out;
        if (QWidget* cell = this->cell(row, DocumentListModel::Actions))
            for (QPushButton* b : cell->findChildren<QPushButton*>())
                out << b->toolTip() + (b->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return out;
    }

private:
    DocumentsPage& p;
};

namespace test {

class DocumentsFixture : public PageFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-docs-1");

    DocumentsFixture()
        : PageFixture(kTenant)
    {
    }

    bool open() { return openShop(QStringLiteral("KES")); }

    // A stored document of the tenant; `minute` orders them (the newest lists first).
    FinancialDocument doc(const QString& number, const QString& type, const QString& status, double total,
                          int minute, const QString& metadata = QString(), const QString& customer = QString())
    {
        FinancialDocument d;
        d.id = QStringLiteral("doc-") + number;
        d.tenant_id = kTenant;
        d.doc_type = type;
        d.doc_number = number;
        d.status = status;
        d.grand_total = total;
        d.subtotal = total;
        d.metadata = metadata;
        d.customer_name = customer;
        d.created_at = QDateTime(QDate(2026, 3, 9), QTime(8, 0).addSecs(60 * minute), Qt::UTC)
                           .toString(Qt::ISODateWithMs);
        store().saveDocument(d, false);
        return d;
    }

    // Hands the shop to a staff member whose role has these levels of the given keys, every other
    // key at full access; a key given as -1 is left out of the role altogether.
    bool operateAs(const QMap<QString, int>& levels)
    {
        PermissionMatrix m(AccessLevel::FullAccess);
        QJsonObject json = m.toJsonObject();
        for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
            if (it.value() < 0)
                json.remove(it.key());
            else
                json.insert(it.key(), it.value());
        }
        return operateAsNewRole(QStringLiteral("Desk Role"),
                                QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
    }

    DocumentsPage& page()
    {
        if (!pagePtr) {
            pagePtr = std::make_unique<DocumentsPage>(&whole(), nullptr, hardware, gateway, fiscal);
            pagePtr->resize(1280, 800);
            access = std::make_unique<DocumentsPageTestAccess>(*pagePtr);
        }
        return *pagePtr;
    }
    DocumentsPageTestAccess& a()
    {
        page();
        return *access;
    }
    // Shows the page, so its rows on screen get their chips and buttons.
    bool show()
    {
        page().show();
        if (!QTest::qWaitForWindowExposed(&page()))
            return false;
        a().settle();
        return true;
    }
    void useFiscal(FiscalDeviceManager* manager) { fiscal = manager; }
    void useGateway(IntegrationGateway* through) { gateway = through; }
    void useHardware(HardwareManager* manager) { hardware = manager; }

    QStringList toasts() { return toastTextsOn(page().window()); }
    void clearToasts() { clearToastsOn(page().window()); }

private:
    FiscalDeviceManager* fiscal = nullptr;
    IntegrationGateway* gateway = nullptr;
    HardwareManager* hardware = nullptr;
    std::unique_ptr<DocumentsPage> pagePtr;
    std::unique_ptr<DocumentsPageTestAccess> access;
};

} // namespace test
} // namespace zuvenika
