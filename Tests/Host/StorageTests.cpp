#include <gtest/gtest.h>

#include "Host/Headless/MemoryStorage.h"
#include "Support/TempFolder.h"

using namespace host;

// The tests of saving run in memory, so the two must behave alike.
TEST(Storage, DiskAndMemoryBehaveAlike) {
    const TempFolder folder;
    folder.write("assets/res/a.txt", "asset");
    DiskStorage disk(folder / "assets", folder / "not/yet/there");
    MemoryStorage memory(folder / "assets");
    const std::string bytes("a\0\r\n\xFF", 5);

    for (engine::Storage* storage : std::initializer_list<engine::Storage*>{&disk, &memory}) {
        SCOPED_TRACE(storage == &disk ? "disk" : "memory");
        EXPECT_EQ(storage->readAsset("res/a.txt"), "asset");
        EXPECT_FALSE(storage->hasAsset("res") || storage->readAsset("res") || storage->hasAsset("res/b.txt"));

        EXPECT_FALSE(storage->read("old") || storage->flush("old"));
        EXPECT_TRUE(storage->write("old", "longer than what follows") && storage->write("new", "also rather long"));
        EXPECT_TRUE(storage->write("new", bytes) && storage->flush("new") && storage->rename("new", "old"));
        EXPECT_FALSE(storage->read("new") || storage->rename("new", "old"));
        EXPECT_EQ(storage->read("old"), bytes);
        EXPECT_TRUE(storage->remove("old") && storage->remove("old"));
        EXPECT_FALSE(storage->read("old"));
    }
}

TEST(Storage, ReportsADiskThatLetsItDown) {
    const TempFolder folder;
    std::filesystem::create_symlink("/dev/full", folder / "full");
    folder.write("unreadable/file", "");
    DiskStorage storage({}, folder.path());
    EXPECT_FALSE(storage.write("full", "no room"));
    EXPECT_EQ(storage.read("unreadable"), "") << "it must not pass for a new game";

    DiskStorage homeless({}, folder / "unreadable/file/saves");
    EXPECT_NO_THROW(homeless.claim());
    EXPECT_FALSE(homeless.write("a", "b"));
}
