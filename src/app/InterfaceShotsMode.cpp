/*
 * Runs a fixed table of steps against one main window over a demo workspace and saves the pictures
 * they produce. The loop at the end calls a step's action, waits, takes the picture its Grab value
 * asks for, then runs its after part. Steps share one Series, through which a dialog, a composed
 * image or the wholesale customer passes to later code. Order counts: some steps build on the
 * page, records or dialog an earlier one left behind. Something that cannot be found is noted as
 * skipped and the series goes on, while a timer closes dialogs left standing.
 */
#include "app/InterfaceShotsMode.h"

#include "BuildConfig.h"
#include "app/AuthWindow.h"
#include "app/InterfaceShotRecords.h"
#include "app/ScreenshotWorkspace.h"
#include "app/StartupTrace.h"
#include "core/CredentialType.h"
#include "dialogs/CredentialStudioDialog.h"
#include "dialogs/FirstLaunchWizardDialog.h"
#include "dialogs/InstallerWizardDialog.h"
#include "dialogs/QuickBooksImportDialog.h"
#include "dialogs/kpi/KpiDetailDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/customers/CustomersPage.h"
#include "pages/dashboard/DashboardPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PaintedButton.h"
#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PosCellDelegate.h"
#include "pages/pos/PosPage.h"
#include "pages/reports/ReportsPage.h"
#include "pages/settings/SettingsPage.h"
#include "services/ApiClient.h"
#include "services/reports/TypesetReportEngine.h"
#include "services/sync/SyncEngine.h"
#include "services/update/SoftwareUpdateCheck.h"
#include "store/VaultDatabase.h"
#include "store/staff/StaffMember.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SegmentedBar.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace zuvenika {

namespace {

const QSize kInterfaceWindowSize(1360, 860);
// A dialog no step asked for is closed after this long, so the series never waits on a person.
constexpr int kStrayDialogMs = 1500;

// Where the steps keep what one step makes and a later one uses.
struct Series
{
    ScreenshotWorkspace& workspace;
    VaultDatabase& store;
    ApiClient* api = nullptr;
    MainWindow* window = nullptr;
    QPointer<QWidget> subject; // the dialog or page a step pictures instead of the window
    QImage image;              // a picture a step composed itself
    Customer wholesale;
};

// Tells the main loop where a step's picture comes from. Subject and Image are noted as skipped
// when the step left them empty.
enum class Grab {
    Window,  // the main window after the wait
    Subject, // the widget the step put in Series::subject
    Image,   // the image the step put in Series::image
    Saved,   // the step saved its picture itself (inside a modal loop)
};

struct Step
{
    // May be empty, as in the first step, which pictures the window as it opened.
    std::function<void(Series&)> action;
    int waitMs;
    const char* file;
    Grab grab;
    // Runs once the picture is taken, to undo what the step set up or to write something extra;
    // when it is empty, the state passes on to the next step.
    std::function<void(Series&)> after;
};

template <typename T>
T* pageOf(Series& s, const char* what)
{
    // findChild gives the first page of this type anywhere below the window, whether it is shown
    // or not. A null result is noted here, and the caller decides whether it can go on.
    T* page = s.window->findChild<T*>();
    if (!page)
        ScreenshotWorkspace::noteSkipped(QString::fromLatin1(what));
    return page;
}

void showPage(Series& s, const char* key)
{
    if (!s.window->switchToPage(QString::fromLatin1(key)))
        ScreenshotWorkspace::noteSkipped(QStringLiteral("page ") + QString::fromLatin1(key));
}

// Asks the buttons below root in turn, hidden ones too, and returns the first whose text matches;
// a null root gives null, so the result of pageOf() can be passed straight in.
QPushButton* firstButton(QWidget* root, const std::function<bool(const QString&)>& matches)
{
    if (!root)
        return nullptr;
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (matches(b->text()))
            return b;
    return nullptr;
}

bool clickButton(QWidget* root, const std::function<bool(const QString&)>& matches, const QString& what)
{
    if (QPushButton* b = firstButton(root, matches)) {
        // click() runs the connected slots before it returns. If one of them opens a dialog with
        // exec(), this line comes back only when that dialog is closed, so a grab of it has to be
        // armed beforehand.
        b->click();
        return true;
    }
    ScreenshotWorkspace::noteSkipped(QStringLiteral("button ") + what);
    return false;
}

std::function<bool(const QString&)> trimmedIs(const QString& text)
{
    return [text](const QString& t) { return t.trimmed() == text; };
}

std::function<bool(const QString&)> contains(const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return [text, cs](const QString& t) { return t.contains(text, cs); };
}

// The painted buttons of the sale screen's and the inventory's tables are not widgets: the first
// one that matches is clicked where it is painted, with a press and release on the view's viewport.
bool clickPaintedButton(QWidget* root, const std::function<bool(const PaintedButton&)>& matches)
{
    if (!root)
        return false;
    for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        // Views on pages that are not showing are passed over, so a button can only be hit where
        // it is painted now.
        if (!model || !view->isVisible())
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                auto* delegate = qobject_cast<PosCellDelegate*>(view->itemDelegateForIndex(index));
                // A cell takes part only if its delegate paints buttons and its data holds a
                // button row; ordinary cells and other views fall out here.
                const QVariant cell = index.data(PosCellDelegate::ButtonRowRole);
                if (!delegate || !cell.canConvert<PaintedButtonRow>())
                    continue;
                for (const PaintedButton& button : cell.value<PaintedButtonRow>().buttons) {
                    if (!matches(button))
                        continue;
                    const QRect rect = delegate->buttonRect(index, button.id);
                    if (rect.isEmpty())
                        continue;
                    QWidget* viewport = view->viewport();
                    const QPoint at = rect.center();
                    // The first position is in viewport coordinates, the second in screen
                    // coordinates. sendEvent delivers at once, so a dialog run by the click with
                    // exec() holds this call until it is closed.
                    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(viewport, &press);
                    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                                        Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(viewport, &release);
                    return true;
                }
            }
        }
    }
    return false;
}

