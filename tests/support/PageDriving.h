#pragma once
// Driving a page's modal forms and registers as a user would, for any page fixture: the page's
// coalesced rebuilds let through, a form filled and one of its buttons clicked, a register handed
// to the test once it shows, and the rights rows every register's test runs.

#include "ModalDriver.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace zuvenika::test {

// Lets a page's coalesced rebuild run.
inline void settlePageEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The button of that text among the widget's children, or null.
inline QPushButton* buttonWithText(const QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Runs open (which shows a modal form), hands the form to fill once it shows, then clicks the
// button with that text (none: leaves it to fill); the form's toasts are noted before it closes.
// Returns whether the form was still open after the click (it is then closed).
inline bool driveModalForm(const std::function<void()>& open, const std::function<void(QDialog*)>& fill,
                           const QString& buttonText, QStringList* formToasts = nullptr)
{
    bool stayedOpen = false;
    whenModalShows<QDialog>([&](QDialog* d) {
        if (fill)
            fill(d);
        if (!buttonText.isEmpty())
            if (QPushButton* b = buttonWithText(d, buttonText))
                b->click();
        stayedOpen = d->isVisible();
        if (formToasts)
            *formToasts = toastTextsOn(d);
        if (stayedOpen)
            d->reject();
    });
    open();
    settlePageEvents();
    return stayedOpen;
}

// Runs open (a page's register opener) and hands the register of that title to body once it
// shows; true when it showed.
inline bool withModalTitled(const QString& title, const std::function<void()>& open,
                            const std::function<void(QDialog*)>& body = {})
{
    bool shown = false;
    QObject watch;
    whenModalTitled(&watch, title, [&](QDialog* d) {
        shown = true;
        if (body)
            body(d);
    });
    open();
    settlePageEvents();
    return shown;
}

// A rights matrix of full access with these keys at the levels given.
inline QString permissionsWith(const QMap<QString, AccessLevel>& levels)
{
    PermissionMatrix m(AccessLevel::FullAccess);
    for (auto it = levels.cbegin(); it != levels.cend(); ++it)
        m.setLevel(it.key(), it.value(), false);
    return m.toJsonString();
}

// The rows of a register's rights test: the level of its key, whether it opens, whether it writes.
inline void addRegisterRightsRows()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("writes");
    QTest::newRow("full access") << int(AccessLevel::FullAccess) << true << true;
    QTest::newRow("view only") << int(AccessLevel::ViewOnly) << true << false;
    QTest::newRow("no access") << int(AccessLevel::Locked) << false << false;
}

// One row of addRegisterRightsRows(), on a fixture whose shop is open and seeded: the shop is
// handed to a role with the row's level of key, the register of that title is opened through
// open, and it shows only where the level lets it (the page says why otherwise), its write
// controls enabled only where the level writes: controls(register, writes) checks them.
// Fixture: a page fixture with operateAs, page, toasts and clearToasts.
template <typename Fixture>
void checkRegisterRights(Fixture& f, const QString& key, const QString& title, const std::function<void()>& open,
                         const std::function<void(QDialog*, bool writes)>& controls)
{
    QFETCH(int, level);
    QFETCH(bool, opens);
    QFETCH(bool, writes);
    QVERIFY(f.operateAs({{key, AccessLevel(level)}}));
    f.page();
    f.clearToasts();
    const bool shown = withModalTitled(title, open, [&](QDialog* d) { controls(d, writes); });
    QCOMPARE(shown, opens);
    if (!opens)
        QCOMPARE(f.toasts(), QStringList({"Restricted", "Your current role cannot open this register."}));
}

} // namespace zuvenika::test
