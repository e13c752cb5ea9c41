/*
 * Converts between bytes and Base64 text through a bit buffer: new bits enter at the right, and
 * `bitCount` tells how many of the lowest ones are still to be used. Older bits may stay above
 * them, as the mask or the cast to a byte drops them.
 */
#include "engine/io/Base64.h"

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = (1U << kDigitBits) - 1;

}  // namespace

std::string base64Encode(ByteView bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << kByteBits | byte;
        bitCount += kByteBits;
        while (bitCount >= kDigitBits) {
            bitCount -= kDigitBits;
            text += kAlphabet[bits >> bitCount & kDigitMask];
        }
    }
    // Fills the last digit with zero bits. The byte 0x4D gives 010011, which is T, and leaves 01,
    // which becomes 010000, or Q; padding makes it "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (kDigitBits - bitCount) & kDigitMask];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes base64Decode(std::string_view text) {
    Bytes bytes;
    unsigned bits = 0;
    int bitCount = 0;
    bool padded = false;
    for (const char character : text) {
        if (kWhiteSpace.find(character) != std::string_view::npos) continue;
        if (character == '=') {
            padded = true;
            continue;
        }
        const std::size_t digit = kAlphabet.find(character);
        if (padded || digit == std::string_view::npos) return {};
        bits = bits << kDigitBits | static_cast<unsigned>(digit);
        bitCount += kDigitBits;
        if (bitCount >= kByteBits) {
            bitCount -= kByteBits;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    // One digit carries six bits, too few for a byte, so the text is invalid. Two or three digits
    // at the end leave four or two spare bits, which are ignored.
    const bool endsInLoneDigit = bitCount == kDigitBits;
    return endsInLoneDigit ? Bytes{} : bytes;
}

}  // namespace engine
