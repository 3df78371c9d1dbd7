// Test support: running a check in a forked child, under a file-size limit
// or as an unprivileged user, so the limit or the lost rights never reach
// the test program itself.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// Runs check in a child and returns what it reported: the empty text when
// every step held, else the first failure it described.
inline std::string in_child(const std::function<std::string()>& check)
{
    int report[2];
    if (::pipe(report) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == -1)
        return "no child";
    if (child == 0) {
        ::close(report[0]);
        ::alarm(20);
        const std::string failure = check();
        if (!failure.empty() && ::write(report[1], failure.data(), failure.size()) < 0)
            ::_exit(2);
        ::_exit(failure.empty() ? 0 : 1);
    }
    ::close(report[1]);
    std::string failure;
    char buffer[256];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, static_cast<std::size_t>(got));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return "the child ended by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0 && failure.empty())
        return "the child failed";
    return failure;
}

// Files may grow to limit bytes; a write beyond it fails instead of ending
// the process.
inline bool limit_file_size(long limit)
{
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    return ::setrlimit(RLIMIT_FSIZE, &size) == 0;
}

// The user that an unprivileged child becomes.
constexpr uid_t UNPRIVILEGED_USER = 65534;
constexpr gid_t UNPRIVILEGED_GROUP = 65534;

// Gives up root for good: afterwards the process has the rights of an
// ordinary user.
inline bool become_unprivileged()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(UNPRIVILEGED_GROUP) == 0 && ::setuid(UNPRIVILEGED_USER) == 0;
}
