/*
 * Checks DiskStorage against real files and holds MemoryStorage to the same behaviour. Failures
 * reach the caller in two ways, and the tests follow both: a failed write returns false and leaves
 * its cause in lastFailure(), while an unreadable file, an unusable folder or a claim already held
 * throws, which thrownBy turns into text. Checks that depend on file rights run through
 * asPlainUser in a forked child.
 */
#include <gmock/gmock.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Host/Headless/MemoryStorage.h"
#include "Support/TempFolder.h"

using namespace host;
using testing::HasSubstr;

namespace {

/// Runs `act` in a child process that is not root, for whom rights count. True if it passed.
bool asPlainUser(const std::function<void()>& act) {
    constexpr uid_t NOBODY = 65534;
    const pid_t child = fork();
    if (child == 0) {
        // The groups go first, because after setuid the process may no longer change them. Exit
        // code 2 makes the test fail rather than run with root's rights.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(2);
        act();
        // _exit skips destructors and exit handlers, so the child does not clean up what the
        // parent still uses. The exit status alone carries its failures back.
        _exit(testing::Test::HasFailure());
    }
    // -1 does not read as a normal exit, so a failed fork gives false even though waitpid then
    // returns -1 as well.
    int status = -1;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// What `act` throws, or nothing if it throws nothing.
template <class Fault = std::runtime_error>
std::string thrownBy(const std::function<void()>& act) {
    // An exception of an unrelated type passes through, so a match on the text also proves the
    // type.
    try {
        act();
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "";
}

}  // namespace

// The tests of saving run in memory, so the two must behave alike.
TEST(Storage, DiskAndMemoryBehaveAlike) {
    const TempFolder folder;
    folder.write("assets/res/a.txt", "asset");
    DiskStorage disk(folder / "assets", folder / "not/yet/there");
    MemoryStorage memory(folder / "assets");
    // The length is explicit because the text holds a zero byte. The line ending and the last byte
    // would expose a text conversion.
    const std::string bytes("a\0\r\n\xFF", 5);

    for (engine::Storage* storage : std::initializer_list<engine::Storage*>{&disk, &memory}) {
        SCOPED_TRACE(storage == &disk ? "disk" : "memory");
        EXPECT_EQ(storage->readAsset("res/a.txt"), "asset");
        EXPECT_FALSE(storage->hasAsset("res") || storage->readAsset("res") || storage->hasAsset("res/b.txt"));

        EXPECT_FALSE(storage->read("old") || storage->flush("old"));
        EXPECT_TRUE(storage->write("old", "longer than what follows") && storage->write("new", "also rather long"));
        // Five bytes replace sixteen, so a leftover tail would show when "old" is read back.
        EXPECT_TRUE(storage->write("new", bytes) && storage->flush("new") && storage->rename("new", "old"));
        EXPECT_FALSE(storage->read("new") || storage->rename("new", "old"));
        EXPECT_EQ(storage->read("old"), bytes);
        // Removing a file that is already gone counts as success.
        EXPECT_TRUE(storage->remove("old") && storage->remove("old"));
        EXPECT_FALSE(storage->read("old"));
    }
}

TEST(Storage, ReportsADiskThatLetsItDown) {
    using Kind = engine::StorageFailure::Kind;
    const TempFolder folder;
    std::filesystem::create_symlink("/dev/full", folder / "full");
    folder.write("unreadable/file", "");
    DiskStorage storage({}, folder.path());
    EXPECT_FALSE(storage.write("full", "no room"));
    EXPECT_EQ(storage.lastFailure().reason, (folder / "full").string() + ": No space left on device");
    EXPECT_EQ(storage.lastFailure().kind, Kind::Full);
    EXPECT_EQ(thrownBy<engine::UnreadableFile>([&] { storage.read("unreadable"); }),
              "cannot read " + (folder / "unreadable").string() + ": Is a directory")
        << "it must pass neither for a new game nor for a damaged one";
    EXPECT_FALSE(storage.write("unreadable", ""));
    EXPECT_EQ(storage.lastFailure().kind, Kind::Other);

    DiskStorage gone({}, folder / "gone");
    // The constructor has made the folder, so it has to be removed afterwards; write does not make
    // it again.
    std::filesystem::remove(folder / "gone");
    EXPECT_FALSE(gone.write("Item.csv.new", ""));
    EXPECT_EQ(gone.lastFailure().reason, (folder / "gone/Item.csv.new").string() + ": No such file or directory");
    EXPECT_EQ(gone.lastFailure().kind, Kind::Missing);

    folder.write("shared/Item.csv.new", "");
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder / "shared", std::filesystem::perms(0777));
    // The folder stays writable for everyone, so it is the file's own rights that stop the write.
    std::filesystem::permissions(folder / "shared/Item.csv.new", std::filesystem::perms(0444));
    EXPECT_TRUE(asPlainUser([&] {
        DiskStorage shared({}, folder / "shared");
        EXPECT_FALSE(shared.write("Item.csv.new", ""));
        EXPECT_EQ(shared.lastFailure().kind, Kind::NotAllowed) << shared.lastFailure().reason;
    }));
}

// A library may fork a process that lives on after the game, as a message box used to. It must not keep the folder.
TEST(Storage, AClaimStaysWithTheGameAndNotWithWhatItForks) {
    const TempFolder folder;
    std::optional<DiskStorage> game(std::in_place, std::filesystem::path(), folder / "saves");
    game->claim();
    int running[2];
    ASSERT_EQ(pipe(running), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(running[1]);  // tells the game that the child runs
        pause();
        _exit(0);
    }
    close(running[1]);
    char end;
    // Returns 0 once no writing end is open, which is when the child has closed its copy. The
    // parent's own end has to be closed before, or this would wait for ever.
    ASSERT_EQ(read(running[0], &end, 1), 0);
    close(running[0]);
    const auto claimAgain = [&] { return thrownBy([&] { DiskStorage({}, folder / "saves").claim(); }); };
    EXPECT_THAT(claimAgain(), HasSubstr("already running")) << "the game keeps it";
    // Gives up the claim while the child is still alive, so the next check shows whether the child
    // holds on to it.
    game.reset();
    EXPECT_EQ(claimAgain(), "") << "the forked process has it";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(Storage, RefusesAFolderThatItCannotMakeOrWriteIn) {
    const TempFolder folder;
    folder.write("file", "");
    // The first cannot be made because its parent is a plain file; the second exists but is no
    // folder.
    for (const std::filesystem::path& saves : {folder / "file/saves", folder / "file"}) {
        EXPECT_EQ(thrownBy([&] { DiskStorage({}, saves); }),
                  "cannot keep saves in " + saves.string() + ": Not a directory");
    }
    EXPECT_EQ(folder.snapshot(), (std::map<std::string, std::string>{{"file", ""}}));
}

// Root reads and writes whatever it likes, so the rights are tried by another user. Anyone else runs the tests as the
// owner of the files, so the rights are kept from their owner too.
TEST(Storage, TellsOfRightsThatItLacks) {
    const TempFolder folder;
    folder.write("theirs/Condition.csv", "");
    folder.write("shared/Condition.csv", "secret");
    // The plain user must get through the outer folder to reach the two under test.
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder / "theirs", std::filesystem::perms(0555));
    std::filesystem::permissions(folder / "shared", std::filesystem::perms(0777));
    // 0200 lets the owner write and nobody read, so opening for reading fails for the owner too.
    std::filesystem::permissions(folder / "shared/Condition.csv", std::filesystem::perms(0200));

    EXPECT_TRUE(asPlainUser([&] {
        EXPECT_EQ(thrownBy([&] { DiskStorage({}, folder / "theirs"); }),
                  "cannot keep saves in " + (folder / "theirs").string() + ": Permission denied");
        EXPECT_EQ(thrownBy<engine::UnreadableFile>([&] { DiskStorage({}, folder / "shared").read("Condition.csv"); }),
                  "cannot read " + (folder / "shared/Condition.csv").string() + ": Permission denied");
    }));
    std::filesystem::permissions(folder / "theirs", std::filesystem::perms(0755));  // so that the folder can go
}
