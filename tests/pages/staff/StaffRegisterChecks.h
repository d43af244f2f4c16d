#pragma once
// What the tests of the team page's HR registers share: the rows of the payroll right, the two
// sizes a register is looked at, and that look.

#include "ModalDriver.h"
#include "ShotsOut.h"
#include "StaffFixture.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"

#include <QDialog>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTest>

#include <functional>

namespace zuvenika::test {

// Full access writes, view only opens without writing, locked does not open.
inline void addPayrollRightRows()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("writes");
    QTest::newRow("full access") << int(AccessLevel::FullAccess) << true << true;
    QTest::newRow("view only") << int(AccessLevel::ViewOnly) << true << false;
    QTest::newRow("locked") << int(AccessLevel::Locked) << false << false;
}

// Its opening size and a 1366 x 768 screen, each with the file its shot is kept in.
inline void addRegisterSizes(const QString& stem)
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("file");
    QTest::newRow("opening size") << QSize() << stem + QStringLiteral("_default.png");
    QTest::newRow("1366 x 768") << QSize(1366, 768) << stem + QStringLiteral("_1366x768.png");
}

// The register at that size (its own when none): nothing cut, every button inside; the shot kept
// when asked for.
inline void lookAtRegister(QDialog* d, const QSize& size, const QString& file)
{
    if (size.isValid())
        d->resize(size);
    QTest::qWait(200);
    QCOMPARE(firstCutControl(d), QString());
    QCOMPARE(firstButtonOutside(d), QString());
    QVERIFY(saveShotIfAsked(grabAsShown(d), file));
}

// A write forced past its disabled button: the toasts it leaves on the dialog.
inline QStringList forcedWrite(QDialog* d, QPushButton* button)
{
    button->setEnabled(true);
    button->click();
    return toastTextsOn(d);
}

// What the right left: not opened with the page's "Restricted" toast, or opened and a forced
// write refused below full access.
inline void checkRightOutcome(bool shown, bool opens, bool writes, const QStringList& pageToasts,
                              const QStringList& forced)
{
    QCOMPARE(shown, opens);
    if (!opens)
        QCOMPARE(pageToasts, QStringList({"Restricted", "Your current role cannot open this register."}));
    else if (!writes)
        QCOMPARE(forced.value(0), QStringLiteral("Restricted"));
}

// Runs body over the register the page's opener shows under that title; false when none opened.
inline bool withRegister(StaffFixture& f, const QString& title, void (StaffPage::*opener)(),
                         const std::function<void(QDialog*)>& body)
{
    bool opened = false;
    QObject watch;
    whenModalTitled(&watch, title, [&](QDialog* d) {
        opened = true;
        body(d);
    });
    (f.page().*opener)();
    f.settle();
    return opened;
}

// The register under a role with the key at that level: its write button enabled only at full
// access and a forced write refused below it; not opened when locked, with the page's toast.
inline void checkRegisterRight(StaffFixture& f, const QString& key, int level, bool opens, bool writes,
                               const QString& title, void (StaffPage::*opener)(),
                               const std::function<QPushButton*(QDialog*)>& writeButton)
{
    QVERIFY(f.operateAs({{key, AccessLevel(level)}}));
    clearToastsOn(&f.page());
    QStringList forced;
    const bool shown = withRegister(f, title, opener, [&](QDialog* d) {
        QPushButton* button = writeButton(d);
        QVERIFY(button);
        QCOMPARE(button->isEnabled(), writes);
        forced = forcedWrite(d, button);
    });
    checkRightOutcome(shown, opens, writes, f.toasts(), forced);
}

// A paid document of the shop, one line of goods: a sale (its salesperson in the metadata) or a
// refund, by the payment method given.
inline bool saveShopDocument(VaultDatabase& db, const QString& tenant, const QString& type, const QString& method,
                             double total, const QString& createdAt, const QString& metadata = QString())
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.local_uuid = d.id;
    d.tenant_id = tenant;
    d.doc_type = type;
    d.doc_number = db.nextDocumentNumber(tenant, type);
    d.status = QStringLiteral("paid");
    d.payment_method = method;
    DocumentLineItem line;
    line.name = QStringLiteral("Goods");
    line.unit_price = total;
    line.tax_rate = 0;
    d.line_items = {line};
    d.subtotal = total;
    d.grand_total = total;
    d.metadata = metadata;
    d.created_at = createdAt;
    d.updated_at = createdAt;
    return db.saveDocument(d, false);
}

} // namespace zuvenika::test
