/*
 * Passes the browser's page visibility changes on to Application, so that hiding the page pauses
 * it and showing the page resumes it.
 */
#include "engine/render/PageVisibility.h"

#include <emscripten/html5.h>

#include "engine/render/Application.h"

namespace engine {

namespace {

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    Application::SetPaused(event->hidden != 0);
    return EM_FALSE;
}

}  // namespace

void FollowPageVisibility() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
}

}  // namespace engine
