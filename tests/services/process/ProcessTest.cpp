/*
 * Runs the services as a process of their own and checks them over TLS and through the files they
 * leave: what survives a kill, who may read the files, how parallel and malformed requests are
 * answered, and how databases with earlier tables are taken over. The fixture starts a fresh
 * process for each test. Tests of earlier tables write accounts.db into a scratch folder first and
 * then start a second process on it. Requests go through connect(), and post() adds the first
 * account and its device unless the body names its own.
 */
#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include <fstream>
#include <future>

#include "services/ServicesProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using support::ServicesProcess;

constexpr const char* kJson = "application/json";

// Gives an empty string for a file that cannot be opened.
std::string contentOf(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

class ServicesProgram : public testing::Test {
protected:
    httplib::Client connect() const { return connect(services); }
    // Builds a new client on each call, so that it uses the origin and the certificate as they are
    // after a restart. The certificate is the installation's own, so without this file the client
    // would reject the server.
    static httplib::Client connect(const ServicesProcess& to) {
        httplib::Client client(to.origin());
        client.set_ca_cert_path(to.certificate());
        client.set_read_timeout(std::chrono::minutes(1));
        return client;
    }

    /// The reply of a request that the first account sends; null when it is refused.
    json post(const char* path, json body = json::object()) const { return post(services, path, std::move(body)); }
    static json post(const ServicesProcess& to, const char* path, json body) {
        // A commonParm in the body is kept whole and not merged with this one, so a body that
        // names only a udid sends no uid.
        if (!body.contains("commonParm")) body["commonParm"] = {{"uid", "1"}, {"udid", "phone"}};
        const auto reply = connect(to).Post(path, body.dump(), kJson);
        // A broken connection throws and ends the test, while a refusal comes back as null for the
        // caller to judge.
        if (!reply) throw std::runtime_error(to_string(reply.error()));
        return reply->status == 200 ? json::parse(reply->body) : json();
    }

    // On fresh data this makes account 1, the uid that post() sends by default, so it must come
    // before requests that act on the account.
    json signIn() { return post("/login", {{"loginType", 1}, {"accesstoken", "secret-token"}}); }

    ServicesProcess services;
};

TEST_F(ServicesProgram, EverythingOutlivesAKill) {
    const json code = signIn()["userCode"];
    for (int level = 1; level <= 5; ++level) post("/game/levelEnd", {{"score", 0}, {"isPass", 1}});
    post("/prop", {{"propId", 2}, {"count", 1}});
    post("/checkIn", {{"type", 0}});
    post("/open", {{"type", 1}});
    // Makes account 2 as a guest on another device, which then redeems the first account's code in
    // the next line.
    post("/login", {{"loginType", 0}, {"commonParm", {{"udid", "friend"}}}});
    post("/checkCode", {{"userCode", code}, {"commonParm", {{"uid", "2"}, {"udid", "friend"}}}});

    const auto snapshot = [&] {
        json challenge = post("/open", {{"type", 0}});
        return json{signIn(),
                    post("/checkIn/status")["days"],
                    challenge["dollar"],
                    challenge["time"],
                    connect().Get("/inviteLog/1?pageNum=1&pageSize=9")->body,
                    contentOf(services.certificate())};
    };
    // The sign-in at the start has already used up the first-login mark. If this were the first
    // one, the two snapshots would differ in that field.
    const json before = snapshot();
    // Five passed levels lead from 1 to 6. This shows that the steps above took effect, since two
    // snapshots of an untouched account would be equal as well.
    ASSERT_EQ(before[0]["gameLevel"], 6);
    // A kill leaves no time to save anything on the way out, so whatever has been answered must
    // already be on disk. The certificate is part of the snapshot, so a restart must not make a
    // new one.
    services.kill();
    services.start();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ServicesProgram, ItsFilesArePrivateAndHoldNoToken) {
    signIn();
    for (const fs::path& file : fs::directory_iterator(services.dataDirectory())) {
        // The comparison is exact: any right for the group or for others fails, and so does a
        // right to execute.
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        EXPECT_EQ(contentOf(file).find("secret-token"), std::string::npos) << file;
    }
}

TEST_F(ServicesProgram, EachInstallationMakesItsOwnCertificateAndMendsABrokenOne) {
    const ServicesProcess other;
    // Reaches the right server but trusts another installation's certificate, so it must fail in
    // verification and not in connecting.
    httplib::Client trustsTheOther(services.origin());
    trustsTheOther.set_ca_cert_path(other.certificate());
    EXPECT_EQ(trustsTheOther.Get("/app").error(), httplib::Error::SSLServerVerification);

    services.stop();
    // Twenty bytes are too few for a key, so the next start finds a file that it cannot use and
    // has to replace it. The client below then reads the new certificate.
    fs::resize_file(services.dataDirectory() / "key.pem", 20);
    services.start();
    EXPECT_TRUE(connect().Get("/app"));
}

TEST_F(ServicesProgram, APropIsSpentOnceHoweverManyAskAtOnce) {
    const int owned = signIn()["propInfo"][0]["num"];
    std::vector<std::future<int>> statuses;
    for (int i = 0; i < 12; ++i) {
        // Without launch::async the calls could be put off until get() and would then run one
        // after another.
        statuses.push_back(std::async(std::launch::async, [&] {
            return connect()
                .Put("/prop", R"({"propId": 1, "commonParm": {"uid": "1", "udid": "phone"}})", kJson)
                ->status;
        }));
    }
    // Were 3 props owned, exactly 3 of the 12 requests would succeed. More would mean that two
    // requests spent the same prop, and fewer that one was refused while some were left.
    EXPECT_EQ(std::ranges::count_if(statuses, [](auto& status) { return status.get() == 200; }), owned);
}

TEST_F(ServicesProgram, EveryRefusalIsAJsonError) {
    // The status must stand in the JSON body as well as in the HTTP reply.
    const auto expectError = [](const httplib::Result& reply, int status) {
        ASSERT_TRUE(reply) << status;
        EXPECT_EQ(reply->status, status);
        EXPECT_EQ(json::parse(reply->body)["error"], status);
    };
    // An object that never closes, with a byte that is not valid UTF-8.
    expectError(connect().Post("/login", "{\xff", kJson), 400);
    // The brackets balance, but they nest 30,000 deep. The request has to be refused like other
    // bad input instead of exhausting the stack.
    expectError(connect().Post("/login", std::string(30'000, '[') + std::string(30'000, ']'), kJson), 400);
    // Refused for its size alone, whereas the 60,000 bytes above were still read and judged by
    // their content.
    expectError(connect().Post("/login", std::string(1'000'000, ' '), kJson), 413);
    expectError(connect().Post("/login", {{"Content-Encoding", "gzip"}}, "", kJson), 411);
    expectError(connect().Get("/heartbeat/7"), 404);
    expectError(connect().Get("/cert.pem"), 404);
    // The path exists only for POST, and a GET is answered as if it did not exist.
    expectError(connect().Get("/login"), 404);
    EXPECT_EQ(connect().Get("/heartbeat/")->status, 200);
}

/// The accounts of the services' first files: each held one credential, a guest's being its device id's.
constexpr const char* kFirstAccounts = R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        credential TEXT NOT NULL UNIQUE,
        code TEXT NOT NULL UNIQUE COLLATE NOCASE,
        is_guest INTEGER, game_level INTEGER, survival_level INTEGER, best_score INTEGER,
        coins INTEGER, gems INTEGER, cents INTEGER, hammers INTEGER, magic_wands INTEGER, refreshes INTEGER,
        check_ins INTEGER, checked_in_at INTEGER,
        challenge_opened_at INTEGER, lucky_cents INTEGER, void_before INTEGER);
    CREATE TABLE invitations (
        invitee INTEGER PRIMARY KEY REFERENCES accounts,
        inviter INTEGER NOT NULL REFERENCES accounts,
        time INTEGER NOT NULL, invitee_cents INTEGER NOT NULL, inviter_cents INTEGER NOT NULL);
    CREATE TABLE launches (id INTEGER PRIMARY KEY CHECK (id = 1), earlier INTEGER NOT NULL);
    INSERT INTO launches VALUES (1, 3);
)";

