#include "engine/render/PageVisibility.h"

namespace engine {

// A desktop window's minimising and focus arrive as window events while the loop runs
// (WindowEvents.cpp), so there is nothing to follow beside them.
void FollowPageVisibility() {}

}  // namespace engine
