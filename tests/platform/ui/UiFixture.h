#pragma once
// A running engine on the headless backend with one canvas, and pointer gestures given in
// canvas (design) pixels. The screen is the 720 x 1280 design itself, so one screen pixel
// is one design pixel.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace tilestack_test {

class UiFixture : public ::testing::Test {
protected:
    platform::HeadlessBackend backend;
    platform::Engine engine{backend, platform::EngineOptions{}};
    platform::GameObject* canvas = nullptr;

    void SetUp() override { canvas = MakeCanvas("Canvas", 0); }

    platform::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
        platform::GameObject* root = platform::GameObject::Create(name);
        root->AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
        root->transform().size = {platform::Canvas::kDesignWidth, platform::Canvas::kDesignHeight};
        return root;
    }

    // An element at a canvas position (centre) with a rectangle size.
    static platform::GameObject* Box(const std::string& name, platform::GameObject* parent, platform::Vector2 at,
                                     platform::Vector2 size) {
        platform::GameObject* go = platform::GameObject::Create(name, parent);
        go->transform().localPosition = {at.x, at.y, 0};
        go->transform().size = size;
        return go;
    }

    static platform::Vector2 Screen(platform::Vector2 canvasPoint) {
        return {360 + canvasPoint.x, 640 - canvasPoint.y};
    }

    void Frame() { engine.Step(1.0f / 60); }

    void Push(platform::RawEvent::Kind kind, platform::Vector2 canvasPoint) {
        platform::RawEvent e;
        e.kind = kind;
        e.position = Screen(canvasPoint);
        e.button = 1;
        backend.Push(e);
    }
    void Down(platform::Vector2 at) { Push(platform::RawEvent::Kind::MouseDown, at), Frame(); }
    void Move(platform::Vector2 at) { Push(platform::RawEvent::Kind::MouseMove, at), Frame(); }
    void Up(platform::Vector2 at) { Push(platform::RawEvent::Kind::MouseUp, at), Frame(); }
    void Tap(platform::Vector2 at) { Down(at), Up(at); }
    void Wheel(float steps, platform::Vector2 at) {
        Move(at);
        platform::RawEvent e;
        e.kind = platform::RawEvent::Kind::MouseWheel;
        e.position = Screen(at);
        e.delta = {0, steps};
        backend.Push(e);
        Frame();
    }
};

}  // namespace tilestack_test
