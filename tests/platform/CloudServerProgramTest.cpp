// The server program itself, run as a child: it prints where it serves,
// stops cleanly on SIGTERM, and keeps every answered write through a kill.
#include "CloudTestWorld.h"
#include "online/arena/ArenaRecords.h"
#include "support/CloudServerProcess.h"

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
class ServerProcess : public test::CloudServerProcess {
public:
    // The ids travel as one comma-separated argument. An empty string is still passed, so a run
    // without operators goes through the same option.
    bool Start(const std::string& dataDir, const std::string& operators) {
        return test::CloudServerProcess::Start(LW_CLOUD_SERVER_BIN, dataDir, {"--operators", operators});
    }
};

// An exitCode of -1 also stands for pipes that could not be made and for a child ended by a
// signal, so a test that expects a failure status has to rule out -1 as well as 0.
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
        // The copies on stdout and stderr are all the child needs. The four originals are closed
        // so that its exit leaves no write end open.
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]})
            close(fd);
        // The pointers lead into the child's own copy of args, which stays in place until execv
        // replaces the process. The list must end with a null pointer.
        std::vector<char*> argv{const_cast<char*>(LW_CLOUD_SERVER_BIN)};
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(LW_CLOUD_SERVER_BIN, argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and buffered output
        // inherited from the test process, which exit would run and flush a second time.
        _exit(127);
    }
    // The parent must let go of its write ends too, or the reads below would never see the end of
    // the stream.
    close(out[1]);
    close(err[1]);
    int status = 0;
    bool ended = false;
    // With WNOHANG waitpid answers 0 while the child runs, so this polls every 10 ms: 5 seconds
    // make 500 rounds.
    for (int i = 0; i < int(seconds * 100) && !ended; ++i) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
        // The second waitpid blocks until the killed child is reaped. ended stays false, so
        // exitCode keeps its -1, but the output written before the kill is still collected below.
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

// Turns the callback into a return value. The callback writes to locals by reference, so it has to
// run while Pump waits. A wait that runs out is recorded as a failure and the default result is
// returned.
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

// Three runs share one data folder and one device key, so whatever the later runs know must have
// come from that folder or from their own command line.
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
        // Stop returns a wait status, not an exit code, hence the two macros: death by the signal
        // itself would fail here.
        int status = server.Stop(SIGTERM);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    {
        ServerProcess server;
        // Blanks around the commas are not part of the ids.
        ASSERT_TRUE(server.Start(dir, "nobody, " + id + " ,"));
        CloudSignInResult who = SignInTo(signIn, server.url, key);
        // The operator list above was built from the first run's id. With another id the writes
        // below would be refused for a reason this test is not about.
        ASSERT_EQ(who.id, id);
        CloudSettings settings;
        settings.url = server.url;
        auto db = MakeCloudDatabase(settings);
        db->SetAuth({{}, who.token});
        ASSERT_TRUE(Write(*db, CloudPath::Literal("Version/Android/"), "2.0.1").ok) << "an operator by --operators";
        ASSERT_TRUE(Write(*db, CloudPath::Literal("PlayerBanned/someone"), true).ok);
        db.reset();
        // SIGKILL cannot be caught, so the program gets no chance to save anything on its way out.
        // What the third run reads had to be stored when the writes were answered.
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
    // The player wrote this very path in the second run, so the refusal shows that operator rights
    // follow the command line and are not kept in the folder.
    EXPECT_EQ(Write(*db, CloudPath::Literal("Version/Android/"), "0.1").error, CloudError::Denied);
    signIn.Shutdown();
}

TEST(CloudServerProgram, RefusesAPortInUseAndNamesWhatIsWrongWithItsCommandLine) {
    const std::string dir = test::TestFolder("cloud-program-options").string();
    ServerProcess first;
    ASSERT_TRUE(first.Start(dir + "/first", ""));
    const std::string port = first.url.substr(first.url.rfind(':') + 1);

    // A data folder of its own leaves the port as the only thing the two servers can quarrel over.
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
    // Each case pairs a command line with the text its error must quote: the unknown option, the
    // option left without a value, the bad value, or for a lone --cert the --key it needs.
    const Case cases[] = {
        {{"--prot", "8790"}, "--prot"},    {{"--verbose", "--data-dir"}, "--data-dir"},
        {{"--port", "80x"}, "80x"},        {{"--port", "70000"}, "70000"},
        {{"--cert", "c.pem"}, "--key"},    {{"--arena-job", "-1"}, "-1"},
        {{"--arena-job", "soon"}, "soon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        ProgramRun bad = RunProgram(c.args);
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_NE(bad.err.find(c.named), std::string::npos) << bad.err;
        EXPECT_NE(bad.err.find("usage:"), std::string::npos) << bad.err;
    }
}

TEST(CloudServerProgram, ItsArenaJobSettlesADueRoomAndSaysSoWhenVerbose) {
    const std::string dir = test::TestFolder("cloud-program-arena").string();
    {
        // A room of rank 1 made three hours ago, with a period of one hour.
        std::shared_ptr<LocalCloudStore> store = LocalCloudStore::Open(dir + "/cloud.db");
        // The store is released at the end of this block, before the program opens the same
        // database.
        ASSERT_TRUE(store);
        // The seeding request below carries this uid, which lets it write the rank record as an
        // operator.
        store->SetOperators({"seeder"});
        Arena::RankData::Room::Info info;
        info.SetTimeCreated(DateTime::UtcNow().AddHours(-3));
        CloudRequest seed;
        seed.op = CloudOp::Set;
        seed.path = ArenaPaths::Rank(1);
        seed.value = {{"info", {{"lastRoom", 0}, {"duration", 1}}},
                      {"rooms",
                       {{"Room0",
                         {{"info", {{"map", 1}, {"timeCreatedJson", info.timeCreatedJson}}},
                          {"playerDatas", {{"a", {{"wave", 2}}}, {"b", {{"wave", 3}}}}}}}}}};
        seed.auth.uid = "seeder";
        seed.deadline = CloudRequest::Deadline::clock::now() + std::chrono::seconds(5);
        ASSERT_TRUE(store->Run(seed).ok);
    }
    // The server does not end by itself, so RunProgram kills it after 4 seconds and exitCode is
    // left unchecked. Port 0 has the system pick a free one.
    ProgramRun run = RunProgram({"--data-dir", dir, "--port", "0", "--arena-job", "1", "--verbose"}, 4);
    EXPECT_NE(run.err.find("arena: settled Rank1/Room0: 2 members"), std::string::npos) << run.err;
}

} // namespace
} // namespace lw
