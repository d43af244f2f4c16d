#pragma once
// A page fixture over one page: the shop of PageFixture, and the page made on first use at the
// room the main window gives a page, its test access beside it and its first rebuild done; the
// toasts on show and the modal forms driven as a user would (PageDriving.h).
//
// Derived: the fixture itself, with `std::unique_ptr<Page> makePage()` (the page over store(),
// given the fixture's services). Access: the page's test access, made from the page.

#include "PageDriving.h"
#include "PageFixture.h"
#include "ToastReader.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace zuvenika::test {

template <typename Derived, typename Page, typename Access>
class PageFixtureOf : public PageFixture
{
public:
    using PageFixture::PageFixture;

    // The page over what is stored so far, its first rebuild done.
    Page& page()
    {
        if (!pagePtr) {
            pagePtr = static_cast<Derived*>(this)->makePage();
            pagePtr->resize(1360, 800);
            access = std::make_unique<Access>(*pagePtr);
            pagePtr->refresh();
            settle();
        }
        return *pagePtr;
    }
    Access& a()
    {
        page();
        return *access;
    }
    // Deletes the page (as logging out does), leaving the store.
    void dropPage()
    {
        access.reset();
        pagePtr.reset();
    }
    // Lets the coalesced rebuild run.
    void settle() { settlePageEvents(); }

    QStringList toasts() { return toastTextsOn(page().window()); }
    void clearToasts() { clearToastsOn(page().window()); }

    // Runs open (which shows a modal form), fills it and clicks the button of that text (none:
    // leaves it to fill): see driveModalForm.
    bool driveForm(const std::function<void()>& open, const std::function<void(QDialog*)>& fill,
                   const QString& buttonText, QStringList* formToasts = nullptr)
    {
        return driveModalForm(open, fill, buttonText, formToasts);
    }

    // Opens a register from the page (open() calls its opener) and hands it to body once it
    // shows; true when it showed.
    bool withRegister(const QString& title, const std::function<void()>& open,
                      const std::function<void(QDialog*)>& body = {})
    {
        page();
        return withModalTitled(title, open, body);
    }

protected:
    // Hands the shop to a staff member under a new role of that name with these levels (every
    // other key full access).
    bool operateWithLevels(const QString& roleName, const QMap<QString, AccessLevel>& levels)
    {
        return operateAsNewRole(roleName, permissionsWith(levels));
    }

private:
    std::unique_ptr<Page> pagePtr;
    std::unique_ptr<Access> access;
};

} // namespace zuvenika::test
