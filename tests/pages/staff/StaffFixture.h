#pragma once
// Shared by the team page's tests: a shop in KES with its owner signed in and the clock fixed
// (2026-03-10 09:00 in Nairobi), staff, shifts, tasks and pay saved in a line, the page, and
// the toast on show.

#include "PageFixture.h"
#include "StaffPageTestAccess.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"
#include "pages/staff/StaffPage.h"
#include "store/VaultCore.h"
#include "store/payroll/PayrollRecord.h"
#include "store/payroll/TaskItem.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QTimer>

#include <functional>
#include <memory>

namespace zuvenika::test {

class StaffFixture : public PageFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-staff-1");

    StaffFixture()
        : PageFixture(kTenant)
    {
    }

    bool open() { return openShop(QStringLiteral("KES")); }

    // Hands the shop to Brian Otieno under a role whose staff keys have these levels (every other
    // key full access). Brian is then a member of the staff list too.
    bool operateAs(const QMap<QString, AccessLevel>& levels)
    {
        PermissionMatrix m(AccessLevel::FullAccess);
        for (auto it = levels.cbegin(); it != levels.cend(); ++it)
            m.setLevel(it.key(), it.value(), false);
        return operateAsNewRole(QStringLiteral("Staff Test Role"), m.toJsonString());
    }

    StaffMember member(const QString& name, const std::function<void(StaffMember&)>& adjust = {})
    {
        StaffMember m;
        m.id = VaultCore::newUuid();
        m.tenant_id = kTenant;
        m.name = name;
        if (adjust)
            adjust(m);
        store().upsertStaffMember(m, false);
        return m;
    }

    AttendanceRecord shift(const QString& name, const QString& checkIn, const QString& checkOut = QString())
    {
        AttendanceRecord r;
        r.id = VaultCore::newUuid();
        r.tenant_id = kTenant;
        r.staff_member_id = QStringLiteral("staff-") + name;
        r.staff_name = name;
        r.check_in = checkIn;
        r.check_out = checkOut;
        store().upsertAttendance(r, false);
        return r;
    }

    TaskItem task(const QString& title, const QString& status = QStringLiteral("pending"),
                  const QString& priority = QStringLiteral("medium"))
    {
        TaskItem t;
        t.id = VaultCore::newUuid();
        t.tenant_id = kTenant;
        t.staff_member_id = QStringLiteral("staff-1");
        t.staff_name = QStringLiteral("Achieng Odhiambo");
        t.title = title;
        t.status = status;
        t.priority = priority;
        t.created_at = QStringLiteral("2026-03-10T05:00:00Z");
        store().upsertTask(t, false);
        return t;
    }

    PayrollRecord pay(const QString& name, const QString& period, double net)
    {
        PayrollRecord r;
        r.id = VaultCore::newUuid();
        r.tenant_id = kTenant;
        r.staff_member_id = QStringLiteral("staff-") + name;
        r.staff_name = name;
        r.pay_period = period;
        r.basic_salary = net;
        r.net_pay = net;
        r.status = QStringLiteral("paid");
        store().upsertPayrollRecord(r, false);
        return r;
    }

    // The page, built over what is stored so far, shown at a laptop's size.
    StaffPage& page()
    {
        if (!pagePtr) {
            pagePtr = std::make_unique<StaffPage>(&whole());
            pagePtr->resize(1360, 800);
            access = std::make_unique<StaffPageTestAccess>(*pagePtr);
        }
        return *pagePtr;
    }
    StaffPageTestAccess& a()
    {
        page();
        return *access;
    }
    // The page after the store's announced changes reached it.
    void settle() { QCoreApplication::processEvents(); }
    QStringList toasts() { return toastTextsOn(&page()); }
    void clearToasts() { clearToastsOn(&page()); }

    // Runs body once a modal dialog of type D shows; the watch goes with the page, so one that
    // never fired cannot reach into a later test.
    template <typename D>
    void whenShown(std::function<void(D*)> body)
    {
        auto* timer = new QTimer(&page());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, body] {
            if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
                timer->stop();
                body(dialog);
            }
        });
        timer->start();
    }

    // Answers the next save-file dialog with path; proposed (optional) gets its title and the
    // file name it proposed, "title|name". The whole path is typed into the name field, as a
    // user would: selectFile leaves that field alone while it has focus.
    void answerSave(const QString& path, QString* proposed = nullptr)
    {
        whenShown<QFileDialog>([path, proposed](QFileDialog* d) {
            if (proposed)
                *proposed = d->windowTitle() + u'|' + QFileInfo(d->selectedFiles().value(0)).fileName();
            d->selectFile(path);
            if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            static_cast<QDialog*>(d)->done(QDialog::Accepted);
        });
    }

private:
    std::unique_ptr<StaffPage> pagePtr;
    std::unique_ptr<StaffPageTestAccess> access;
};

} // namespace zuvenika::test
