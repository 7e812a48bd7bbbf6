/*
 * Checks text that is revealed character by character with its tags intact. VisiblePrefix cuts
 * after a number of visible characters, VisibleLength counts them, and Typewrite runs a tween over
 * the text and hands the growing prefix to a setter. Tags add nothing to the count, and those
 * still open at the cut are closed.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/tween/RichText.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tweening;
using ::testing::ElementsAre;

TEST(RichTextTest, PrefixesKeepTagsOutOfTheCountAndCloseWhatIsOpen) {
    struct Case {
        const char* text;
        size_t count;
        const char* prefix;
    };
    // Count 0 gives an empty string without the opening tag, 5 still takes in the closing tag, and
    // a count past the end returns the whole text.
    const Case cases[] = {
        {"<b>Hello</b> you", 2, "<b>He</b>"},
        {"<b>Hello</b> you", 5, "<b>Hello</b>"},
        {"<b>Hello</b> you", 6, "<b>Hello</b> "},
        {"<b>Hello</b> you", 0, ""},
        {"<b>Hello</b> you", 9, "<b>Hello</b> you"},
        {"<b>Hello</b> you", 50, "<b>Hello</b> you"},
        {"<color=#FF0000>a<i>bc</i></color>d", 2, "<color=#FF0000>a<i>b</i></color>"},
        {"<size=20><b>x</size>y</b>", 1, "<size=20><b>x</b></size>"},  // closed in the order they opened
        {"a<br>b", 2, "a<br>b"},         // never closed: a tag standing alone
        {"a<br>bc", 2, "a<br>b"},
        {"1 < 2 and 3>2", 4, "1 < "},  // no tag: '<' followed by a space
        {"<link=\"id 7\">go</link>", 1, "<link=\"id 7\">g</link>"},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9"},  // one UTF-8 character, two bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.count));
        EXPECT_EQ(VisiblePrefix(c.text, c.count), c.prefix);
    }
    // Two letters, a space and three letters.
    EXPECT_EQ(VisibleLength("<color=#FF0000>Hi</color> <b>you</b>"), 6u);
    EXPECT_EQ(VisibleLength("1 < 2"), 5u);
    // 6 bytes but 5 characters.
    EXPECT_EQ(VisibleLength("h\xC3\xA9llo"), 5u);
}

class TypewriterTest : public Tests::TweenFixture {};

TEST_F(TypewriterTest, TypesCharacterByCharacterKeepingTags) {
    std::vector<std::string> shown;
    runner.Typewrite([&](const std::string& text) { shown.push_back(text); }, "<color=#FF0000>Hi</color> <b>you</b>", 1.2f)
        .SetEase(Ease::Linear);
    // Six visible characters over 1.2 s come out one per frame. The seventh frame runs past the
    // end, and the six expected texts show that none is sent twice and no empty one comes first.
    Frames(7, 0.2f);
    EXPECT_THAT(shown, ElementsAre("<color=#FF0000>H</color>", "<color=#FF0000>Hi</color>",
                                   "<color=#FF0000>Hi</color> ", "<color=#FF0000>Hi</color> <b>y</b>",
                                   "<color=#FF0000>Hi</color> <b>yo</b>", "<color=#FF0000>Hi</color> <b>you</b>"));
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TypewriterTest, FromTakesTheTextAway) {
    std::vector<std::string> shown;
    runner.Typewrite([&](const std::string& text) { shown.push_back(text); }, "<i>ab</i>", 1.0f)
        .SetEase(Ease::Linear)
        .From();
    // From turns the direction round: after 0.5 of 1 s one of the two characters is left, at the
    // end none. The full text is not sent at the start.
    Frames(2, 0.5f);
    EXPECT_THAT(shown, ElementsAre("<i>a</i>", ""));
}

}  // namespace
