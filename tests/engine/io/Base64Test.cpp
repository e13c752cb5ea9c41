/*
 * Checks Base64 in both directions, and what the decoder lets pass.
 */
#include <gtest/gtest.h>

#include "engine/io/Base64.h"

using namespace engine;
using namespace std::string_literals;

namespace {

std::string decoded(std::string_view text) {
    const Bytes bytes = base64Decode(text);
    return {bytes.begin(), bytes.end()};
}

TEST(Base64, MatchesThePublishedVectorsAndKeepsEveryByte) {
    // The last case covers both special digits and trailing zero bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF\0\0"s, "+/+/AAA="}};
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(base64Encode(asBytes(plain)), text);
        EXPECT_EQ(decoded(text), plain);
    }
}

TEST(Base64, ForgivesLayoutButNotOtherText) {
    EXPECT_EQ(decoded("Zm9v\r\nYg"), "foob");
    // A foreign character, text after the padding, and a last digit whose six bits make no byte:
    // each empties the whole result.
    for (const char* text : {"Zm9v!", "Zg==Zg==", "Zm9vY"}) EXPECT_EQ(decoded(text), "") << text;
}

}  // namespace
