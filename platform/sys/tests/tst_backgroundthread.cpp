#include "platform/sys/BackgroundThread.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <sched.h>
#include "platform/testsupport/TestMain.h"

class TstBackgroundThread : public QObject {
    Q_OBJECT

    cpu_set_t m_original;

private slots:
    void initTestCase() { QCOMPARE(sched_getaffinity(0, sizeof m_original, &m_original), 0); }
    void cleanup() { sched_setaffinity(0, sizeof m_original, &m_original); }

    void waitsForTheWork()
    {
        std::atomic<bool> done = false;
        BackgroundThread t([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = true;
        });
        t.wait();
        QVERIFY(done);
        t.wait(); // a second wait returns at once
    }

    void endingWaitsForTheWork()
    {
        std::atomic<bool> done = false;
        {
            BackgroundThread t([&done] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                done = true;
            });
        }
        QVERIFY(done);
    }

    void startsOffTheCallersProcessor_data()
    {
        QTest::addColumn<int>("processors"); // the caller may use this many
        QTest::addColumn<int>("left");       // of which the thread may use
        QTest::newRow("two") << 2 << 1;
        QTest::newRow("one") << 1 << 1;
    }

    void startsOffTheCallersProcessor()
    {
        QFETCH(int, processors);
        QFETCH(int, left);
        // The caller is held to the first processors it may use.
        cpu_set_t mine;
        CPU_ZERO(&mine);
        int taken = 0;
        for (int c = 0; c < CPU_SETSIZE && taken < processors; ++c)
            if (CPU_ISSET(c, &m_original)) {
                CPU_SET(c, &mine);
                ++taken;
            }
        if (taken < processors)
            QSKIP("this machine lets the test use fewer processors");
        QCOMPARE(sched_setaffinity(0, sizeof mine, &mine), 0);

        // The caller may move between its processors meanwhile, so the test checks how many the
        // thread was left, not which.
        cpu_set_t its;
        CPU_ZERO(&its);
        BackgroundThread t([&its] { sched_getaffinity(0, sizeof its, &its); });
        t.wait();

        cpu_set_t both;
        CPU_AND(&both, &its, &mine);
        QVERIFY(CPU_EQUAL(&both, &its)); // never a processor the caller could not use
        QCOMPARE(CPU_COUNT(&its), left);
    }
};

QX_TEST(TstBackgroundThread)
#include "tst_backgroundthread.moc"
