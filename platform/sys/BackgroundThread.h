#pragma once
#include <functional>
#include <thread>

// Work run beside the calling thread on a thread of its own. The thread starts on a processor
// other than the caller's where the process may use more than one: a new thread is otherwise
// queued on its creator's processor, and the two share it, each at half speed, until the
// scheduler moves one of them, which at start-up takes longer than the work itself.
// Destroying the object waits for the work to end.
class BackgroundThread {
public:
    explicit BackgroundThread(std::function<void()> work);
    BackgroundThread(const BackgroundThread &) = delete;
    BackgroundThread &operator=(const BackgroundThread &) = delete;

    // Waits for the work to end; at once when it has ended or was waited for already.
    void wait();

private:
    std::jthread m_thread;
};
