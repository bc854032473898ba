// lanewarden-cloud-server: the loopback cloud database (see README.md).
#include "CloudServer.h"

#include "data/DataSpawnEnemy.h"
#include "data/ResourcesData.h"

#include <pthread.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: lanewarden-cloud-server [--data-dir DIR] [--host HOST] [--port N] "
                               "[--operators ID,ID...] [--cert FILE --key FILE] [--arena-job SECONDS] "
                               "[--verbose] [--help]\n";

// Seconds between two runs of the arena's settlement job, unless --arena-job says otherwise.
constexpr int kArenaJobSeconds = 60;

// A command line that cannot be served: the reason, then the usage; exit status 2.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "lanewarden-cloud-server: %s\n%s", why.c_str(), kUsage);
    return 2;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// "ID1, ID2,,ID3" -> {ID1, ID2, ID3}: an id never holds blanks, so the ones around commas are dropped.
std::set<std::string> OperatorIds(std::string_view list) {
    std::set<std::string> ids;
    for (;;) {
        size_t comma = list.find(',');
        std::string_view id = Trim(list.substr(0, comma));
        if (!id.empty())
            ids.emplace(id);
        if (comma == std::string_view::npos)
            return ids;
        list.remove_prefix(comma + 1);
    }
}

// The wave count of every tournament stage of the content pack, by stage
// number; false (with the faults printed) when the pack does not load.
bool ArenaWaveCounts(std::map<int, int>& out) {
    std::vector<lw::ContentFault> faults = lw::ResourcesData::Load();
    for (const lw::ContentFault& f : faults)
        std::fprintf(stderr, "lanewarden-cloud-server: content: %s\n", f.Text().c_str());
    if (!faults.empty())
        return false;
    for (int stage = 1; stage <= lw::ResourcesData::GetCountStageTournament(); ++stage)
        if (const lw::DataSpawnEnemy* table = lw::ResourcesData::GetDataSpawnEnemyTournament(stage))
            out[stage] = int(table->waves.size());
    return !out.empty();
}

} // namespace

int main(int argc, char** argv) {
    lw::CloudServerOptions options;
    options.dataDir = "cloud-server-data";
    options.arenaJobSeconds = kArenaJobSeconds;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg != "--data-dir" && arg != "--host" && arg != "--port" && arg != "--operators" && arg != "--cert" &&
            arg != "--key" && arg != "--arena-job")
            return Refuse("unknown option " + arg);
        if (i + 1 >= argc)
            return Refuse(arg + " needs a value");
        const char* v = argv[++i];
        if (arg == "--data-dir") {
            options.dataDir = v;
        } else if (arg == "--host") {
            options.host = v;
        } else if (arg == "--port") {
            char* end = nullptr;
            errno = 0;
            long port = std::strtol(v, &end, 10);
            if (!*v || !end || *end || errno || port < 0 || port > 65535)
                return Refuse("--port " + std::string(v) + " is not a port number (0 to 65535)");
            options.port = int(port);
        } else if (arg == "--arena-job") {
            char* end = nullptr;
            errno = 0;
            long seconds = std::strtol(v, &end, 10);
            if (!*v || !end || *end || errno || seconds < 0 || seconds > 86400)
                return Refuse("--arena-job " + std::string(v) + " is not a number of seconds (0 to 86400)");
            options.arenaJobSeconds = int(seconds);
        } else if (arg == "--operators") {
            options.operators = OperatorIds(v);
        } else if (arg == "--cert") {
            options.certFile = v;
        } else {
            options.keyFile = v;
        }
    }
    if (options.certFile.empty() != options.keyFile.empty())
        return Refuse("--cert and --key go together");

    if (!ArenaWaveCounts(options.arenaWaveCounts)) {
        std::fprintf(stderr, "lanewarden-cloud-server: the content pack's tournament stages do not load; "
                             "arena and tournament entries could not be checked\n");
        return 1;
    }

    // A client that hangs up mid-answer must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    // Blocked before any thread starts, so that every thread leaves them to sigwait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    lw::CloudServer server(options);
    std::string error;
    if (!server.Start(error)) {
        std::fprintf(stderr, "lanewarden-cloud-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("lanewarden-cloud-server: serving %s on %s (operators: %zu)\n", options.dataDir.c_str(),
                server.Url().c_str(), options.operators.size());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    std::printf("lanewarden-cloud-server: stopping\n");
    server.Stop();
    return 0;
}
