#pragma once

#include <functional>

// Ends Doravist at once: the event loop stops and main returns; nothing is saved
// or asked. Tests put their own handler in place to see that the end was asked for.
namespace program_end {

void endProgram();

// An empty function goes back to stopping the event loop.
void setHandler(std::function<void()> handler);

}  // namespace program_end
