/*
 * Puts the director's texture cache through lookups on demand, queued loads, shutdown with a full
 * queue and eviction over the budget. Pictures are written to the fixture's temporary folder. The
 * log, the order of notes and the identity or lifetime of image pointers then tell a cached
 * picture from one loaded anew.
 */
#include "Engine/TextureCache.h"
#include "Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Textures : public Stage {
protected:
    static TextureCache& cache() { return director().textures(); }
};

TEST_F(Textures, AMissingOrCorruptPictureIsReportedByNameOnce) {
    assets.write("torn.png", "not a picture");
    // Both bad files are asked for twice, yet two log lines are expected in all, so a failure has
    // to be remembered like a success.
    for (const char* file : {"absent.png", "torn.png", "absent.png", "torn.png"}) {
        add<Sprite>({0, 0, 9, 9})->setTexture(file);
    }
    EXPECT_EQ(director().paint(), Frame());
    EXPECT_THAT(log.take(), ElementsAre("missing picture absent.png", "corrupt picture ./torn.png"));
}

TEST_F(Textures, PreloadsArriveInOrderOnTheEnginesThreadAndSkipWhatCannotLoad) {
    // Picture i is i pixels wide, which lets a callback tell by the width which picture it was
    // given.
    for (int i = 1; i <= 7; ++i) addPicture(std::to_string(i), i, 1);
    assets.write("torn", "not a picture");
    const auto early = cache().get("7").image;

    bool finished = false;
    for (const char* file : {"1", "2", "absent", "3", "torn", "4", "5", "6", "7"}) {
        cache().loadAsync(file, [&, thread = std::this_thread::get_id()](const Texture& texture) {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            note(std::to_string(int(texture.size.width)))();
            // Width 7 belongs to the last file queued, so it ends the frame loop below.
            finished = texture.size.width == 7;
        });
    }
    EXPECT_EQ(notes, "");
    while (!finished) host->frame();

    EXPECT_EQ(notes, "1 2 3 4 5 6 7");
    EXPECT_EQ(log.take().size(), 2u);
    EXPECT_EQ(cache().get("7").image, early) << "a picture that was needed before its turn is not loaded twice";
}

TEST_F(Textures, QuittingDoesNotWaitForTheQueue) {
    addPicture("a.png", 1, 1);
    const WeakRef<Node> asker = Node::create();
    // The queued callbacks hold strong references and the test a weak one, so the node's end shows
    // that they were destroyed without being called.
    for (int i = 0; i < 50; ++i) cache().loadAsync("a.png", [held = Ref<Node>(asker)](const Texture&) { FAIL(); });
    host.reset();
    EXPECT_FALSE(asker);
}

TEST_F(Textures, BeyondTheBudgetTheLongestUnusedGoesButNeverOneThatIsShown) {
    // One picture takes a third of the budget, rounded down, so three fit and the fourth goes
    // over.
    addPicture("third", 1024, TextureCache::BUDGET_BYTES / 3 / sizeof(Color) / 1024);
    for (const char* file : {"shown", "fresh", "stale"}) std::filesystem::copy(assets / "third", assets / file);

    const auto shown = cache().get("shown").image;
    const std::weak_ptr<Image> fresh = cache().get("fresh").image, stale = cache().get("stale").image;
    // Asking again makes this one recently used. "shown" is now the oldest, but its image is still
    // held here, so "stale" has to go.
    cache().get("fresh");
    EXPECT_FALSE(stale.expired());

    cache().get("third");
    EXPECT_TRUE(stale.expired());
    EXPECT_FALSE(fresh.expired());
    EXPECT_EQ(cache().get("shown").image, shown);
}

}  // namespace
}  // namespace engine
