// The environment's override of the cloud's and the registration-code service's origins: an origin
// on this computer is taken over the stored and the built-in addresses, anything else is ignored
// with one line on standard error and the usual address is used.
#include "TestRegistry.h"
#include "LoopbackHttpServer.h"
#include "ScopedVariable.h"
#include "TempStore.h"

#include "services/ApiClient.h"
#include "services/RegistrationCodeService.h"
#include "services/ServiceOriginOverride.h"

#include <QRegularExpression>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kStoredCloud = QStringLiteral("https://stored-cloud.zuvenika.test/zuvenika/api");
const QString kStoredCodes = QStringLiteral("https://stored-codes.zuvenika.test");

} // namespace

class TstServiceOriginOverride : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

private slots:
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        QVERIFY(t->store().setSecret("api_base_url", kStoredCloud));
        QVERIFY(t->store().setSecret("registration_code_base_url", kStoredCodes));
    }
    void cleanupTestCase() { t.reset(); }

    void overrideIsTakenOnlyForThisComputer_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("origin"); // empty: ignored, the stored address is used
        QTest::newRow("127.0.0.1 with a port") << "http://127.0.0.1:47615" << "http://127.0.0.1:47615";
        QTest::newRow("trailing slash and spaces") << " http://127.0.0.1:47620/ " << "http://127.0.0.1:47620";
        QTest::newRow("localhost over https") << "https://localhost:8443" << "https://localhost:8443";
        QTest::newRow("IPv6 loopback") << "http://[::1]:47630" << "http://[::1]:47630";
        QTest::newRow("elsewhere in 127.0.0.0/8") << "http://127.8.9.10:47640" << "http://127.8.9.10:47640";
        QTest::newRow("public host") << "https://cloud.zuvenika.app" << "";
        QTest::newRow("a name that only looks local") << "http://127.0.0.1.nip.io:47650" << "";
        QTest::newRow("private LAN address") << "http://192.168.1.10:47660" << "";
        QTest::newRow("with a path") << "http://127.0.0.1:47670/zuvenika/api" << "";
        QTest::newRow("with a user") << "http://owner:secret@127.0.0.1:47680" << "";
        QTest::newRow("not a web address") << "ftp://127.0.0.1:47690" << "";
        QTest::newRow("not an address at all") << "practice cloud" << "";
        QTest::newRow("empty") << "" << "";
    }
    void overrideIsTakenOnlyForThisComputer()
    {
        QFETCH(QString, value);
        QFETCH(QString, origin);
        ScopedVariable cloudVariable(ServiceOriginOverride::kCloudVariable, value);
        ScopedVariable codeVariable(ServiceOriginOverride::kRegistrationCodeVariable, value);
        ApiClient api(&t->store());
        const RegistrationCodeService codes(&t->store(), &api);

        // An ignored value is said once a variable, with the reason, and never with a password.
        QTest::failOnWarning(QRegularExpression(".*"));
        if (origin.isEmpty() && !value.isEmpty()) {
            for (const QString variable : {"ZUVENIKA_CLOUD_ORIGIN", "ZUVENIKA_REGISTRATION_CODE_ORIGIN"})
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + variable + "=.* is ignored: .*; the usual .* "
                                                                                     "address is used\\.$"));
        }
        QCOMPARE(api.baseUrl(), origin.isEmpty() ? kStoredCloud : origin + "/zuvenika/api");
        QCOMPARE(codes.baseUrl(), origin.isEmpty() ? kStoredCodes : origin);
        QCOMPARE(api.baseUrl(), origin.isEmpty() ? kStoredCloud : origin + "/zuvenika/api"); // no second line
        QCOMPARE(codes.baseUrl(), origin.isEmpty() ? kStoredCodes : origin);
        if (!origin.isEmpty())
            QVERIFY(ApiClient::isAcceptableBaseUrl(api.baseUrl()));
    }

    void aPasswordInTheValueIsNeverPrinted()
    {
        ScopedVariable cloudVariable(ServiceOriginOverride::kCloudVariable, "https://owner:s3cret-pass@cloud.zuvenika.app");
        QString printed;
        static QString* out = nullptr;
        out = &printed;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { *out += message; });
        ApiClient api(&t->store());
        QCOMPARE(api.baseUrl(), kStoredCloud);
        qInstallMessageHandler(previous);
        QVERIFY2(printed.contains("ZUVENIKA_CLOUD_ORIGIN") && printed.contains("is ignored"), qPrintable(printed));
        QVERIFY2(!printed.contains("s3cret-pass"), qPrintable(printed));
    }

    // The requests themselves go where the override points, each to its own service.
    void requestsGoToTheTakenOrigin()
    {
        LoopbackHttpServer cloud, codeService;
        QVERIFY(cloud.listen());
        QVERIFY(codeService.listen());
        ScopedVariable cloudVariable(ServiceOriginOverride::kCloudVariable, cloud.baseUrl());
        ScopedVariable codeVariable(ServiceOriginOverride::kRegistrationCodeVariable, codeService.baseUrl());
        ApiClient api(&t->store());
        bool answered = false;
        api.post("/auth/login", QJsonObject{{"email", "owner@duka.test"}}, [&](const ApiResponse&) { answered = true; });
        RegistrationCodeService(&t->store(), &api).sendCode(QJsonObject{{"email", "owner@duka.test"}});
        QVERIFY(QTest::qWaitFor([&] { return answered && codeService.requestCount() == 1; }, 5000));
        QCOMPARE(cloud.requestCount("/zuvenika/api/auth/login"), 1);
        QCOMPARE(codeService.requestCount("/api/zuvenika-rovez/register-send-otp"), 1);
        QCOMPARE(cloud.requestCount(), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstServiceOriginOverride)
#include "tst_serviceoriginoverride.moc"
