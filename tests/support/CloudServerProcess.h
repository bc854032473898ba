#pragma once
// The loopback cloud server program run as a child of a test, on a free
// port: Start reads the url it prints; Stop signals it and waits (bounded);
// the destructor kills it at worst.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace lw::test {

class CloudServerProcess {
public:
    // Starts `program --data-dir DIR --port 0 ARGS...`; false when it does not say where it serves.
    bool Start(const std::string& program, const std::string& dataDir, std::vector<std::string> args = {}) {
        int out[2];
        if (pipe(out) != 0)
            return false;
        std::vector<std::string> all{program, "--data-dir", dataDir, "--port", "0"};
        all.insert(all.end(), args.begin(), args.end());
        m_pid = fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (std::string& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        // The first line names the url.
        std::string line;
        char c;
        while (line.size() < 512 && read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(out[0]);
        std::smatch m;
        if (!std::regex_search(line, m, std::regex(R"(on (http://127\.0\.0\.1:[0-9]+))")))
            return false;
        url = m[1];
        return true;
    }
    // The exit status after the signal (-1 when it did not end in time).
    int Stop(int sig) {
        if (m_pid <= 0)
            return -1;
        kill(m_pid, sig);
        int status = 0;
        for (int i = 0; i < 500; ++i) {
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = 0;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &status, 0);
        m_pid = 0;
        return -1;
    }
    ~CloudServerProcess() { Stop(SIGKILL); }

    std::string url;

private:
    pid_t m_pid = 0;
};

} // namespace lw::test
