// A session peer in a process of its own, the NetPeerChild program of the tests,
// started clean (never forked from the test, which has threads) and killed with
// SIGKILL by the test or at the end; its lines on stdout are read back.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

// A session peer in a process of its own (started clean, not forked from this one,
// which has threads), killed with SIGKILL by the test or at the end.
class ChildPeer {
public:
    explicit ChildPeer(std::vector<std::string> args)
    {
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        std::vector<std::string> all = {DNV_NET_PEER_CHILD};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, DNV_NET_PEER_CHILD, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        out_ = pipeFds[0];
    }
    ~ChildPeer()
    {
        Kill();
        if (out_ >= 0) close(out_);
    }
    bool Started() const { return pid_ > 0; }
    // Waits for a line of the child's that starts with the text.
    bool WaitLine(const std::string& prefix, int timeoutMs)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            char c;
            if (read(out_, &c, 1) != 1) return false;
            if (c != '\n') {
                line_ += c;
                continue;
            }
            bool match = line_.rfind(prefix, 0) == 0;
            line_.clear();
            if (match) return true;
        }
        return false;
    }
    // One line of the child's, waiting up to timeoutMs; false when none came.
    bool ReadLine(std::string& out, int timeoutMs)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            pollfd p{out_, POLLIN, 0};
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
            if (poll(&p, 1, left > 0 ? left : 0) <= 0) return false;
            char c;
            if (read(out_, &c, 1) != 1) return false;
            if (c != '\n') {
                line_ += c;
                continue;
            }
            out.swap(line_);
            line_.clear();
            return true;
        }
    }
    // Sends the child a signal (SIGSTOP freezes it with its connection open).
    void Signal(int signal)
    {
        if (pid_ > 0) kill(pid_, signal);
    }
    void Kill()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string line_;
};
