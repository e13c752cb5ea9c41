/*
 * Takes the place of a web server: it finds the route that fits a request and calls its handler
 * directly. signIn() records whom later posts come from, and a handler's refusal arrives as an
 * exception, which refusalOf() turns into a status.
 */
#include "Endpoints.h"

#include "gameserver/Calendar.h"

namespace services {

Endpoints::Endpoints() : now(startOfDay(1'800'000'000) + 12 * kHour), routes_(words_.routes()) {
    std::ranges::copy(game_.routes(), std::back_inserter(routes_));
}

Json Endpoints::get(const std::string& path, Request::Query query) {
    return send(Method::Get, path, std::move(query), std::nullopt);
}

Json Endpoints::post(const std::string& path, Json body, Method method) {
    body["commonParm"] = commonParameters();
    return send(method, path, {}, body.dump());
}

Json Endpoints::send(Method method, const std::string& path, Request::Query query,
                     std::optional<std::string_view> body) {
    for (const Route& route : routes_) {
        const std::string fixedPart = route.pattern.substr(0, route.pattern.find('('));
        // A pattern without a parenthesis must equal the path. Otherwise the text before the
        // parenthesis must begin the path, and the handler gets the rest: "7" for /inviteLog/7
        // when the fixed part is /inviteLog/.
        const bool fits = fixedPart == route.pattern ? path == fixedPart : path.starts_with(fixedPart);
        if (route.method == method && fits) return route.handler({path.substr(fixedPart.size()), query, body});
    }
    // Not a Refusal, so refusalOf() lets it through and a mistyped path fails the test.
    throw std::logic_error("no route for " + path);
}

Json Endpoints::signIn(const std::string& from, const std::optional<std::string>& token, int provider) {
    // Built without post(), which would add the uid of the previous player; the new one is known
    // only from the reply.
    Json body = {{"loginType", token ? provider : 0}, {"commonParm", {{"udid", from}}}};
    if (token) body["accesstoken"] = *token;
    Json account = send(Method::Post, "/login", {}, body.dump());
    uid = account.at("uid").dump();
    device = from;
    return account;
}

std::optional<Status> Endpoints::refusalOf(const std::function<void()>& call) try {
    call();
    return std::nullopt;
} catch (const Refusal& refusal) {
    return refusal.status;
}

}  // namespace services
