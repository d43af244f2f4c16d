#pragma once

#include "TestRegistry.h"
#include "store/VaultDatabase.h"
#include "store/engine/CryptoVault.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace zuvenika::test {

// Home, data, cache, config and temporary folders of their own for one run of the real program
// (the instance socket lives in the temporary folder, so runs never meet each other or a real
// instance).
class ProgramSandbox
{
public:
    ProgramSandbox() { QVERIFY(root.isValid()); }

    QString home() const { return root.path(); }
    QString dataDir() const { return root.path() + "/share/ZuvenikaRovez/Zuvenika Rovez"; }
    QString tmp() const { return root.path() + "/tmp"; }

    // A session the launcher resumes, so that the program goes straight to the main window. The
    // program opens this store, so it is made as the program makes it; tests that make throwaway
    // stores of their own ask for their light stretching again afterwards.
    void seedSession(bool thenThrowaway = false) const
    {
        CryptoVault::setStretchingForTests(CryptoVault::kPbkdf2Iterations);
        VaultDatabase db;
        QVERIFY(db.open(dataDir()));
        QVERIFY(db.setAuthToken("cloud-session-token"));
        db.close();
        if (thenThrowaway)
            useThrowawayStretching();
    }

    // trace: the value of ZUVENIKA_STARTUP_TRACE; empty: not set.
    QProcessEnvironment env(const QByteArray& trace = "1") const
    {
        QDir().mkpath(tmp());
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", root.path());
        e.insert("XDG_DATA_HOME", root.path() + "/share");
        e.insert("XDG_CACHE_HOME", root.path() + "/cache");
        e.insert("XDG_CONFIG_HOME", root.path() + "/config");
        e.insert("TMPDIR", tmp());
        if (trace.isEmpty())
            e.remove("ZUVENIKA_STARTUP_TRACE");
        else
            e.insert("ZUVENIKA_STARTUP_TRACE", QString::fromLatin1(trace));
        return e;
    }

    QTemporaryDir root;
};

} // namespace zuvenika::test
