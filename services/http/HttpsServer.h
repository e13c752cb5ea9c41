#pragma once

#include <memory>
#include <string>
#include <vector>

#include "http/Certificate.h"
#include "http/Request.h"

namespace httplib {
class SSLServer;
}

namespace services {

/// Serves JSON over TLS on loopback. Every failure is answered with {"error": status, "msg": reason}.
class HttpsServer {
public:
    /// Port 0 takes any free one. Clients can connect once this returns; it throws when the port is taken.
    HttpsServer(const CertificateFiles& files, int port);
    ~HttpsServer();

    void add(const std::vector<Route>& routes);
    std::string origin() const;

    /// Answers requests until the process ends.
    [[noreturn]] void run();

private:
    std::unique_ptr<httplib::SSLServer> server_;
    int port_;
};

}  // namespace services
