/*
 * Translates SDL events into calls on the director and on the edit box that is open, if there is
 * one. Pointer positions are turned from window pixels into the game's design coordinates on the
 * way. Typed characters arrive as text events, so the key events serve just for erasing, line
 * breaks and leaving the box.
 */
#include "Input.h"

#include "Engine/EditBox.h"
#include "Host/Shared/Owned.h"

namespace host {
namespace {

using namespace engine;

/// SDL reports the first finger on a touch screen as the left button, and the game wants no second one.
constexpr int FINGER = 0;

void passPointer(const SDL_Event& event, const Viewport& viewport, Director& director) {
    // SDL names a pixel by its corner, and the touch is meant for its centre: pixel 10 becomes
    // 10.5.
    const auto middleOf = [](int x, int y) { return Vec2{float(x) + 0.5f, float(y) + 0.5f}; };
    if (event.type == SDL_MOUSEMOTION) {
        // Without the left button held, the mouse is just hovering, which is no touch.
        if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
        director.touchMoved(FINGER, viewport.toDesign(middleOf(event.motion.x, event.motion.y)));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point = middleOf(event.button.x, event.button.y);
        // A release is passed on wherever it happens, also over the bars, as a drag that began
        // inside would otherwise never end.
        if (event.type == SDL_MOUSEBUTTONUP) {
            director.touchEnded(FINGER, viewport.toDesign(point));
        } else if (viewport.area().contains(point)) {  // behind the bars lie nodes that wait to slide in
            director.touchBegan(FINGER, viewport.toDesign(point));
        }
    }
}

void passKey(SDL_Keycode key, EditBox& box) {
    if (key == SDLK_BACKSPACE) box.eraseLast();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) box.insert("\n");
    if (key == SDLK_ESCAPE) box.endEditing();
}

}  // namespace

void passInput(const SDL_Event& event, const Viewport& viewport, Director& director) {
    const Ref<EditBox> box = director.editor();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: passPointer(event, viewport, director); break;
        case SDL_KEYDOWN:
            if (box) passKey(event.key.keysym.sym, *box);
            break;
        case SDL_TEXTINPUT:
            if (box) box->insert(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (box) box->compose(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            // The receiver has to free the text of this event, unlike that of the others. It is
            // therefore taken over before the box is tested, and freed even if there is none.
            if (const Owned<char, SDL_free> text(event.editExt.text); box) box->compose(text.get());
            break;
    }
}

}  // namespace host
