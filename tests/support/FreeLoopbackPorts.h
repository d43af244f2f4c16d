#pragma once

#include <QHostAddress>
#include <QtGlobal>

namespace zuvenika::test {

// Ports and loopback addresses that belong to this test process alone, for every server a test
// starts on a port it chooses (a single server can as well listen on port 0).
//
// Each test process claims a block of kBlockSize TCP and UDP ports of its own on 127.0.0.1, held
// while it lives and claimed by no other process of the same network: the claim is an abstract
// local socket named after the block, which the kernel keeps per network namespace and lets go
// when the process ends, however it ends. The blocks lie below the system's range of ephemeral
// ports, so no server on port 0 and no outgoing connection of another test (nor one of this
// process) can land in one. The first kLanPorts ports of the block are the program's LAN range
// (ZUVENIKA_LAN_FIRST_PORT, set in this process's environment, which the programs it starts
// inherit); the rest are handed out in turn.
class FreeLoopbackPorts
{
public:
    FreeLoopbackPorts() = delete;

    static constexpr int kBlockSize = 64;
    static constexpr int kLanPorts = 12;

    // Claims this process's block and sets ZUVENIKA_LAN_FIRST_PORT to its LAN range; false, with
    // the reason, when every block is taken. Called once at the start of each test program.
    static bool claimForProcess(QString* why = nullptr);

    // The first of `count` TCP ports in a row of this process's block, each free at this moment
    // and not among those handed out just before (0 when the block holds no such run). The
    // runs go round the block, so a test may ask for several without closing the earlier ones.
    static quint16 tcpRun(int count);
    // One UDP port of the block, free at this moment (0 when none is).
    static quint16 udpPort();
    // The first port of the program's LAN range in this process.
    static quint16 lanFirstPort();
    // The n-th (0 to 253) loopback address of this process's own: for servers that must listen
    // on a fixed port, such as a network printer's raw port, without meeting another test's.
    static QHostAddress ownHost(int n);
    // The block's number, from 0.
    static int blockIndex();
};

} // namespace zuvenika::test
