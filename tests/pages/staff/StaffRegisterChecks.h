#pragma once
// What the tests of the team page's HR registers share: the rows of the payroll right, the two
// sizes a register is looked at, and that look.

#include "ShotsOut.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"

#include <QDialog>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QtTest>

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

} // namespace zuvenika::test
