#include "platform/sys/BackgroundThread.h"

#include <latch>
#include <memory>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace {

// Keeps thread t off the processor the caller runs on, when there is another one to use.
void keepOffCallersProcessor([[maybe_unused]] std::jthread &t)
{
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(t.native_handle(), sizeof allowed, &allowed);
#endif
}

} // namespace

BackgroundThread::BackgroundThread(std::function<void()> work)
{
    // The work begins once the thread has its processors.
    auto placed = std::make_shared<std::latch>(1);
    m_thread = std::jthread([placed, work = std::move(work)] {
        placed->wait();
        work();
    });
    keepOffCallersProcessor(m_thread);
    placed->count_down();
}

void BackgroundThread::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
