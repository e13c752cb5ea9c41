#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "process/ChildProcess.h"
#include "scratch/ScratchFolder.h"

namespace support {

/// The real quorlix-services, running as a child. It dies with this object, and with the thread that started it.
class ServicesProcess {
public:
    struct Options {
        /// When empty: a temporary one, removed with this object.
        std::filesystem::path dataDirectory;
        /// 0 takes any free one.
        int port = 0;
    };

    ServicesProcess() : ServicesProcess(Options{}) {}
    /// Returns once the service is ready. When it gives up instead, throws with its exit status and its message.
    explicit ServicesProcess(Options options);
    ~ServicesProcess();

    /// "https://127.0.0.1:PORT", for both the game server and the word scorer.
    const std::string& origin() const { return origin_; }
    int port() const { return options_.port; }
    const std::filesystem::path& dataDirectory() const { return options_.dataDirectory; }
    std::filesystem::path certificate() const { return dataDirectory() / "cert.pem"; }
    pid_t pid() const { return child_.value().pid(); }

    /// Sends SIGTERM and waits for the end.
    void stop();
    /// Sends SIGKILL and waits for the end.
    void kill();
    /// Starts it again after stop() or kill(), on the same directory and port.
    void start();

private:
    void end(int signal);

    ScratchFolder scratch_;
    Options options_;
    std::string origin_;
    std::optional<ChildProcess> child_;
};

/// How many accounts the services have made in their data folder, whether or not they run.
int accountsIn(const std::filesystem::path& dataDirectory);

/// What an account holds on the services.
struct Holdings {
    int gameLevel = 0;
    int coins = 0;
    int gems = 0;
    int hammers = 0;
    int magicWands = 0;
    int refreshes = 0;

    bool operator==(const Holdings&) const = default;
};

/// Such as "level 3, 240 coins, 50 gems, props 2/1/0".
std::string toText(const Holdings& holdings);
inline void PrintTo(const Holdings& holdings, std::ostream* out) {
    *out << toText(holdings);
}

/// Read from the services' data folder; empty when there is no such account, or no file yet.
std::optional<Holdings> holdingsIn(const std::filesystem::path& dataDirectory, int accountId);

/// What the services hold of one account, and whether it has entered a friend's invitation code.
struct StoredAccount : Holdings {
    bool enteredACode = false;
};

/// Read from the services' data folder, whether or not they run. Throws when there is no such account.
StoredAccount accountIn(const std::filesystem::path& dataDirectory, const std::string& uid);

/// Makes the services forget the keys of the actions that they took, as a server would that lost them.
void forgetActionKeys(const std::filesystem::path& dataDirectory);

/// Every stored field of every account and invitation, one line each: what changes when the services act.
std::string everythingIn(const std::filesystem::path& dataDirectory);

}  // namespace support