void closeWidget(QWidget* w)
{
    // Dialogs are rejected, never accepted, so closing one confirms nothing and a waiting exec()
    // returns. A null widget is ignored.
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else if (w)
        w->close();
}

// Grabs the modal widget that is up when the timer fires, saves it and closes it.
void armModalGrab(Series& s, QObject* context, int ms, const QString& file, const std::function<void(QWidget*)>& before)
{
    // The series is captured by reference and has to outlive the timer, while file and before are
    // copies. If the context object is destroyed first, the timer is dropped and nothing is saved.
    QTimer::singleShot(ms, context, [&s, file, before] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ScreenshotWorkspace::noteSkipped(QStringLiteral("dialog of ") + file);
            return;
        }
        if (before)
            before(modal);
        s.workspace.save(modal->grab().toImage(), file);
        closeWidget(modal);
    });
}

// The open drop-down list of a combo box, painted into a picture of `host` where it lies on screen.
void paintOpenList(QImage& picture, QWidget* host, QComboBox* combo, int waitMs)
{
    // The list is a window of its own, so a grab of host does not contain it; it has to be open
    // while its position is read and its picture is painted on top.
    combo->showPopup();
    ScreenshotWorkspace::wait(waitMs);
    QWidget* list = combo->view() ? combo->view()->window() : nullptr;
    if (list && list->isVisible()) {
        // The list's screen position is turned into host coordinates: with host at (100, 50) and
        // the list at (300, 400), it is drawn at (200, 350).
        const QPoint at = host->mapFromGlobal(list->mapToGlobal(QPoint(0, 0)));
        QPainter painter(&picture);
        painter.drawPixmap(at, list->grab());
    } else {
        ScreenshotWorkspace::noteSkipped(QStringLiteral("open list of ") + combo->objectName());
    }
    combo->hidePopup();
}

QComboBox* firstCombo(QWidget* root, const std::function<bool(QComboBox*)>& matches)
{
    if (!root)
        return nullptr;
    for (QComboBox* c : root->findChildren<QComboBox*>())
        if (matches(c))
            return c;
    return nullptr;
}

void pressEnter(QLineEdit* edit)
{
    // Sent straight to the field, so it need not have the keyboard focus. QLineEdit answers the
    // press with returnPressed().
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &release);
}

bool isToast(const QWidget* w)
{
    // The suite's own floating toast card, and the banner name of older builds.
    return w->objectName() == QLatin1String("ToastBanner") || w->objectName() == QLatin1String("FloatingToastCard");
}

// Floating notifications would cover what the picture is of.
void hideToastsFirstForm(Series& s)
{
    // Only frames below the main window are looked at; the second form also takes other widgets
    // and, if asked, separate tool tip windows.
    for (QFrame* f : s.window->findChildren<QFrame*>())
        if (f->windowType() == Qt::ToolTip || isToast(f))
            f->hide();
}

void hideToastsSecondForm(Series& s, bool topLevelToo)
{
    for (QWidget* w : s.window->findChildren<QWidget*>())
        if (isToast(w) || w->inherits("ToastOverlay"))
            w->hide();
    // A notification window that is not below the main window is missed by the search above, so
    // the application's own list is gone through as well.
    if (topLevelToo)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != s.window && w->windowType() == Qt::ToolTip)
                w->hide();
}

