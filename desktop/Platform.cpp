/*
 * Prepares the process in a fixed order: data directory, engine paths and certificates, Java host,
 * log sink. The host follows the directory because it is told to keep its data and crash log
 * there, and the sink comes last because it sends lines through the host. A step that throws
 * leaves the later ones undone.
 */
#include "desktop/Platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "bridge/HostBinding.h"
#include "bridge/HostCall.h"
#include "desktop/JavaVm.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path installRoot() {
    // A program at `/opt/game/bin/program` gives `/opt/game`, whatever the working directory is.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

void createDataDirectory(const fs::path& directory) {
    // The mask covers all that this process creates, the Java host's files included.
    umask(S_IRWXG | S_IRWXO);
    std::error_code error;
    fs::create_directories(directory, error);
    // An existing directory also counts as created, so its permissions are tested separately.
    // `errno` is read only after `access` has failed.
    if (!error && access(directory.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, "cannot keep data in " + directory.string());
}

void startHost(const Options& options) {
    const fs::path jar = installRoot() / "lib/quorlix-host.jar";
    // Resolves a relative directory once, so the host's paths do not depend on a later working
    // directory.
    const fs::path data = fs::absolute(options.dataDirectory);
    startJavaVm({.jar = jar,
                 .flags = {"-Dquorlix.data=" + data.string(), "-Dquorlix.version=" QUORLIX_VERSION,
                           options.notch ? "-Dquorlix.notch=true" : "-Dquorlix.notch=false",
                           "-XX:ErrorFile=" + (data / "crash.log").string()}});
    if (!zr::get_bridge_java_singleton()) throw std::runtime_error("cannot start the host in " + jar.string());
}

void logThroughHost(engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) std::cerr << line << '\n';
    zr::_print(std::string(line));
}

}  // namespace

void setUpPlatform(const Options& options) {
    createDataDirectory(options.dataDirectory);
    engine::FileUtils::getInstance()->setWritablePath(options.dataDirectory);
    engine::FileUtils::getInstance()->setResourceRoot(installRoot() / "resources");
    engine::HttpClient::getInstance()->setCaFile(options.caFile);
    startHost(options);
    engine::setLogSink(logThroughHost);
}

}  // namespace desktop
