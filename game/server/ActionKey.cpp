#include "server/ActionKey.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace {

std::string freshText() {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes for an action key");
    std::string text;
    for (unsigned char byte : bytes) text += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return text;
}

}  // namespace

ActionKey::ActionKey() : shared_(std::make_shared<Shared>()) {
    renew();
}

std::string ActionKey::begin() {
    if (shared_->out) renew();
    shared_->out = true;
    return shared_->text;
}

void ActionKey::end(const std::string& sent, bool decided) {
    // A later send has taken a key of its own already.
    if (sent != shared_->text) return;
    shared_->out = false;
    if (decided) renew();
}

void ActionKey::renew() {
    shared_->text = freshText();
    shared_->out = false;
}