void reloadPos(Series& s)
{
    if (PosPage* pos = pageOf<PosPage>(s, "point-of-sale page"))
        pos->reloadCatalog();
}

void scan(Series& s, const QString& code)
{
    if (PosPage* pos = pageOf<PosPage>(s, "point-of-sale page"))
        pos->handleScannedCode(code);
}

void showSubject(Series& s, QWidget* w)
{
    // The pointer is replaced without closing an earlier subject, so a step that leaves one open
    // must have it closed before the next dialog is shown. Being a QPointer, it turns null when
    // the widget is destroyed.
    s.subject = w;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void closeSubject(Series& s)
{
    if (s.subject) {
        closeWidget(s.subject);
        // With delete-on-close set, closing has already scheduled the deletion; a second
        // deleteLater() is harmless, and it also covers a widget that refused to close.
        s.subject->deleteLater();
    }
    s.subject = nullptr;
}

void pictureOfSubject(Series& s, int waitMs)
{
    ScreenshotWorkspace::wait(waitMs);
    s.image = s.subject ? s.subject->grab().toImage() : QImage();
}

// ---- The steps that do more than switch a page ---------------------------------------------------

void editProductModal(Series& s)
{
    InventoryPage* inventory = pageOf<InventoryPage>(s, "inventory page");
    // Serves only as the context of the delayed grab: it is never started, and deleting it at the
    // end cancels a grab that has not fired.
    auto* timer = new QTimer(s.window);
    timer->setSingleShot(true);
    // Armed before the click, since a click that opens a modal dialog may not return until the
    // grab has closed it. The 160 ms wait below is longer than these 140 ms, so without a dialog
    // the timer still fires within this step and notes the gap.
    armModalGrab(s, timer, 140, QStringLiteral("/07_edit_product_modal.png"), nullptr);
    if (!clickPaintedButton(inventory,
                            [](const PaintedButton& b) { return b.toolTip == QLatin1String("Edit product"); }))
        ScreenshotWorkspace::noteSkipped(QStringLiteral("button Edit product"));
    ScreenshotWorkspace::wait(160);
    timer->deleteLater();
}

void cartStepper(Series& s)
{
    PosPage* pos = pageOf<PosPage>(s, "point-of-sale page");
    // The search starts afresh each time, so both clicks go to the first visible Add button at
    // that moment.
    for (int i = 0; i < 2; ++i)
        if (!clickPaintedButton(pos, [](const PaintedButton& b) { return b.text.trimmed() == QLatin1String("Add"); }))
            ScreenshotWorkspace::noteSkipped(QStringLiteral("button Add"));
    clickButton(pos, trimmedIs(QStringLiteral("+1,000")), QStringLiteral("+1,000"));
}

void cashTenderedModal(Series& s)
{
    PosPage* pos = pageOf<PosPage>(s, "point-of-sale page");
    armModalGrab(s, QCoreApplication::instance(), 180, QStringLiteral("/22_pos_cash_tendered_modal.png"),
                 [](QWidget* modal) {
                     // Chooses the amount first; processEvents() then lets the dialog redraw with
                     // it before armModalGrab() takes the picture.
                     clickButton(modal, contains(QStringLiteral("35,000")), QStringLiteral("35,000"));
                     QCoreApplication::processEvents();
                 });
    // If no dialog opens, the two waits below (140 + 100 = 240 ms) still outlast the 180 ms timer,
    // so it fires before the next step.
    clickButton(pos, contains(QStringLiteral("Complete Sale")), QStringLiteral("Complete Sale"));
    ScreenshotWorkspace::wait(140);
    // Whatever is left for the next shots goes without the question the Clear button asks.
    pos->clearCart();
    ScreenshotWorkspace::wait(100);
}

void settingsTaxDropdown(Series& s)
{
    showPage(s, "settings");
    ScreenshotWorkspace::wait(260);
    SettingsPage* settings = s.window->settingsPageView();
    if (!settings) {
        ScreenshotWorkspace::noteSkipped(QStringLiteral("settings page"));
        s.image = s.window->grab().toImage();
        return;
    }
    settings->openFiscalSection();
    ScreenshotWorkspace::wait(220);
    // Taken before the list is opened; paintOpenList() then draws the list into this picture. The
    // combo box is known by its contents: more than seven entries, with KRA in the first.
    s.image = s.window->grab().toImage();
    QComboBox* combo = firstCombo(
        settings, [](QComboBox* c) { return c->count() > 7 && c->itemText(0).contains(QLatin1String("KRA")); });
    if (combo)
        paintOpenList(s.image, s.window, combo, 120);
    else
        ScreenshotWorkspace::noteSkipped(QStringLiteral("tax authority list"));
}

void kpiDialog(Series& s, KpiDetailDialog::Mode mode)
{
    showSubject(s, new KpiDetailDialog(mode, &s.store, nullptr, s.window));
}

// Tries a real sign-in of the demo cashier and, if the store refuses it, falls back to previewing
// the cashier role. Whichever way was taken stays in force for two pictures, until the documents
// step clears both settings.
void cashierSignIn(Series& s)
{
    StaffMember cashier;
    QString tenant;
    if (s.store.authenticateLocalStaff(QStringLiteral("EMP-0002"), QString::fromLatin1(build::demo::cashierPin),
                                       &cashier, &tenant)) {
        s.store.setActiveOperatorStaffId(cashier.id);
        StartupTrace::note(QStringLiteral("cashier: signed in ") + cashier.employee_id);
    } else {
        s.store.setRoleOverrideId(QStringLiteral("cashier"));
        StartupTrace::note(QStringLiteral("cashier: role preview"));
    }
}

void credentialStudio(Series& s)
{
    const QList<StaffMember> staff = s.store.getStaffMembers(s.store.currentTenantId());
    StaffMember member;
    if (!staff.isEmpty()) {
        member = staff.first();
    } else {
        member.id = VaultDatabase::newUuid();
        member.tenant_id = s.store.currentTenantId();
        member.name = QStringLiteral("Joseph Kamau");
        member.employee_id = QStringLiteral("EMP-0001");
        member.position = QStringLiteral("Operations Manager");
        member.department = QStringLiteral("Operations");
    }
    // Set before the dialog is made and put to 0 after it is closed, so the 5 is not left behind
    // for later steps.
    s.store.setSecret(QStringLiteral("card_studio_default_theme"), QStringLiteral("5"));
    auto* studio = new CredentialStudioDialog(&s.store, member, CredentialType::StaffIdCard, s.window);
    showSubject(s, studio);
    // The dialog is pictured first, then its open theme list is painted over it. Both need the
    // dialog, and the finished image does not, so it can be closed here without an after part.
    pictureOfSubject(s, 240);
    if (QComboBox* themes = firstCombo(studio, [](QComboBox* c) { return c->count() > 14; }))
        paintOpenList(s.image, studio, themes, 140);
    else
        ScreenshotWorkspace::noteSkipped(QStringLiteral("theme list"));
    closeSubject(s);
    s.store.setSecret(QStringLiteral("card_studio_default_theme"), QStringLiteral("0"));
}

void quickBooksImport(Series& s)
{
    auto* dialog = new QuickBooksImportDialog(&s.store, nullptr, s.window);
    showSubject(s, dialog);
    ScreenshotWorkspace::wait(200);
    clickButton(dialog, contains(QStringLiteral("Load Sample QB")), QStringLiteral("Load Sample QB"));
}

void settingsIntegrationsBottom(Series& s)
{
    showPage(s, "settings");
    ScreenshotWorkspace::wait(200);
    SettingsPage* settings = s.window->settingsPageView();
    if (!settings) {
        ScreenshotWorkspace::noteSkipped(QStringLiteral("settings page"));
        return;
    }
    settings->openIntegrationsSection();
    ScreenshotWorkspace::wait(220);
    // Which area holds the section is not known here, so every visible one is scrolled to its end,
    // nested ones included.
    for (QAbstractScrollArea* area : settings->findChildren<QAbstractScrollArea*>())
        if (area->isVisible())
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
}

void trialBalanceSelected(Series& s)
{
    showPage(s, "reports");
    ScreenshotWorkspace::wait(220);
    if (ReportsPage* reports = pageOf<ReportsPage>(s, "reports page"))
        reports->selectReport(ReportKind::TrialBalance);
}

void trialBalanceSheet(Series& s)
{
    ReportFilterParams request;
    request.kind = ReportKind::TrialBalance;
    const TypesetDocument document = TypesetReportEngine::buildReport(&s.store, request);
    // Painted straight into an image, with no widget involved: 1684 / 1190 is about 1.415, the
    // proportion of an A4 sheet. The fill is needed because a new QImage has undefined pixels; the
    // last argument of paintPage() picks the first page.
    s.image = QImage(1190, 1684, QImage::Format_ARGB32_Premultiplied);
    s.image.fill(Qt::white);
    QPainter painter(&s.image);
    TypesetReportEngine::paintPage(&painter, QRectF(0, 0, 1190, 1684), document, 0);
}

void authSegment(Series& s, int segment)
{
    if (!s.subject) {
        ScreenshotWorkspace::noteSkipped(QStringLiteral("sign-in window"));
        return;
    }
    auto* bar = s.subject->findChild<SegmentedBar*>();
    if (!bar) {
        ScreenshotWorkspace::noteSkipped(QStringLiteral("sign-in tab bar"));
        return;
    }
    bar->setCurrentIndex(segment);
    // Emitted here by hand, so the slots connected to the signal run whatever setCurrentIndex()
    // does on its own.
    emit bar->currentChanged(segment);
}

// A dashboard of a tenant with nothing in it yet, on a second store of its own.
void emptyDashboard(Series& s)
{
    // Declared before the store, so it is destroyed after it and the folder is removed only once
    // the store has gone.
    QTemporaryDir folder;
    auto store = std::make_unique<VaultDatabase>();
    if (!folder.isValid() || !store->open(folder.path())) {
        ScreenshotWorkspace::noteSkipped(QStringLiteral("empty dashboard store"));
        s.image = QImage();
        return;
    }
    store->setSecret(QStringLiteral("current_tenant_id"), QStringLiteral("fresh-tenant-001"));
    store->setSecret(QStringLiteral("company_name"), QStringLiteral("Upendo Fresh Grocers"));
    store->setSecret(QStringLiteral("user_name"), QStringLiteral("Halima"));
    store->setSecret(QStringLiteral("user_role"), QStringLiteral("owner"));
    {
        // The inner block destroys page, sync engine and client, in that order, before the store
        // they point to is closed.
        ApiClient api(store.get());
        SyncEngine sync(store.get(), &api);
        DashboardPage page(store.get(), &sync);
        page.resize(1240, 860);
        page.show();
        ScreenshotWorkspace::wait(240);
        s.image = page.grab().toImage();
        page.close();
    }
    store->close();
}

void wholesaleAtCounter(Series& s)
{
    // Kept in the series for later steps: the statement, the delivery and the container record use
    // it.
    s.wholesale = InterfaceShotRecords::seedWholesale(s.store);
    showPage(s, "pos");
    ScreenshotWorkspace::wait(240);
    PosPage* pos = pageOf<PosPage>(s, "point-of-sale page");
    if (!pos)
        return;
    bool loyalty = false;
    bool scanField = false;
    for (QLineEdit* edit : pos->findChildren<QLineEdit*>()) {
        // Known by what it says: its short hint, or the tool tip that says what it is for.
        const QString hint = edit->placeholderText() + u'\n' + edit->toolTip();
        if (hint.contains(QLatin1String("Loyalty"), Qt::CaseInsensitive)) {
            edit->setText(s.wholesale.phone);
            loyalty = true;
        } else if (hint.contains(QLatin1String("Scan barcode"), Qt::CaseInsensitive)) {
            scanField = true;
            // Each round types the barcode and presses Enter, as a scanner would; six rounds reach
            // the bale's wholesale quantity of 6. The text is set anew each time, so it does not
            // matter if the Enter before emptied the field.
            for (int i = 0; i < 6; ++i) {
                edit->setText(InterfaceShotRecords::wholesaleBarcode());
                pressEnter(edit);
            }
        }
    }
    if (!loyalty)
        ScreenshotWorkspace::noteSkipped(QStringLiteral("loyalty field"));
    if (!scanField)
        ScreenshotWorkspace::noteSkipped(QStringLiteral("scan field"));
    ScreenshotWorkspace::wait(220);
    hideToastsFirstForm(s);
}

void parkedAndSplit(Series& s)
{
    InterfaceShotRecords::parkCounterCart(s.store);
    reloadPos(s);
    bool any = false;
    if (PosPage* pos = pageOf<PosPage>(s, "point-of-sale page"))
        for (QPushButton* b : pos->findChildren<QPushButton*>())
            if (b->text().contains(QLatin1String("Split Tender"), Qt::CaseInsensitive)) {
                // No break here: unlike clickButton(), every button with this text is clicked.
                b->click();
                any = true;
            }
    if (!any)
        ScreenshotWorkspace::noteSkipped(QStringLiteral("button Split Tender"));
}

void exportStatement(Series& s)
{
    // Extra output beside the picture; s.wholesale is filled by the wholesale step, which stands
    // earlier in the table.
    const QString path = s.workspace.outputPath(QStringLiteral("/sample_customer_statement.pdf"));
    CustomersPage* customers = pageOf<CustomersPage>(s, "customers page");
    if (!customers)
        return;
    if (!customers->exportCustomerStatementPdf(s.wholesale, path))
        s.workspace.noteUnwritten(path);
}

void updatePreview(Series& s)
{
    if (SoftwareUpdateCheck* check = s.window->softwareUpdateCheck())
        check->simulateSoftwareUpdateForPreview(
            QStringLiteral("2.0.0"),
            QStringLiteral(
                "Includes 100-Pack Enterprise Milestone: Gym/Co-Work Turnstile, Borehole Depth Billing, Scrap "
                "Weigh-In, Milling Toll & Franchise Royalties."));
    else
        ScreenshotWorkspace::noteSkipped(QStringLiteral("software update check"));
    showPage(s, "settings");
}

void repAndVoucher(Series& s)
{
    InterfaceShotRecords::seedRepVoucherAndDelivery(s.store, s.wholesale);
    showPage(s, "pos");
    ScreenshotWorkspace::wait(240);
    reloadPos(s);
    PosPage* pos = pageOf<PosPage>(s, "point-of-sale page");
    if (!pos)
        return;
    const QString rep = InterfaceShotRecords::salesRepName();
    bool picked = false;
    for (QComboBox* combo : pos->findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).contains(rep)) {
                combo->setCurrentIndex(i);
                picked = true;
                // Leaves only the inner loop, so each list that offers the representative is set,
                // not just the first.
                break;
            }
    if (!picked)
        ScreenshotWorkspace::noteSkipped(QStringLiteral("representative list"));
    // Here the first field wins, and only its placeholder is read, not the tool tip as in
    // wholesaleAtCounter().
    QLineEdit* voucher = nullptr;
    for (QLineEdit* edit : pos->findChildren<QLineEdit*>())
        if (edit->placeholderText().contains(QLatin1String("Voucher"), Qt::CaseInsensitive)
            || edit->placeholderText().contains(QLatin1String("Promo"), Qt::CaseInsensitive)) {
            voucher = edit;
            break;
        }
    if (voucher) {
        voucher->setText(InterfaceShotRecords::voucherCode());
        pressEnter(voucher);
    } else {
        ScreenshotWorkspace::noteSkipped(QStringLiteral("voucher field"));
    }
    ScreenshotWorkspace::wait(220);
    hideToastsSecondForm(s, true);
}

