// The card studio, the verifier and the shift check-in as a user sees them, at the size they open
// at and at 1366 x 768, over a shop with data in them: nothing cut short, every button inside the
// window. The pictures are saved when ZUVENIKA_SHOTS_OUT names a folder (under Xvfb they are
// taken from the screen).
#include "GuidedShop.h"
#include "OutputReaders.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "core/CredentialCardRenderer.h"
#include "dialogs/CredentialStudioDialog.h"
#include "dialogs/CredentialVerifierDialog.h"
#include "dialogs/ShiftCheckInDialog.h"
#include "ui/theme/Theme.h"
#include "store/VaultCore.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QtTest/QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A head-and-shoulders stand-in for a passport photo.
QString samplePhoto()
{
    QImage photo(800, 1000, QImage::Format_RGB32);
    photo.fill(QColor(QStringLiteral("#CBD5E1")));
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(QStringLiteral("#7C4A2D")));
    p.drawEllipse(QPointF(400, 380), 190, 230);
    p.setBrush(QColor(QStringLiteral("#1E3A8A")));
    p.drawEllipse(QPointF(400, 1050), 380, 380);
    return CredentialCardRenderer::encodePassportPhoto(photo);
}

// Every shown push button lies inside the window.
QString buttonOutside(QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && !window->rect().contains(QRect(b->mapTo(window, QPoint(0, 0)), b->size())))
            return b->text();
    return QString();
}

} // namespace

class TstGuidedShots : public QObject
{
    Q_OBJECT

private slots:
    void dialogsAsShown_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("laptop");
        for (const char* which : {"card-studio", "card-verifier", "shift-check-in"}) {
            QTest::newRow(which) << QString::fromLatin1(which) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1-1366").arg(QLatin1String(which))))
                << QString::fromLatin1(which) << true;
        }
    }
    void dialogsAsShown()
    {
        QFETCH(QString, which);
        QFETCH(bool, laptop);
        Theme::apply(*qApp, false);
        GuidedShop s;
        QVERIFY(s.open());
        StaffMember m = s.member("Achieng Wanjiru Odhiambo", "EMP-0017", QStringLiteral("Senior Store Supervisor"));
        m.department = QStringLiteral("Sales & Customer Service");
        m.photo_base64 = samplePhoto();
        QVERIFY(s.db().upsertStaffMember(m, false));
        QVERIFY(s.db().findStaffMember(GuidedShop::kTenant, m.id, &m));

        std::unique_ptr<QDialog> d;
        if (which == QLatin1String("card-studio")) {
            QVERIFY(s.db().setSecret(QStringLiteral("card_studio_default_theme"), QStringLiteral("3")));
            d = std::make_unique<CredentialStudioDialog>(&s.whole(), m, CredentialType::StaffIdCard);
        } else if (which == QLatin1String("card-verifier")) {
            auto* v = new CredentialVerifierDialog(&s.whole());
            d.reset(v);
            v->verify(m.card_serial);
        } else {
            for (int day = 4; day <= 8; ++day) {
                Clock::setFixedNow(QDateTime(QDate(2026, 3, day), QTime(5, 30), Qt::UTC));
                bool ok = false;
                const AttendanceRecord r =
                    s.db().startShiftCheckIn(QString(), QStringLiteral("Amina Wanjiru"), 5000, &ok);
                Clock::setFixedNow(QDateTime(QDate(2026, 3, day), QTime(14, 45), Qt::UTC));
                QVERIFY(ok && s.db().finishShiftCheckOut(r.id));
            }
            Clock::setFixedNow(QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC));
            d = std::make_unique<ShiftCheckInDialog>(&s.whole(), nullptr, true);
        }
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        if (laptop) {
            d->move(0, 0); // the whole of a 1366 x 768 screen, none of it beyond a larger one's edge
            d->resize(1366, 768);
        }
        QTest::qWait(300); // under a real display the resize and repaint land before the grab
        const QSize opened = d->size();
        QVERIFY2(laptop || (opened.width() <= 1366 && opened.height() <= 768),
                 qPrintable(QStringLiteral("%1 x %2").arg(opened.width()).arg(opened.height())));
        QVERIFY(saveShotIfAsked(grabAsShown(d.get()),
                                QStringLiteral("%1-%2x%3.png").arg(which).arg(opened.width()).arg(opened.height())));
        QCOMPARE(firstCutControl(d.get()), QString());
        QCOMPARE(buttonOutside(d.get()), QString());
        d->done(QDialog::Accepted); // also the mandatory check-in, which the user cannot close
    }

    // Each kind of card, on a dark and a light theme, with a long name and no photo: its QR code
    // reads as the serial at the size the studio shows it.
    void cardKindsAsDrawn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("theme");
        for (int kind = 0; kind < 3; ++kind)
            for (int theme : {0, 14}) {
                const QString tag =
                    QStringLiteral("%1-theme-%2")
                        .arg(CredentialCardRenderer::typeName(CredentialType(kind)).toLower().replace(' ', '-'))
                        .arg(theme);
                QTest::newRow(qPrintable(tag)) << kind << theme;
            }
    }
    void cardKindsAsDrawn()
    {
        QFETCH(int, kind);
        QFETCH(int, theme);
        CredentialCardFace face;
        face.businessName = QStringLiteral("Mama Mboga Fresh Produce & General Supplies Ltd");
        face.name = QStringLiteral("Nyambura Wairimu Kamau-Odhiambo");
        face.position = QStringLiteral("Assistant Branch Manager");
        face.department = QStringLiteral("Operations & Logistics");
        face.employeeNumber = QStringLiteral("EMP-0123");
        face.cardSerial = QStringLiteral("ZSN-26-4F9A0C");
        face.expiryDate = QStringLiteral("2028-03-10");
        CredentialOptions options;
        options.type = CredentialType(kind);
        options.themeIndex = theme;
        const QImage card = CredentialCardRenderer::renderPreview(face, options, 500);
        QCOMPARE(card.size(), QSize(500, 315));
        QVERIFY(saveShotIfAsked(card, QStringLiteral("card-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));
        QImage flat(card.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, card);
        QCOMPARE(QString::fromUtf8(decodeQrImage(flat)), face.cardSerial);
    }
};

ZUVENIKA_TEST_MAIN(TstGuidedShots)
#include "tst_guidedshots.moc"
