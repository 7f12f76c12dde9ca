/*
 * Turns argument lists into an Invocation, a variant, and checks which alternative comes back: a
 * Verb, a Launch, a Run or a Usage. Tables feed the verbs and the run command through parse one
 * row at a time, while single tests cover the launch flags, the URLs and the refusals. A refusal
 * is a Usage with an error text; a request for help is a Usage whose error is empty.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

using namespace CommandLine;

struct VerbCase {
    QStringList arguments;
    Verb::Kind kind;
    // Compared for KeepAwake rows alone, so the 0 in the other rows is a filler.
    double hours;
};

class VerbTest : public testing::TestWithParam<VerbCase> {};

TEST_P(VerbTest, ParsesTheVerb) {
    const Invocation invocation = parse(GetParam().arguments);
    // get_if gives null for another alternative, so a wrong parse fails with the arguments printed
    // instead of throwing.
    const auto* verb = std::get_if<Verb>(&invocation);
    ASSERT_TRUE(verb) << GetParam().arguments.join(' ').toStdString();
    EXPECT_EQ(verb->kind, GetParam().kind);
    if (verb->kind == Verb::Kind::KeepAwake) {
        // Exact comparison works because 12, 2, 1.5 and 0 have exact binary values.
        EXPECT_EQ(verb->hours, GetParam().hours);
    }
}

// Without a number keep-awake means 12 hours, while a given 0 stays 0 and is not replaced by that
// default.
INSTANTIATE_TEST_SUITE_P(Verbs, VerbTest,
                         testing::Values(VerbCase{{"keep-awake"}, Verb::Kind::KeepAwake, 12},
                                         VerbCase{{"keep-awake", "2"}, Verb::Kind::KeepAwake, 2},
                                         VerbCase{{"keep-awake", "1.5"}, Verb::Kind::KeepAwake, 1.5},
                                         VerbCase{{"keep-awake", "0"}, Verb::Kind::KeepAwake, 0},
                                         VerbCase{{"let-sleep"}, Verb::Kind::LetSleep, 0},
                                         VerbCase{{"toggle"}, Verb::Kind::Toggle, 0},
                                         VerbCase{{"status"}, Verb::Kind::Status, 0}));

TEST(CommandLine, NoArgumentsLaunchesAndUrlsAreKeptInOrder) {
    EXPECT_TRUE(std::get<Launch>(parse({})).urls.isEmpty());
    // The upper-case scheme must be recognised, yet the URL is handed on as it was typed.
    const QStringList urls{"glowmere://stop", "GLOWMERE://start?hours=2"};
    EXPECT_EQ(std::get<Launch>(parse(urls)).urls, urls);
}

TEST(CommandLine, WrongArgumentsAskForTheUsage) {
    const QList<QStringList> wrong{
        {"sleep-now"},
        {"keep-awake", "two"},
        {"keep-awake", "nan"},
        {"keep-awake", "inf"},
        {"keep-awake", "1", "2"},
        {"status", "now"},
        {"toggle", "on"},
        {"let-sleep", "glowmere://stop"},
        {"glowmere://stop", "/etc/passwd"},
        {"--verbose"},
    };
    for (const QStringList& arguments : wrong) {
        const Invocation invocation = parse(arguments);
        const auto* usage = std::get_if<Usage>(&invocation);
        ASSERT_TRUE(usage) << arguments.join(' ').toStdString();
        EXPECT_FALSE(usage->error.isEmpty());
    }
    EXPECT_TRUE(std::get<Usage>(parse({"--help"})).error.isEmpty());
}

TEST(CommandLine, LoginMarksALoginLaunch) {
    const Launch plain = std::get<Launch>(parse({}));
    EXPECT_FALSE(plain.atLogin);
    const Launch login = std::get<Launch>(parse({"--login"}));
    EXPECT_TRUE(login.atLogin);
    EXPECT_TRUE(login.urls.isEmpty());
    const Launch withUrl = std::get<Launch>(parse({"--login", "glowmere://stop"}));
    EXPECT_TRUE(withUrl.atLogin);
    EXPECT_EQ(withUrl.urls, QStringList{"glowmere://stop"});
}

TEST(CommandLine, BackgroundMarksAQuietLaunchThatIsNotALoginLaunch) {
    const Launch background = std::get<Launch>(parse({"--background"}));
    EXPECT_TRUE(background.background);
    EXPECT_FALSE(background.atLogin);
    EXPECT_TRUE(background.quiet());
    EXPECT_TRUE(std::get<Launch>(parse({"--login"})).quiet());
    EXPECT_FALSE(std::get<Launch>(parse({"glowmere://stop"})).quiet());
}

TEST(CommandLine, WhilePidTakesOneProcessId) {
    const Verb verb = std::get<Verb>(parse({"keep-awake", "--while-pid", "4242"}));
    EXPECT_EQ(verb.kind, Verb::Kind::KeepAwakeWhile);
    EXPECT_EQ(verb.pid, 4242);
    // Number parsers often accept a sign or a leading space, which are refused here. 4294967297 is
    // 2^32 + 1 and would turn into process 1 if it were cut to 32 bits.
    const QList<QStringList> wrong{
        {"keep-awake", "--while-pid"},
        {"keep-awake", "--while-pid", "abc"},
        {"keep-awake", "--while-pid", "0"},
        {"keep-awake", "--while-pid", "-5"},
        {"keep-awake", "--while-pid", "+5"},
        {"keep-awake", "--while-pid", " 5"},
        {"keep-awake", "--while-pid", "4294967297"},
        {"keep-awake", "--while-pid", "1", "2"},
    };
    for (const QStringList& arguments : wrong)
        EXPECT_FALSE(std::get<Usage>(parse(arguments)).error.isEmpty()) << arguments.join(' ').toStdString();
}

struct RunCase {
    QStringList arguments;
    // Three states: no value means that --screen was not given, which differs from an explicit on
    // or off.
    std::optional<bool> keepScreenOn;
    QStringList command; // empty: a usage error
};

class RunTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunTest, TakesTheCommandAfterItsOptions) {
    const Invocation invocation = parse(GetParam().arguments);
    if (GetParam().command.isEmpty()) {
        ASSERT_TRUE(std::holds_alternative<Usage>(invocation));
        EXPECT_FALSE(std::get<Usage>(invocation).error.isEmpty());
        return;
    }
    // The qualified name is needed: inside a test body plain Run finds the member function of
    // testing::Test.
    const auto* run = std::get_if<CommandLine::Run>(&invocation);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->command, GetParam().command);
    EXPECT_EQ(run->keepScreenOn, GetParam().keepScreenOn);
}

// The first "--" ends the options and is dropped; a second one belongs to the command, so "run --
// -- x" runs {"--", "x"}. Before the command a leading dash means an option, so "-v" is refused.
INSTANTIATE_TEST_SUITE_P(
    Commands, RunTest,
    testing::Values(
        RunCase{{"run", "--", "make", "-j8"}, std::nullopt, {"make", "-j8"}},
        RunCase{{"run", "make", "-j8"}, std::nullopt, {"make", "-j8"}},
        RunCase{{"run", "--screen", "off", "--", "sh", "-c", "exit 3"}, false, {"sh", "-c", "exit 3"}},
        RunCase{{"run", "--screen", "on", "--", "--weird-name"}, true, {"--weird-name"}},
        RunCase{{"run", "--", "--", "x"}, std::nullopt, {"--", "x"}}, RunCase{{"run"}, std::nullopt, {}},
        RunCase{{"run", "--"}, std::nullopt, {}},
        RunCase{{"run", "--screen", "dim", "--", "make"}, std::nullopt, {}},
        RunCase{{"run", "--screen"}, std::nullopt, {}}, RunCase{{"run", "-v", "make"}, std::nullopt, {}}));
