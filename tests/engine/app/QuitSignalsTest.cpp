#include "engine/app/QuitSignals.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vb::test {

namespace {

// True when `fd` has a byte to read within `ms`.
bool ReadableWithin(int fd, int ms) {
    pollfd wanted{fd, POLLIN, 0};
    return ::poll(&wanted, 1, ms) == 1;
}

// A child busy on its main thread, as a game stuck in a long frame: it never pumps events and
// only looks at the quit request now and then. `first` and `second` are the signals sent.
void BusyChildIsAskedThenEnded(int first, int second) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        QuitSignals::Install();
        (void)::write(pipe[1], "r", 1);
        bool told = false;
        for (;;) {
            if (QuitSignals::Requested() && !told) {
                told = true;
                (void)::write(pipe[1], QuitSignals::Signal() == first ? "q" : "?", 1);
            }
        }
    }
    ::close(pipe[1]);
    char got = 0;
    ASSERT_TRUE(ReadableWithin(pipe[0], 5000));
    ASSERT_EQ(::read(pipe[0], &got, 1), 1);
    ::kill(child, first);
    ASSERT_TRUE(ReadableWithin(pipe[0], 5000)) << "the first signal asks the loop to quit";
    ASSERT_EQ(::read(pipe[0], &got, 1), 1);
    EXPECT_EQ(got, 'q');
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the first signal does not end it";
    ::kill(child, second);
    for (int waited = 0; waited < 5000 && ::waitpid(child, &status, WNOHANG) == 0; waited += 10)
        ::usleep(10000);
    if (::kill(child, 0) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        ADD_FAILURE() << "the second signal did not end the busy process";
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == second);
    ::close(pipe[0]);
}

}  // namespace

TEST(QuitSignalsTest, ASecondTermEndsABusyProcessAtOnce) {
    BusyChildIsAskedThenEnded(SIGTERM, SIGTERM);
}

TEST(QuitSignalsTest, AnInterruptAfterATermEndsItToo) {
    BusyChildIsAskedThenEnded(SIGTERM, SIGINT);
}

}  // namespace vb::test
