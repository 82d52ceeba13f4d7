// A box with a lock, a lid and one thing inside.
#pragma once

#include "Room/ObjectLayer.h"

/// The layout has the panel "input", which leads to the lock; the raised lid "open", which is transparent while
/// the box is shut; and the pick-up "item". If the contents can be seen through the shut lid, that picture is "close".
class LockedBox : public ObjectLayer {
public:
    struct Contents {
        ItemType item;
        ConditionType solved, opened;
        const char* openSound = Sound::DOOR_CLOSE_LIGHT;
        const char* closeSound = Sound::DOOR_CLOSE_LIGHT;
    };

    void loadLayer() override;
    using ObjectLayer::close;

    /// For the views that see the box from further away: it stands open once its lock is solved, though its own view
    /// opens shut at each visit. `raised` is the open lid, with what lies inside as its child "item".
    static void showFromAfar(Node* raised, bool solved, ItemType item);

protected:
    /// All of a box's `init`.
    template <class Lock>
    bool initBox(const std::string& layerName, const Contents& boxContents) {
        if (!initLid(layerName, boxContents)) return false;
        leadsTo<Lock>(widget(ObjectName::INPUT));
        return show();
    }

    bool isUnlocked() const { return isComplete(contents.solved); }

private:
    bool initLid(const std::string& layerName, const Contents& boxContents);
    void open();
    void close();
    void showLid(bool raised);

    Contents contents;
};
