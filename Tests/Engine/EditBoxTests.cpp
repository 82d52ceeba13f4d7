/*
 * Drives an EditBox by taps and direct calls, and checks its text and the order of the delegate's
 * calls. The fixture is itself the delegate and writes each call to the shared notes, separated by
 * spaces. Its constructor taps the box, so a test starts with editing under way and "begin"
 * already noted.
 */
#include "Engine/EditBox.h"
#include "Stage.h"

namespace engine {
namespace {

constexpr Vec2 ON_THE_BOX{320, 500}, ELSEWHERE{10, 10};

class Typing : public Stage, EditBoxDelegate {
protected:
    Typing() {
        addPicture("white.png", 4, 4);
        box = EditBox::create({400, 100}, "white.png");
        box->setPosition(ON_THE_BOX);
        box->setDelegate(this);
        scene()->addChild(box);
        host->tap(ON_THE_BOX);
    }

    void editBoxEditingDidBegin(EditBox*) override { note("begin")(); }
    void editBoxEditingDidEnd(EditBox*) override { note("end")(); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { note(text)(); }
    void editBoxReturn(EditBox*) override { note("return")(); }

    EditBox* box;
};

TEST_F(Typing, ATapBeginsItAndATouchElsewhereEndsIt) {
    host->tap(ON_THE_BOX);
    ASSERT_EQ(director().editor(), box);
    box->insert("a");
    host->tap(ELSEWHERE);
    EXPECT_EQ(notes, "begin a end return");
    EXPECT_EQ(director().editor(), nullptr);
}

TEST_F(Typing, TheLimitAndErasingCountCharactersNotBytes) {
    box->setMaxLength(4);
    // Five characters are cut to four, so b is dropped and c finds no room. The fourth erase notes
    // the empty text, hence the space at the end of the expected notes; the fifth has nothing to
    // erase and notes nothing.
    box->insert("aあ한😀b");
    box->insert("c");
    for (int i = 0; i < 5; ++i) box->eraseLast();
    EXPECT_EQ(notes, "begin aあ한😀 aあ한 aあ a ");
}

TEST_F(Typing, ACompositionIsReplacedByWhatIsCommittedAndKeptWhenTheEditingEnds) {
    box->compose("かし");
    EXPECT_EQ(box->getText(), "");
    box->insert("菓子");
    box->compose("한");
    // Erasing during a composition leaves both the committed 菓子 and the composed 한 alone.
    box->eraseLast();
    box->endEditing();
    EXPECT_EQ(box->getText(), "菓子한");
}

TEST_F(Typing, ALongTextKeepsItsEndInSight) {
    box->insert("1\n2\n3\n4\n5\n6\n7");
    const auto* label = static_cast<Label*>(box->getChildren().at(0).get());
    const float lastLineBottom = label->getBoundingBox().top() - label->getTextSize().height;
    EXPECT_THAT(lastLineBottom, testing::AllOf(testing::Ge(0), testing::Lt(30)));
}

TEST_F(Typing, ItEndsWhenTheSceneFades) {
    director().fadeToScene(Scene::create(), 1, Color::WHITE);
    host->frame();
    EXPECT_EQ(notes, "begin end return");
}

}  // namespace
}  // namespace engine
