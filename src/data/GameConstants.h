#pragma once
// Typed accessors over stored settings and the shared run-time state.
namespace GameConstants {}
