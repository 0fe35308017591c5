#pragma once
// The input module: include this to read devices and actions.
//
//   engine::InputSystem input(loop);           // registers the Input phase
//   if (input.pointer().press.downThisFrame()) ...
//   auto& back = input.actionMap("Room").addAction("Back");
//   back.addBinding(engine::InputBinding::key(engine::Key::Escape));
//   input.actionMap("Room").enable();
//   back.performed.add([](const engine::InputAction&) { ... });

#include "engine/input/InputActionLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Pinch.h"
