// An empty running scene of 640 x 1136 on the headless host, with assets of the test's own making.
#pragma once

#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Engine/Files.h"
#include "Engine/Scene.h"
#include "Host/Headless/Headless.h"
#include "Support/LogLines.h"
#include "Support/TempFolder.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

inline void PrintTo(Color color, std::ostream* out) {
    *out << testing::PrintToString(std::array<int, 4>{color.r, color.g, color.b, color.a});
}

class Stage : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;
    static constexpr Color GREEN{0, 255, 0}, BLUE{0, 0, 255};

    explicit Stage(Language language = Language::English) { start(language); }

    /// Also a restart.
    void start(Language language) {
        host.emplace(host::Headless::Options{.assets = assets.path(), .language = language});
        director().setScreenSize({640, 1136});
        director().files().addSearchPath(".");
        director().runScene(Scene::create());
    }

    static Scene* scene() { return director().getScene(); }

    /// A new node with that box in its parent.
    template <class T = Node>
    static T* add(Rect box = {}, Node* parent = scene()) {
        T* node = make<T>();
        node->setPosition(box.origin());
        node->setContentSize(box.size());
        parent->addChild(node);
        return node;
    }

    void addPicture(const std::string& file, int width, int height, Color color = Color::WHITE) const {
        ASSERT_TRUE(host::savePng({width, height, std::vector(size_t(width * height), color)}, assets / file));
    }

    /// The colour of the screen at a point.
    Color seenAt(Vec2 point) {
        const Bitmap screen = host->screenshot();
        return screen.pixels.at((screen.height - 1 - int(point.y)) * screen.width + int(point.x));
    }

    /// A callback that adds the word to the notes.
    std::function<void()> note(std::string word) {
        return [this, word] { notes += (notes.empty() ? "" : " ") + word; };
    }
    std::string takeNotes() { return std::exchange(notes, ""); }

    LogLines log;
    TempFolder assets;
    std::string notes;
    std::optional<host::Headless> host;
};

}  // namespace engine
