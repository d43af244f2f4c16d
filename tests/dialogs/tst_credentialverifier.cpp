// The card verifier: the first "ZSN-" serial of what was scanned or typed, looked up among the
// shop's staff, gives each of the five answers, with the holder shown as plain text.
#include "GuidedShop.h"
#include "TestRegistry.h"

#include "core/CredentialCardRenderer.h"
#include "dialogs/CredentialVerifierDialog.h"
#include "store/VaultCore.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Verdict = CredentialVerifierDialog::Verdict;

// Reads a label by its object name; the name must belong to a QLabel somewhere below d.
QString verifierLabelText(QWidget* d, const char* name)
{
    return d->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

// The lookup is reached in two ways: through the text field and Return, as a scanner does it, and
// by calling verify() directly. The picking of the serial is tested apart from both, with no shop
// open.
class TstCredentialVerifier : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        // scanned goes into the field; status, revoked and expiry are put on the stored holder,
        // whose serial is ZSN-26-A1B2C3 in each row. verdict and holderShown are what is expected.
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("revoked");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("holderShown");
        // Today is 2026-03-10.
        QTest::newRow("valid") << "ZSN-26-A1B2C3"
                               << "active" << false << "2028-03-01"
                               << "VALID" << true;
        // The expiry date is itself still valid: 2026-03-10 passes today, while 2026-03-09 further
        // down is expired.
        QTest::newRow("valid, last day") << "ZSN-26-A1B2C3"
                                         << "active" << false << "2026-03-10"
                                         << "VALID" << true;
        // Blanks are dropped and the letters raised to upper case before the lookup, so this finds
        // ZSN-26-A1B2C3.
        QTest::newRow("valid, typed in lower case with blanks") << "  zsn-26-a1b2c3 "
                                                                << "active" << false << "2028-03-01"
                                                                << "VALID" << true;
        // The serial is cut out of the query string and ends before "&v=2".
        QTest::newRow("valid, inside a scanned link") << "https://verify.example/card?serial=ZSN-26-A1B2C3&v=2"
                                                      << "active" << false << "2028-03-01"
                                                      << "VALID" << true;
        QTest::newRow("revoked") << "ZSN-26-A1B2C3"
                                 << "active" << true << "2028-03-01"
                                 << "REVOKED" << true;
        // Both reasons apply here, as the date is long past. Revocation has to be tested before
        // expiry, or this row would answer EXPIRED.
        QTest::newRow("revoked before expired") << "ZSN-26-A1B2C3"
                                                << "active" << true << "2025-01-01"
                                                << "REVOKED" << true;
        QTest::newRow("expired yesterday") << "ZSN-26-A1B2C3"
                                           << "active" << false << "2026-03-09"
                                           << "EXPIRED" << true;
        // Read as day, month and year this date lies in the future, but it is not in the stored
        // year-month-day form. A date that cannot be read counts as expired, not as a card without
        // an end.
        QTest::newRow("expiry that does not read") << "ZSN-26-A1B2C3"
                                                   << "active" << false << "31/12/2030"
                                                   << "EXPIRED" << true;
        QTest::newRow("inactive") << "ZSN-26-A1B2C3"
                                  << "inactive" << false << "2028-03-01"
                                  << "INACTIVE" << true;
        // A suspended holder gets the same answer as an inactive one; there is no verdict of its
        // own for it.
        QTest::newRow("suspended") << "ZSN-26-A1B2C3"
                                   << "suspended" << false << "2028-03-01"
                                   << "INACTIVE" << true;
        // Well formed, but no member carries it, so the holder fields stay at the dash.
        QTest::newRow("not found") << "ZSN-26-FFFFFF"
                                   << "active" << false << "2028-03-01"
                                   << "NOT FOUND" << false;
        QTest::newRow("no serial at all") << "hello"
                                          << "active" << false << "2028-03-01"
                                          << "NOT FOUND" << false;
        // Return on an empty field still gives an answer, NOT FOUND.
        QTest::newRow("nothing") << ""
                                 << "active" << false << "2028-03-01"
                                 << "NOT FOUND" << false;
    }
    void answers()
    {
        QFETCH(QString, scanned);
        QFETCH(QString, status);
        QFETCH(bool, revoked);
        QFETCH(QString, expiry);
        QFETCH(QString, verdict);
        QFETCH(bool, holderShown);
        GuidedShop s;
        QVERIFY(s.open());
        // With a second member in the store the lookup has to choose by serial; taking the first
        // one found would show the wrong holder.
        s.member("Brian Otieno", "EMP-0002"); // another card of the shop
        // The markup in the name is there for the plain-text checks below.
        StaffMember m = s.member("Amina <b>Wanjiru</b>", "EMP-0001", QStringLiteral("Store Supervisor"));
        m.card_serial = QStringLiteral("ZSN-26-A1B2C3");
        m.status = status;
        m.card_revoked = revoked;
        m.card_expiry_date = expiry;
        QImage face(40, 50, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled before it is encoded.
        face.fill(Qt::darkYellow);
        m.photo_base64 = CredentialCardRenderer::encodePassportPhoto(face);
        QVERIFY(s.db().upsertStaffMember(m, false));

        CredentialVerifierDialog d(&s.whole());
        d.findChild<QLineEdit*>(QStringLiteral("ScannedText"))->setText(scanned);
        QTest::keyClick(d.findChild<QLineEdit*>(QStringLiteral("ScannedText")), Qt::Key_Return); // as a scanner ends
        // The dialog's state and the text on screen are both compared, so the two cannot drift
        // apart.
        QCOMPARE(CredentialVerifierDialog::verdictText(d.lastVerdict()), verdict);
        QCOMPARE(verifierLabelText(&d, "Verdict"), verdict);
        // Names are shown as they are stored, markup and all.
        QCOMPARE(verifierLabelText(&d, "HolderName"), holderShown ? m.name : QStringLiteral("—"));
        // text() returns the same string whether or not the markup is rendered, so the comparison
        // above would pass with a bold name too. The format has to be checked by itself.
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("HolderName"))->textFormat(), Qt::PlainText);
        QCOMPARE(verifierLabelText(&d, "HolderPosition"),
                 holderShown ? QStringLiteral("Store Supervisor") : QStringLiteral("—"));
        QCOMPARE(verifierLabelText(&d, "HolderEmployeeNumber"), holderShown ? QStringLiteral("EMP-0001") : QStringLiteral("—"));
    }

    // Another tenant's staff are not this shop's cards.
    void otherTenantsCardIsNotFound()
    {
        GuidedShop s;
        QVERIFY(s.open());
        StaffMember other;
        other.id = VaultCore::newUuid();
        // The serial looked up below does exist in the store, so the tenant is what must keep it
        // from being found.
        other.tenant_id = QStringLiteral("tenant-elsewhere");
        other.name = QStringLiteral("Someone Else");
        other.card_serial = QStringLiteral("ZSN-26-0A0A0A");
        QVERIFY(s.db().upsertStaffMember(other, false));
        CredentialVerifierDialog d(&s.whole());
        d.verify(QStringLiteral("ZSN-26-0A0A0A"));
        QCOMPARE(int(d.lastVerdict()), int(Verdict::NotFound));
    }

    void serialInTheText_data()
    {
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<QString>("serial");
        QTest::newRow("as printed") << "ZSN-26-00AB12"
                                    << "ZSN-26-00AB12";
        // The first serial in the text wins, and it comes back in upper case.
        QTest::newRow("the first of two") << "zsn-25-111111 then ZSN-26-222222"
                                          << "ZSN-25-111111";
        // The serial ends at the closing quote; the rest of the JSON is not looked at.
        QTest::newRow("in JSON") << R"({"serial":"ZSN-26-C0FFEE","v":1})"
                                 << "ZSN-26-C0FFEE";
        // Without a serial the whole text comes back, trimmed and in upper case, not an empty
        // string.
        QTest::newRow("none") << "  emp-0042 "
                              << "EMP-0042";
    }
    void serialInTheText()
    {
        QFETCH(QString, scanned);
        QFETCH(QString, serial);
        QCOMPARE(CredentialVerifierDialog::serialIn(scanned), serial);
    }
};

// As the test class lives in this .cpp, its moc output is included right after the main macro.
ZUVENIKA_TEST_MAIN(TstCredentialVerifier)
#include "tst_credentialverifier.moc"
