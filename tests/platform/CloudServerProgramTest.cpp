// The server program itself, run as a child: it prints where it serves,
// stops cleanly on SIGTERM, and keeps every answered write through a kill.
#include "CloudTestWorld.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

namespace lw {
namespace {

using json = nlohmann::json;

// The program on a free port; stopped (killed at worst) when destroyed.
class ServerProcess {
public:
    bool Start(const std::string& dataDir, const std::string& operators) {
        int out[2];
        if (pipe(out) != 0)
            return false;
        m_pid = fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(LW_CLOUD_SERVER_BIN, LW_CLOUD_SERVER_BIN, "--data-dir", dataDir.c_str(), "--port", "0", "--operators",
                  operators.c_str(), static_cast<char*>(nullptr));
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
    ~ServerProcess() { Stop(SIGKILL); }

    std::string url;

private:
    pid_t m_pid = 0;
};

struct ProgramRun {
    // The exit status, or -1 when it was still running after the bound (then killed).
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program to its end with these arguments (killed after `seconds`).
ProgramRun RunProgram(std::vector<std::string> args, double seconds = 5) {
    ProgramRun run;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]})
            close(fd);
        std::vector<char*> argv{const_cast<char*>(LW_CLOUD_SERVER_BIN)};
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(LW_CLOUD_SERVER_BIN, argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < int(seconds * 100) && !ended; ++i) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    // Both pipes are closed at the writer's end now, so these reads end.
    for (auto [fd, text] : {std::pair{out[0], &run.out}, {err[0], &run.err}}) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0)
            text->append(buffer, size_t(n));
        close(fd);
    }
    if (ended && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

CloudSignInResult SignInTo(CloudSignIn& signIn, const std::string& url, const std::string& key) {
    CloudSignInResult out;
    bool done = false;
    signIn.SignIn(url, key, "P", [&](const CloudSignInResult& r) {
        out = r;
        done = true;
    });
    EXPECT_TRUE(Pump([&] { return done; }));
    return out;
}

TEST(CloudServerProgram, StopsCleanlyAndKeepsWritesThroughAKill) {
    const std::string dir = test::TestFolder("cloud-program").string();
    const std::string key(40, 'p');
    CloudSignIn signIn;
    std::string id;
    {
        // The first run: a player signs in, the operator id is learnt for the next run.
        ServerProcess server;
        ASSERT_TRUE(server.Start(dir, "nobody"));
        CloudSignInResult who = SignInTo(signIn, server.url, key);
        ASSERT_TRUE(who.ok) << who.message;
        id = who.id;
        int status = server.Stop(SIGTERM);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    {
        ServerProcess server;
        // Blanks around the commas are not part of the ids.
        ASSERT_TRUE(server.Start(dir, "nobody, " + id + " ,"));
        CloudSignInResult who = SignInTo(signIn, server.url, key);
        ASSERT_EQ(who.id, id);
        CloudSettings settings;
        settings.url = server.url;
        auto db = MakeCloudDatabase(settings);
        db->SetAuth({{}, who.token});
        ASSERT_TRUE(Write(*db, CloudPath::Literal("Version/Android/"), "2.0.1").ok) << "an operator by --operators";
        ASSERT_TRUE(Write(*db, CloudPath::Literal("PlayerBanned/someone"), true).ok);
        db.reset();
        server.Stop(SIGKILL);
    }
    ServerProcess server;
    ASSERT_TRUE(server.Start(dir, ""));
    CloudSettings settings;
    settings.url = server.url;
    auto db = MakeCloudDatabase(settings);
    EXPECT_EQ(Read(*db, CloudPath::Literal("Version/Android/")).value, "2.0.1");
    EXPECT_EQ(Read(*db, CloudPath::Literal("PlayerBanned")).value, (json{{"someone", true}}));
    // Without --operators the same player is an operator no more.
    CloudSignInResult who = SignInTo(signIn, server.url, key);
    db->SetAuth({{}, who.token});
    EXPECT_EQ(Write(*db, CloudPath::Literal("Version/Android/"), "0.1").error, CloudError::Denied);
    signIn.Shutdown();
}

TEST(CloudServerProgram, RefusesAPortInUseAndNamesWhatIsWrongWithItsCommandLine) {
    const std::string dir = test::TestFolder("cloud-program-options").string();
    ServerProcess first;
    ASSERT_TRUE(first.Start(dir + "/first", ""));
    const std::string port = first.url.substr(first.url.rfind(':') + 1);

    ProgramRun second = RunProgram({"--data-dir", dir + "/second", "--port", port});
    EXPECT_NE(second.exitCode, 0) << "a second server on a port in use must not listen beside the first";
    EXPECT_NE(second.exitCode, -1) << "it ended on its own";
    EXPECT_NE(second.err.find("already in use"), std::string::npos) << second.err;

    ProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: lanewarden-cloud-server"), std::string::npos) << help.out;

    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        {{"--prot", "8790"}, "--prot"}, {{"--verbose", "--data-dir"}, "--data-dir"},
        {{"--port", "80x"}, "80x"},     {{"--port", "70000"}, "70000"},
        {{"--cert", "c.pem"}, "--key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        ProgramRun bad = RunProgram(c.args);
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_NE(bad.err.find(c.named), std::string::npos) << bad.err;
        EXPECT_NE(bad.err.find("usage:"), std::string::npos) << bad.err;
    }
}

} // namespace
} // namespace lw
