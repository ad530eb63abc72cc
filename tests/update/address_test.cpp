#include "update/address.h"

#include <gtest/gtest.h>

namespace brovin::update {
namespace {

using platform::PlainHttp;

TEST(Address, isTrustedByHttpsOrOnThisMachine) {
    constexpr struct {
        std::string_view url;
        bool trusted;
        std::string_view why;
    } kCases[] = {
        {"https://maker.example/a?b=c", true, "https"},
        {"HTTPS://Maker.Example", true, "case makes no difference"},
        {"http://maker.example/", false, "anybody can read along"},
        {"http://localhost:8080/x", true, "this machine"},
        {"http://127.0.0.1:80/", true, "this machine"},
        {"http://[::1]:80/", true, "this machine"},
        {"http://127.0.0.1.maker.example/", false, "begins like this machine"},
        {"http://127.evil/", false, "begins like this machine"},
        {"http://127.0.0.256/", false, "no octet"},
        {"http://127.1/", false, "programs differ about short forms"},
        {"https://127.0.0.010/", false, "an octal number to some"},
        {"https://2130706433/", false, "this machine as one number"},
        {"https://0x7f.0.0.0x1/", false, "this machine in hex"},
        {"https://0.0.0.0/", false, "this machine to the system"},
        {"https://[::]/", false, "this machine to the system"},
        {"https://[::ffff:127.0.0.1]/", false, "this machine behind another form"},
        {"https://[2001:db8::1]/", true, "a public one"},
        {"https://[localhost]/", false, "no number"},
        {"https://x.localhost/", false, "this machine by its ending"},
        {"https://localhost./", false, "this machine by its root"},
        {"http://localhost.evil/", false, "begins like this machine"},
        {"http://localhost@evil.example/", false, "a user's name before the host"},
        {"http://evil.example#@localhost/", false, "the host ends at the mark"},
        {"http://evil.example\\@localhost/", false, "a backslash"},
        {"https://user:word@maker.example/", false, "no names and words"},
        {"https://maker.example:port/", false, "no number"},
        {"https://", false, "no host"},
        {"https:///path", false, "no host"},
        {"https://m\xC3\xA4ker.example/", false, "letters beyond ASCII"},
        {"https://maker.example/a b", false, "a blank"},
        {"https://maker.example/\r\nHost: evil", false, "a line of its own"},
        {"file:///etc/passwd", false, "another scheme"},
        {"ftp://localhost/", false, "another scheme"},
        {"javascript:alert(1)", false, "another scheme"},
        {"", false, "nothing"},
    };
    for (const auto& [url, trusted, why] : kCases)
        EXPECT_EQ(trusted, mayFetch(url, PlainHttp::OnlyFromThisMachine)) << url << ": " << why;
    EXPECT_FALSE(mayFetch("https://m.example/" + std::string(3000, 'x'), PlainHttp::Anywhere)) << "endless";
    EXPECT_TRUE(mayFetch("http://maker.example/", PlainHttp::Anywhere));
}

TEST(Address, isFollowedButNeverOutOfHttps) {
    const auto follow = [](const char* from, const char* to) {
        return mayFollow(from, to, PlainHttp::Anywhere);
    };
    EXPECT_TRUE(follow("https://a.example/", "https://b.example/"));
    EXPECT_FALSE(follow("https://a.example/", "http://a.example/"));
    EXPECT_FALSE(follow("https://a.example/", "http://localhost/")) << "not even to this machine";
    EXPECT_FALSE(follow("https://a.example/", "https://localhost/")) << "its servers are nobody's business";
    EXPECT_TRUE(follow("http://a.example/", "https://a.example/"));
    EXPECT_TRUE(follow("http://localhost/", "http://127.0.0.1/"));
    EXPECT_FALSE(follow("https://a.example/", "file:///etc/passwd"));
    EXPECT_FALSE(mayFollow("http://localhost/", "http://a.example/", PlainHttp::OnlyFromThisMachine));
}

TEST(Address, isTurnedIntoASafeOne) {
    EXPECT_EQ("https://a.example/x", byHttps("http://a.example/x"));
    EXPECT_EQ("http://127.0.0.1:80/x", byHttps("http://127.0.0.1:80/x"));
    EXPECT_EQ("setup.deb", fileNameOf("https://a.example/x/setup.deb?y=/z"));
    EXPECT_EQ("default.blp", queryValue("default.blp"));
    EXPECT_EQ("a%26b%20%C3%A9.blp", queryValue("a&b \xC3\xA9.blp"));
}

} // namespace
} // namespace brovin::update
