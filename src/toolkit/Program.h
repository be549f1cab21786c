// Ending the program.
#pragma once

#include <functional>

namespace quilterama {

// Ends the program at once, whatever screens are loaded.
void EndProgram();

// Tests put their own ending in place, to see that the program would have ended.
void setEndProgramHandler(std::function<void()> handler);

} // namespace quilterama
