/*
 * Checks how command lines become options: values that are read, the default data directory, and
 * the errors for wrong input. Each test goes through one helper that supplies the program name.
 */
#include <gmock/gmock.h>

#include "desktop/Options.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

std::optional<desktop::Options> parse(std::vector<const char*> words) {
    // The parser gets an argv as `main` would, whose first entry is the program and no option.
    words.insert(words.begin(), "quorlix");
    return desktop::parseOptions(static_cast<int>(words.size()), words.data());
}

TEST(Options, AreAllRead) {
    // The file given to --ca has to exist, and on Linux /proc/self/exe does for any running
    // process.
    const auto options = parse({"--data", "my data", "--api", "https://a.test/", "--match", "https://m.test:8", "--ca",
                                "/proc/self/exe", "--size", "400x800", "--notch"})
                             .value();
    EXPECT_EQ(options.dataDirectory, "my data");
    // The slash at the end of the given address is dropped.
    EXPECT_EQ(options.apiBaseUrl, "https://a.test");
    EXPECT_EQ(options.matchBaseUrl, "https://m.test:8");
    EXPECT_EQ(options.caFile, "/proc/self/exe");
    EXPECT_EQ(options.windowSize.value().width, 400);
    EXPECT_EQ(options.windowSize.value().height, 800);
    EXPECT_TRUE(options.notch);
    // Asking for help gives no options, but is no error either.
    EXPECT_FALSE(parse({"--help"}));
}

TEST(Options, TheDataDirectoryFollowsTheXdgRules) {
    setenv("HOME", "/home/ada", true);
    setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(parse({})->dataDirectory, "/data/quorlix");
    // The XDG rules call for absolute paths, so a relative one is ignored and the default under
    // HOME applies.
    setenv("XDG_DATA_HOME", "relative", true);
    EXPECT_EQ(parse({})->dataDirectory, "/home/ada/.local/share/quorlix");
}

TEST(Options, AWrongOneIsNamedInOneLine) {
    // In turn: an unknown option, a missing value, no height, a zero width, trailing text, a
    // number beyond int, a wrong scheme, no host and an absent file. The option comes first in
    // each, since the check looks for it in the message.
    const std::vector<const char*> cases[] = {{"--colour"},
                                              {"--data"},
                                              {"--size", "400"},
                                              {"--size", "0x800"},
                                              {"--size", "400x800x"},
                                              {"--size", "99999999999x800"},
                                              {"--api", "ftp://a.test"},
                                              {"--match", "https://"},
                                              {"--ca", "/absent.pem"}};
    for (const auto& words : cases) {
        EXPECT_THAT([&] { parse(words); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(words[0]), Not(HasSubstr("\n")))));
    }
}

}  // namespace