std::function<void(Series&)> page(const char* key)
{
    // Only the pointer is kept, so key has to be a string literal or live as long as the table.
    return [key](Series& s) { showPage(s, key); };
}

const std::vector<Step>& steps()
{
    // Built once, on the first call, and run from top to bottom; the file numbers do not give the
    // order. Picture 31, for example, comes before 30 and carries on from the sale screen that 29
    // left open.
    static const std::vector<Step> table = {
        {nullptr, 800, "/01_overview_light.png", Grab::Window, nullptr},
        {page("sync"), 260, "/02_cloud_backups.png", Grab::Window, nullptr},
        {page("inventory"), 280, "/06_inventory_table.png", Grab::Window, nullptr},
        {editProductModal, 0, "/07_edit_product_modal.png", Grab::Saved, nullptr},
        {page("pos"), 260, "/08_pos_catalog.png", Grab::Window, nullptr},
        {cartStepper, 200, "/15_pos_cart_stepper_light.png", Grab::Window, nullptr},
        {cashTenderedModal, 0, "/22_pos_cash_tendered_modal.png", Grab::Saved, nullptr},
        {settingsTaxDropdown, 0, "/03_settings_kra_dropdown.png", Grab::Image, nullptr},
        {[](Series& s) { AboutOverlay::showOn(s.window, AboutOverlay::Section::Terms); }, 280,
         "/04_about_legal_terms.png", Grab::Window, nullptr},
        {[](Series& s) {
             // The overlay from the step before is only marked for deletion; the short wait lets
             // that happen before the dark dashboard is shown.
             for (AboutOverlay* overlay : s.window->findChildren<AboutOverlay*>())
                 overlay->deleteLater();
             ScreenshotWorkspace::wait(80);
             ScreenshotWorkspace::applyTheme(true);
             showPage(s, "dashboard");
         },
         260, "/05_overview_dark.png", Grab::Window, nullptr},
        {[](Series& s) {
             // Back to light first: the dark look of the step before would otherwise stay for this
             // dialog and later pictures.
             ScreenshotWorkspace::applyTheme(false);
             ScreenshotWorkspace::wait(120);
             kpiDialog(s, KpiDetailDialog::MonthRevenue);
         },
         200, "/11_kpi_detail_sales_light.png", Grab::Subject, closeSubject},
        {[](Series& s) { kpiDialog(s, KpiDetailDialog::LowStock); }, 200, "/12_kpi_detail_lowstock_light.png",
         Grab::Subject, closeSubject},
        {cashierSignIn, 220, "/13_rbac_cashier_pos_light.png", Grab::Window, nullptr},
        {page("documents"), 220, "/14_rbac_cashier_documents_readonly.png", Grab::Window,
         [](Series& s) {
             // Both are cleared because the cashier step sets one or the other, depending on
             // whether the sign-in worked.
             s.store.setActiveOperatorStaffId(QString());
             s.store.setRoleOverrideId(QString());
             ScreenshotWorkspace::wait(120);
         }},
        {credentialStudio, 0, "/16_credential_studio_themes.png", Grab::Image, nullptr},
        {page("accounting"), 260, "/17_accounting_bills_light.png", Grab::Window, nullptr},
        {quickBooksImport, 220, "/18_quickbooks_migration_studio.png", Grab::Subject, closeSubject},
        {page("documents"), 260, "/19_documents_submenus_lpo_light.png", Grab::Window, nullptr},
        {settingsIntegrationsBottom, 160, "/20_settings_quickbooks_integrations.png", Grab::Window, nullptr},
        {[](Series& s) { showSubject(s, new FirstLaunchWizardDialog(&s.store, nullptr, nullptr, s.window)); }, 220,
         "/21_first_launch_wizard_light.png", Grab::Subject, closeSubject},
        {trialBalanceSelected, 240, "/23_jasper_reports_trial_balance.png", Grab::Window, nullptr},
        {trialBalanceSheet, 0, "/24_jasper_report_a4_sheet_full.png", Grab::Image, nullptr},
        {[](Series& s) {
             // Stays open after its picture: this step has no after part, and the next one
             // switches the same window to its second segment and closes it.
             showSubject(s, new AuthWindow(&s.store, s.api, s.window));
             authSegment(s, 0);
         },
         240, "/25_auth_window_no_demo_forgot_password.png", Grab::Subject, nullptr},
        {[](Series& s) { authSegment(s, 1); }, 260, "/26_auth_create_business_aligned.png", Grab::Subject,
         closeSubject},
        {emptyDashboard, 0, "/27_dashboard_empty_state_clean.png", Grab::Image, nullptr},
        {page("sync"), 260, "/28_sync_vault_automated_and_cloud_backups.png", Grab::Window, nullptr},
        {wholesaleAtCounter, 220, "/29_pos_wholesale_loyalty_credit.png", Grab::Window, nullptr},
        {parkedAndSplit, 160, "/31_pos_counter_power_pack.png", Grab::Window, nullptr},
        {page("customers"), 260, "/30_customers_debt_loyalty_statement.png", Grab::Window, exportStatement},
        {[](Series& s) {
             InterfaceShotRecords::seedDairyItem(s.store);
             showPage(s, "inventory");
         },
         240, "/32_inventory_barcode_expiry.png", Grab::Window, nullptr},
        {[](Series& s) { showSubject(s, new InstallerWizardDialog(QStringLiteral("/opt/zuvenika-rovez"), s.window)); },
         220, "/33_branded_installer_wizard_terms.png", Grab::Subject, closeSubject},
        {[](Series& s) {
             InterfaceShotRecords::fillHospitalityTabs(s.store);
             showPage(s, "pos");
             reloadPos(s);
             ScreenshotWorkspace::wait(240);
             hideToastsFirstForm(s);
         },
         240, "/34_pos_hospitality_tables_kot.png", Grab::Window, nullptr},
        {updatePreview, 220, "/35_software_update_banner_light.png", Grab::Window,
         [](Series& s) {
             // Replaces the simulated 2.0.0 with 1.7.9 and an empty text before the next step
             // runs.
             if (SoftwareUpdateCheck* check = s.window->softwareUpdateCheck())
                 check->simulateSoftwareUpdateForPreview(QStringLiteral("1.7.9"), QString());
         }},
        {[](Series& s) {
             InterfaceShotRecords::seedVariantItem(s.store);
             showPage(s, "inventory");
             ScreenshotWorkspace::wait(240);
             hideToastsFirstForm(s);
         },
         240, "/36_inventory_subcategories_and_variants.png", Grab::Window, nullptr},
        {[](Series& s) {
             InterfaceShotRecords::seedSerialLayawayAndJobCard(s.store);
             showPage(s, "pos");
             ScreenshotWorkspace::wait(240);
             reloadPos(s);
             // Scanned only after the phone's serials are stored and the page reloaded; the toasts
             // are hidden after a wait, so one raised by the scan is caught as well.
             scan(s, InterfaceShotRecords::firstSerial());
             ScreenshotWorkspace::wait(220);
             hideToastsFirstForm(s);
         },
         240, "/37_pos_layaway_jobcards_serials.png", Grab::Window, nullptr},
        {repAndVoucher, 240, "/38_pos_promos_rep_safedrop.png", Grab::Window, nullptr},
        {page("inventory"), 240, "/39_inventory_autoreorder_header.png", Grab::Window, nullptr},
        {[](Series& s) {
             InterfaceShotRecords::seedScaleContainerAndBooking(s.store, s.wholesale);
             showPage(s, "pos");
             ScreenshotWorkspace::wait(220);
             reloadPos(s);
             scan(s, InterfaceShotRecords::scaleLabel());
             ScreenshotWorkspace::wait(220);
             hideToastsSecondForm(s, false);
         },
         220, "/40_pos_scale_containers_bookings.png", Grab::Window, nullptr},
        {page("accounting"), 240, "/41_accounting_budgets_assets.png", Grab::Window,
         [](Series& s) {
             // Comes after picture 41, so it affects the ones that follow: a frame styled with
             // this colour is hidden at 519 wide and kept at 520.
             for (QFrame* f : s.window->findChildren<QFrame*>())
                 if (f->styleSheet().contains(QLatin1String("#0F172A")) && f->width() <= 519)
                     f->hide();
         }},
        {page("analytics"), 240, "/42_analytics_executive_studio_header.png", Grab::Window, nullptr},
        {page("customers"), 240, "/43_customers_wallets_header.png", Grab::Window, nullptr},
        {page("accounting"), 240, "/44_accounting_cheques_header.png", Grab::Window, nullptr},
        {page("staff"), 240, "/45_staff_advances_header.png", Grab::Window, nullptr},
    };
    return table;
}

