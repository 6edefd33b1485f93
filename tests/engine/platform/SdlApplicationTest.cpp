/*
 * Checks which texts count as links, that opening any other text only logs an error, and that a
 * request to quit can be read back later.
 */
#include "engine/platform/SdlApplication.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(IsLinkTest, AcceptsSchemesAndRejectsWhatIsNoLink) {
    for (const char* link : {"https://example.org/music", "market://details?id=com.example.game",
                             "mailto:a@b.c", "x-y+z.w:rest", "https://example.org/caf\xc3\xa9"}) {
        EXPECT_TRUE(IsLink(link)) << link;
    }
    // These are std::string, not char pointers, because one text holds a zero byte: its length,
    // 11, is given so that the part after the zero is kept.
    for (const std::string& text :
         {std::string(""), std::string(":"), std::string("https:"), std::string("--help"),
          std::string("-x:y"), std::string("1http://a"), std::string("ht tp://a"), std::string("https://a b"),
          std::string("https://a\nb"), std::string("https://a\x7f"), std::string("https://a\0b", 11),
          std::string("/etc/passwd")}) {
        EXPECT_FALSE(IsLink(text)) << text;
    }
}

TEST(SdlApplicationTest, TextThatIsNoLinkIsLoggedAndNotOpened) {
    Log log;
    log.SetEcho(false);
    SdlApplication app(&log);
    app.OpenURL("--version");
    // Stops the test if nothing was logged, since back() needs at least one line.
    ASSERT_EQ(log.errorCount(), 1);
    EXPECT_EQ(log.lines().back().text, "cannot open \"--version\": it is not a link");
}

TEST(SdlApplicationTest, QuitIsRememberedForTheLoop) {
    SdlApplication app;
    EXPECT_FALSE(app.quitRequested());
    app.Quit();
    EXPECT_TRUE(app.quitRequested());
}

} // namespace
} // namespace tw
