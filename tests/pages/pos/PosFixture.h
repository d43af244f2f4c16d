#pragma once
// Shared by the point-of-sale page's tests: a shop with its owner signed in and the clock fixed,
// products made in a line, the page, the toast on show and answers to the modal dialogs the page
// opens.

#include "PosPageTestAccess.h"
#include "RecordBuilders.h"
#include "PageFixture.h"

#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "pages/pos/PosPage.h"
#include "store/documents/FinancialDocument.h"
#include "store/staff/StaffMember.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/VaultCore.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace zuvenika::test {

class PosFixture : public PageFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-pos-1");

    PosFixture()
        : PageFixture(kTenant)
    {
        // A card or bank sale's payment step is confirmed, with no reference, as a cashier who saw
        // the terminal approve it would; a test about that step answers it itself
        // (answerPaymentStepsMyself).
        paymentStepAnswer.setInterval(5);
        QObject::connect(&paymentStepAnswer, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* step = qobject_cast<QDialog*>(modal);
                step && step->objectName() == QLatin1String("ReferencedTenderDialog") && step->isVisible())
                step->accept();
        });
        paymentStepAnswer.start();
    }
    void answerPaymentStepsMyself() { paymentStepAnswer.stop(); }
    ~PosFixture()
    {
        for (const QPointer<QTimer>& timer : std::as_const(waitingAnswers()))
            delete timer.data();
        waitingAnswers().clear();
    }

    bool open(const QString& baseCurrency = QStringLiteral("KES")) { return openShop(baseCurrency); }

    // Hands the till to a staff member whose role has these levels of the point of sale's keys
    // (every other key full access).
    bool operateAs(const QMap<QString, AccessLevel>& levels)
    {
        PermissionMatrix m(AccessLevel::FullAccess);
        for (auto it = levels.cbegin(); it != levels.cend(); ++it)
            m.setLevel(it.key(), it.value(), false);
        if (!operateAsNewRole(QStringLiteral("Till Role"), m.toJsonString()))
            return false;
        return store().activePermissions().effectiveLevel(levels.firstKey()) == levels.first();
    }

    // The lines of the cart as "name xqty", with the variant and serials when there are any.
    QStringList cart()
    {
        QStringList out;
        for (const PosCartItem& l : a().cartLines()) {
            QString text = l.item.name;
            if (!l.variant_name.isEmpty())
                text += QStringLiteral(" (") + l.variant_name + u')';
            text += QStringLiteral(" x") + QString::number(l.qty, 'g', 10);
            if (!l.serial_numbers.isEmpty())
                text += QStringLiteral(" [") + l.serial_numbers.join(u',') + u']';
            out << text;
        }
        return out;
    }

    // A saved product: 16 % tax, counted stock of 50, no threshold unless set.
    InventoryItem item(const QString& name, double price, const std::function<void(InventoryItem&)>& adjust = {})
    {
        InventoryItem it = makeItem(kTenant, QString(), name, 50, price, price * 0.6);
        it.low_stock_threshold = 0;
        if (adjust)
            adjust(it);
        store().upsertInventoryItem(it, false);
        return it;
    }

    // A stored sale whose totals are what its lines come to: a receipt paid in cash, anything else
    // on credit. An empty time is now.
    FinancialDocument saveSale(const QString& number, const QString& type, const QString& status,
                               const QList<DocumentLineItem>& lines, const QString& createdAt = QString(),
                               const QString& customer = QString())
    {
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.tenant_id = kTenant;
        d.doc_type = type;
        d.doc_number = number;
        d.status = status;
        d.currency = QStringLiteral("KES");
        d.customer_name = customer;
        d.payment_method = type == QLatin1String("receipt") ? QStringLiteral("Cash") : QStringLiteral("Credit");
        d.line_items = lines;
        for (const DocumentLineItem& l : lines) {
            d.subtotal += l.net();
            d.tax_total += l.taxAmount();
        }
        d.grand_total = d.subtotal + d.tax_total;
        d.created_at = createdAt;
        store().saveDocument(d, false);
        return d;
    }

    // The services the page is made with (none unless a test sets them before the first page()).
    struct Services
    {
        SyncEngine* sync = nullptr;
        HardwareManager* hardware = nullptr;
        IntegrationGateway* gateway = nullptr;
        FiscalDeviceManager* fiscal = nullptr;
    };
    void useServices(const Services& given) { services = given; }

    PosPage& page()
    {
        if (!pagePtr) {
            pagePtr = std::make_unique<PosPage>(&whole(), services.sync, services.hardware, services.gateway,
                                                services.fiscal);
            pagePtr->resize(1500, 900);
            access = std::make_unique<PosPageTestAccess>(*pagePtr);
        }
        return *pagePtr;
    }
    PosPageTestAccess& a()
    {
        page();
        return *access;
    }
    void dropPage()
    {
        access.reset();
        pagePtr.reset();
    }

    QStringList toasts()
    {
        QStringList texts;
        for (QFrame* f : page().window()->findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
            for (QLabel* l : f->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    texts << l->text();
        return texts;
    }
    void clearToasts()
    {
        for (QFrame* f : page().window()->findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
            delete f;
    }

    // Runs `answer` on the next modal dialog once it shows (it must close it). An answer no dialog
    // took goes with the fixture: its watch must neither outlive the test nor run into the next.
    static void answerNextDialog(const std::function<void(QWidget*)>& answer)
    {
        auto* timer = new QTimer;
        waitingAnswers().append(timer);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, answer] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer->stop();
                timer->deleteLater();
                answer(modal);
            }
        });
        timer->start();
    }

private:
    static QList<QPointer<QTimer>>& waitingAnswers()
    {
        static QList<QPointer<QTimer>> timers;
        return timers;
    }

    QTimer paymentStepAnswer;
    Services services;
    std::unique_ptr<PosPage> pagePtr;
    std::unique_ptr<PosPageTestAccess> access;
};

} // namespace zuvenika::test
