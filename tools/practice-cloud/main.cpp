// zuvenika-practice-cloud: the cloud and the registration-code service on this computer, for trying
// the program without a cloud account (scripts/practice.sh starts it with the program). Codes a real
// service would e-mail are printed here.
#include "PracticeCloud.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTime>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fprintf(stdout, "[practice cloud %s] %s\n",
                 qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))), line.toLocal8Bit().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zuvenika-practice-cloud"));

    QCommandLineParser args;
    args.setApplicationDescription(
        QStringLiteral("A practice cloud for trying Zuvenika Rovez on this computer. It "
                       "listens on 127.0.0.1 only and prints the codes a real cloud would "
                       "e-mail. Practice records stay here: they never reach the real cloud."));
    args.addHelpOption();
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  QStringLiteral("Port of the cloud (0: a free one)."), QStringLiteral("port"),
                                  QStringLiteral("47615"));
    const QCommandLineOption codePort(QStringLiteral("code-port"),
                                      QStringLiteral("Port of the registration-code service (default: the cloud's "
                                                     "port + 1; 0: a free one)."),
                                      QStringLiteral("port"));
    const QCommandLineOption data({QStringLiteral("d"), QStringLiteral("data")},
                                  QStringLiteral("Folder of the accounts and records."), QStringLiteral("folder"),
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    args.addOptions({port, codePort, data});
    args.process(app);

    bool portOk = false;
    bool codePortOk = true;
    const uint cloudPort = args.value(port).toUInt(&portOk);
    uint servicePort = cloudPort == 0 ? 0 : cloudPort + 1;
    if (args.isSet(codePort))
        servicePort = args.value(codePort).toUInt(&codePortOk);
    if (!portOk || !codePortOk || cloudPort > 65535 || servicePort > 65535) {
        std::fprintf(stderr, "zuvenika-practice-cloud: a port is a number from 0 to 65535.\n");
        return 2;
    }

    const QString folder = QDir(args.value(data)).absolutePath();
    zuvenika::practice::PracticeCloud cloud(folder, say);
    QString error;
    if (!cloud.start(quint16(cloudPort), quint16(servicePort), &error)) {
        std::fprintf(stderr, "zuvenika-practice-cloud: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    say(QStringLiteral("For trying the program only: nothing is e-mailed and no record leaves this computer."));
    say(QStringLiteral("Cloud on %1 (ZUVENIKA_CLOUD_ORIGIN), registration-code service on %2 "
                       "(ZUVENIKA_REGISTRATION_CODE_ORIGIN); 127.0.0.1 only.")
            .arg(cloud.cloudOrigin(), cloud.codeServiceOrigin()));
    const int accounts = cloud.accountList().count();
    say(QStringLiteral("Accounts and records in %1 (%2). Codes a real cloud would e-mail appear below.")
            .arg(folder, accounts == 1 ? QStringLiteral("1 account") : QStringLiteral("%1 accounts").arg(accounts)));
    return app.exec();
}
