// The edge store's lists and settings: the newest 30 captures with their text and image bounds
// (an image too long for the store is made smaller, never cut), the screens' display mappings, the
// host settings, the reading rules every edge list shares, a null or closed store, and the one
// lock that every change takes once and every reader leaves alone.
#include "TestRegistry.h"
#include "EdgeStoreLockTestAccess.h"
#include "StoreFixture.h"

#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/RovezCaptureParser.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

#include <sys/resource.h>

#include <functional>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QDateTime kEdgeMorning(QDate(2026, 3, 15), QTime(7, 0), Qt::UTC);

// Apart from the id and the image the fields are fixed, so newestThirtyCaptures() can build an
// equal record again to compare with the stored one.
CaptureEventRecord storedCapture(const QString& id, const QString& image = QString())
{
    CaptureEventRecord e;
    e.id = id;
    e.capture_type = QStringLiteral("barcode");
    e.raw_text = QStringLiteral("5012345678900");
    e.parsed_fields = QJsonObject{{"barcode", "5012345678900"}};
    e.image_base64 = image;
    e.source_device = QStringLiteral("Phone Companion");
    e.created_at = QStringLiteral("2026-03-15T10:00:00");
    return e;
}

// A picture of noise (which no encoder makes small), as Base64 of a PNG file.
QString noiseImageBase64(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same picture, and so the same encoded length, in each run. The
    // alpha byte of each pixel is set to ff.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is written through the buffer into the byte array, without a file on disk.
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// n bytes give about 4/3 as many characters: 100000 bytes become 133336, which is over the image
// bound.
QString randomBytesBase64(int n)
{
    // The bytes start uninitialized because the loop below overwrites each of them. The fixed seed
    // makes the result repeatable.
    QByteArray bytes(n, Qt::Uninitialized);
    QRandomGenerator random(11);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

// The tests share nothing but the fixture and the pointer into it, and both are made anew for each
// test and each data row. Tests read raw secrets with getSecret where the stored form itself
// matters, and go through the store's readers elsewhere.
class TstEdgeStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    // Not owned: it points into f, and must be taken again after withoutAnOpenStore() reopens the
    // store.
    VaultCore* db = nullptr;

private slots:
    void init()
    {
        f = std::make_unique<StoreFixture>(kEdgeMorning);
        QVERIFY(f->open());
        db = &f->store();
    }
    void cleanup()
    {
        // The pointer goes first, since resetting the fixture destroys the store behind it.
        db = nullptr;
        f.reset();
    }

    void newestThirtyCaptures()
    {
        // One capture more than the list holds, so exactly one, the oldest, has to drop out.
        for (int i = 1; i <= 31; ++i)
            EdgeEcosystemStore::appendCaptureEvent(db, storedCapture(QStringLiteral("c%1").arg(i)));
        QStringList ids;
        for (const CaptureEventRecord& e : EdgeEcosystemStore::getRecentCaptures(db))
            ids << e.id;
        QStringList expected;
        // Counts from c31 down to c2: thirty ids, newest first, with c1 gone.
        for (int i = 31; i >= 2; --i)
            expected << QStringLiteral("c%1").arg(i);
        QCOMPARE(ids, expected);
        const CaptureEventRecord newest = EdgeEcosystemStore::getRecentCaptures(db).front();
        // Comparing the JSON of both records covers each field that captureEventToJson writes,
        // without naming them one by one.
        QCOMPARE(QJsonDocument(captureEventToJson(newest)).toJson(QJsonDocument::Compact),
                 QJsonDocument(captureEventToJson(storedCapture("c31"))).toJson(QJsonDocument::Compact));
    }

    void captureImage_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("kept"); // "whole", "smaller" or "none"
        // Length alone decides here: 120000 letters A are no picture, yet they are stored
        // untouched because they do not exceed the bound.
        QTest::newRow("exactly at the bound, whatever it holds") << QString(120000, u'A') << "whole";
        // 320 × 240 noise pixels at three bytes each are about 230000 bytes, or some 307000 Base64
        // characters, well over the bound of 120000.
        QTest::newRow("a picture over the bound") << noiseImageBase64(320, 240) << "smaller";
        // The text is over the bound and nothing in it can be decoded, so there is no picture to
        // make smaller; the capture is stored without an image rather than with a cut one.
        QTest::newRow("one character over, not Base64") << QString(120001, u'!') << "none";
        // This decodes well, but to random bytes that are no image, so making it smaller fails at
        // the next step.
        QTest::newRow("Base64 of no picture") << randomBytesBase64(100000) << "none";
        // The picture is already 64 pixels wide, the least width accepted below, and its 384000
        // noise pixels still take too much text. The image is then left out.
        QTest::newRow("too long even 64 pixels wide") << noiseImageBase64(64, 6000) << "none";
    }
    void captureImage()
    {
        QFETCH(QString, image);
        QFETCH(QString, kept);
        const CaptureEventRecord event = storedCapture(QStringLiteral("c1"), image);
        EdgeEcosystemStore::appendCaptureEvent(db, event);
        QCOMPARE(event.image_base64, image); // the caller's record keeps its image
        const std::vector<CaptureEventRecord> stored = EdgeEcosystemStore::getRecentCaptures(db);
        // Whatever becomes of the image, the capture itself must be stored.
        QCOMPARE(int(stored.size()), 1);
        const QString storedImage = stored.front().image_base64;
        if (kept == QLatin1String("whole")) {
            QCOMPARE(storedImage, image);
        } else if (kept == QLatin1String("none")) {
            QVERIFY(storedImage.isEmpty());
        } else {
            // Makes sure the sample really is over the bound; otherwise this branch would prove
            // nothing about shrinking.
            QVERIFY(image.size() > EdgeEcosystemStore::kMaxCaptureImageText);
            QVERIFY2(storedImage.size() <= EdgeEcosystemStore::kMaxCaptureImageText,
                     qPrintable(QString::number(storedImage.size())));
            QImage picture;
            // The source was a PNG, but the smaller picture is stored as a JPEG, so it is loaded
            // with that format named.
            QVERIFY(picture.loadFromData(QByteArray::fromBase64(storedImage.toLatin1()), "JPEG"));
            QVERIFY(picture.width() >= 64 && picture.width() <= 320);
            // The source is 4:3, as 320 × 3 = 240 × 4 = 960. The check is exact, so a scaled size
            // whose height had to be rounded would fail it.
            QCOMPARE(picture.width() * 3, picture.height() * 4); // the same shape
        }
    }

    // A picture whose PNG chunk claims 2 GB (a damaged or crafted file) is not decoded: the PNG
    // library would set that much memory aside, and fill it, before finding the file short.
    void damagedPngTakesNoMemory()
    {
        // Starts from a valid picture that is over the image bound, so the store has to look into
        // it instead of keeping it as it is.
        QByteArray png = QByteArray::fromBase64(noiseImageBase64(320, 240).toLatin1());
        // A PNG chunk begins with a four-byte length ahead of its type, so the IEND chunk starts
        // four bytes before its name. Had the name not been found, the result would be -5, which
        // the next check catches.
        const qsizetype iend = png.lastIndexOf("IEND") - 4;
        QVERIFY(iend > 0);
        // The new chunk announces 0x7ffffff0 = 2147483632 bytes of text, but just the seven of
        // "Comment" and the end of the file follow. No checksum is added.
        png.insert(iend, QByteArray::fromHex("7ffffff0") + "tEXt" + "Comment");
        rusage before{};
        // ru_maxrss is the highest memory use of the process so far, and it never falls. The
        // difference therefore shows how far this one call raised that peak.
        getrusage(RUSAGE_SELF, &before);
        EdgeEcosystemStore::appendCaptureEvent(db, storedCapture("c1", QString::fromLatin1(png.toBase64())));
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        QVERIFY(EdgeEcosystemStore::getRecentCaptures(db).front().image_base64.isEmpty());
        // Linux counts ru_maxrss in kilobytes, so the limit is 200 MB: ample for a 320 × 240
        // picture and far below the 2 GB claimed.
        QVERIFY2(after.ru_maxrss - before.ru_maxrss < 200 * 1024, qPrintable(QString::number(after.ru_maxrss)));
    }

    // The stored text is bounded; the parse read all of it.
    void longCaptureText()
    {
        QString text = QStringLiteral("Duka la Mama\n");
        // Each line adds 23 characters, so the loop ends at 25014. The total written next thus
        // lies well beyond the 20000 characters that are stored.
        while (text.size() < 25000)
            text += QStringLiteral("item line 1x ... 10.00\n");
        text += QStringLiteral("TOTAL: 7,777.50\n");
        // Fills the text with dots to exactly 30000 characters, so the lengths checked below are
        // round.
        text += QString(30000 - text.size(), u'.');
        QCOMPARE(text.size(), 30000);
        // The event is built from the full text before the store shortens anything. With the order
        // reversed, the total would be lost.
        const CaptureEventRecord event =
            RovezCaptureParser::buildCaptureEvent(QStringLiteral("receipt"), text, QJsonObject(), QString(), QString());
        EdgeEcosystemStore::appendCaptureEvent(db, event);
        const CaptureEventRecord stored = EdgeEcosystemStore::getRecentCaptures(db).front();
        QCOMPARE(stored.raw_text, text.left(20000));
        // 7777.5 can only come from the line beyond the stored part, read with its thousands
        // comma.
        QCOMPARE(stored.parsed_fields.value("total").toDouble(), 7777.5);
        // The store shortens its own copy; the caller's event still holds all of the text.
        QCOMPARE(event.raw_text.size(), 30000);
    }

    void displayMappings()
    {
        // A mapping has no id that could be missing, so even an element that is not an object
        // counts as one screen with default values. Cameras and tickets without an id are dropped
        // instead.
        QVERIFY(db->setSecret("edge_display_mappings", "[5]"));
        std::vector<DisplayScreenMapping> read = EdgeEcosystemStore::getDisplayMappings(db);
        QCOMPARE(int(read.size()), 1);
        QCOMPARE(read[0].screen_index, 0);
        QCOMPARE(read[0].mode, QStringLiteral("pos_main"));
        QVERIFY(read[0].screen_name.isEmpty() && read[0].custom_title.isEmpty() && read[0].announcement.isEmpty());
        QVERIFY(!read[0].auto_launch);

        DisplayScreenMapping second;
        second.screen_index = 1;
        second.screen_name = QStringLiteral("HDMI-2");
        second.mode = QStringLiteral("queue");
        second.custom_title = QStringLiteral("Pharmacy");
        second.announcement = QStringLiteral("Masks are free at the counter");
        second.auto_launch = true;
        // The list is replaced as a whole: the odd element stored above is gone afterwards, and
        // the screens keep the order in which they are passed.
        EdgeEcosystemStore::saveDisplayMappings(db, {DisplayScreenMapping(), second});
        // The keys come out sorted, and default values are written too rather than left out.
        QCOMPARE(db->getSecret("edge_display_mappings"),
                 QStringLiteral(R"([{"announcement":"","auto_launch":false,"custom_title":"","mode":"pos_main",)"
                                R"("screen_index":0,"screen_name":""},{"announcement":"Masks are free at the counter",)"
                                R"("auto_launch":true,"custom_title":"Pharmacy","mode":"queue","screen_index":1,)"
                                R"("screen_name":"HDMI-2"}])"));
        read = EdgeEcosystemStore::getDisplayMappings(db);
        QCOMPARE(int(read.size()), 2);
        QCOMPARE(read[1].screen_index, 1);
        QCOMPARE(read[1].announcement, second.announcement);
        QVERIFY(read[1].auto_launch);
    }

    void hostMode_data()
    {
        QTest::addColumn<QString>("stored"); // null: never stored
        QTest::addColumn<bool>("enabled");
        // With nothing stored the host server counts as enabled, so a stored value is needed to
        // turn it off.
        QTest::newRow("a fresh installation") << QString() << true;
        QTest::newRow("true") << "true" << true;
        // Only the exact text "true" enables the server. Another writer of this setting must use
        // that spelling.
        QTest::newRow("TRUE means off") << "TRUE" << false;
        QTest::newRow("1 means off") << "1" << false;
        QTest::newRow("false") << "false" << false;
    }
    void hostMode()
    {
        QFETCH(QString, stored);
        QFETCH(bool, enabled);
        // A null QString stands for the row that stores nothing. It differs from an empty text,
        // which would be written.
        if (!stored.isNull())
            QVERIFY(db->setSecret("lan_host_server_enabled", stored));
        QCOMPARE(EdgeEcosystemStore::isHostServerEnabled(db), enabled);
        // Switching to the opposite value makes each row prove a real change, whatever text was
        // stored before.
        EdgeEcosystemStore::setHostServerEnabled(db, !enabled);
        // The raw text is checked because reading accepts just one spelling: written as "True" or
        // "1", the setting would read as off.
        QCOMPARE(db->getSecret("lan_host_server_enabled"), enabled ? QStringLiteral("false") : QStringLiteral("true"));
        QCOMPARE(EdgeEcosystemStore::isHostServerEnabled(db), !enabled);
    }

    void clientSettings()
    {
        // On a fresh store the label has a default, while the host URL is simply empty.
        QCOMPARE(EdgeEcosystemStore::localServicePointLabel(db), QStringLiteral("Counter 1 (Main)"));
        QVERIFY(EdgeEcosystemStore::clientHostUrl(db).isEmpty());
        EdgeEcosystemStore::setClientHostUrl(db, QStringLiteral("  http://192.168.1.20:8945  "), " Till 2 ");
        // Reading the raw secret shows that the blanks are removed when writing, not merely when
        // reading.
        QCOMPARE(db->getSecret("lan_client_host_url"), QStringLiteral("http://192.168.1.20:8945"));
        QCOMPARE(EdgeEcosystemStore::localServicePointLabel(db), QStringLiteral("Till 2"));
        // An empty URL and label: the URL is cleared, the label kept.
        EdgeEcosystemStore::setClientHostUrl(db, QString(), QStringLiteral("   "));
        // The two empty arguments are treated differently: an empty URL is a valid choice that
        // clears the setting, whereas a label of blanks counts as not given.
        QVERIFY(EdgeEcosystemStore::clientHostUrl(db).isEmpty());
        QCOMPARE(EdgeEcosystemStore::localServicePointLabel(db), QStringLiteral("Till 2"));
        // What another writer left with blanks comes back trimmed.
        QVERIFY(db->setSecret("lan_client_host_url", " http://10.0.0.5:8945 \n"));
        QCOMPARE(EdgeEcosystemStore::clientHostUrl(db), QStringLiteral("http://10.0.0.5:8945"));
        QVERIFY(db->setSecret("lan_service_point_label", "  "));
        // A stored label of blanks is trimmed to nothing and then reads as the default, as if it
        // had never been stored.
        QCOMPARE(EdgeEcosystemStore::localServicePointLabel(db), QStringLiteral("Counter 1 (Main)"));
    }

    // Every edge list: a stored text that is empty, not JSON or not an array reads as no list,
    // and the next change writes the list anew.
    void unreadableListsReadEmpty_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // Seven lists with four texts each make 28 rows. A new edge list belongs here under its
        // key, with its reader and a change added to the test below.
        for (const char* key : {"edge_service_queue", "edge_recent_captures", "edge_display_mappings",
                                "edge_cameras_registry", "edge_iot_sensors", "edge_lan_terminals",
                                "edge_cluster_commit_log"}) {
            QTest::addRow("%s: blanks", key) << key << "  \n ";
            // The array is cut off in the middle, so the parser rejects the whole text, and no
            // entry is rescued from it.
            QTest::addRow("%s: not JSON", key) << key << "[{\"id\":\"x\"";
            // Valid JSON that even has an id, but the object itself must not be taken for an
            // entry.
            QTest::addRow("%s: an object", key) << key << "{\"id\":\"x\"}";
            QTest::addRow("%s: a number", key) << key << "42";
        }
    }
    void unreadableListsReadEmpty()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        // Each row spoils a single list. The others were never stored, so the readers below are
        // checked against absent lists as well.
        QVERIFY(db->setSecret(key, text));
        QVERIFY(EdgeEcosystemStore::getQueueTickets(db).empty());
        QVERIFY(EdgeEcosystemStore::getRecentCaptures(db).empty());
        QVERIFY(EdgeEcosystemStore::getDisplayMappings(db).empty());
        QVERIFY(EdgeEcosystemStore::getCameras(db).empty());
        QVERIFY(EdgeEcosystemStore::getIoTSensors(db).empty());
        QVERIFY(EdgeEcosystemStore::iotSensorsToJson(db).isEmpty());
        QVERIFY(EdgeEcosystemStore::getTerminals(db).empty());
        QVERIFY(EdgeEcosystemStore::pullClusterDelta(db, 0).value("events").toArray().isEmpty());
        // Each change must start a new list instead of failing on the old text, so all the lists
        // hold exactly one entry afterwards.
        EdgeEcosystemStore::issueQueueTicket(db, QString(), QString());
        EdgeEcosystemStore::appendCaptureEvent(db, storedCapture("c1"));
        EdgeEcosystemStore::saveDisplayMappings(db, {DisplayScreenMapping()});
        // The camera has no id, yet it is read back below: saving gives it one, or else reading
        // would drop it.
        EdgeEcosystemStore::saveCamera(db, CameraDevice());
        EdgeEcosystemStore::ingestIoTReading(db, "fridge-1", "", "", 4, "", "", -5, 5, true);
        QCOMPARE(int(EdgeEcosystemStore::getQueueTickets(db).size()), 1);
        QCOMPARE(int(EdgeEcosystemStore::getRecentCaptures(db).size()), 1);
        QCOMPARE(int(EdgeEcosystemStore::getDisplayMappings(db).size()), 1);
        QCOMPARE(int(EdgeEcosystemStore::getCameras(db).size()), 1);
        QCOMPARE(int(EdgeEcosystemStore::getIoTSensors(db).size()), 1);
        // The terminal is registered before a mutation is committed in its name.
        EdgeEcosystemStore::registerOrHeartbeatTerminal(db, "till-1", "", "", "", "", "");
        EdgeEcosystemStore::commitClusterMutation(db, "till-1", "op-1", "loyalty_points", {}, nullptr);
        QCOMPARE(int(EdgeEcosystemStore::getTerminals(db).size()), 1);
        // Asking from sequence 0 returns the log from its start, so the one new commit must show
        // up.
        QCOMPARE(int(EdgeEcosystemStore::pullClusterDelta(db, 0).value("events").toArray().size()), 1);
    }

    // Each element with its record's defaults; entries without their id are dropped, and are
    // gone from the store after the next change, which writes every entry in its stored form
    // (what another writer added or left out does not stay).
    void storedElements()
    {
        // Four elements: a ticket without id, one with only id and number, a bare 7, and a
        // complete ticket with an extra "note". The first and third are dropped on reading.
        QVERIFY(db->setSecret("edge_service_queue",
                              R"([{"ticket_number":"A-009"},{"id":"k","ticket_number":"A-010"},7,)"
                              R"({"called_at":"","created_at":"","customer_name":"","department":"Bar","id":"m",)"
                              R"("service_point":"","status":"completed","ticket_number":"A-011","note":"x"}])"));
        // The kept capture has an array where an object is expected; its parsed_fields read as
        // empty, and the capture stays.
        QVERIFY(db->setSecret("edge_recent_captures", R"([{"capture_type":"plate"},{"id":"c","parsed_fields":[1]}])"));
        const std::vector<QueueTicketRecord> tickets = EdgeEcosystemStore::getQueueTickets(db);
        QCOMPARE(int(tickets.size()), 2);
        QCOMPARE(tickets[0].id, QStringLiteral("k"));
        QCOMPARE(tickets[0].department, QStringLiteral("General"));
        QCOMPARE(tickets[0].status, QStringLiteral("waiting"));
        const std::vector<CaptureEventRecord> captures = EdgeEcosystemStore::getRecentCaptures(db);
        QCOMPARE(int(captures.size()), 1);
        QCOMPARE(captures[0].id, QStringLiteral("c"));
        // Unlike a ticket's department or status, a missing capture type gets no default text.
        QVERIFY(captures[0].parsed_fields.isEmpty() && captures[0].capture_type.isEmpty());

        // "waiting" is already the status that k reads as, so the update alters no value; what
        // differs in the store afterwards comes from writing the list anew.
        QVERIFY(EdgeEcosystemStore::updateQueueTicketStatus(db, "k", "waiting", ""));
        // k now has its defaults written out, the "note" of m is gone, and so are A-009 and the 7.
        // The order of the kept tickets is unchanged.
        QCOMPARE(db->getSecret("edge_service_queue"),
                 QStringLiteral(R"([{"called_at":"","created_at":"","customer_name":"","department":"General",)"
                                R"("id":"k","service_point":"","status":"waiting","ticket_number":"A-010"},)"
                                R"({"called_at":"","created_at":"","customer_name":"","department":"Bar","id":"m",)"
                                R"("service_point":"","status":"completed","ticket_number":"A-011"}])"));
    }

    // A null or closed store: empty lists, default settings, nothing written.
    void withoutAnOpenStore()
    {
        // Stored while the store is open, so that the end of the test can tell whether calls on
        // the closed store lost or added anything.
        EdgeEcosystemStore::appendCaptureEvent(db, storedCapture("kept"));
        CameraDevice camera;
        camera.id = QStringLiteral("cam-1");
        EdgeEcosystemStore::saveCamera(db, camera);
        EdgeEcosystemStore::ingestIoTReading(db, "fridge-1", "", "", 4, "", "", -5, 5, true);
        f->store().close();
        // First no store at all, then one that exists but is closed. The cast gives both list
        // elements the same type, without which the loop would not compile.
        for (VaultCore* store : {static_cast<VaultCore*>(nullptr), db}) {
            EdgeEcosystemStore::appendCaptureEvent(store, storedCapture("lost"));
            EdgeEcosystemStore::saveDisplayMappings(store, {DisplayScreenMapping()});
            EdgeEcosystemStore::setHostServerEnabled(store, false);
            EdgeEcosystemStore::setClientHostUrl(store, QStringLiteral("http://10.0.0.5:8945"), "Till 9");
            EdgeEcosystemStore::saveCamera(store, CameraDevice());
            EdgeEcosystemStore::removeCamera(store, "cam-1");
            EdgeEcosystemStore::removeIoTSensor(store, "fridge-1");
            // The reading is answered with the sensor it would have made.
            const IoTSensorRecord unstored =
                EdgeEcosystemStore::ingestIoTReading(store, "fridge-2", "", "", 9, "", "", 2, 8, true);
            // 9 exceeds 8, so the answer carries the alarm even though the sensor cannot be
            // stored.
            QCOMPARE(unstored.alert_message, QStringLiteral("Threshold Exceeded"));
            QVERIFY(EdgeEcosystemStore::getCameras(store).empty());
            QVERIFY(EdgeEcosystemStore::getIoTSensors(store).empty());
            QVERIFY(EdgeEcosystemStore::iotSensorsToJson(store).isEmpty());
            QVERIFY(EdgeEcosystemStore::getRecentCaptures(store).empty());
            QVERIFY(EdgeEcosystemStore::getDisplayMappings(store).empty());
            // Still the default, although the loop has just tried to turn the server off.
            QVERIFY(EdgeEcosystemStore::isHostServerEnabled(store));
            QVERIFY(EdgeEcosystemStore::clientHostUrl(store).isEmpty());
            QCOMPARE(EdgeEcosystemStore::localServicePointLabel(store), QStringLiteral("Counter 1 (Main)"));
        }
        // After reopening, the counts must be those from before close(): neither the "lost"
        // capture nor the removals in the loop left a trace.
        QVERIFY(f->reopen());
        db = &f->store();
        QCOMPARE(int(EdgeEcosystemStore::getRecentCaptures(db).size()), 1);
        QCOMPARE(int(EdgeEcosystemStore::getCameras(db).size()), 1);
        QCOMPARE(int(EdgeEcosystemStore::getIoTSensors(db).size()), 1);
        // The second argument of getSecret is returned for a key that does not exist. It tells a
        // setting never written from one written as empty text.
        for (const char* key : {"edge_display_mappings", "lan_host_server_enabled", "lan_client_host_url",
                                "lan_service_point_label"})
            QCOMPARE(db->getSecret(QLatin1String(key), QStringLiteral("absent")), QStringLiteral("absent"));
    }

    // Every change takes the lock exactly once; readers and the host settings never take it.
    void lockTakenOncePerChange_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("taken");
        // A change takes the lock even when it finds nothing to do: no ticket waiting, or a
        // camera, sensor or terminal that was never stored. pullClusterDelta counts as a change
        // here, while the other cluster readers do not.
        for (const char* op : {"issueQueueTicket", "callNextQueueTicket", "callNextQueueTicket with none waiting",
                               "updateQueueTicketStatus", "clearCompletedQueueTickets", "appendCaptureEvent",
                               "saveDisplayMappings", "saveCamera", "removeCamera", "ingestIoTReading",
                               "removeIoTSensor", "registerOrHeartbeatTerminal", "setTerminalStatus",
                               "pullClusterDelta"})
            QTest::newRow(op) << op << 1;
        // setHostServerEnabled and setClientHostUrl do write, but settings outside the lists, and
        // they are expected to leave the lock alone.
        for (const char* op : {"getQueueTickets", "queueStateToJson", "getRecentCaptures", "getDisplayMappings",
                               "getCameras", "getIoTSensors", "iotSensorsToJson",
                               "getTerminals", "isTerminalApproved", "currentClusterSequence",
                               "isHostServerEnabled", "setHostServerEnabled", "clientHostUrl", "setClientHostUrl",
                               "localServicePointLabel"})
            QTest::newRow(op) << op << 0;
    }
    void lockTakenOncePerChange()
    {
        QFETCH(QString, operation);
        QFETCH(int, taken);
        // This ticket gives callNextQueueTicket one to call and updateQueueTicketStatus an id to
        // change. Issuing it takes the lock too, so it must come before the counter is read.
        const QString id = EdgeEcosystemStore::issueQueueTicket(db, QString(), QString()).id;
        using E = EdgeEcosystemStore;
        // The names must match those of the data rows. The lambdas capture by reference, so they
        // may only run while this function's locals exist. Building the table runs none of them.
        const QHash<QString, std::function<void()>> operations{
            {"issueQueueTicket", [&] { E::issueQueueTicket(db, "Pharmacy", "Ann"); }},
            {"callNextQueueTicket", [&] { E::callNextQueueTicket(db, "Counter 1", "", nullptr); }},
            {"callNextQueueTicket with none waiting", [&] { E::callNextQueueTicket(db, "Counter 1", "Bakery", nullptr); }},
            {"updateQueueTicketStatus", [&] { E::updateQueueTicketStatus(db, id, "completed", ""); }},
            {"clearCompletedQueueTickets", [&] { E::clearCompletedQueueTickets(db); }},
            {"appendCaptureEvent", [&] { E::appendCaptureEvent(db, storedCapture("c1")); }},
            {"saveDisplayMappings", [&] { E::saveDisplayMappings(db, {}); }},
            {"saveCamera", [&] { E::saveCamera(db, CameraDevice()); }},
            {"removeCamera", [&] { E::removeCamera(db, "cam-1"); }},
            {"ingestIoTReading", [&] { E::ingestIoTReading(db, "fridge-1", "", "", 4, "", "", -5, 5, true); }},
            {"removeIoTSensor", [&] { E::removeIoTSensor(db, "fridge-1"); }},
            {"getCameras", [&] { E::getCameras(db); }},
            {"getIoTSensors", [&] { E::getIoTSensors(db); }},
            {"iotSensorsToJson", [&] { E::iotSensorsToJson(db); }},
            {"registerOrHeartbeatTerminal", [&] { E::registerOrHeartbeatTerminal(db, "till-1", "", "", "", "", ""); }},
            {"setTerminalStatus", [&] { E::setTerminalStatus(db, "till-1", "revoked"); }},
            {"pullClusterDelta", [&] { E::pullClusterDelta(db, 0); }},
            {"getTerminals", [&] { E::getTerminals(db); }},
            {"isTerminalApproved", [&] { E::isTerminalApproved(db, "till-1"); }},
            {"currentClusterSequence", [&] { E::currentClusterSequence(db); }},
            {"getQueueTickets", [&] { E::getQueueTickets(db); }},
            {"queueStateToJson", [&] { E::queueStateToJson(db); }},
            {"getRecentCaptures", [&] { E::getRecentCaptures(db); }},
            {"getDisplayMappings", [&] { E::getDisplayMappings(db); }},
            {"isHostServerEnabled", [&] { E::isHostServerEnabled(db); }},
            {"setHostServerEnabled", [&] { E::setHostServerEnabled(db, false); }},
            {"clientHostUrl", [&] { E::clientHostUrl(db); }},
            {"setClientHostUrl", [&] { E::setClientHostUrl(db, "http://10.0.0.5:8945", "Till 2"); }},
            {"localServicePointLabel", [&] { E::localServicePointLabel(db); }},
        };
        // Stops at a data row without an entry in the table; calling the empty function that
        // value() returns would throw std::bad_function_call.
        QVERIFY(operations.contains(operation));
        // The test needs the difference of two readings, because the lock was already taken while
        // preparing the ticket. Nothing else may touch the store between them.
        const quint64 before = EdgeStoreLockTestAccess::taken();
        operations.value(operation)();
        // Exactly one, not at least one: a change that released the lock between reading and
        // writing its list and took it again would count two and fail.
        QCOMPARE(int(EdgeStoreLockTestAccess::taken() - before), taken);
    }
};

// As Q_OBJECT is used in a .cpp file, the moc output has to be included at the end.
ZUVENIKA_TEST_GUILESS_MAIN(TstEdgeStore)
#include "tst_edgestore.moc"
