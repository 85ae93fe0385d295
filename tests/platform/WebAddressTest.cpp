// Which texts are web addresses the game may hand to a browser.
#include "platform/core/WebAddress.h"

#include <gtest/gtest.h>

TEST(WebAddress, OnlyHttpAndHttpsPagesWithAHostPass) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case c : {Case{"https://tilestack.github.io/privacy/", true}, Case{"http://example.net/a?b=c;d", true},
                         Case{"https://", false}, Case{"https:///etc/passwd", false}, Case{"--help", false},
                         Case{"-https://a.b", false}, Case{"file:///etc/passwd", false}, Case{"ftp://a.b/c", false},
                         Case{"HTTPS://a.b", false}, Case{"https://a.b/x y", false}, Case{"https://a.b/\nrm", false},
                         Case{"", false}})
        EXPECT_EQ(platform::IsWebAddress(c.url), c.ok) << c.url;
}
