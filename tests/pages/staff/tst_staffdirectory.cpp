// The team directory and the ID-card table: each member's cells, pills and row buttons, the
// avatars, the credential studio opened on the row's card, and the team card sheet written
// whole (read back with poppler) or not at all.
#include "ModalDriver.h"
#include "OutputReaders.h"
#include "RawSqlite.h"
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "core/CredentialCardRenderer.h"
#include "dialogs/CredentialStudioDialog.h"
#include "services/printing/CredentialCardSheet.h"
#include "ui/theme/Theme.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A small portrait as the studio stores it.
QString staffPhotoText()
{
    // The fill matters to avatars(): its red part is 0xF9, or 249, which is what the test for a
    // red above 200 at the centre of the avatar relies on.
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(QColor("#F97316"));
    return CredentialCardRenderer::encodePassportPhoto(image);
}

// Answers the save dialog: the file name it proposed, then the path given (empty: cancelled).
void answerStaffSave(StaffFixture& f, QString* proposed, const QString& path)
{
    // The handler runs after this function has returned, so the path is captured by value, while
    // the string behind proposed has to outlive the export call. It must be set up before the
    // export starts.
    f.whenShown<QFileDialog>([proposed, path](QFileDialog* d) {
        *proposed = d->windowTitle() + u'|' + QFileInfo(d->selectedFiles().value(0)).fileName();
        // An empty path stands for the user pressing Cancel, which lets one helper serve both the
        // saving and the cancelled rows.
        if (path.isEmpty()) {
            d->reject();
            return;
        }
        chooseFile(d, path);
        // QFileDialog declares done() protected; the cast reaches the public one of QDialog, and
        // the virtual call still ends up in the file dialog.
        static_cast<QDialog*>(d)->done(QDialog::Accepted);
    });
}

} // namespace

// Tests write members through the fixture's store and then read the two tables back through the
// page's test access. Tests that open a dialog set up its answer first, trigger the action, and
// compare what the handler noted after the action has returned.
class TstStaffDirectory : public QObject
{
    Q_OBJECT
    using T = StaffPageTestAccess;

private slots:
    // Qt Test calls this once before the first test function, so the theme is in place before a
    // page, avatar or dialog is drawn.
    void initTestCase() { Theme::apply(*qApp, false); }

