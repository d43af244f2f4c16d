// Work handed from threads of their own to the GUI thread: every call runs once, on the GUI thread,
// in the order its thread posted it, with what the thread wrote before; a call posted on the GUI
// thread waits for the loop like the others.
#include "TestRegistry.h"
#include "services/GuiThreadCalls.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <memory>
#include <thread>
#include <vector>

using namespace zuvenika;

class TstGuiThreadCalls : public QObject
{
    Q_OBJECT

private slots:
    // The first call of the process comes from a thread of its own, as a print job's end does.
    void callsFromThreadsRunOnTheGuiThreadInTheirOrder()
    {
        constexpr int kThreads = 4;
        constexpr int kEach = 50;
        std::vector<std::vector<int>> seen(kThreads);
        int offTheGuiThread = 0;
        int ran = 0;
        QThread* gui = QCoreApplication::instance()->thread();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kEach; ++i) {
                    auto written = std::make_shared<int>(i); // made here, read by the call
                    GuiThreadCalls::post([&, t, written] {
                        if (QThread::currentThread() != gui)
                            ++offTheGuiThread;
                        seen[size_t(t)].push_back(*written);
                        ++ran;
                    });
                }
            });
        for (std::thread& thread : threads)
            thread.join();
        QTRY_COMPARE(ran, kThreads * kEach);
        QCOMPARE(offTheGuiThread, 0);
        std::vector<int> inOrder;
        for (int i = 0; i < kEach; ++i)
            inOrder.push_back(i);
        for (const std::vector<int>& one : seen)
            QCOMPARE(one, inOrder); // a call run twice would stand twice
    }

    void aCallPostedOnTheGuiThreadWaitsForTheLoop()
    {
        bool ran = false;
        GuiThreadCalls::post([&ran] { ran = true; });
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGuiThreadCalls)
#include "tst_guithreadcalls.moc"
