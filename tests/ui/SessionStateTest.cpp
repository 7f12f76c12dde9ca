/*
 * Checks how a session is put into words. windowName prefers a name it knows for the window's
 * class and falls back on the title, and waitingText reaches the same names for a full-screen
 * watch.
 */
#include "SessionState.h"

#include <gtest/gtest.h>

TEST(SessionState, AFullScreenWindowIsNamedAsPeopleKnowItsApp) {
    struct Case {
        const char* className;
        const char* title;
        const char* name;
    };
    // The class decides first: "totem" gives "Totem" though its title is "Videos". Without a class
    // the title is trimmed, and the long one is cut to 39 characters plus "…".
    const Case cases[] = {
        {"firefox", "Big Buck Bunny — Mozilla Firefox", "Firefox"},
        {"Google-chrome", "Talk - YouTube - Google Chrome", "Google Chrome"},
        {"vlc", "talk.mkv - VLC media player", "VLC"},
        {"mpv", "film.mkv - mpv", "mpv"},
        {"totem", "Videos", "Totem"},
        {"", "Quarterly review", "Quarterly review"},
        {"", "  A very long title of a window that goes on and on  ",
         "A very long title of a window that goes…"},
        {"", "", "a window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(windowName(c.className, c.title), QString::fromUtf8(c.name));
    }
}

TEST(SessionState, TheWaitingTextSaysWhatTheSessionWaitsFor) {
    EXPECT_EQ(waitingText({SessionWatch::Kind::Process, "make", 4242}), "While make runs");
    EXPECT_EQ(waitingText({SessionWatch::Kind::App, "vlc", 7}), "While vlc runs");
    EXPECT_EQ(waitingText({SessionWatch::Kind::FullScreen, "firefox", 0, "Film — Mozilla Firefox"}),
              "While Firefox is full screen");
    EXPECT_EQ(waitingText({SessionWatch::Kind::FullScreen, "", 0, ""}), "While a window is full screen");
}