    void memberRows_data()
    {
        // The first nine columns are what goes into the member; the last three are what the page
        // should show. A row's text is its cells joined with "|". It ends in two empty cells
        // because those columns hold widgets, the pills and buttons, which memberRows() reads
        // separately with cellTexts().
        QTest::addColumn<QString>("roleName");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("pinHash");
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("commission");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("revoked");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("directoryRow");
        QTest::addColumn<QString>("statusPill");
        QTest::addColumn<QString>("cardRow");
        // Role and position are the same word, so it appears once instead of as "Cashier ·
        // Cashier".
        QTest::newRow("Cashier as Cashier") << "Cashier"
                                            << "Cashier"
                                            << "" << 0.0 << 0.0 << "active" << false << ""
                                            << ""
                                            << "EMP-7|  Njeri|Cashier|General|KES 0.00||"
                                            << "Active"
                                            << "  Njeri|EMP-7|Auto (v1)|2 Years||";
        // When role and position differ both are shown, the role first, with a middle dot between
        // them.
        QTest::newRow("Manager, Branch Lead") << "Manager"
                                              << "Branch Lead"
                                              << "" << 0.0 << 0.0 << "active" << false << ""
                                              << ""
                                              << "EMP-7|  Njeri|Manager · Branch Lead|General|KES 0.00||"
                                              << "Active"
                                              << "  Njeri|EMP-7|Auto (v1)|2 Years||";
        QTest::newRow("neither: Staff") << ""
                                        << ""
                                        << "" << 0.0 << 0.0 << "active" << false << ""
                                        << ""
                                        << "EMP-7|  Njeri|Staff|General|KES 0.00||"
                                        << "Active"
                                        << "  Njeri|EMP-7|Auto (v1)|2 Years||";
        QTest::newRow("position alone: Driver") << ""
                                                << "Driver"
                                                << "" << 0.0 << 0.0 << "active" << false << ""
                                                << ""
                                                << "EMP-7|  Njeri|Driver|General|KES 0.00||"
                                                << "Active"
                                                << "  Njeri|EMP-7|Auto (v1)|2 Years||";
        // The mark depends on the hash being non-blank, not on its being a real one: "pbkdf2$x" is
        // enough here, while three blanks in the next row leave the mark out.
        QTest::newRow("PIN sign-in marked") << "Cashier"
                                            << ""
                                            << "pbkdf2$x" << 0.0 << 0.0 << "active" << false << ""
                                            << ""
                                            << "EMP-7|  Njeri|Cashier  [PIN Login]|General|KES 0.00||"
                                            << "Active"
                                            << "  Njeri|EMP-7|Auto (v1)|2 Years||";
        QTest::newRow("a blank PIN hash is none") << "Cashier"
                                                  << ""
                                                  << "   " << 0.0 << 0.0 << "active" << false << ""
                                                  << ""
                                                  << "EMP-7|  Njeri|Cashier|General|KES 0.00||"
                                                  << "Active"
                                                  << "  Njeri|EMP-7|Auto (v1)|2 Years||";
        // A commission this small would show as nothing useful, so the cell keeps the plain
        // salary, unlike the 2.5 in the next row.
        QTest::newRow("commission 0.001 adds nothing") << ""
                                                       << ""
                                                       << "" << 45000.0 << 0.001 << "active" << false << ""
                                                       << ""
                                                       << "EMP-7|  Njeri|Staff|General|KES 45,000.00||"
                                                       << "Active"
                                                       << "  Njeri|EMP-7|Auto (v1)|2 Years||";
        // The commission is written beside the salary and not added to it: 2.5% of 45,000 is
        // 1,125, yet the amount stays at 45,000.00.
        QTest::newRow("commission 2.5 on 45,000") << ""
                                                  << ""
                                                  << "" << 45000.0 << 2.5 << "active" << false << ""
                                                  << ""
                                                  << "EMP-7|  Njeri|Staff|General|KES 45,000.00 (+2.5% Comm)||"
                                                  << "Active"
                                                  << "  Njeri|EMP-7|Auto (v1)|2 Years||";
        // A revoked card takes the pill even though the status is "active". This is also the one
        // row with a stored serial and expiry, so it shows the card table printing those values in
        // place of "Auto" and "2 Years".
        QTest::newRow("revoked though active") << ""
                                               << ""
                                               << "" << 0.0 << 0.0 << "active" << true << "CRD-1"
                                               << "2027-01-31"
                                               << "EMP-7|  Njeri|Staff|General|KES 0.00||"
                                               << "Card Revoked"
                                               << "  Njeri|EMP-7|CRD-1 (v1)|2027-01-31||";
        QTest::newRow("suspended") << ""
                                   << ""
                                   << "" << 0.0 << 0.0 << "suspended" << false << ""
                                   << ""
                                   << "EMP-7|  Njeri|Staff|General|KES 0.00||"
                                   << "Suspended"
                                   << "  Njeri|EMP-7|Auto (v1)|2 Years||";
    }
    void memberRows()
    {
        QFETCH(QString, roleName);
        QFETCH(QString, position);
        QFETCH(QString, pinHash);
        QFETCH(double, salary);
        QFETCH(double, commission);
        QFETCH(QString, status);
        QFETCH(bool, revoked);
        QFETCH(QString, serial);
        QFETCH(QString, expiry);
        QFETCH(QString, directoryRow);
        QFETCH(QString, statusPill);
        QFETCH(QString, cardRow);
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Njeri"), [&](StaffMember& m) {
            m.employee_id = QStringLiteral("EMP-7");
            m.role_name = roleName;
            m.position = position;
            m.basic_salary = salary;
            m.salary_currency = QStringLiteral("KES");
            m.commission_rate = commission;
            m.status = status;
            m.card_revoked = revoked;
            m.card_serial = serial;
            m.card_expiry_date = expiry;
            m.login_pin_hash = pinHash;
        });
        if (serial.isEmpty()) {
            // The store issues a serial and an expiry as it saves; a member from before cards
            // were issued has neither.
            RawSqlite raw(f.dbPath());
            // There is no WHERE because the table holds just the one member of this row. The raw
            // connection closes with the block, before the page's tables are read.
            QVERIFY(raw.exec(QStringLiteral("UPDATE staff_members SET card_serial = '', card_expiry_date = ''")));
        }
        T& a = f.a();
        // One member gives exactly one row, which makes row 0 below certain to be that member.
        QCOMPARE(a.rows(T::Directory), 1);
        QCOMPARE(a.rowText(T::Directory, 0), directoryRow);
        QCOMPARE(a.cellTexts(T::Directory, 0, 5), QStringList{statusPill});
        // In Qt button text "&&" is a literal ampersand, so the user sees "ID & Cards". The texts
        // also begin with a blank that belongs to the comparison.
        QCOMPARE(a.cellTexts(T::Directory, 0, 6), (QStringList{" ID && Cards", " Edit"}));
        QCOMPARE(a.rowText(T::Cards, 0), cardRow);
        // None of these members has a photo, hence "Initials"; photoPill() covers the other value.
        QCOMPARE(a.cellTexts(T::Cards, 0, 4), QStringList{"Initials"});
        QCOMPARE(a.cellTexts(T::Cards, 0, 5), (QStringList{" Job ID", " Expo Pass", " Business Card"}));
    }

    void photoPill()
    {
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Njeri"), [](StaffMember& m) { m.photo_base64 = staffPhotoText(); });
        // Same cell as in memberRows(), where a member without a photo reads "Initials".
        QCOMPARE(f.a().cellTexts(T::Cards, 0, 4), QStringList{"Photo Ready"});
    }

    // The initials are the first two letters of the trimmed name in capitals.
    void avatars_data()
    {
        // Each name is compared with one that shares its initials and one that doesn't, so the
        // pictures themselves needn't be stored.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sameAs");
        QTest::addColumn<QString>("differsFrom");
        // "  al " is trimmed and capitalised to AL, the initials of Alfred, whereas Amos gives AM.
        // Without the trimming the two leading blanks would be taken for letters.
        QTest::newRow("al") << "  al "
                            << "Alfred"
                            << "Amos";
        // A single letter gives a single initial: "x" becomes X, which differs from the XA of
        // "Xa".
        QTest::newRow("x") << "x"
                           << "X"
                           << "Xa";
    }
    void avatars()
    {
        QFETCH(QString, name);
        QFETCH(QString, sameAs);
        QFETCH(QString, differsFrom);
        // The avatar needs only a name and a photo and is made by a static call, so no fixture or
        // page is opened.
        const auto avatar = [](const QString& n, const QString& photo = QString()) {
            StaffMember m;
            m.name = n;
            m.photo_base64 = photo;
            return StaffPage::makeStaffAvatar(m).toImage();
        };
        const QImage mine = avatar(name);
        QCOMPARE(mine.size(), QSize(60, 60));
        QCOMPARE(mine, avatar(sameAs));
        // Shows that the equality above means something: an avatar that ignored the name would
        // fail here.
        QVERIFY(mine != avatar(differsFrom));
        // The corner lies outside the circle; the photo replaces the initials.
        QCOMPARE(qAlpha(mine.pixel(0, 0)), 0);
        const QImage photo = avatar(name, staffPhotoText());
        QVERIFY(photo != mine);
        // The centre of the 60 x 60 picture lies well inside the circle. The bound is loose, 200
        // against the 249 of the portrait's fill, to leave room for encoding and scaling.
        QCOMPARE(QColor(photo.pixel(30, 30)).red() > 200, true);
        // A photo that does not decode gives the initials.
        QCOMPARE(avatar(name, QStringLiteral("not an image")), mine);
    }

    void rowButtonsOpenTheStudioOnTheirCard_data()
    {
        // The table and the card type travel as plain int values and are cast back or compared as
        // int in the test.
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("type");
        // The directory's single card button opens the same staff ID card as "Job ID" in the card
        // table.
        QTest::newRow("ID & Cards") << int(T::Directory) << " ID && Cards" << int(CredentialType::StaffIdCard);
        QTest::newRow("Job ID") << int(T::Cards) << " Job ID" << int(CredentialType::StaffIdCard);
        QTest::newRow("Expo Pass") << int(T::Cards) << " Expo Pass" << int(CredentialType::EventBadge);
        QTest::newRow("Business Card") << int(T::Cards) << " Business Card" << int(CredentialType::BusinessCard);
    }
    void rowButtonsOpenTheStudioOnTheirCard()
    {
        QFETCH(int, table);
        QFETCH(QString, button);
        QFETCH(int, type);
        StaffFixture f;
        QVERIFY(f.open());
        const StaffMember njeri = f.member(QStringLiteral("Njeri"));
        T& a = f.a();
        // The buttons sit in the last column of either table: 6 in the directory, 5 in the card
        // table.
        const int column = table == T::Directory ? 6 : 5;
        QPushButton* b = a.cellButton(T::Table(table), 0, column, button);
        QVERIFY(b);
        QString member;
        // Neither an empty member id nor -1 matches a real row, so a studio that never opens fails
        // the comparisons after the click.
        int opened = -1;
        f.whenShown<CredentialStudioDialog>([&](CredentialStudioDialog* d) {
            member = d->member().id;
            opened = int(d->options().type);
            // Rejecting lets the click return; the id and type are copied out before that because
            // the dialog may not be used afterwards.
            d->reject();
        });
        b->click();
        QCOMPARE(member, njeri.id);
        QCOMPARE(opened, type);
    }

    // The card sheet: the stored default theme when it is a preset, else the first; the whole
    // file or none.
    void cardSheetTheme_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("theme");
        // 17 is taken as it stands. 18 and -1 lie outside the presets and "abc" is no number, and
        // these three fall back to theme 0.
        QTest::newRow("17") << "17" << 17;
        QTest::newRow("18") << "18" << 0;
        QTest::newRow("-1") << "-1" << 0;
        QTest::newRow("abc") << "abc" << 0;
    }
    void cardSheetTheme()
    {
        QFETCH(QString, setting);
        QFETCH(int, theme);
        StaffFixture f;
        QVERIFY(f.open());
        f.member(QStringLiteral("Njeri"));
        // The setting is stored as text, which is why a value like "abc" can be there at all. It
        // has to be written before the export reads it.
        QVERIFY(f.store().setSecret(QStringLiteral("card_studio_default_theme"), setting));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        QString proposed;
        answerStaffSave(f, &proposed, path);
        // Kind 0 is the job ID sheet, as the proposed file name shows; cardSheetExport() uses 2
        // for business cards.
        f.page().batchExportTeamSheetPdf(0);
        QCOMPARE(proposed, QStringLiteral("Export Team Print Sheet (A4 PDF)|Team_Job_ID_Cards_A4.pdf"));
        // The same sheet written in the expected theme looks the same, page for page.
        CredentialOptions options;
        options.themeIndex = theme;
        const QString expected = dir.filePath(QStringLiteral("expected.pdf"));
        // The comparison sheets are made from the same stored members and tenant settings as the
        // export, so the theme is the one thing that can differ.
        const QList<StaffMember> staff = f.store().getStaffMembers(StaffFixture::kTenant);
        QVERIFY(CredentialCardSheet::exportA4SheetPdf(expected, {staff.cbegin(), staff.cend()},
                                                      f.store().tenantConfig(), options));
        const QImage got = pdfPageImage(path, 1, 30);
        // Two null images compare equal, so without this a missing export and a missing comparison
        // sheet would pass as the same.
        QVERIFY(!got.isNull());
        QCOMPARE(got, pdfPageImage(expected, 1, 30));
        CredentialOptions other;
        // A counter-check with a theme known to be different: 17 when 0 is expected, 0 when 17 is.
        // If both themes rendered alike, the equality above would prove nothing about the setting.
        other.themeIndex = theme == 0 ? 17 : 0;
        const QString otherPath = dir.filePath(QStringLiteral("other.pdf"));
        QVERIFY(CredentialCardSheet::exportA4SheetPdf(otherPath, {staff.cbegin(), staff.cend()},
                                                      f.store().tenantConfig(), other));
        QVERIFY(got != pdfPageImage(otherPath, 1, 30));
    }

    void cardSheetExport_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<QString>("target"); // "file", "cancel", "unwritable", "none" (no dialog), "locked"
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("three business cards")
            << 3 << "file" << QStringList{"Exported Team Print Sheet", "3 cards saved to Team_Cards.pdf"};
        QTest::newRow("cancelled") << 3 << "cancel" << QStringList();
        QTest::newRow("unwritable folder") << 3 << "unwritable" << QStringList{"File not saved"};
        QTest::newRow("no staff") << 0 << "none"
                                  << QStringList{"No team members yet",
                                                 "Add team members first before batch-printing cards."};
        QTest::newRow("cards tab locked")
            << 3 << "locked" << QStringList{"Restricted", "Your current role cannot open this register."};
    }
    void cardSheetExport()
    {
        QFETCH(int, members);
        QFETCH(QString, target);
        QFETCH(QStringList, toast);
        StaffFixture f;
        QVERIFY(f.open());
        // The count is taken down as names are used: with 3 all of them are added, with 0 none is.
        for (const char* name : {"Achieng", "Baraka", "Chebet"})
            if (members-- > 0)
                f.member(QString::fromLatin1(name));
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("Team_Cards.pdf"));
        if (target == QLatin1String("unwritable")) {
            // A folder that is a file: no part file can be opened there, whoever runs the test.
            QFile notAFolder(dir.filePath(QStringLiteral("locked")));
            QVERIFY(notAFolder.open(QIODevice::WriteOnly));
            notAFolder.write("earlier file");
            notAFolder.close();
            path = dir.filePath(QStringLiteral("locked/Team_Cards.pdf"));
        }
        // The lock is on the cards register alone, and it must stop the export before a file
        // dialog appears.
        if (target == QLatin1String("locked"))
            QVERIFY(f.operateAs({{QStringLiteral("staff.cards"), AccessLevel::Locked}}));
        QString proposed;
        // Rows that expect no dialog get no answer set up, and proposed then has to stay empty.
        if (target != QLatin1String("none") && target != QLatin1String("locked"))
            answerStaffSave(f, &proposed, target == QLatin1String("cancel") ? QString() : path);
        f.page().batchExportTeamSheetPdf(2);
        // Gives the event loop a moment to put up the toasts before they are read.
        QTest::qWait(20);
        QStringList toasts = f.toasts();
        // The second line of this toast holds the temporary folder's path, which changes from run
        // to run, so it can't stand in the data table. It is checked by its beginning and then
        // taken out, leaving "File not saved" to compare. value(1) gives an empty text if the line
        // is absent, so the check fails before removeAt(1) is reached.
        if (target == QLatin1String("unwritable")) {
            // The path as the dialog handed it back (its file name may be the one it proposed).
            QVERIFY2(toasts.value(1).startsWith(dir.filePath(QStringLiteral("locked/"))),
                     qPrintable(toasts.join(u'|')));
            toasts.removeAt(1);
        }
        QCOMPARE(toasts, toast);
        if (target == QLatin1String("none") || target == QLatin1String("locked")) {
            QCOMPARE(proposed, QString()); // no dialog
            // Nothing was exported and no name proposed, so the file checks below don't apply.
            return;
        }
        QCOMPARE(proposed, QStringLiteral("Export Team Print Sheet (A4 PDF)|Team_Business_Cards_A4.pdf"));
        if (target == QLatin1String("file")) {
            // Three business cards fit on one sheet.
            QCOMPARE(pdfPages(path), 1);
            // A4 is about 595.3 x 841.9 points, which toSize() rounds to 595 x 842.
            QCOMPARE(pdfPageSizePoints(path).toSize(), QSize(595, 842));
        } else if (target == QLatin1String("unwritable")) {
            QFile earlier(dir.filePath(QStringLiteral("locked")));
            QVERIFY(earlier.open(QIODevice::ReadOnly));
            // The failed export must leave what was already at that place untouched, byte for
            // byte.
            QCOMPARE(earlier.readAll(), QByteArray("earlier file"));
            // The blocking file is the only one left, so no partly written sheet stays behind.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"locked"});
        } else {
            // Cancelling must leave the folder as empty as it was.
            QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        }
    }
};

ZUVENIKA_TEST_MAIN(TstStaffDirectory)
#include "tst_staffdirectory.moc"
