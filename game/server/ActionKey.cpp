/*
 * Keeps the key's text and the state of its latest send in one record that all copies share.
 * begin() hands out the text, and end() or keepUnseen() must bring the same text back, so a report
 * on a replaced key is recognised and ignored.
 */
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
    // Each byte gives two digits, high half first: 171 becomes "ab". Sixteen bytes make 32 digits.
    for (unsigned char byte : bytes) text += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return text;
}

}  // namespace

ActionKey::ActionKey(Resender resender) : shared_(std::make_shared<Shared>()), resender_(resender) {
    renew();
}

std::string ActionKey::begin(const std::string& parameters) {
    Shared& key = *shared_;
    if (key.out || key.unseen || (!key.parameters.empty() && key.parameters != parameters)) renew();
    key.parameters = parameters;
    key.out = true;
    return key.text;
}

void ActionKey::end(const std::string& sent, bool decided) {
    // A later send has taken a key of its own already.
    if (sent != shared_->text) return;
    shared_->out = false;
    if (decided) renew();
}

void ActionKey::keepUnseen(const std::string& sent, Decision decision) {
    if (sent != shared_->text) return;
    shared_->out = false;
    shared_->unseen = std::move(decision);
}

std::optional<ActionKey::Decision> ActionKey::takeUnseen(const std::string& parameters) {
    if (!shared_->unseen || shared_->out || shared_->parameters != parameters) return std::nullopt;
    std::optional<Decision> decision = std::move(shared_->unseen);
    renew();
    return decision;
}

// Replaces the record's content, not the pointer, so every copy sees the new text with no
// parameters, send or decision attached.
void ActionKey::renew() {
    *shared_ = {.text = freshText()};
}
