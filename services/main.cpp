/*
 * Starts the service: main reads the options, and serve loads the content, opens the listener and
 * the accounts, registers both sets of routes and then answers requests for good. Failures at any
 * step surface as exceptions, which main prints before it returns 1.
 */
#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include <iostream>

#include "gameserver/GameServer.h"
#include "http/HttpsServer.h"
#include "words/WordService.h"

namespace {

namespace fs = std::filesystem;
using namespace services;

/// Every request is committed before it is answered, so any signal may end the process.
[[noreturn]] void serve(const fs::path& dataDirectory, int port) {
    // Set before anything is created, so the key and the accounts are accessible to their owner
    // only.
    umask(S_IRWXG | S_IRWXO);
    std::error_code error;
    fs::create_directories(dataDirectory, error);
    if (error) throw std::system_error(error, "cannot create " + dataDirectory.string());

    // The data is found relative to the executable: /opt/x/bin/server leads to /opt/x/share.
    const fs::path shared = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quorlix-services";
    const Content content = Content::load(shared);
    const WordService words(WordTable(shared / "words.table"), content.cleanWords,
                            content.tuning.client.at("threshold"));

    // This binds the port, so a taken one ends the start before the accounts are opened.
    HttpsServer server(ensureCertificate(dataDirectory), port);
    Database database(dataDirectory / "accounts.db");
    GameServer game(content, database, [] { return std::time(nullptr); });
    server.add(words.routes());
    server.add(game.routes());

    // The flush matters to a parent process that waits on a pipe for this line.
    std::cout << server.origin() << std::endl;
    server.run();
}

}  // namespace

int main(int argc, char** argv) try {
    std::string dataDirectory;
    int port = 0;
    CLI::App app("Quorlix's game server and word scorer, for this machine only. Prints its origin when ready.");
    app.add_option("--data", dataDirectory, "Where the accounts and cert.pem are kept")->required()->type_name("DIR");
    app.add_option("--port", port, "The port on 127.0.0.1 (default: any free one)")->check(CLI::Range(0, 65535));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help is no failure: it is printed and gives exit code 0. Other parse errors go to the
        // outer handler.
        return app.exit(help);
    }
    serve(dataDirectory, port);
} catch (const std::exception& error) {
    std::cerr << "quorlix-services: " << error.what() << '\n';
    return 1;
}