// Gives the login type, a colon and the SHA-256 of the secret as 64 lowercase hex digits. For a
// guest, type 0, the secret is the device id.
std::string firstCredential(int loginType, const std::string& secret) {
    unsigned char hash[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), hash);
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string credential = std::to_string(loginType) + ":";
    // The high half of the byte comes first: 175 gives 10 and 15, so "af".
    for (const unsigned char byte : hash) credential += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return credential;
}

TEST_F(ServicesProgram, AnEarlierFileKeepsItsAccounts) {
    const support::ScratchFolder data;
    {
        // The enclosing block closes the database before the services open the same file.
        SQLite::Database earlier((data.path() / "accounts.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        earlier.exec(kFirstAccounts);
        // The ids follow the order of the rows, so the guest is 1 and the Google account 2. The
        // table has no defaults, so the columns left out are NULL and the services have to cope
        // with that.
        earlier.exec("INSERT INTO accounts (credential, code, is_guest, game_level, coins) VALUES ('" +
                     firstCredential(0, "phone") + "', 'GUESTS', 1, 5, 300), ('" + firstCredential(1, "secret-token") +
                     "', 'GOOGLE', 0, 7, 400)");
    }
    const ServicesProcess upgraded({.dataDirectory = data.path()});
    const auto signInWith = [&](int loginType, const char* token) {
        json body = {{"loginType", loginType}, {"commonParm", {{"udid", "phone"}}}};
        if (loginType != 0) body["accesstoken"] = token;
        return post(upgraded, "/login", body);
    };

    const json guest = signInWith(0, "");
    EXPECT_EQ(std::tie(guest["uid"], guest["gameLevel"], guest["coin"]), std::tuple(1, 5, 300)) << guest;
    const json google = signInWith(1, "secret-token");
    EXPECT_EQ(std::tie(google["uid"], google["gameLevel"], google["userCode"]), std::tuple(2, 7, "GOOGLE")) << google;
    // A token not seen before joins the guest account of the device, although the device has just
    // opened account 2 as well.
    EXPECT_EQ(signInWith(2, "facebook-token")["uid"], 1);
    EXPECT_EQ(signInWith(0, "")["uid"], 1);
    // None of the sign-ins above made a third account.
    EXPECT_EQ(support::accountsIn(data.path()), 2);
}

/// What the second files added: the devices and provider credentials of the accounts, and the keyed actions.
constexpr const char* kSecondTables = R"(
    CREATE TABLE actions (
        key TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts,
        route TEXT NOT NULL, time INTEGER NOT NULL, reply TEXT NOT NULL);
    CREATE TABLE devices (device TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts);
    CREATE TABLE credentials (
        credential TEXT PRIMARY KEY,
        provider INTEGER NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts);
    PRAGMA user_version = 1;
)";

TEST_F(ServicesProgram, AfterAnEarlierFileADeviceActsOnlyOnItsAccountsAndAKeptKeyActsNoMore) {
    const support::ScratchFolder data;
    {
        SQLite::Database earlier((data.path() / "accounts.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        earlier.exec(kFirstAccounts);
        earlier.exec(kSecondTables);
        const std::string phone = firstCredential(0, "phone"), google = firstCredential(1, "secret-token");
        earlier.exec("INSERT INTO accounts (credential, code, is_guest, coins) VALUES ('" + phone +
                     "', 'GUESTS', 1, 300), ('" + google + "', 'GOOGLE', 0, 400)");
        // A device is stored in the form of a guest's credential. The phone belongs to account 1
        // and the tablet to account 2, which is not a guest's.
        earlier.exec("INSERT INTO devices VALUES ('" + phone + "', 1), ('" + firstCredential(0, "tablet") + "', 2)");
        earlier.exec("INSERT INTO credentials VALUES ('" + google + "', 1, 2)");
        // Stamped with the present time, so the key is a fresh one when the services start.
        earlier.exec("INSERT INTO actions VALUES ('bought', 1, 'POST /prop', " + std::to_string(std::time(nullptr)) +
                     ", '{\"coin\":200}')");
    }
    const ServicesProcess upgraded({.dataDirectory = data.path()});
    const auto statusOf = [&](const char* path, json body, const json& common) {
        body["commonParm"] = common;
        return connect(upgraded).Post(path, body.dump(), kJson)->status;
    };
    ASSERT_EQ(statusOf("/login", {{"loginType", 0}}, {{"udid", "phone"}}), 200);
    ASSERT_EQ(statusOf("/login", {{"loginType", 1}, {"accesstoken", "secret-token"}}, {{"udid", "tablet"}}), 200);

    // Each row holds a device, the account it names and the expected status. A device may act on
    // its own account, not on another's, and an unknown device on neither.
    const std::tuple<const char*, const char*, int> senders[] = {
        {"phone", "1", 200}, {"tablet", "2", 200}, {"tablet", "1", 403}, {"phone", "2", 403}, {"laptop", "1", 403}};
    for (const auto& [device, uid, status] : senders) {
        const std::string before = support::everythingIn(data.path());
        EXPECT_EQ(statusOf("/reward/gem", json::object(), {{"udid", device}, {"uid", uid}}), status)
            << device << " for " << uid;
        if (status != 200) {
            // A refused request must leave the stored data exactly as it was.
            EXPECT_EQ(support::everythingIn(data.path()), before) << device << " for " << uid;
        }
    }

    // The earlier file kept no parameters of the action that a key named.
    const std::string before = support::everythingIn(data.path());
    const json bought = {{"propId", 1}, {"count", 1}};
    // The key is refused outright: the kept reply is not sent again and no second purchase is
    // made.
    EXPECT_EQ(statusOf("/prop", bought, {{"udid", "phone"}, {"uid", "1"}, {"actionKey", "bought"}}), 422);
    EXPECT_EQ(support::everythingIn(data.path()), before);
}

TEST_F(ServicesProgram, AStartThatCannotWorkSaysWhyInOneLine) {
    // The first port is taken by the fixture's own process. Nothing can be created below
    // /dev/null, which is not a folder, /proc exists but accepts no new file, and 70000 is above
    // the highest port, 65535.
    const std::pair<ServicesProcess::Options, const char*> cases[] = {
        {{.port = services.port()}, "cannot listen on port [0-9]+: Address already in use"},
        {{.dataDirectory = "/dev/null/data"}, "cannot create /dev/null/data: Not a directory"},
        {{.dataDirectory = "/proc"}, "cannot write /proc/key.pem"},
        {{.port = 70000}, "--port[^\n]*"},
    };
    for (const auto& [options, message] : cases) {
        // The expression has to match the whole message, so a second line of output would fail.
        const auto oneLine = testing::MatchesRegex(std::string("exit 1: quorlix-services: ") + message);
        EXPECT_THAT([&] { ServicesProcess{options}; }, testing::ThrowsMessage<std::runtime_error>(oneLine));
    }
}

}  // namespace
