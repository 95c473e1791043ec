/*
 * Queues touches and keys as they come in and hands them out once a frame, front layer first.
 * touch follows a single finger and merges waiting moves; deliver then takes events off the queue
 * in order, asking again for the audience each time. Whether one layer swallows a touch or the
 * sharing layers hear it is settled when it begins, and holds until the next one begins.
 */
#include "engine/Dispatcher.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

std::vector<Layer*> layersFrontToBack(Node* root) {
    std::vector<Layer*> layers;
    if (root) {
        for (Node* node : root->inDrawingOrder()) {
            if (auto* layer = dynamic_cast<Layer*>(node)) {
                layers.push_back(layer);
            }
        }
    }
    std::ranges::reverse(layers);
    return layers;
}

Touch* asMove(std::variant<Touch, int>& event) {
    Touch* touch = std::get_if<Touch>(&event);
    return touch && touch->phase == Touch::Phase::moved ? touch : nullptr;
}

} // namespace

void Dispatcher::touch(Touch::Phase phase, std::int64_t finger, Vec2 location) {
    if (phase == Touch::Phase::began) {
        if (finger_ == finger) {
            cancelTouch(); // its end never reached us
        }
        if (!finger_) {
            finger_ = finger;
            lastLocation_ = location;
        }
    }
    if (finger_ != finger) {
        return;
    }
    if (phase == Touch::Phase::ended) {
        finger_.reset();
    }

    const Vec2 previous = std::exchange(lastLocation_, location);
    Touch* waitingMove = queue_.empty() ? nullptr : asMove(queue_.back());
    if (phase == Touch::Phase::moved && waitingMove) {
        // The previous location stays as it was: moves from 0 to 10 and from 10 to 30 become one
        // from 0 to 30.
        waitingMove->location = location;
    } else {
        queue_.emplace_back(Touch{phase, location, previous});
    }
}

void Dispatcher::cancelTouch() {
    if (finger_) {
        touch(Touch::Phase::ended, *finger_, lastLocation_);
    }
}

void Dispatcher::deliver(const std::function<Node*()>& audience) {
    bool hasMoved = false;
    while (!queue_.empty()) {
        // A second move ends this frame's delivery and waits with all that is queued behind it, so
        // the order is kept.
        if (asMove(queue_.front()) && std::exchange(hasMoved, true)) {
            return;
        }
        // Copied and removed before any handler runs, so that input queued by a handler cannot
        // alter it.
        const auto event = queue_.front();
        queue_.pop_front();
        if (const auto* touch = std::get_if<Touch>(&event)) {
            deliverTouch(*touch, layersFrontToBack(audience()));
        } else {
            deliverKey(std::get<int>(event), layersFrontToBack(audience()));
        }
    }
}

void Dispatcher::deliverTouch(const Touch& touch, const std::vector<Layer*>& layers) {
    if (touch.phase == Touch::Phase::began) {
        ++touchNumber_;
        // The frontmost layer that swallows takes the touch, and layers that share hear nothing of
        // it.
        const auto swallower = std::ranges::find(layers, Layer::Touches::swallowed, &Layer::touches_);
        swallowed_ = swallower != layers.end();
        if (swallowed_) {
            (*swallower)->swallowedTouch_ = touchNumber_;
        }
    }
    // The layer carries the touch's number, so no pointer to it is kept between events. If it goes
    // away or stops swallowing, the rest of the touch reaches nobody.
    const auto hears = [this](const Layer* layer) {
        return swallowed_ ? layer->touches_ == Layer::Touches::swallowed && layer->swallowedTouch_ == touchNumber_
                          : layer->touches_ == Layer::Touches::shared;
    };

    // Asked twice: a layer that starts listening now waits for the next event, one that stops hears no more.
    std::vector<Layer*> listeners;
    std::ranges::copy_if(layers, std::back_inserter(listeners), hears);
    for (Layer* layer : listeners) {
        if (hears(layer)) {
            layer->onTouch(touch);
        }
    }
}

void Dispatcher::deliverKey(int keyCode, std::vector<Layer*> layers) {
    std::erase_if(layers, [](const Layer* layer) { return !layer->hearsKeys_; });
    for (Layer* layer : layers) {
        if (layer->hearsKeys_) {
            layer->onKeyReleased(keyCode);
        }
    }
}

} // namespace engine
