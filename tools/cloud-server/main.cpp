// lanewarden-cloud-server: the loopback cloud database (see README.md).
#include "CloudServer.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: lanewarden-cloud-server [--data-dir DIR] [--host HOST] [--port N] "
                         "[--operators ID,ID...] [--cert FILE --key FILE] [--verbose]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    lw::CloudServerOptions options;
    options.dataDir = "cloud-server-data";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        const char* v = value();
        if (!v)
            return Usage();
        if (arg == "--data-dir") {
            options.dataDir = v;
        } else if (arg == "--host") {
            options.host = v;
        } else if (arg == "--port") {
            char* end = nullptr;
            long port = std::strtol(v, &end, 10);
            if (!end || *end || port < 0 || port > 65535)
                return Usage();
            options.port = int(port);
        } else if (arg == "--operators") {
            std::string list = v;
            size_t start = 0;
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                std::string id = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!id.empty())
                    options.operators.insert(id);
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        } else if (arg == "--cert") {
            options.certFile = v;
        } else if (arg == "--key") {
            options.keyFile = v;
        } else {
            return Usage();
        }
    }
    if (options.certFile.empty() != options.keyFile.empty())
        return Usage();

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