// Closes a modal dialog that no step asked for once it has stood for a while, so that a click
// which opens one cannot hold the series up.
class StrayDialogCloser : public QObject
{
public:
    // Looks every 100 ms. A dialog is timed from the tick that first sees it, so it goes roughly
    // 1.5 to 1.7 seconds after opening; the steps' own grabs at 140 and 180 ms come well before.
    // The timer also ticks inside a dialog's own exec() loop, which is what lets it end one.
    StrayDialogCloser()
    {
        timer.setInterval(100);
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A change, including to no dialog at all, restarts the count, so two short dialogs in
            // a row are not added together.
            if (modal != seen) {
                seen = modal;
                since.start();
                return;
            }
            if (modal && since.elapsed() >= kStrayDialogMs) {
                StartupTrace::note(QStringLiteral("stray dialog closed: ")
                                   + QString::fromLatin1(modal->metaObject()->className()));
                closeWidget(modal);
            }
        });
        timer.start();
    }

private:
    QTimer timer;
    QPointer<QWidget> seen;
    QElapsedTimer since;
};

} // namespace

int runInterfaceShotsMode(const QStringList& args)
{
    ScreenshotWorkspace workspace(args);
    if (!workspace.open())
        return 2;
    VaultDatabase& store = workspace.store();
    // Done before the window is made, so its pages are built with the picture already in the
    // store.
    InterfaceShotRecords::giveFirstItemPicture(store);

    ScreenshotWorkspace::applyTheme(false);
    MainWindow* window = workspace.openMainWindow(kInterfaceWindowSize);
    ScreenshotWorkspace::wait(800);

    Series series{workspace, store, workspace.api(), window, nullptr, QImage(), Customer()};
    StrayDialogCloser strayDialogs;
    for (const Step& step : steps()) {
        // Cleared for each step, so one that fails to compose a picture cannot save the one before
        // under its own name.
        series.image = QImage();
        if (step.action)
            step.action(series);
        ScreenshotWorkspace::wait(step.waitMs);
        const QString file = QString::fromLatin1(step.file);
        switch (step.grab) {
        case Grab::Window:
            workspace.save(window->grab().toImage(), file);
            break;
        case Grab::Subject:
            if (series.subject)
                workspace.save(series.subject->grab().toImage(), file);
            else
                ScreenshotWorkspace::noteSkipped(QStringLiteral("dialog of ") + file);
            break;
        case Grab::Image:
            if (!series.image.isNull())
                workspace.save(series.image, file);
            else
                ScreenshotWorkspace::noteSkipped(QStringLiteral("picture of ") + file);
            break;
        case Grab::Saved:
            break;
        }
        if (step.after)
            step.after(series);
    }

    // Catches a subject whose step had no after part to close it, before the workspace and its
    // store are closed.
    closeSubject(series);
    workspace.close();
    return workspace.exitCode();
}

} // namespace zuvenika
