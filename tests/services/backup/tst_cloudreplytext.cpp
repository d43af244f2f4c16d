// What the owner is told when a cloud backup request ends without the service's answer: the
// network layer's own text where it says something, and never its bare "Unknown error" (a
// connection closed while the body is still being sent can end that way).
#include "TestRegistry.h"

#include "services/backup/CloudBackupRequest.h"

#include <QNetworkReply>

using namespace zuvenika;

namespace {

// A finished reply carrying the error and status given, as the network layer leaves one.
class EndedReply : public QNetworkReply
{
public:
    EndedReply(QNetworkReply::NetworkError code, const QString& text, int status)
    {
        setError(code, text);
        if (status)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        setFinished(true);
    }
    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace

class TstCloudReplyText : public QObject
{
    Q_OBJECT

private slots:
    void saysWhatEnded_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << "Connection refused" << 0
                                 << "Connection refused";
        QTest::newRow("closed while sending, bare text")
            << int(QNetworkReply::UnknownNetworkError) << "Unknown error" << 0
            << "The connection to the cloud backup service ended before it answered (network error 99).";
        QTest::newRow("closed while sending, no text")
            << int(QNetworkReply::RemoteHostClosedError) << "" << 0
            << "The connection to the cloud backup service ended before it answered (network error 2).";
        QTest::newRow("answered without a body") << int(QNetworkReply::NoError) << "" << 502
                                                 << "The cloud backup service answered with HTTP status 502 and no readable reply.";
        QTest::newRow("timed out") << int(QNetworkReply::OperationCanceledError) << "Operation canceled" << 0
                                   << CloudBackupRequest::timeoutText(5000);
    }
    void saysWhatEnded()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(QString, said);
        const EndedReply reply(QNetworkReply::NetworkError(code), text, status);
        QCOMPARE(CloudBackupRequest::networkErrorText(&reply, 5000), said);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCloudReplyText)
#include "tst_cloudreplytext.moc"
