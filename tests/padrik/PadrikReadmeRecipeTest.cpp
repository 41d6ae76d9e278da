// The README's keyboard recipe as a new operator runs it: the simulated keyboard started as written stays
// up, and the keys it names reach the library on the port the recipe maps, with the actions they promise.
#include "PadrikTestSupport.h"
#include "PtyTestSupport.h"

#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>

extern char** environ;

namespace
{
using namespace std::chrono_literals;

std::string ReadmeCommand()
{
    std::ifstream readme(std::string(VX_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << readme.rdbuf();
    std::smatch match;
    const std::string all = text.str();
    // The line that starts the simulated keyboard, in a code block of its own.
    if (std::regex_search(all, match, std::regex("\\n(build/bin/vx_padrik_kbsim[^\\n`]*)\\n")))
        return match[1];
    return {};
}

TEST(PadrikReadmeRecipe, TheSimulatedKeyboardStaysUpAndItsKeysArrive)
{
    const std::string strCommand = ReadmeCommand();
    ASSERT_FALSE(strCommand.empty()) << "the README starts no simulated keyboard on a line of its own";
    // The recipe's words, with the link in the test's own folder.
    std::istringstream words(strCommand);
    std::vector<std::string> args;
    for (std::string word; words >> word;)
        args.push_back(word);
    ASSERT_GE(args.size(), 3u);
    ASSERT_EQ(args[1], "--link");
    PtyFolder folder;
    args[0] = std::string(VX_BINARY_DIR) + "/bin/vx_padrik_kbsim";
    args[2] = folder.Link();

    int toSim[2];
    int fromSim[2];
    ASSERT_EQ(::pipe(toSim), 0);
    ASSERT_EQ(::pipe(fromSim), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toSim[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromSim[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, toSim[1]);
    posix_spawn_file_actions_addclose(&actions, fromSim[0]);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toSim[0]);
    ::close(fromSim[1]);

    // Up and waiting: it tells its link once made, and stays while the operator starts the program.
    std::string said;
    char c = 0;
    while (::read(fromSim[0], &c, 1) == 1 && c != '\n')
        said.push_back(c);
    EXPECT_EQ(said, folder.Link());
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the simulated keyboard ended before a key was typed";

    ActionRecorder recorder;
    ASSERT_TRUE(KB_InitDLL(KB_DEVICE_KEYBOARD, &ActionRecorder::Callback, &recorder));
    const KB_COM_PARAM param = KeyboardSettings();
    EXPECT_TRUE(KB_OpenCom(KB_DEVICE_KEYBOARD, &param));
    const std::string keys = "key:D0\nkey:28\n";
    EXPECT_EQ(::write(toSim[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    // "next", then the mode key, as the README says.
    const auto hasModeKey = [&]
    {
        for (const auto& pair : recorder.Pairs())
            if (pair.first == 3044)
                return true;
        return false;
    };
    for (size_t n = 1; n < 8 && !hasModeKey(); ++n)
        if (!recorder.WaitForCount(n, TimeLimit(5000ms)))
            break;
    const auto pairs = recorder.Pairs();
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs.front().first, 3024);
    EXPECT_TRUE(hasModeKey());
    KB_FreeDLL(KB_DEVICE_KEYBOARD);

    ::close(toSim[1]);
    ::close(fromSim[0]);
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
