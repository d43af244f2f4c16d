// The camera scan's reading of what cameras answer to the discovery probe, as cameras of different
// makes write it: the device address and the name its scopes give, one camera per match.
#include "TestRegistry.h"

#include "services/edge/CameraScan.h"

#include <QTest>

using namespace zuvenika;

namespace {

QByteArray answer(const QByteArray& matches)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
           "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\"><s:Header><a:RelatesTo>urn:uuid:1</a:RelatesTo>"
           "</s:Header><s:Body><d:ProbeMatches>"
        + matches + "</d:ProbeMatches></s:Body></s:Envelope>";
}

QByteArray match(const QByteArray& scopes, const QByteArray& addresses)
{
    return "<d:ProbeMatch><a:EndpointReference><a:Address>urn:uuid:cam</a:Address></a:EndpointReference>"
           "<d:Types>dn:NetworkVideoTransmitter</d:Types><d:Scopes>"
        + scopes + "</d:Scopes><d:XAddrs>" + addresses + "</d:XAddrs></d:ProbeMatch>";
}

} // namespace

class TstCameraScan : public QObject
{
    Q_OBJECT

private slots:
    void camerasInAnAnswer_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QStringList>("found"); // "name|address"
        QTest::newRow("named, escaped")
            << answer(match("onvif://www.onvif.org/type/video_encoder onvif://www.onvif.org/name/Gate%20Cam%20%231",
                            "http://192.168.1.60/onvif/device_service"))
            << QStringList{"Gate Cam #1|http://192.168.1.60/onvif/device_service"};
        QTest::newRow("name with underscores, scopes over lines")
            << answer(match("onvif://www.onvif.org/hardware/DS-2CD\n  onvif://www.onvif.org/name/Back_Store",
                            "http://10.0.0.9:8000/onvif/device_service"))
            << QStringList{"Back Store|http://10.0.0.9:8000/onvif/device_service"};
        QTest::newRow("no name: the host names it")
            << answer(match("onvif://www.onvif.org/type/ptz", "http://192.168.1.61/onvif/device_service"))
            << QStringList{"Network camera (192.168.1.61)|http://192.168.1.61/onvif/device_service"};
        QTest::newRow("the first http address of several")
            << answer(match("", "urn:uuid:x http://[fe80::1]/onvif/device_service http://192.168.1.62/onvif"))
            << QStringList{"Network camera (fe80::1)|http://[fe80::1]/onvif/device_service"};
        QTest::newRow("no http address: no camera") << answer(match("", "rtsp://192.168.1.63/ urn:uuid:y")) << QStringList{};
        QTest::newRow("two matches in one answer")
            << answer(match("onvif://www.onvif.org/name/A", "http://192.168.1.64/x")
                      + match("onvif://www.onvif.org/name/B", "https://192.168.1.65/y"))
            << QStringList{"A|http://192.168.1.64/x", "B|https://192.168.1.65/y"};
        QTest::newRow("not XML") << QByteArray("KDA 482P") << QStringList{};
        QTest::newRow("cut short") << answer(match("onvif://www.onvif.org/name/A", "http://192.168.1.66/x")).left(300)
                                   << QStringList{};
    }
    void camerasInAnAnswer()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QStringList, found);
        QStringList read;
        for (const CameraDevice& c : CameraScan::camerasInAnswer(datagram))
            read << c.name + u'|' + c.url;
        QCOMPARE(read, found);
    }

    // The probe asks for network video transmitters under its own message id, which answers name.
    void theProbe()
    {
        const QByteArray probe = CameraScan::probeMessage(QStringLiteral("urn:uuid:1234"));
        QVERIFY(probe.contains("<w:MessageID>urn:uuid:1234</w:MessageID>"));
        QVERIFY(probe.contains("<d:Types>dn:NetworkVideoTransmitter</d:Types>"));
        QVERIFY(probe.contains("http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe</w:Action>"));
        QVERIFY(probe.contains("urn:schemas-xmlsoap-org:ws:2005:04:discovery</w:To>"));
    }
};

ZUVENIKA_TEST_MAIN(TstCameraScan)
#include "tst_camerascan.moc"
