/*
 * Wraps a widget's tap callback so that a flag can mute it; a null widget is skipped.
 */
#include "Common/BaseLayer.h"

#include "Manager/GameManager.h"

void BaseLayer::setWidgetEvent(Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    widget->onTap([callback = std::move(callback)] {
        if (!GameManager::isTouch) callback();
    });
}
